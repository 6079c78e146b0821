#include "ReplayDriver.h"

#include <algorithm>

#include "game/input/ReplaySession.h"
#include "game/match/ReplayViewer.h"
#include "platform/backend/Presenter.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/ui/UIEventSystem.h"

namespace Coilrush::ReplayDriver {
namespace {

constexpr int kMostFramesAPass = 8;      // 4x of a 30 Hz window
constexpr int kMostHeldAPass = 600;      // ten seconds of the player's own pause a pass
constexpr float kLongestBudget = 0.25f;  // a stall is not caught up all at once
float gBudget = 0.0f;

// The picture and the watcher's controls, with nothing of the match moving.
void HeldFrame(Engine::Presenter* presenter) {
    if (!presenter) return;
    presenter->PumpEvents();
    Engine::UIEventSystem::Process();
    ReplaySession::ViewerKeys();
    ReplayViewer::RefreshAll();
    presenter->Present();
    presenter->TakeScreenshotIfDue();
    Engine::Input::BeginFrame();
}

void RunRecorded(Engine::Presenter* presenter, bool drawn) {
    Engine::FrameLoop::SetPresenter(drawn ? presenter : nullptr);
    ReplaySession::RunRecordedFrame();
    Engine::FrameLoop::SetPresenter(presenter);
    ReplaySession::EndFrame();
}

}  // namespace

void RunFrames(float realSeconds, Engine::Presenter* presenter, bool headless) {
    if (!ReplaySession::ReplayLive()) {
        gBudget = 0.0f;
        const float seconds = ReplaySession::BeginLiveFrame(realSeconds);
        Engine::FrameLoop::RunFrame(seconds);  // --click presses land in its input step
        ReplaySession::EndFrame();
        return;
    }
    if (headless) {
        ReplaySession::RunRecordedFrame();
        ReplaySession::EndFrame();
        return;
    }
    // what the player sat paused through costs the watcher nothing
    for (int held = 0; held < kMostHeldAPass && ReplaySession::ReplayFramesLeft() &&
                       ReplaySession::ReplayHeld() && !ReplaySession::ViewerPaused();
         ++held)
        RunRecorded(presenter, false);
    if (!ReplaySession::ViewerPaused())
        gBudget = std::min(gBudget + realSeconds * static_cast<float>(ReplaySession::Speed()),
                           kLongestBudget);
    // how many recorded frames the budget pays for, the last of them drawn
    int due = 0;
    float spent = 0.0f;
    if (!ReplaySession::ViewerPaused() && ReplaySession::ReplayFramesLeft()) {
        const float next = ReplaySession::NextRecordedSeconds();
        while (due < kMostFramesAPass && spent + next <= gBudget + 1e-6f) {
            spent += next;
            ++due;
        }
    }
    if (due == 0) {
        HeldFrame(presenter);
        return;
    }
    gBudget -= spent;
    for (int i = 0; i < due && ReplaySession::ReplayFramesLeft(); ++i)
        RunRecorded(presenter, i == due - 1);
}

}  // namespace Coilrush::ReplayDriver
