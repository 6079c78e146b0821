/*
 * Checks how head, body and floor sprites are chosen: at random, by ID, or from a saved
 * preference. The test catalogue gives each sprite a recognisable texture number, so a test can
 * tell which entry was picked. Bad IDs must fall back to the first entry with a warning, so the
 * tests compare the logged warnings as well as the sprites.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/snakes/SkinManager.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush {
namespace {

class SkinManagerTest : public HeadlessFrame {
  protected:
};

// The ID -1 asks for a random skin. Heads have textures from 1 and bodies from 101, so a head and
// a body of the same skin differ by exactly 100.
TEST_F(SkinManagerTest, RandomHeadAndBodyDrawTheirOwnSkins) {
    SkinManager* m = Testing::AddSkinCatalogue(5);
    EXPECT_EQ(SkinManager::totalAvailableSkins, 5);
    std::set<Engine::TextureId> heads, bodies;
    int mismatched = 0;
    // With five skins two independent draws differ four times in five, about 240 of 300. The limit
    // of 150 below leaves ample room for chance.
    for (int i = 0; i < 300; ++i) {
        const Engine::Sprite head = m->GetHeadSkin(-1);
        const Engine::Sprite body = m->GetBodySkin(-1);
        heads.insert(head.texture);
        bodies.insert(body.texture);
        if (head.texture + 100 != body.texture) ++mismatched;
    }
    EXPECT_EQ(heads, (std::set<Engine::TextureId>{1, 2, 3, 4, 5}));
    EXPECT_EQ(bodies, (std::set<Engine::TextureId>{101, 102, 103, 104, 105}));
    // independent draws pair a head with another skin's body most of the time
    EXPECT_GT(mismatched, 150);
}

TEST_F(SkinManagerTest, SkinsByIdAndBadIds) {
    SkinManager* m = Testing::AddSkinCatalogue(3);
    EXPECT_EQ(m->GetHeadSkin(2), Testing::HeadOf(2));
    EXPECT_EQ(m->GetBodySkin(1), Testing::BodyOf(1));
    EXPECT_TRUE(Testing::Warnings().empty());

    // With three skins 3 is the first ID past the end. Below zero, -2 is an error, unlike -1,
    // which means random.
    EXPECT_EQ(m->GetHeadSkin(3), Testing::HeadOf(0));
    EXPECT_EQ(m->GetBodySkin(-2), Testing::BodyOf(0));
    EXPECT_EQ(Testing::Warnings(), (std::vector<std::string>{
                                       "skins: head skin 3 out of range, using 0",
                                       "skins: body skin -2 out of range, using 0",
                                   }));
}

TEST_F(SkinManagerTest, SavedSkinOutsideTheCatalogueFallsBackToTheFirst) {
    SkinManager* m = Testing::AddSkinCatalogue(3);
    struct Case {
        std::optional<int> stored;
        int expected;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {std::nullopt, 0, {}},
        {2, 2, {}},
        {3, 0, {"prefs: \"SelectedSkinID\" 3 out of range, using 0"}},
        {-1, 0, {"prefs: \"SelectedSkinID\" -1 out of range, using 0"}},
    };
    for (const Case& c : cases) {
        // The -100 only labels the case without a saved value in failure messages.
        SCOPED_TRACE(c.stored.value_or(-100));
        // Log and preferences outlive a case, so both are emptied for the warnings to belong to
        // this row alone.
        Engine::Log::Clear();
        PreferenceStore::Instance().DeleteAll();
        if (c.stored) PreferenceStore::Instance().SetInt("SelectedSkinID", *c.stored);
        EXPECT_EQ(m->GetSelectedSkinID(), c.expected);
        EXPECT_EQ(Testing::Warnings(), c.warnings);
    }
}

TEST_F(SkinManagerTest, FloorFollowsTheSavedPitSkinBeforeTheFirstFrame) {
    struct Case {
        const char* name;
        bool withFloor;
        std::optional<int> stored;
        Engine::TextureId expected;  // the floor's texture after the first frame
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"no floor in this scene", false, 99, 0, {}},
        {"absent key", true, std::nullopt, 201, {}},
        {"saved floor", true, 2, 203, {}},
        {"too large", true, 99, 201, {"prefs: \"SelectedPitSkinID\" 99 out of range, using 0"}},
        {"negative", true, -1, 201, {"prefs: \"SelectedPitSkinID\" -1 out of range, using 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        // Saved before the catalogue is built and the first frame runs, because the floor is
        // chosen from it by then. Floor textures count from 201, so ID 2 gives 203 and a bad ID
        // gives 201.
        if (c.stored) PreferenceStore::Instance().SetInt("SelectedPitSkinID", *c.stored);
        SkinManager* m = Testing::AddSkinCatalogue(2, 3, c.withFloor);
        RunFrames(1);
        if (c.withFloor) {
            EXPECT_EQ(m->gameBG->sprite.texture, c.expected);
        } else {
            // The saved 99 is out of range, yet without a floor there must be no complaint about
            // it.
            EXPECT_TRUE(Engine::Log::Lines().empty());
        }
        EXPECT_EQ(Testing::Warnings(), c.warnings);
    }
}

// Two hundred draws from four floors make it practically certain that each one turns up.
TEST_F(SkinManagerTest, RandomFloorComesFromTheList) {
    SkinManager* m = Testing::AddSkinCatalogue(1, 4, true);
    std::set<Engine::TextureId> seen;
    for (int i = 0; i < 200; ++i) {
        m->RandomizeMainBG();
        seen.insert(m->gameBG->sprite.texture);
    }
    EXPECT_EQ(seen, (std::set<Engine::TextureId>{201, 202, 203, 204}));
}

TEST_F(SkinManagerTest, UnequalListsWarnAndDrawOnlySharedSkins) {
    Engine::Scene& scene = Engine::Scene::Current();
    // The lists are filled between BeginBuild and EndBuild, so the component finds them complete
    // when it compares their lengths. No frame is run before the checks.
    scene.BeginBuild();
    auto* m = scene.CreateObject("SkinManager")->AddComponent<SkinManager>();
    m->availableHeadSkins = {Testing::HeadOf(0), Testing::HeadOf(1), Testing::HeadOf(2)};
    m->availableBodySkins = {Testing::BodyOf(0), Testing::BodyOf(1)};
    scene.EndBuild();
    EXPECT_EQ(SkinManager::totalAvailableSkins, 2);
    EXPECT_EQ(
        Testing::Warnings(),
        std::vector<std::string>{"skins: 3 head sprites but 2 body sprites, using the first 2"});
    for (int i = 0; i < 100; ++i) {
        // The draw is limited by the shared total of 2, so head 2, which has no body, is never
        // chosen.
        const int id = Snake::GetRandomSkinID();
        ASSERT_LT(id, 2);
        EXPECT_EQ(m->GetBodySkin(id), Testing::BodyOf(id));
    }
}

}  // namespace
}  // namespace Coilrush
