/*
 * Each frame, after the movers have run, turns the sideways distance between the page's centre and
 * the frame's centre into the alpha of the page's canvas group.
 */
#include "game/shell/FadeBeyondFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIRect.h"

namespace Coilrush {

float FadeBeyondFrame::AlphaAt(float offset, float width) {
    // Also avoids dividing by a zero width.
    if (width <= 0.0f) return 1.0f;
    const float t = std::clamp(std::fabs(offset) / width, 0.0f, 1.0f);
    // Smoothstep turned over: with width 400, offset 100 gives about 0.84, 200 gives 0.5, and 400
    // or more gives 0.
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

void FadeBeyondFrame::LateUpdate() {
    Engine::CanvasGroup* g = group.Get();
    const Engine::UIRect* f = frame.Get();
    const auto* page = gameObject().GetComponent<Engine::UIRect>();
    if (!g || !f || !page) return;
    const Engine::Rect fr = f->ScreenRect();
    const Engine::Rect pr = page->ScreenRect();
    g->alpha = AlphaAt((pr.x + pr.w * 0.5f) - (fr.x + fr.w * 0.5f), fr.w);
}

}  // namespace Coilrush
