#include "game/presentation/WorldText.h"

#include <algorithm>
#include <vector>

#include "game/common/DrawPass.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/TextFit.h"

namespace Coilrush {
namespace {

struct Registry {
    std::vector<WorldText*> texts;  // enabled, in no particular order
    int overlayId = 0;
};

Registry& Texts() {
    static Registry r;
    return r;
}

constexpr float kReferenceShortSide = 720.0f;  // pixels
// Half the widest a name shows: a longer one ends in an ellipsis, which also lets a text just
// off screen be culled by its point alone.
constexpr float kCullMargin = 160.0f;  // pixels, at the reference size

// Outline offsets: eight directions, unit length in pixels before scaling.
constexpr Engine::Vec2 kOutline[8] = {{-1, 0},        {1, 0},        {0, -1},       {0, 1},
                                      {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}};

}  // namespace

void WorldText::OnEnable() {
    Registry& r = Texts();
    slot_ = static_cast<int>(r.texts.size());
    r.texts.push_back(this);
    if (r.overlayId == 0) {
        r.overlayId =
            Engine::Renderer::AddOverlay(DrawPass::kWorldTexts, [](Engine::DrawList& out) {
                DrawAll(out, Engine::Screen::Width(), Engine::Screen::Height());
            });
    }
}

void WorldText::OnDisable() {
    Registry& r = Texts();
    if (slot_ >= 0 && slot_ < static_cast<int>(r.texts.size()) && r.texts[slot_] == this) {
        r.texts[slot_] = r.texts.back();
        r.texts[slot_]->slot_ = slot_;
        r.texts.pop_back();
    }
    slot_ = -1;
    if (r.texts.empty() && r.overlayId != 0) {
        Engine::Renderer::RemoveOverlay(r.overlayId);
        r.overlayId = 0;
    }
}

int WorldText::EnabledCount() {
    return static_cast<int>(Texts().texts.size());
}

void WorldText::DrawAll(Engine::DrawList& out, int screenWidth, int screenHeight) {
    const Registry& r = Texts();
    const Engine::Camera* cam = Engine::Camera::main();
    if (r.texts.empty() || !cam || screenWidth <= 0 || screenHeight <= 0) return;

    const float screenScale = std::clamp(
        static_cast<float>(std::min(screenWidth, screenHeight)) / kReferenceShortSide, 0.75f, 3.0f);
    const float margin = kCullMargin * screenScale;
    Engine::Font& font = Engine::Font::Default();
    for (const WorldText* t : r.texts) {
        if (t->text.empty()) continue;
        const Engine::Vec3 s = cam->WorldToScreenPoint(t->transform().position());
        if (s.x < -margin || s.x > screenWidth + margin || s.y < -margin ||
            s.y > screenHeight + margin)
            continue;
        const float px = t->pixelSize * screenScale;
        if (t->shownFor_ != t->text || t->shownSize_ != t->pixelSize) {
            t->shownFor_ = t->text;
            t->shownSize_ = t->pixelSize;
            // The room and the size grow alike with the screen: the cut depends on neither.
            const float roomEm = kCullMargin * 2.0f / std::max(t->pixelSize, 1.0f);
            font.Layout(Engine::FitWithEllipsis(font, t->text, roomEm), t->layout_);
        }
        // The text's middle sits on the point: Draw places the first line's top edge.
        const Engine::Vec2 at{s.x, s.y - font.LineHeight(px) * 0.5f};
        const float w = std::max(1.0f, px * 0.09f);
        const Engine::Rect clip{
            std::max(0.0f, s.x - margin), std::max(0.0f, s.y - margin),
            std::min(static_cast<float>(screenWidth), s.x + margin) - std::max(0.0f, s.x - margin),
            std::min(static_cast<float>(screenHeight), s.y + margin) -
                std::max(0.0f, s.y - margin)};
        for (const Engine::Vec2 o : kOutline)
            font.Draw(out, t->layout_, {at.x + o.x * w, at.y + o.y * w}, px, t->outlineColor,
                      Engine::TextAlign::Center, &clip, true);
        font.Draw(out, t->layout_, at, px, t->color, Engine::TextAlign::Center, &clip);
    }
}

}  // namespace Coilrush
