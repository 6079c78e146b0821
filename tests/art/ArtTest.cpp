// The generated art and sound: sizes, alpha, distinct skins, seamless tiles, clean clip edges and
// a seamless match track.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/art/ArenaArt.h"
#include "game/art/EffectArt.h"
#include "game/art/FoodArt.h"
#include "game/art/Music.h"
#include "game/art/SnakeSkins.h"
#include "game/art/Sounds.h"
#include "game/art/UiArt.h"
#include "platform/log/Log.h"

namespace Coilrush::Art {
namespace {

// Reads byte 3 of the pixel, since the bytes run red, green, blue, alpha. Returning int lets a
// caller add several alphas without overflow.
int Alpha(const Engine::Image& image, int x, int y) {
    return image.At(x, y)[3];
}

// Starting at index 3 and stepping by 4 visits the alpha bytes alone. An image with no pixels
// gives 0.
int MaxAlpha(const Engine::Image& image) {
    int best = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        best = std::max<int>(best, image.rgba[i]);
    return best;
}

// One row of the sprite table. The sprite is kept as a function, not as an image, so building the
// table draws nothing and the test holds one picture at a time.
struct SpriteCase {
    std::string name;
    std::function<Engine::Image()> make;
    int width;
    int height;
    bool clearCorners;  // round or glowing sprites leave their corners empty
    // The brightest alpha in the sprite must reach at least this value; 255 asks for at least one
    // fully opaque pixel.
    int minPeakAlpha;   // soft glows never reach full alpha
};

// Builds the table that SizeAlphaAndCorners walks. The lambdas capture their ids by value because
// they run after these loops have ended, when a reference to a loop variable would dangle.
std::vector<SpriteCase> AllSprites() {
    std::vector<SpriteCase> cases;
    for (int id = 0; id < kSnakeSkinCount; ++id) {
        cases.push_back({std::string("head ") + SnakeSkinName(id),
                         [id] { return MakeSnakeHead(id); }, 128, 128, true, 255});
        cases.push_back({std::string("body ") + SnakeSkinName(id),
                         [id] { return MakeSnakeBody(id); }, 128, 128, true, 255});
    }
    // The number of icons depends on the skin, so the inner bound is asked for again for each
    // skin. The name "food 1/2" means skin 1, icon 2.
    for (int skin = 0; skin < kFoodSkinCount; ++skin)
        for (int icon = 0; icon < FoodIconCount(skin); ++icon)
            cases.push_back({"food " + std::to_string(skin) + "/" + std::to_string(icon),
                             [skin, icon] { return MakeFoodIcon(skin, icon); }, 64, 64, true, 255});
    // Functions without parameters go into the table directly; those that take arguments are
    // wrapped in a lambda that fixes them.
    cases.push_back({"food trail", MakeFoodTrail, 64, 64, true, 200});
    cases.push_back({"ghost glow", MakeGhostGlow, 128, 128, true, 100});
    cases.push_back({"boost glow", MakeBoostGlow, 128, 128, true, 180});
    cases.push_back({"magnet circle", MakeMagnetCircle, 256, 256, true, 200});
    cases.push_back({"soft dot", MakeSoftDot, 64, 64, true, 240});
    cases.push_back({"spark", MakeSpark, 64, 64, true, 240});
    cases.push_back({"ring", MakeRing, 128, 128, true, 255});
    cases.push_back({"star", MakeStar, 64, 64, true, 255});
    cases.push_back({"crown", MakeCrown, 128, 128, true, 255});
    cases.push_back({"target marker", MakeTargetMarker, 64, 64, true, 140});
    // The panel and the button have unequal sides on purpose: a maker that swapped width and
    // height would pass on a square but fails on 200 by 120.
    cases.push_back({"panel", [] { return MakeRoundedPanel(200, 120, 24); }, 200, 120, true, 255});
    cases.push_back({"button", [] { return MakeButton(180, 64, 20); }, 180, 64, true, 255});
    cases.push_back({"circle", [] { return MakeCircle(96); }, 96, 96, true, 255});
    cases.push_back({"ring image", [] { return MakeRingImage(96, 6.0f); }, 96, 96, true, 255});
    for (int id = 0; id < kBoosterIconCount; ++id)
        cases.push_back({"booster " + std::to_string(id), [id] { return MakeBoosterIcon(id); }, 128,
                         128, true, 255});
    cases.push_back({"boost button", MakeBoostButtonIcon, 128, 128, true, 255});
    cases.push_back({"sound on", [] { return MakeSoundIcon(true); }, 128, 128, true, 255});
    cases.push_back({"sound off", [] { return MakeSoundIcon(false); }, 128, 128, true, 255});
    cases.push_back({"music on", [] { return MakeMusicIcon(true); }, 128, 128, true, 255});
    cases.push_back({"music off", [] { return MakeMusicIcon(false); }, 128, 128, true, 255});
    cases.push_back({"minimap frame", MakeMinimapFrame, 128, 128, true, 255});
    return cases;
}

TEST(ArtSprites, SizeAlphaAndCorners) {
    for (const SpriteCase& c : AllSprites()) {
        SCOPED_TRACE(c.name);
        const Engine::Image image = c.make();
        // The sizes are asserted, not just expected, because the corner reads below use the
        // table's width and height and would go out of bounds on a smaller image.
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        // Four bytes per pixel: a 64 by 64 sprite must hold 16384. The cast comes first so that
        // the whole product is computed as std::size_t.
        ASSERT_EQ(image.rgba.size(), std::size_t(c.width) * c.height * 4);
        EXPECT_GE(MaxAlpha(image), c.minPeakAlpha);
        if (c.clearCorners) {
            // These are the last valid column and row, not the size: 127 for a sprite 128 wide.
            // Alphas cannot be negative, so the sum of the four corners is 0 only when all four
            // are empty.
            const int w = c.width - 1;
            const int h = c.height - 1;
            EXPECT_EQ(
                Alpha(image, 0, 0) + Alpha(image, w, 0) + Alpha(image, 0, h) + Alpha(image, w, h),
                0);
        }
    }
}

// Mean colour difference per channel (0..255), weighing each pixel by its alpha.
double PixelDifference(const Engine::Image& a, const Engine::Image& b) {
    // Scaling by alpha makes the colour stored under a transparent pixel irrelevant: red 200 at
    // alpha 0 counts as 0, at alpha 255 as 200. The loop is bounded by the first image and indexes
    // both, so the two must have the same size.
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            sum += std::fabs(a.rgba[i + c] * a.rgba[i + 3] / 255.0 -
                             b.rgba[i + c] * b.rgba[i + 3] / 255.0);
    // Size / 4 * 3 is the number of colour channels: a 128 by 128 image has 65536 bytes, hence
    // 49152 channels to average over.
    return sum / double(a.rgba.size() / 4 * 3);
}

// Averages colour with alpha as the weight, on a 0..255 scale. An opaque pixel with red 200 beside
// an empty one with red 90 gives 200, not 145. The image needs at least one visible pixel, or the
// total weight is zero and the division yields no usable number.
std::array<double, 3> MeanColour(const Engine::Image& image) {
    std::array<double, 3> m{0.0, 0.0, 0.0};
    double weight = 0.0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const double a = image.rgba[i + 3] / 255.0;
        weight += a;
        for (int c = 0; c < 3; ++c) m[std::size_t(c)] += image.rgba[i + c] * a;
    }
    for (double& v : m) v /= weight;
    return m;
}

// Two measures work together here. PixelDifference compares the images place by place, so it sees
// pattern; MeanColour ignores position, so two skins that merely rearrange the same colours fail
// on it.
TEST(ArtSkins, EveryPairDiffersInColourAndPattern) {
    std::vector<Engine::Image> bodies;
    for (int id = 0; id < kSnakeSkinCount; ++id) bodies.push_back(MakeSnakeBody(id));
    for (int i = 0; i < kSnakeSkinCount; ++i) {
        // Starting j at i + 1 visits each unordered pair once and never compares a skin with
        // itself.
        for (int j = i + 1; j < kSnakeSkinCount; ++j) {
            SCOPED_TRACE(std::string(SnakeSkinName(i)) + " vs " + SnakeSkinName(j));
            EXPECT_GT(PixelDifference(bodies[std::size_t(i)], bodies[std::size_t(j)]), 15.0);
            const auto a = MeanColour(bodies[std::size_t(i)]);
            const auto b = MeanColour(bodies[std::size_t(j)]);
            // This is the straight-line distance between the two mean colours. A gap of 15 in all
            // three channels gives about 26 and passes, while 14 gives about 24 and fails.
            EXPECT_GT(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 25.0);
            EXPECT_STRNE(SnakeSkinName(i), SnakeSkinName(j));
        }
    }
}

// The eyes are what every head shares: pixels white in all twelve heads are the whites of the
// eyes, pixels dark in all of them the pupils. Two eyes sit on the right half and look to +x.
TEST(ArtSkins, EveryHeadHasTwoEyesLookingTowardPlusX) {
    std::vector<Engine::Image> heads;
    for (int id = 0; id < kSnakeSkinCount; ++id) heads.push_back(MakeSnakeHead(id));
    // The width also serves as the height in the loops below, so this relies on heads being
    // square, which the sprite table checks.
    const int size = heads[0].width;
    int whites[2] = {0, 0};  // upper and lower eye
    double whiteX = 0.0;
    double pupilX = 0.0;
    int pupils = 0;
    int whitesOnLeft = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Both values run over all heads and all three colour channels of this one pixel. A
            // single head with a dark channel here pulls lowest down, and a single bright one
            // pushes highest up.
            int lowest = 255;
            int highest = 0;
            for (const Engine::Image& head : heads) {
                const std::uint8_t* p = head.At(x, y);
                // A pixel that is not fully opaque in some head cannot be part of a shared eye.
                // Zero is final, since the later steps can only take a minimum.
                if (p[3] < 255) lowest = 0;
                lowest = std::min({lowest, int(p[0]), int(p[1]), int(p[2])});
                highest = std::max({highest, int(p[0]), int(p[1]), int(p[2])});
            }
            if (lowest > 225) {
                if (x < size / 2) ++whitesOnLeft;
                ++whites[y < size / 2 ? 0 : 1];
                whiteX += x;
            }
            // Empty pixels outside the head may hold black too, so darkness alone does not mean a
            // pupil. The alpha test on the first head keeps them out of the count.
            if (highest < 60 && Alpha(heads[0], x, y) == 255) {
                ++pupils;
                pupilX += x;
            }
        }
    }
    EXPECT_GT(whites[0], 60);
    EXPECT_GT(whites[1], 60);
    EXPECT_EQ(whitesOnLeft, 0);
    // This one is an assert because the next line divides by the number of pupil pixels.
    ASSERT_GT(pupils, 40);
    // Compares the average x of the pupils with that of the whites. The pupils must sit more than
    // two pixels further right, which is what makes the eyes look toward +x.
    EXPECT_GT(pupilX / pupils, whiteX / (whites[0] + whites[1]) + 2.0);
}

// Mean absolute difference between two pixel lines of an opaque tile.
double LineDifference(const Engine::Image& image, bool columns, int a, int b) {
    // n is the length of one line, so a column runs over the height and a row over the width.
    // Accordingly, a and b are x positions for columns and y positions for rows.
    const int n = columns ? image.height : image.width;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* p = columns ? image.At(a, i) : image.At(i, a);
        const std::uint8_t* q = columns ? image.At(b, i) : image.At(i, b);
        for (int c = 0; c < 3; ++c) sum += std::fabs(double(p[c]) - double(q[c]));
    }
    return sum / (3.0 * n);
}

TEST(ArtTiles, SeamlessOpaqueAndDark) {
    struct TileCase {
        std::string name;
        Engine::Image image;
        int size;
        double maxLuminance;
    };
    // The images are drawn while the table is filled, since the size, opacity, brightness and seam
    // checks all read the same picture.
    std::vector<TileCase> cases;
    for (int id = 0; id < kArenaFloorCount; ++id)
        cases.push_back({ArenaFloorName(id), MakeArenaFloor(id), kArenaFloorSize, 70.0});
    // A limit of 255 leaves the border practically free to be bright, whereas the floors must stay
    // under 70 and the outside fill under 30.
    cases.push_back({"border", MakeBorderTile(), kBorderTileSize, 255.0});
    cases.push_back({"outside", MakeOutsideFill(), kOutsideFillSize, 30.0});
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::Image& im = c.image;
        ASSERT_EQ(im.width, c.size);
        ASSERT_EQ(im.height, c.size);
        double luminance = 0.0;
        for (std::size_t i = 0; i < im.rgba.size(); i += 4) {
            // LineDifference looks at colour alone, so opacity has to be established here before
            // the seam check means anything.
            ASSERT_EQ(im.rgba[i + 3], 255);
            luminance += 0.3 * im.rgba[i] + 0.59 * im.rgba[i + 1] + 0.11 * im.rgba[i + 2];
        }
        // The three weights add up to 1, so an even grey of 50 has a luminance of 50 and the
        // limits can be read as grey levels.
        EXPECT_LT(luminance / (im.rgba.size() / 4), c.maxLuminance);
        // The wrap-around seam must look like any other pair of neighbouring lines.
        for (bool columns : {true, false}) {
            // The average step between neighbouring lines is the yardstick for the seam. With an
            // average of 4 the seam may reach 8; on a perfectly flat tile the added 2 still leaves
            // some room.
            double inner = 0.0;
            for (int i = 0; i + 1 < c.size; ++i) inner += LineDifference(im, columns, i, i + 1);
            inner /= c.size - 1;
            EXPECT_LE(LineDifference(im, columns, c.size - 1, 0), 1.5 * inner + 2.0)
                << (columns ? "columns" : "rows");
        }
    }
}

TEST(ArtFood, TintedSkinsAreGreyWithBrightPalettes) {
    for (int skin = 0; skin < kFoodSkinCount; ++skin) {
        SCOPED_TRACE(FoodSkinName(skin));
        const std::vector<Rgba> colours = FoodColors(skin);
        ASSERT_FALSE(colours.empty());
        // Skins that do not use random colours need no more than a palette that is not empty; the
        // brightness and grey checks are for tinted ones.
        if (!FoodUsesRandomColors(skin)) continue;
        EXPECT_GE(colours.size(), 6u);
        // One strong channel is enough, so a pure red counts as bright.
        for (const Rgba& c : colours) EXPECT_GT(std::max({c.r, c.g, c.b}), 0.8f);
        // A tint multiplies the icon, so a tinted icon must carry no hue of its own.
        for (int icon = 0; icon < FoodIconCount(skin); ++icon) {
            const Engine::Image image = MakeFoodIcon(skin, icon);
            int worst = 0;
            for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
                // Nearly invisible pixels are skipped, as a hue in them could not be noticed.
                if (image.rgba[i + 3] < 16) continue;
                const int hi = std::max({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
                const int lo = std::min({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
                // The spread between the highest and lowest channel measures hue: 201, 199, 200
                // gives 2 and still passes, and a true grey gives 0.
                worst = std::max(worst, hi - lo);
            }
            EXPECT_LE(worst, 2) << "icon " << icon;
        }
    }
}

TEST(ArtInput, BadIdsWarnAndFallBackToTheFirst) {
    Engine::Log::SetEcho(false);
    struct BadCase {
        std::string name;
        std::function<bool()> sameAsDefault;
    };
    // Each function makes the bad call and reports whether the fallback came out. Most compare
    // with id 0; the panel must come out 2 wide, and unknown music must last one second.
    const std::vector<BadCase> cases = {
        {"skin 99", [] { return MakeSnakeBody(99).rgba == MakeSnakeBody(0).rgba; }},
        {"skin -1", [] { return MakeSnakeHead(-1).rgba == MakeSnakeHead(0).rgba; }},
        {"floor 4", [] { return MakeArenaFloor(kArenaFloorCount).rgba == MakeArenaFloor(0).rgba; }},
        {"food skin 7", [] { return MakeFoodIcon(7, 0).rgba == MakeFoodIcon(0, 0).rgba; }},
        {"food icon 9", [] { return MakeFoodIcon(1, 9).rgba == MakeFoodIcon(1, 0).rgba; }},
        {"booster 5", [] { return MakeBoosterIcon(5).rgba == MakeBoosterIcon(0).rgba; }},
        {"sound 17", [] { return MakeSfx(kSfxCount).samples == MakeSfx(0).samples; }},
        {"panel 0 x -5", [] { return MakeRoundedPanel(0, -5, 8).width == 2; }},
        {"music \"none\"",
         [] { return MakeMusic("none").samples.size() == std::size_t(Engine::kAudioSampleRate); }},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing before each case ensures that the warning found below came from this case and
        // not from an earlier one.
        Engine::Log::Clear();
        // The call has to run before the log is read, because the warning is written while the
        // function works.
        EXPECT_TRUE(c.sameAsDefault());
        const auto& lines = Engine::Log::Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Engine::LogLine& l) {
            return l.level == Engine::LogLevel::Warning;
        }));
    }
    // The log and its echo setting are shared by the whole process, so both are put back for the
    // tests that follow.
    Engine::Log::Clear();
    Engine::Log::SetEcho(true);
}

// Compares two calls within one run, bit for bit. A generator whose state carried over from one
// call to the next would give a different second result.
TEST(ArtInput, SameOutputEveryRun) {
    EXPECT_EQ(MakeArenaFloor(2).rgba, MakeArenaFloor(2).rgba);
    EXPECT_EQ(MakeSnakeBody(5).rgba, MakeSnakeBody(5).rgba);
    EXPECT_EQ(MakeSfx(4).samples, MakeSfx(4).samples);
}

struct ClipStats {
    float peak = 0.0f;
    double rms = 0.0;
    float meanStep = 0.0f;
};

// Gathers everything in one pass. Samples 0.5 and -0.5 give a peak of 0.5 and an rms of 0.5, the
// square root of 0.5 / 2. The clip must not be empty, as the rms divides by the sample count.
ClipStats Measure(const Engine::AudioClip& clip) {
    ClipStats s;
    double steps = 0.0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        s.peak = std::max(s.peak, std::fabs(clip.samples[i]));
        s.rms += double(clip.samples[i]) * clip.samples[i];
        if (i > 0) steps += std::fabs(clip.samples[i] - clip.samples[i - 1]);
    }
    s.rms = std::sqrt(s.rms / double(clip.samples.size()));
    s.meanStep = float(steps / double(clip.samples.size() - 1));
    return s;
}

TEST(ArtSound, EffectsAreAudibleInRangeAndClickFree) {
    for (int id = 0; id < kSfxCount; ++id) {
        const Engine::AudioClip clip = MakeSfx(id);
        SCOPED_TRACE(std::to_string(id) + " " + clip.name);
        ASSERT_EQ(clip.sampleRate, Engine::kAudioSampleRate);
        EXPECT_EQ(clip.name, SfxName(id));
        EXPECT_GE(clip.Length(), 0.02f);
        EXPECT_LE(clip.Length(), 3.0f);
        const ClipStats s = Measure(clip);
        EXPECT_LE(s.peak, 1.0f);
        // Each sound is made at its table loudness, not at one peak: a dense buzz peaks far
        // lower than a sparse ping heard as loud.
        EXPECT_GE(s.peak, 0.1f);
        // The peak alone could be met by a single spike in a silent clip; the rms asks for sound
        // throughout.
        EXPECT_GT(s.rms, 0.02);
        // Playback jumps from silence to the first sample, so a start away from zero would be
        // heard as a click.
        EXPECT_LT(std::fabs(clip.samples.front()), 0.01f);
        // The boost loop runs into its own start instead of into silence, so its last sample is
        // compared with its first and need not be near zero.
        if (id == SfxID::kBoostLoop) {
            EXPECT_EQ(clip.samples.size(), std::size_t(Engine::kAudioSampleRate));
            EXPECT_LT(std::fabs(clip.samples.back() - clip.samples.front()), 0.02f);
        } else {
            EXPECT_LT(std::fabs(clip.samples.back()), 0.01f);
        }
    }
}

TEST(ArtSound, MusicLengthsAndEdges) {
    const Engine::AudioClip menu = MakeMusic("main");
    const Engine::AudioClip match = MakeMusic("loop");
    EXPECT_GE(menu.Length(), 24.0f);
    EXPECT_LE(menu.Length(), 32.0f);
    EXPECT_GE(match.Length(), 40.0f);  // a match hears it come round only a few times
    EXPECT_LE(match.Length(), 64.0f);
    // At 44100 samples a second, four beats of half a second make 88200 samples. A track of
    // 2116800 samples is therefore 24 bars, or 48 seconds.
    EXPECT_EQ(match.samples.size() % 88200, 0u);  // whole bars of four beats at 120 a minute
    for (const Engine::AudioClip* clip : {&menu, &match}) {
        SCOPED_TRACE(clip->name);
        const ClipStats s = Measure(*clip);
        EXPECT_LE(s.peak, 1.0f);
        EXPECT_GT(s.rms, 0.05);
    }
    // The menu track must start and end near silence. The match track is not held to that, because
    // its end is followed by its own start.
    EXPECT_LT(std::fabs(menu.samples.front()), 0.01f);
    EXPECT_LT(std::fabs(menu.samples.back()), 0.01f);

    // The loop's end flows into its start: the wrap step, and its change of slope, are no larger
    // than the steps the track takes just before and just after it.
    const std::vector<float>& x = match.samples;
    const std::size_t n = x.size();
    float local = 0.0f;
    // The bend is the second difference, a measure of how sharply the slope changes: 0.1, 0.2, 0.3
    // lies on a line and gives 0.
    float localBend = 0.0f;
    // Starting at 2 keeps x[i - 2] inside the track, and the other terms mirror this from the end.
    // The wrap itself is left out, so it cannot raise its own limit.
    for (std::size_t i = 2; i < 64; ++i) {
        local = std::max({local, std::fabs(x[i] - x[i - 1]), std::fabs(x[n - i] - x[n - i - 1])});
        localBend = std::max({localBend, std::fabs(x[i] - 2.0f * x[i - 1] + x[i - 2]),
                              std::fabs(x[n - i] - 2.0f * x[n - i - 1] + x[n - i - 2])});
    }
    EXPECT_LE(std::fabs(x[0] - x[n - 1]), 1.5f * local);
    // Two bends straddle the seam: this one is centred on the last sample, the next one on the
    // first.
    EXPECT_LE(std::fabs(x[0] - 2.0f * x[n - 1] + x[n - 2]), 1.5f * localBend);
    EXPECT_LE(std::fabs(x[1] - 2.0f * x[0] + x[n - 1]), 1.5f * localBend);
}

}  // namespace
}  // namespace Coilrush::Art
