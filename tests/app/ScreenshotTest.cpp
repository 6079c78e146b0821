// A look at the arena as a player sees it: a real run of the binary renders off-screen and the
// picture is checked for the things a person would notice first.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(std::size_t(y) * w + x) * 3]; }
};

bool Load(const std::string& path, Picture& p) {
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 3);
    if (!data) return false;
    p.rgb.assign(data, data + std::size_t(p.w) * p.h * 3);
    stbi_image_free(data);
    return true;
}

// Mean colour distance of a square region from the picture's overall mean colour.
double RegionContrast(const Picture& p, int cx, int cy, int half) {
    double mean[3] = {0, 0, 0};
    for (int y = 0; y < p.h; y += 4)
        for (int x = 0; x < p.w; x += 4)
            for (int c = 0; c < 3; ++c) mean[c] += p.At(x, y)[c];
    double n = double((p.h + 3) / 4) * double((p.w + 3) / 4);
    for (double& m : mean) m /= n;
    double sum = 0;
    int count = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x) {
            const unsigned char* px = p.At(x, y);
            double d = 0;
            for (int c = 0; c < 3; ++c) d += std::fabs(px[c] - mean[c]);
            sum += d;
            ++count;
        }
    return sum / count;
}

double Variance(const Picture& p) {
    double mean = 0, sq = 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < p.rgb.size(); i += 3 * 7) {
        double v = p.rgb[i] + p.rgb[i + 1] + p.rgb[i + 2];
        mean += v;
        sq += v * v;
        ++n;
    }
    mean /= double(n);
    return sq / double(n) - mean * mean;
}

TEST(ArenaScreenshot, ShowsAFilledFrameWithTheSnakeInTheMiddle) {
    fs::path dir = fs::path(testing::TempDir()) / ("coilrush-shot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string png = (dir / "arena.png").string();
    std::string cmd = std::string(COILRUSH_BINARY) +
                      " --headless --scene Game --seconds 3.2 --seed 5 --screenshot " + png +
                      " --at 3 --prefs " + (dir / "p.json").string() + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Picture p;
    ASSERT_TRUE(Load(png, p));
    EXPECT_EQ(p.w, 1280);
    EXPECT_EQ(p.h, 720);
    // An empty or single-colour frame has next to no variance; the floor, food and HUD do.
    EXPECT_GT(Variance(p), 50.0);
    // The camera follows the player's snake, so its head sits in the middle and stands out.
    EXPECT_GT(RegionContrast(p, p.w / 2, p.h / 2, 12), 40.0);
    fs::remove_all(dir);
}

TEST(ArenaScreenshot, NeedsNoDisplayWithOrWithoutHeadless) {
    struct Case {
        const char* name;
        const char* options;
        int exitCode;
        bool picture;
    };
    const Case cases[] = {
        {"headless picture", "--headless --screenshot", 0, true},
        {"window asked for, picture drawn off-screen", "--screenshot", 0, true},
        {"window asked for, no picture: nothing to show", "", 2, false},
    };
    fs::path dir =
        fs::path(testing::TempDir()) / ("coilrush-nodisplay-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string png = (dir / "shot.png").string();
        std::string options = c.options;
        if (options.find("--screenshot") != std::string::npos) options += " " + png + " --at 1";
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                std::string(COILRUSH_BINARY) + " --scene Game --seconds 1.5 " +
                                options + " --prefs " + (dir / "p.json").string() + " 2>/dev/null";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        Picture p;
        EXPECT_EQ(Load(png, p), c.picture);
        if (c.picture) {
            EXPECT_EQ(p.w, 1280);
            EXPECT_EQ(p.h, 720);
            EXPECT_GT(Variance(p), 50.0);
        }
    }
    fs::remove_all(dir);
}

// The shop's preview snake lies in the world under the interface: on a wide and on a tall
// screen it must show through the hole the interface leaves for it, right under the title bar.
TEST(ShopScreenshot, ThePreviewSnakeShowsUnderTheTitleOnWideAndTallScreens) {
    struct Case {
        int w, h;
        int previewY;  // the preview's middle, pixels from the top (the canvas scale is 1 here)
    };
    const Case cases[] = {{1280, 720, 180}, {720, 1280, 186}};
    fs::path dir = fs::path(testing::TempDir()) / ("coilrush-shop-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string png = (dir / "shop.png").string();
        const std::string cmd = std::string(COILRUSH_BINARY) + " --headless --width " +
                                std::to_string(c.w) + " --height " + std::to_string(c.h) +
                                " --scene Skins --seconds 1.2 --screenshot " + png +
                                " --at 1 --prefs " + (dir / "p.json").string() + " 2>/dev/null";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        Picture p;
        ASSERT_TRUE(Load(png, p));
        EXPECT_EQ(p.w, c.w);
        EXPECT_EQ(p.h, c.h);
        // a fresh profile wears skin 0, an emerald green: green well above red and blue
        double lead = 0;
        for (int y = c.previewY - 8; y <= c.previewY + 8; ++y)
            for (int x = p.w / 2 - 8; x <= p.w / 2 + 8; ++x) {
                const unsigned char* px = p.At(x, y);
                lead += px[1] - std::max(px[0], px[2]);
            }
        EXPECT_GT(lead / (17.0 * 17.0), 40.0);
    }
    fs::remove_all(dir);
}

}  // namespace
