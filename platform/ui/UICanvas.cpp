/*
 * Keeps a list of the enabled canvases and draws them through one renderer overlay, registered
 * with the first and removed with the last. On each draw the roots are sorted, and each is walked
 * with a frame in canvas units worked out from the screen size, tinting buttons and drawing
 * graphics on the way. A canvas below another enabled one is no root and gets no frame of its own
 * here.
 */
#include "platform/ui/UICanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIWalk.h"

namespace Engine {
namespace {
std::vector<UICanvas*>& Enabled() {
    static std::vector<UICanvas*> list;
    return list;
}
std::uint64_t gNextOrder = 1;
int gOverlayId = 0;
}  // namespace

float UICanvas::ScaleFactorFor(int screenW, int screenH) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenW <= 0 ||
        screenH <= 0)
        return 1.0f;
    // Blend in log space, so a screen twice as wide and half as high keeps scale 1 at 0.5.
    const float logW = std::log2(static_cast<float>(screenW) / referenceResolution.x);
    const float logH = std::log2(static_cast<float>(screenH) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1920 by 1080 reference, a 3840 by 1080 screen gives logs 1 and 0: scale 2 at match 0,
    // about 1.41 at 0.5 and 1 at 1.
    float scale = std::exp2(logW + (logH - logW) * match);
    if (minimumSize.x > 0.0f) scale = std::min(scale, static_cast<float>(screenW) / minimumSize.x);
    if (minimumSize.y > 0.0f) scale = std::min(scale, static_cast<float>(screenH) / minimumSize.y);
    // Applied last, so it beats minimumSize: the canvas may then be fewer units wide or high than
    // that asks.
    if (minimumPointsPerUnit > 0.0f)
        scale = std::max(scale, minimumPointsPerUnit * Screen::PixelsPerPoint());
    return scale;
}

UIFrame UICanvas::RootFrame(int screenW, int screenH) const {
    const float s = ScaleFactorFor(screenW, screenH);
    UIFrame f;
    f.scale = {s, s};
    // A 1920 by 1080 screen at scale 1.5 is 1280 by 720 units, starting at (-640, -360) with zero
    // in the centre.
    f.size = {static_cast<float>(screenW) / s, static_cast<float>(screenH) / s};
    f.min = {-f.size.x * 0.5f, -f.size.y * 0.5f};
    f.origin = {static_cast<float>(screenW) * 0.5f, static_cast<float>(screenH) * 0.5f};
    f.view = {0.0f, 0.0f, static_cast<float>(screenW), static_cast<float>(screenH)};
    return f;
}

void UICanvas::OnEnable() {
    // Numbered once, so a canvas switched off and on keeps its place among those of equal
    // sortOrder.
    if (order_ == 0) order_ = gNextOrder++;
    Enabled().push_back(this);
    if (gOverlayId == 0)
        gOverlayId = Renderer::AddOverlay(
            kOverlayOrder, [](DrawList& out) { DrawAll(out, Screen::Width(), Screen::Height()); });
}

void UICanvas::OnDisable() {
    std::erase(Enabled(), this);
    if (Enabled().empty() && gOverlayId != 0) {
        Renderer::RemoveOverlay(gOverlayId);
        gOverlayId = 0;
    }
}

bool UICanvas::IsRoot() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const auto* c = t->gameObject().GetComponent<UICanvas>(); c && c->enabled())
            return false;
    return true;
}

// The result is one shared list refilled by each call, so calling this while looping over it would
// change it underfoot; copy it to keep it.
const std::vector<UICanvas*>& UICanvas::SortedRoots() {
    static std::vector<UICanvas*> sorted;
    sorted.clear();
    for (UICanvas* c : Enabled())
        if (!c->gameObject().IsBeingDestroyed() && c->IsRoot()) sorted.push_back(c);
    std::sort(sorted.begin(), sorted.end(), [](const UICanvas* a, const UICanvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->order_ < b->order_;
    });
    return sorted;
}

void UICanvas::DrawAll(DrawList& out, int screenW, int screenH) {
    auto draw = [&out](GameObject&, UIRect* rect, const UIFrame& frame, const UIWalkState& st) {
        if (!rect) return;
        const UIRect::Parts& parts = rect->parts();
        // Comes before the graphic test because it can set the stateTint read there.
        if (parts.button && parts.button->enabled()) parts.button->ApplyTint(st.interactable);
        // A graphic tinted fully transparent (a hidden focus ring) costs nothing.
        if (UIGraphic* g = parts.graphic;
            g && g->enabled() && st.Seen() && g->color.a * g->stateTint.a > 0.0f)
            g->Draw(out, frame, st.alpha);
    };
    UIWalkState drawing;
    drawing.drawing = true;
    for (UICanvas* canvas : SortedRoots())
        UIWalk::Run(canvas->gameObject(), canvas->RootFrame(screenW, screenH), drawing, screenW,
                    screenH, draw);
}

}  // namespace Engine
