/*
 * Moves one holder that carries all the slides, while currentSlideNumber says which slide is in
 * view. A button press goes through MoveSlides, which updates the number, page text and buttons at
 * once and then lets MoveSlidesCo glide the holder. canSlide is the lock between the two: cleared
 * when a move begins and set again when the glide ends.
 */
#include "game/shell/HelpPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/art/Sounds.h"
#include "game/common/SceneRefs.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/SfxPlayer.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"

namespace Coilrush {
namespace {

void ClickSound() {
    if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(SfxID::kClick, 1.0f);
}

// A layout position as the engine writes a three-component vector: "(1.00, -2.00, 0.00)".
std::string VectorText(Engine::Vec2 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, 0.00)", static_cast<double>(v.x),
                  static_cast<double>(v.y));
    return buf;
}

}  // namespace

// ---- lifecycle ----

void HelpPanel::Awake() {
    currentSlideNumber = 1;
    canSlide = true;
}

void HelpPanel::OnEnable() {
    // The menu marks the tutorial as seen just after showing it, so a first-time reader finds
    // no close button until the last slide.
    SetShown(closeButton, PreferenceStore::Instance().GetInt(PrefKeys::kTutorialIsShown, 0) == 1);
    RefreshNavButtons();
}

void HelpPanel::RefreshNavButtons() {
    if (Engine::UIButton* b = previousButton.Get()) b->interactable = currentSlideNumber != 1;
    if (Engine::UIButton* b = nextButton.Get()) b->interactable = currentSlideNumber != totalSlides;
}

// ---- buttons ----

void HelpPanel::NextSlide() {
    ClickSound();
    if (currentSlideNumber != totalSlides) MoveSlides(-1);
}

void HelpPanel::PreviousSlide() {
    ClickSound();
    if (currentSlideNumber != 1) MoveSlides(1);
}

void HelpPanel::MoveSlides(int dir) {
    // A press during a glide is dropped after its click sound. A second glide would take its start
    // from a holder halfway between slides and leave the row out of step.
    if (!canSlide) return;
    canSlide = false;
    // dir is the way the holder travels, so the slide number runs against it: dir -1 takes slide 1
    // to 2.
    currentSlideNumber -= dir;
    if (currentSlideNumber == totalSlides) SetShown(closeButton, true);  // and it stays
    SetText(pageNumberUI, std::to_string(currentSlideNumber) + "/" + std::to_string(totalSlides));
    RefreshNavButtons();
    StartCoroutine(MoveSlidesCo(dir));
}

Engine::Routine HelpPanel::MoveSlidesCo(int dir) {
    Engine::UIRect* holder = masterSlideHolder.Get();
    const Engine::Vec2 start = holder ? holder->anchoredPosition : Engine::Vec2{};
    // From x = 0, dir -1 gives a target of -2000, which brings the slide on the right into view.
    const Engine::Vec2 target{start.x + static_cast<float>(dir) * kSlideSpacing, start.y};
    Engine::Log::Info("dir: " + std::to_string(dir) + " currentPos: " + VectorText(start) +
                      " targetPos: " + VectorText(target));
    for (float t = 0.0f; t < 1.0f;) {
        t += Engine::Time::deltaTime * kMoveRate;
        // The last step can carry t past 1; clamping makes the glide end exactly on the target, so
        // errors do not add up over many moves.
        float s = std::clamp(t, 0.0f, 1.0f);
        s = s * s * (3.0f - 2.0f * s);
        if (Engine::UIRect* h = masterSlideHolder.Get())
            h->anchoredPosition = {s * target.x + (1.0f - s) * start.x, 0.0f};
        co_await Engine::NextFrame();
    }
    canSlide = true;
}

}  // namespace Coilrush
