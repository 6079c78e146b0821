#pragma once
// A line or block of text in its rectangle, in the embedded font. Colour tags
// (<color=NAME>…</color>) colour parts of it. An outline or a drop shadow keeps the text readable
// over a busy background.
#include <cstdint>
#include <string>

#include "platform/render/Font.h"
#include "platform/ui/UIGraphic.h"

namespace Engine {

enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

class UIText : public UIGraphic {
  public:
    UIText() { raycastTarget = false; }  // labels let presses through to what they label

    std::string text;
    float fontSize = 24.0f;  // layout units
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    // Shrinks the font so the text fits the rectangle's width (names of any length).
    bool shrinkToFit = false;

    bool outline = false;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
    float outlineWidth = 2.0f;  // layout units

    bool shadow = false;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.6f};
    Vec2 shadowOffset{2.0f, -2.0f};  // layout units, y up

    void Draw(DrawList& out, const UIFrame& frame, float alpha) override;

    // The text's size at fontSize, in layout units.
    Vec2 PreferredSize();

  private:
    void Refresh();
    std::string measuredText_;  // text as last measured
    std::string plainText_;     // without colour tags, for outline and shadow passes
    Vec2 measured_{};           // at measuredSize_ pixels
    float measuredSize_ = 0.0f;
    bool measuredOnce_ = false;
};

}  // namespace Engine
