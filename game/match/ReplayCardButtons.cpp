/*
 * Keeps two watch buttons in step with what the replay shelf holds and starts the chosen replay
 * when one is pressed. On enabling and in each update the row is hidden during a replay, and a
 * button is pressable only while its replay is on the shelf. A press still loads the replay
 * afresh, and a failed load just logs a warning.
 */
#include "game/match/ReplayCardButtons.h"

#include "game/input/ReplaySession.h"
#include "game/input/ReplayShelf.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/UIButton.h"

namespace Coilrush {
namespace {

void WatchKept(ReplayShelf::Which which) {
    std::string error;
    if (std::optional<Replay> r = ReplayShelf::Load(which, &error))
        ReplaySession::Watch(std::move(*r));
    else
        Engine::Log::Warning("replay: nothing to watch: " + error);
}

void SetPressable(const Engine::Handle<Engine::UIButton>& h, bool pressable) {
    if (Engine::UIButton* b = h.Get()) b->interactable = pressable;
}

}  // namespace

void ReplayCardButtons::OnEnable() {
    // Comes before Update, so the button states are worked out after the recording has ended.
    if (endsRecording) ReplaySession::MatchOver();
    Update();
}

void ReplayCardButtons::Update() {
    const bool watching = ReplaySession::Replaying();
    // The row should be active exactly when no replay runs, so equal values mean it has to be
    // switched.
    if (Engine::GameObject* r = row.Get(); r && r->activeSelf() == watching)
        r->SetActive(!watching);
    SetPressable(watchLast, ReplayShelf::Has(ReplayShelf::Which::kLast));
    SetPressable(watchBest, ReplayShelf::Has(ReplayShelf::Which::kBest));
}

void ReplayCardButtons::WatchLast() {
    WatchKept(ReplayShelf::Which::kLast);
}

void ReplayCardButtons::WatchBest() {
    WatchKept(ReplayShelf::Which::kBest);
}

}  // namespace Coilrush
