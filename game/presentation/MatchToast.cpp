/*
 * Shows one line at a time, driven by age_ and showing_. Show places and fills the line and
 * restarts its age, Update advances the age, and both end in Apply, which gets alpha and scale for
 * that age from ToastLookAt.
 */
#include "game/presentation/MatchToast.h"

#include <algorithm>

#include "game/common/MatchData.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

constexpr float kPopScale = 1.35f;  // the line starts this much larger and settles

}  // namespace

// At age 0.075 pop is 0.5 and settle 0.75, so the scale is 1.35 - 0.35 * 0.75 = 1.0875 and alpha
// 0.5. The fade starts at 1.8 - 0.45 = 1.35 s.
ToastLook ToastLookAt(float age) {
    if (age < 0.0f || age >= kToastSeconds) return {0.0f, 1.0f};
    ToastLook look;
    const float pop = std::clamp(age / kToastPopSeconds, 0.0f, 1.0f);
    const float settle = 1.0f - (1.0f - pop) * (1.0f - pop);  // fast, then easing in
    look.scale = kPopScale + (1.0f - kPopScale) * settle;
    const float fade = std::clamp((kToastSeconds - age) / kToastFadeSeconds, 0.0f, 1.0f);
    look.alpha = std::min(pop, fade);
    return look;
}

void MatchToast::Awake() {
    instance = this;
    // It must hear of a pause to step aside for the pause card.
    gameObject().runsWhilePaused = true;
    showing_ = false;
    Apply();
}

void MatchToast::Update() {
    // age_ stands still here, and the first Update after the pause brings a showing line back
    // through Apply.
    if (Engine::Time::paused) {
        // Out of the pause card's way, and holding its place until the match goes on.
        if (Engine::CanvasGroup* g = group.Get()) g->alpha = 0.0f;
        return;
    }
    if (!showing_) return;
    age_ += Engine::Time::unscaledDeltaTime;
    // Cleared before Apply, so this same frame writes alpha 0; later Updates return early and
    // would not hide the line.
    if (age_ >= kToastSeconds) showing_ = false;
    Apply();
}

void MatchToast::Show(const std::string& line, Engine::Color color) {
    if (Engine::UIRect* r = box.Get()) {
        const bool wide = Engine::Screen::Width() > Engine::Screen::Height();
        // Chosen once per Show: a line already up when the match finishes keeps its running place.
        const ToastSpot& spot =
            !MatchData::state.isGameFinished ? running : (wide ? besideCard : underCard);
        r->SetAnchors(spot.anchor, spot.anchor);
        r->pivot = spot.anchor;
        r->anchoredPosition = spot.position;
        r->sizeDelta = spot.size;
        if (Engine::UIText* t = text.Get())
            if (auto* lineRect = t->gameObject().GetComponent<Engine::UIRect>())
                lineRect->sizeDelta = spot.size;
    }
    if (Engine::UIText* t = text.Get()) {
        t->text = line;
        t->color = color;
    }
    age_ = 0.0f;
    showing_ = true;
    Apply();
}

const std::string& MatchToast::Line() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const Engine::UIText* t = text.Get();
    return showing_ && t ? t->text : none;
}

void MatchToast::Apply() {
    const ToastLook look = showing_ ? ToastLookAt(age_) : ToastLook{};
    if (Engine::CanvasGroup* g = group.Get()) g->alpha = look.alpha;
    if (Engine::UIText* t = text.Get()) t->transform().localScale = {look.scale, look.scale, 1.0f};
}

}  // namespace Coilrush
