/*
 * Drives the controls laid over a replayed match without keeping playback state of its own: a
 * refresh reads ReplaySession and writes the result into the widgets, skipping those that are
 * missing. Update handles the watcher's keys before it refreshes, so their effect shows in the
 * same frame. The pause and speed buttons change the session and refresh at once, without waiting
 * for the next Update. RefreshAll gives callers that hold no viewer the same refresh through the
 * registered instance.
 */
#include "game/match/ReplayViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/input/ReplaySession.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

constexpr Engine::Color kSpeedOn{1.0f, 0.824f, 0.29f, 1.0f};  // the chosen speed, gold
constexpr Engine::Color kSpeedOff{0.149f, 0.188f, 0.337f, 1.0f};
// white reads on the dark face but hardly on the gold one: the chosen speed's words go dark
constexpr Engine::Color kSpeedOnInk{0.063f, 0.082f, 0.173f, 1.0f};
constexpr Engine::Color kSpeedOffInk = Engine::Color::White();

std::string Clock(double seconds) {
    // Part seconds are dropped and negative times read as zero: 65.9 becomes 65 and then "1:05",
    // and -0.5 becomes "0:00".
    const long s = std::max(0L, static_cast<long>(std::floor(seconds)));
    char buf[24];
    std::snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
    return buf;
}

}  // namespace

std::string ReplayProgressText(double seconds, double total) {
    // The time seen is capped at the total, so the left side never passes the right one.
    return Clock(std::min(seconds, total)) + " / " + Clock(total);
}

void ReplayViewer::Awake() {
    instance = this;
    gameObject().runsWhilePaused = true;  // the replayed match's own pause holds it not
    ReplaySession::viewerRoot = gameObject().Ref();
}

void ReplayViewer::OnDestroy() {
    // Cleared only if it still points here, so a viewer that has registered itself since is not
    // wiped out by this one going away.
    if (instance.Get() == this) instance = {};
}

void ReplayViewer::Update() {
    ReplaySession::ViewerKeys();
    Refresh();
}

void ReplayViewer::Refresh() {
    if (!ReplaySession::Watching()) return;
    // Running out of frames is not enough by itself: ReplayLive must hold too before the badge and
    // the end card say the replay is over.
    const bool over = !ReplaySession::ReplayFramesLeft() && ReplaySession::ReplayLive();
    const double total = ReplaySession::ReplaySeconds();
    const double seen = ReplaySession::ReplayedSeconds();
    if (Engine::UIText* t = progressUI.Get()) t->text = ReplayProgressText(seen, total);
    // 30 s of 120 fills a quarter. A total of zero gives an empty bar instead of a division by
    // zero.
    if (Engine::UIImage* fill = progressFill.Get())
        fill->fillAmount = total > 0.0 ? static_cast<float>(std::min(1.0, seen / total)) : 0.0f;
    if (Engine::UIText* t = pauseCaption.Get())
        t->text = ReplaySession::ViewerPaused() ? "Play" : "Pause";
    if (Engine::UIText* t = badgeUI.Get())
        t->text = over ? "REPLAY OVER"
                  : ReplaySession::ViewerPaused()
                      ? "REPLAY PAUSED"
                      : "REPLAY " + std::to_string(ReplaySession::Speed()) + "x";
    // Matched by index with speedFaces and speedCaptions, so a change to the size or order of one
    // has to be made in all three.
    constexpr int kSpeeds[] = {1, 2, 4};
    for (std::size_t i = 0; i < speedFaces.size(); ++i) {
        const bool chosen = ReplaySession::Speed() == kSpeeds[i];
        if (Engine::UIImage* face = speedFaces[i].Get())
            face->color = chosen ? kSpeedOn : kSpeedOff;
        if (Engine::UIText* words = speedCaptions[i].Get())
            words->color = chosen ? kSpeedOnInk : kSpeedOffInk;
    }
    if (Engine::GameObject* card = endCard.Get(); card && card->activeSelf() != over)
        card->SetActive(over);
}

void ReplayViewer::RefreshAll() {
    if (ReplayViewer* v = instance.Get()) v->Refresh();
}

void ReplayViewer::TogglePause() {
    ReplaySession::ToggleViewerPause();
    Refresh();
}

void ReplayViewer::SetSpeed(int speed) {
    ReplaySession::SetSpeed(speed);
    Refresh();
}

void ReplayViewer::Leave() {
    ReplaySession::StopWatching();
}

void ReplayViewer::WatchAgain() {
    if (const Replay* r = ReplaySession::Current()) {
        // Copied before the session stops, because r points to the session's current replay and
        // may not outlive StopWatching.
        Replay again = *r;
        ReplaySession::StopWatching();  // the player's profile back first, then out again
        ReplaySession::Watch(std::move(again));
    }
}

}  // namespace Coilrush
