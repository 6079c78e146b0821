#pragma once
// HeadlessFrame with the game's scenes registered on a 1280x720 headless screen: the fixture for
// tests that load the game's own scenes by name (the menu, the arena, a replay).
//
//   class DailyArenaScene : public ScenesFrame {};
//   TEST_F(DailyArenaScene, ...) { Engine::SceneManager::LoadScene("Game"); RunFrames(60); }
#include <memory>

#include "game/scenes/Scenes.h"
#include "platform/backend/Backend.h"
#include "tests/support/HeadlessFrame.h"

class ScenesFrame : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        screen_ = MakeScreen(1280, 720);
        Coilrush::RegisterScenes();
    }
    void TearDown() override {
        HeadlessFrame::TearDown();
        screen_.reset();
    }
    std::unique_ptr<Engine::Backend> screen_;
};
