/*
 * Checks the nickname list, the draws from it and the labels that show a snake's name. A name is
 * set on the snake, CreateStickyNickname then makes a separate object called after the snake with
 * _Nickname added, and that object's controller holds the text. Some tests compare that text or
 * the snakes' names with the list; the last two build a rendered frame and measure its vertices,
 * taking those after the world's quads to be the labels'.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/bots/BotController.h"
#include "game/match/GameController.h"
#include "game/presentation/NicknameController.h"
#include "game/presentation/NicknameGenerator.h"
#include "game/presentation/WorldText.h"
#include "game/progression/PreferenceStore.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "tests/bots/BotTestScene.h"

namespace Coilrush {
namespace {

using Engine::Vec3;

TEST(NicknameListTest, HoldsTwoHundredThirteenDistinctHandlesOfTheGamerForm) {
    const auto& entries = NicknameEntries();
    ASSERT_EQ(entries.size(), 213u);
    const std::set<std::string_view> distinct(entries.begin(), entries.end());
    EXPECT_EQ(distinct.size(), entries.size());

    // regex_match has to cover the entire entry, so one stray space or a length of 16 fails;
    // inside the brackets the dot is a plain dot.
    const std::regex form("[A-Za-z0-9_.!]{3,15}");
    for (std::string_view e : entries)
        EXPECT_TRUE(std::regex_match(std::string(e), form)) << "\"" << e << "\"";
    // one text: commas between entries, nothing else
    EXPECT_EQ(std::count(NicknameListText().begin(), NicknameListText().end(), ','), 212);

    for (const char* quoted :
         {"TrailBoom", "BloodyKnight", "SkullCrusher", "Steelshot", "IronHeart", "Positron",
          "Hurricane", "Kraken", "Minotaur", "Leviathan", "Reaper", "Dread!!"})
        EXPECT_EQ(distinct.count(quoted), 1u) << quoted;
}

class NicknameTest : public Testing::BotScene {
  protected:
    static Engine::GameObject* LabelOf(const std::string& snakeName) {
        return Engine::Scene::Current().Find(snakeName + "_Nickname");
    }
    static std::string Shown(const Engine::GameObject& label) {
        return label.GetComponent<NicknameController>()->nameUI->text;
    }
};

TEST_F(NicknameTest, ABotsLabelShowsTheDrawnEntryTwoUnitsAboveItsHead) {
    BotController* bot = SpawnBot("Bot-3", {4.0f, -6.0f, 0.0f});
    RunFrames(2);
    const Engine::GameObject* label = LabelOf("Bot-3");
    ASSERT_NE(label, nullptr);
    const auto& entries = NicknameEntries();
    EXPECT_NE(std::find(entries.begin(), entries.end(), bot->nickname), entries.end());
    EXPECT_EQ(Shown(*label), bot->nickname);
    // The label hangs under the shared Nicknames object and not under the snake, so its place has
    // to be followed rather than inherited: a head at y = -6 puts it at -4.
    EXPECT_EQ(&label->transform.parent()->gameObject(), Engine::Scene::Current().Find("Nicknames"));
    EXPECT_EQ(label->transform.position(), (Vec3{4.0f, -4.0f, 0.0f}));
}

TEST_F(NicknameTest, LabelsShowTheirNameExactly) {
    // Find the draw that gives the decorated entry, then make a label with it.
    const auto& entries = NicknameEntries();
    const auto at = std::find(entries.begin(), entries.end(), "Dread!!") - entries.begin();
    std::uint64_t seed = 1;
    // The search has no bound: it relies on the entry being in the list, so that at is an index a
    // draw can give.
    for (;; ++seed) {
        Engine::Random::Seed(seed);
        if (Engine::Random::Range(0, static_cast<int>(entries.size())) == at) break;
    }
    // Puts the random sequence back to just before the draw that was found, so GenerateNickname
    // repeats it; another draw in between would change the name.
    Engine::Random::Seed(seed);
    Snake* snake = Testing::AddBareSnake("Bot-7", {});
    snake->nickname = NicknameGenerator::instance->GenerateNickname();
    NicknameGenerator::instance->CreateStickyNickname(&snake->gameObject());
    EXPECT_EQ(Shown(*LabelOf("Bot-7")), "Dread!!");

    // A snake without a nickname gets an empty label.
    Snake* nameless = Testing::AddBareSnake("Nameless", {});
    NicknameGenerator::instance->CreateStickyNickname(&nameless->gameObject());
    EXPECT_EQ(Shown(*LabelOf("Nameless")), "");
}

TEST_F(NicknameTest, ALabelGoesInTheLateFrameAfterItsSnake) {
    BotController* bot = SpawnBot("Bot-1", {});
    RunFrames(2);
    // References are taken while both objects live, because plain pointers could not be asked
    // about them after removal.
    const Engine::ObjectRef label = LabelOf("Bot-1")->Ref();
    const Engine::ObjectRef snake = bot->gameObject().Ref();
    bot->Die();
    RunFrames(1);  // the snake is removed at this frame's end
    EXPECT_FALSE(snake.Alive());
    EXPECT_TRUE(label.Alive());
    RunFrames(1);
    EXPECT_FALSE(label.Alive());
}

TEST_F(NicknameTest, NoTwoLiveSnakesShareANameOverSeveralSeeds) {
    // The player's saved name is one of the list's, so the bots must stay clear of it too.
    struct Case {
        std::uint64_t seed;
        int bots;
    };
    for (const Case c : {Case{1, 25}, Case{2, 25}, Case{3, 25}, Case{4, 25}, Case{5, 25},
                         Case{6, 25}, Case{7, 25}, Case{8, 45}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", " + std::to_string(c.bots) + " bots");
        // Called by hand to give the case a fresh scene; the framework's own SetUp and TearDown
        // still pair up around the loop.
        TearDown();
        SetUp();
        Engine::Random::Seed(c.seed);
        PreferenceStore::Instance().SetString("PlayerName", "Kraken");
        SpawnPlayer();
        GameController::state.initialSnakeCount = c.bots;
        FreezeProbes(true);  // every point reads free until a bot takes it
        int frames = 0;
        // The cap turns bots that never arrive into a failed check instead of an endless loop.
        while (spawner_->GetAvailableBotsCount() < c.bots && frames < 600) {
            RunFrames(1);
            ++frames;
        }
        RunFrames(2);  // the last bot has drawn its name
        ASSERT_EQ(spawner_->GetAvailableBotsCount(), c.bots);

        std::vector<Snake*> snakes;
        Engine::Scene::Current().FindObjectsOfType(snakes);
        std::map<std::string, int> carriers;
        for (const Snake* s : snakes) ++carriers[s->nickname];
        // One name more than there are bots, for the player: 25 bots need 26 keys, and a single
        // shared name would leave 25.
        EXPECT_EQ(carriers.size(), static_cast<std::size_t>(c.bots + 1));
        for (const auto& [name, n] : carriers) EXPECT_EQ(n, 1) << "\"" << name << "\"";
    }
}

// The labels' drawn height in pixels, or 0 when none is drawn.
float LabelPixelHeight(Engine::Renderer& renderer) {
    // Stats is read after BuildFrame because it has to describe the frame just built. A quad has
    // four vertices, so with 10 world quads the labels start at vertex 40. The span covers all
    // drawn labels together, so it is a label's height when just one is in view.
    const Engine::DrawList& frame = renderer.BuildFrame();
    const auto& v = frame.Vertices();
    const std::size_t first = static_cast<std::size_t>(renderer.Stats().worldQuads) * 4;
    if (v.size() <= first) return 0.0f;
    float top = v[first].y, bottom = v[first].y;
    for (std::size_t i = first; i < v.size(); ++i) {
        top = std::min(top, v[i].y);
        bottom = std::max(bottom, v[i].y);
    }
    return bottom - top;
}

TEST_F(NicknameTest, ATooLongNameEndsInAnEllipsisOfWholeLetters) {
    Snake* snake = Testing::AddBareSnake("Long", {});
    snake->nickname = std::string(80, 'W');
    NicknameGenerator::instance->CreateStickyNickname(&snake->gameObject());
    RunFrames(2);
    Engine::Renderer renderer;
    const Engine::DrawList& frame = renderer.BuildFrame();
    const auto& v = frame.Vertices();
    const std::size_t first = static_cast<std::size_t>(renderer.Stats().worldQuads) * 4;
    ASSERT_GT(v.size(), first);
    float left = v[first].x, right = v[first].x;
    for (std::size_t i = first; i < v.size(); ++i) {
        left = std::min(left, v[i].x);
        right = std::max(right, v[i].x);
    }
    // The room for a name grows with the screen's shorter side: 1080 pixels give a scale of 1.5
    // and so 480 pixels, with 4 to spare.
    const float scale = std::clamp(
        static_cast<float>(std::min(Engine::Screen::Width(), Engine::Screen::Height())) / 720.0f,
        0.75f, 3.0f);
    EXPECT_LE(right - left, 320.0f * scale + 4.0f) << "no wider than its room";
    // nine passes (eight of outline) of whole letters: some W's and the ellipsis
    const std::size_t quads = (v.size() - first) / 4;
    ASSERT_EQ(quads % 9, 0u);
    // An uncut name would give 80 quads a pass; more than 5 shows that it was not cut down to
    // almost nothing.
    EXPECT_GT(quads / 9, 5u);
    EXPECT_LT(quads / 9, 80u);
    // each pass's last quad is the ellipsis: low, three dots' height, not a letter's
    const float wTop = v[first].y, wBottom = v[first + 2].y;
    // The first vertex of the first pass's last quad: with 10 quads a pass it lies 36 after first.
    // Vertices 0 and 2 of a quad give its top and bottom, so their difference is its height.
    const std::size_t last = first + (quads / 9 - 1) * 4;
    EXPECT_LT(v[last + 2].y - v[last].y, (wBottom - wTop) * 0.5f);
}

TEST_F(NicknameTest, LabelsKeepTheirSizeOnScreenWhateverTheZoom) {
    SpawnBot("Bot-1", {});
    RunFrames(2);
    Engine::Camera* cam = Engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    Engine::Renderer renderer;

    // A size of 30 shows three times as much world as 10, so a label sized in world units would
    // shrink to a third. The floor of 8 pixels below keeps two frames without a label from passing
    // as equal.
    cam->orthographicSize = 10.0f;
    const float near = LabelPixelHeight(renderer);
    cam->orthographicSize = 30.0f;
    const float far = LabelPixelHeight(renderer);
    EXPECT_GT(near, 8.0f);
    EXPECT_FLOAT_EQ(near, far);

    // Out of the camera's view, nothing is drawn.
    cam->transform().SetPosition({500.0f, 0.0f, -10.0f});
    EXPECT_EQ(LabelPixelHeight(renderer), 0.0f);
}

}  // namespace
}  // namespace Coilrush
