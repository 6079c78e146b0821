#pragma once
// The game's real frame, stepped as `coilrush --headless` steps it, and one reset back to a
// fresh program. Every fixture that runs frames derives from HeadlessFrame, so a test runs the
// frame the game runs: pointer events, physics, hooks, routines, tweens, audio, removals.
#include <gtest/gtest.h>

#include <memory>

#include "game/scenes/GameStatics.h"
#include "platform/app/AppHost.h"
#include "platform/backend/Backend.h"
#include "platform/core/Random.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"

class HeadlessFrame : public testing::Test {
  public:
    static constexpr float kFrame = Engine::FrameLoop::kHeadlessFrame;  // seconds

    static void RunFrames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(kFrame);
    }

    // A fresh program: the engine's reset (no objects, scenes or presenter, clock at zero), no
    // quit or address asked of the host, the game's statics at their defaults, the random stream at
    // seed 1, an empty and quiet log.
    static void ResetAll() {
        Engine::FrameLoop::ResetEngine();
        Engine::AppHost::Reset();
        Coilrush::ResetGameStatics();
        Engine::Random::Seed(1);
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
    }

    // A headless backend: the Screen is width x height while it lives (1280x720 again after).
    static std::unique_ptr<Engine::Backend> MakeScreen(int width, int height) {
        Engine::BackendOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        return Engine::Backend::CreateHeadless(options);
    }

  protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
};
