#include "platform/ui/UIText.h"

#include <algorithm>

namespace Engine {
namespace {
Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}
}  // namespace

void UIText::Refresh() {
    // Measuring and stripping tags allocate: only when the text changes, never per frame.
    if (measuredOnce_ && text == measuredText_ && fontSize == measuredSize_) return;
    measuredOnce_ = true;
    measuredText_ = text;
    measuredSize_ = fontSize;
    plainText_ = Font::StripTags(text);
    measured_ = fontSize > 0.0f ? Font::Default().Measure(plainText_, fontSize) : Vec2{};
}

Vec2 UIText::PreferredSize() {
    Refresh();
    return measured_;
}

void UIText::Draw(DrawList& out, const UIFrame& frame, float alpha) {
    if (text.empty() || fontSize <= 0.0f) return;
    Refresh();
    const Rect r = frame.ScreenRect();
    // Text scales with the rectangle's height scale: a squashed pop-in shrinks it evenly.
    const float scale = frame.scale.y;
    float pixelSize = fontSize * scale;
    Vec2 block = measured_ * scale;
    if (shrinkToFit && r.w > 0.0f && block.x > r.w) {
        const float k = r.w / block.x;
        pixelSize *= k;
        block = block * k;
    }
    if (pixelSize < 1.0f) return;

    float x = r.x;
    if (align == TextAlign::Center) x = r.x + r.w * 0.5f;
    if (align == TextAlign::Right) x = r.x + r.w;
    float y = r.y;
    if (verticalAlign == VerticalAlign::Middle) y = r.y + (r.h - block.y) * 0.5f;
    if (verticalAlign == VerticalAlign::Bottom) y = r.y + r.h - block.y;

    const Color main = EffectiveColor(alpha);
    if (main.a <= 0.0f) return;
    const float fade = main.a;  // outline and shadow fade with the text
    const Font& font = Font::Default();
    if (shadow) {
        const Vec2 at{x + shadowOffset.x * frame.scale.x, y - shadowOffset.y * frame.scale.y};
        font.Draw(out, plainText_, at, pixelSize, Faded(shadowColor, fade), align);
    }
    if (outline && outlineWidth > 0.0f) {
        const float w = std::max(1.0f, outlineWidth * scale);
        const float d = w * 0.7071f;
        static constexpr Vec2 kRing[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                          {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        const Color oc = Faded(outlineColor, fade);
        for (int i = 0; i < 8; ++i) {
            const float k = i < 4 ? w : d;
            font.Draw(out, plainText_, {x + kRing[i].x * k, y + kRing[i].y * k}, pixelSize, oc,
                      align);
        }
    }
    font.Draw(out, text, {x, y}, pixelSize, main, align);
}

}  // namespace Engine
