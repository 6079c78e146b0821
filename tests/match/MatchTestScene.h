#pragma once
// A headless "Game" scene for the running match, registered with the scene manager so a
// restart reloads it: the arena's real shared start (match controller first, camera rig, HUD
// canvas), the skin catalogue, the effect factory and sound player of the player's test arena,
// the real bot content, the player's snake, the real HUD (clock, counters, intro and game-over
// panels), the real leaderboard and a stand-in joystick handed to the controller, as the touch
// controls' builder hands it the real one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bots/BotController.h"
#include "game/bots/BotSpawner.h"
#include "game/match/GameController.h"
#include "game/match/GameoverPanel.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/NicknameGenerator.h"
#include "game/scenes/GameSceneParts.h"
#include "game/shell/IntroLoadingController.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIText.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {

class MatchScene : public PlayerScene {
  protected:
    using GC = GameController;

    // The player's arena is built on each load of "Game" here, not once in the set-up.
    void SetUp() override {
        HeadlessFrame::SetUp();
        Engine::SceneManager::Register("Game", [this] { BuildArena(); });
        Engine::SceneManager::Register("Menu", [] {});
    }

    void BuildArena() {
        Engine::Scene& scene = Engine::Scene::Current();
        const GameSceneContext ctx = MakeGameSceneContext();
        AddSkinCatalogue(4);
        AddEffectFactory();
        AddSoundPlayer();
        BuildBotContent();
        if (withPlayer_) player_ = SpawnPlayer();
        BuildHudContent(ctx);
        BuildLeaderboardContent(ctx.hudCanvas);
        // what the touch builder hands the controller
        joystick_ = scene.CreateObject("Joystick");
        ctx.match.joystickController = joystick_->Ref();
        hud_ = &ctx.hudCanvas;
    }

    // Loads the arena in a mode; bots defaults to none, so only what a test adds is there.
    void LoadMatch(int modeID, int bots = 0) {
        PreferenceStore::Instance().SetInt("GameModeID", modeID);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        // the spawner reads the count in its first frame
        GC::state.initialSnakeCount = bots;
    }

    static GC& Controller() { return *GC::instance.Get(); }
    static std::string Text(const Engine::Handle<Engine::UIText>& t) {
        return t ? t->text : "<missing>";
    }
    static std::string TimerText() { return Text(Controller().ingameTimerUI); }
    static bool PanelShown() {
        const Engine::GameObject* p = Controller().gameoverPanel.Get();
        return p && p->activeInHierarchy();
    }
    static std::vector<int> SoundIDs() {
        std::vector<int> ids;
        for (const auto& [id, vol] : SfxPlayer::requestLog) ids.push_back(id);
        return ids;
    }
    static int CountSound(int id) {
        int n = 0;
        for (const auto& [sid, vol] : SfxPlayer::requestLog) n += sid == id ? 1 : 0;
        return n;
    }
    // Frames until the match has finished, at most maxFrames; returns how many ran.
    static int RunUntilFinished(int maxFrames) {
        int n = 0;
        while (!GC::state.isGameFinished && n < maxFrames) {
            RunFrames(1);
            ++n;
        }
        return n;
    }

    bool withPlayer_ = true;
    PlayerController* player_ = nullptr;
    Engine::GameObject* joystick_ = nullptr;
    Engine::GameObject* hud_ = nullptr;
};

}  // namespace Coilrush::Testing
