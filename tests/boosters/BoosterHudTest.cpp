/*
 * Checks how the booster HUD is laid out, what the minimap draws and what the boosters snapshot
 * reports. Layout tests compare screen rectangles at two screen sizes. Minimap tests draw the map
 * into a list of its own and tell markers apart by texture, or read the player's dot from the last
 * vertices. The drawing is made anew for each check, so it reflects the scene at that moment.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/boosters/BoostersSnapshot.h"
#include "game/boosters/Minimap.h"
#include "game/match/CrownController.h"
#include "platform/render/DrawList.h"
#include "tests/boosters/BoosterTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Rect;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 10 and one starting at 10 fail 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// Edges count as inside, so a rectangle may end exactly at the screen's width or height.
bool Inside(const Rect& r, int w, int h) {
    return r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= static_cast<float>(w) &&
           r.y + r.h <= static_cast<float>(h);
}

class BoosterHudTest : public BoosterScene {
  protected:
    static Minimap* Map() { return Engine::Scene::Current().FindObjectOfType<Minimap>(); }

    // Quads of the minimap's own drawing whose texture is one of the given.
    static int QuadsWith(const Engine::DrawList& list,
                         const std::set<Engine::TextureId>& textures) {
        int n = 0;
        // A quad is two triangles, six indices, so a batch of 48 indices counts as 8. Batches are
        // summed because one texture may appear in several.
        for (const Engine::DrawBatch& b : list.Batches())
            if (textures.count(b.texture)) n += static_cast<int>(b.indexCount / 6);
        return n;
    }
    // Calls the minimap's Draw directly instead of rendering a frame, so no other HUD element adds
    // quads to the count.
    static Engine::DrawList DrawMap() {
        Engine::DrawList list;
        Minimap* map = Map();
        map->Draw(list, map->GetComponent<Engine::UIRect>()->ComputeFrame(), 1.0f);
        return list;
    }
};

TEST_F(BoosterHudTest, ButtonsAndMinimapFitLandscapeAndPortraitScreensWithoutOverlap) {
    BuildPlayerAndBoosters();
    struct ScreenSize {
        int w, h;
    };
    for (const ScreenSize s : {ScreenSize{1280, 720}, ScreenSize{720, 1280}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const auto screen = MakeScreen(s.w, s.h);
        const Rect map = Map()->GetComponent<Engine::UIRect>()->ScreenRect();
        EXPECT_TRUE(Inside(map, s.w, s.h));
        EXPECT_LT(map.x + map.w, s.w * 0.5f);  // top-left corner
        EXPECT_LT(map.y + map.h, s.h * 0.5f);
        EXPECT_GE(map.w, 120.0f);

        std::vector<Rect> buttons;
        for (int id = 0; id < 4; ++id) {
            const Rect r = Button(id).GetComponent<Engine::UIRect>()->ScreenRect();
            EXPECT_TRUE(Inside(r, s.w, s.h)) << id;
            // Screen y grows downward: on the 720 high screen a button must start below 540, on
            // the 1280 high one below 960.
            EXPECT_GT(r.y, s.h * 0.75f) << id;       // along the bottom
            EXPECT_LT(r.x + r.w, s.w * 0.5f) << id;  // left of centre: boost sits right
            EXPECT_GE(r.w, 60.0f) << id;             // big enough for a thumb
            EXPECT_FALSE(Overlap(r, map)) << id;
            // Each button is compared with those placed before it, which covers every pair once.
            for (const Rect& other : buttons) EXPECT_FALSE(Overlap(r, other)) << id;
            if (!buttons.empty()) {
                EXPECT_GT(r.x, buttons.back().x) << "in booster order";
            }
            buttons.push_back(r);
        }
    }
}

TEST_F(BoosterHudTest, MinimapShowsOnlyThePickupsWaitingToBeCollected) {
    BuildPlayerAndBoosters();
    std::set<Engine::TextureId> icons;
    for (const auto& m : Map()->markers) icons.insert(m->icon.texture);
    // The set drops repeats: the eight markers share four textures.
    ASSERT_EQ(icons.size(), 4u);  // one picture per booster
    ASSERT_EQ(Map()->markers.size(), 8u);

    EXPECT_EQ(QuadsWith(DrawMap(), icons), 0);
    // The pickups are not there from the start; after 5.2 s all eight are waiting, and collecting
    // one leaves 7.
    RunSeconds(5.2f);
    EXPECT_EQ(QuadsWith(DrawMap(), icons), 8);
    ASSERT_NE(CollectPickup(2), nullptr);
    EXPECT_EQ(QuadsWith(DrawMap(), icons), 7);
}

TEST_F(BoosterHudTest, MinimapPlacesThingsWhereTheyAreInTheArena) {
    PlayerController* player = BuildPlayerAndBoosters();
    Minimap* map = Map();
    const Engine::UIFrame frame = map->GetComponent<Engine::UIRect>()->ComputeFrame();
    const Rect area = map->ArenaRect(frame);
    const Rect screen = frame.ScreenRect();
    EXPECT_GT(area.w, 0.0f);
    EXPECT_FLOAT_EQ(area.w, area.h);
    EXPECT_TRUE(area.x >= screen.x && area.x + area.w <= screen.x + screen.w);

    struct Case {
        Engine::Vec3 world;
        float u, v;  // share of the area from its left and from its top
    };
    // World y points up and screen y down, so the greatest world y belongs to v = 0, the top of
    // the area. The last case lies far outside the arena and is held at u = 1 instead of leaving
    // the map.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 0.5f, 0.5f},
        {{map->worldMin.x, map->worldMax.y, 0.0f}, 0.0f, 0.0f},  // top left
        {{map->worldMax.x, map->worldMin.y, 0.0f}, 1.0f, 1.0f},  // bottom right
        {{500.0f, 0.0f, 0.0f}, 1.0f, 0.5f},                      // kept on the edge
    };
    for (const Case& c : cases) {
        const Engine::Vec2 at = map->WorldToScreen(c.world, area);
        EXPECT_NEAR(at.x, area.x + c.u * area.w, 1e-3f);
        EXPECT_NEAR(at.y, area.y + c.v * area.h, 1e-3f);
    }

    // The player's dot is drawn last, on top, where the player is.
    player->transform().SetPosition({map->worldMax.x, 0.0f, 0.0f});
    const Engine::DrawList list = DrawMap();
    const auto& v = list.Vertices();
    ASSERT_GE(v.size(), 4u);
    // The last four vertices are the last quad drawn. The fourth and second from the end are
    // opposite corners, so their average is the dot's centre.
    const float cx = (v[v.size() - 4].x + v[v.size() - 2].x) * 0.5f;
    const float cy = (v[v.size() - 4].y + v[v.size() - 2].y) * 0.5f;
    // The player was moved to the right edge at y = 0, so the dot belongs at the area's full width
    // and half its height.
    EXPECT_NEAR(cx, area.x + area.w, 0.5f);
    EXPECT_NEAR(cy, area.y + area.h * 0.5f, 0.5f);
}

TEST_F(BoosterHudTest, MinimapCrownsTheLeaderWhileSomeoneWearsTheCrown) {
    PlayerController* player = BuildPlayerAndBoosters();
    Minimap* map = Map();
    ASSERT_NE(map->leaderSprite.texture, 0u);
    const std::set<Engine::TextureId> crownPicture{map->leaderSprite.texture};
    EXPECT_EQ(map->crown.Get(), crown) << "the builder shows the arena's crown";
    EXPECT_EQ(QuadsWith(DrawMap(), crownPicture), 0);  // nobody leads yet
    // Setting the target by hand is enough to make a leader; no scores or match are needed, and
    // clearing it removes the mark again.
    crown->target = player->gameObject().Ref();
    EXPECT_EQ(QuadsWith(DrawMap(), crownPicture), 1);
    crown->target = {};
    EXPECT_EQ(QuadsWith(DrawMap(), crownPicture), 0);
}

TEST_F(BoosterHudTest, SnapshotReportsRunningBoostersAndTheSavedStock) {
    BuildPlayerAndBoosters();
    Click(1);
    boosters->ActivateBoosterIngame(3);
    RunSeconds(1.0f);
    nlohmann::json root;
    AddBoostersSnapshot(root);
    // Every booster starts with 3. The click spends one Magnet, while the direct activation of
    // ExtraSpeed leaves its stock at 3.
    EXPECT_EQ(root["stock"], (nlohmann::json{3, 2, 3, 3}));
    EXPECT_EQ(root["canUseBoosters"], true);
    EXPECT_EQ(root["boosters"]["Magnet"]["enabled"], true);
    // One of the ten seconds has passed; the tolerance covers the frames the click took.
    EXPECT_NEAR(root["boosters"]["Magnet"]["remaining"].get<float>(), 9.0f, 0.05f);
    EXPECT_EQ(root["boosters"]["ExtraSpeed"]["enabled"], true);
    EXPECT_EQ(root["boosters"]["Unzoom"]["enabled"], false);
    EXPECT_EQ(root["boosters"]["ScoreMultiplier"]["enabled"], false);
}

}  // namespace
}  // namespace Coilrush::Testing
