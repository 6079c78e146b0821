// The game-over card's cheers in the arena as the game builds it: a level gained and a new
// best score each sound their own clip and say so on the toast, which sits clear of the card on
// every screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/Sounds.h"
#include "game/match/GameController.h"
#include "game/presentation/MatchToast.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "game/shell/SfxPlayer.h"
#include "game/snakes/Snake.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIRect.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush::Testing {
namespace {

class GameoverCheersTest : public HeadlessFrame {
  protected:
    // Opens a match with the profile given, lets it run a moment, and ends it with the
    // player's death.
    static bool PlayAndDie(int savedXP, int savedBest) {
        PreferenceStore& prefs = PreferenceStore::Instance();
        prefs.SetInt("PlayerCurrentXP", savedXP);
        prefs.SetInt("SavedBestScore", savedBest);
        RegisterScenes();
        if (!Engine::SceneManager::LoadSceneNow("Game")) return false;
        for (int i = 0; i < 120 && !GameController::GetMainPlayer(); ++i) RunFrames(1);
        RunFrames(60);
        Engine::GameObject* player = GameController::GetMainPlayer();
        if (!player) return false;
        SfxPlayer::requestLog.clear();
        player->GetComponent<Snake>()->Die();
        return true;
    }
    static int Count(int sfxID) {
        return static_cast<int>(std::count_if(SfxPlayer::requestLog.begin(),
                                              SfxPlayer::requestLog.end(),
                                              [sfxID](const auto& r) { return r.first == sfxID; }));
    }
    static bool CardShown() {
        const Engine::GameObject* card = GameController::instance->gameoverPanel.Get();
        return card && card->activeInHierarchy();
    }
    static Engine::Rect ScreenRectOf(const char* name) {
        const Engine::GameObject* go = Engine::Scene::Current().Find(name);
        const auto* rect = go ? go->GetComponent<Engine::UIRect>() : nullptr;
        return rect ? rect->ComputeFrame().ScreenRect() : Engine::Rect{};
    }
};

TEST_F(GameoverCheersTest, ALevelGainedAndANewBestAreEachCheeredClearOfTheCard) {
    struct Case {
        const char* name;
        int savedXP, savedBest;
        int levelUps, newBests;
        const char* lastLine;  // on the toast once the card has settled
    };
    // A match is worth at least 60 experience and the player's 5 parts at least 5 points; the
    // second level starts at 200.
    const Case cases[] = {
        {"both", 190, 0, 1, 1, "New best: "},
        {"a level only", 190, 1000, 1, 0, "Level 2!"},
        {"a best only", 0, 0, 0, 1, "New best: "},
        {"neither", 0, 1000, 0, 0, ""},
    };
    struct Screen {
        int width, height;
    };
    const Screen screens[] = {{1280, 720}, {390, 844}, {844, 390}, {360, 640}};
    for (const Case& c : cases)
        for (const Screen& s : screens) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(s.width) + "x" +
                         std::to_string(s.height));
            ResetAll();
            const auto screen = MakeScreen(s.width, s.height);
            ASSERT_TRUE(PlayAndDie(c.savedXP, c.savedBest));
            int frames = 0;
            while (!CardShown() && frames < 600) {
                RunFrames(1);
                ++frames;
            }
            ASSERT_TRUE(CardShown());
            RunFrames(100);  // the new best comes 1.5 s after the card
            EXPECT_EQ(Count(SfxID::kLevelUp), c.levelUps);
            EXPECT_EQ(Count(SfxID::kNewBest), c.newBests);
            const MatchToast* toast = MatchToast::instance.Get();
            ASSERT_NE(toast, nullptr);
            EXPECT_EQ(toast->Line().substr(0, std::string(c.lastLine).size()), c.lastLine);
            if (!toast->Showing()) continue;
            const Engine::Rect card = ScreenRectOf("Card");
            const Engine::Rect line = ScreenRectOf("Toast");
            ASSERT_GT(card.h, 0.0f);
            // Beside the card or under it, and on the screen.
            const bool under = line.y >= card.y + card.h - 1.0f;
            const bool beside = line.x >= card.x + card.w - 1.0f;
            EXPECT_TRUE(under || beside) << "line at " << line.x << "," << line.y;
            EXPECT_LE(line.y + line.h, static_cast<float>(s.height) + 1.0f);
            EXPECT_LE(line.x + line.w, static_cast<float>(s.width) + 1.0f);
        }
}

}  // namespace
}  // namespace Coilrush::Testing
