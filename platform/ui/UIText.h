#pragma once
// A line or block of text in its rectangle, in the embedded font. Colour tags
// (<color=NAME>…</color>) colour parts of it. An outline or a drop shadow keeps the text readable
// over a busy background. The text is laid out once per change and drawing touches only what
// can show, so a label handed a name of any length stays cheap and, unless it overflows,
// inside its rectangle.
#include <cstdint>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UIGraphic.h"

namespace Engine {

enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

// What a text wider than its rectangle does.
enum class TextOverflow : std::uint8_t {
    Overflow,  // runs on past the rectangle's sides
    Clip,      // is cut at the rectangle's sides
    Shrink,    // shrinks to the rectangle's width, down to minShrink of its size; then is cut
    Ellipsis,  // shrinks as Shrink does, then ends in an ellipsis between whole characters
};

class UIText : public UIGraphic {
  public:
    UIText() { raycastTarget = false; }  // labels let presses through to what they label

    std::string text;
    float fontSize = 24.0f;  // layout units
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    TextOverflow overflow = TextOverflow::Overflow;
    float minShrink = 0.4f;  // share of fontSize; smaller text is no longer read as a name

    bool outline = false;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
    float outlineWidth = 2.0f;  // layout units

    bool shadow = false;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.6f};
    Vec2 shadowOffset{2.0f, -2.0f};  // layout units, y up

    // Editing marks, set by an input field (byte offsets into text): a caret before caretIndex
    // (none when negative) and an underline under [underlineFrom, underlineTo), the text an
    // input method is still composing. A text that is cut scrolls to keep the caret in view.
    int caretIndex = -1;
    bool caretShown = true;  // the blink's off phase hides it
    int underlineFrom = 0, underlineTo = 0;

    // Every text drawn this much larger (the player's "large text"), as far as its rectangle
    // has room: a label never grows past its rectangle's width or height, nor shrinks.
    static inline float textScale = 1.0f;

    void Draw(DrawList& out, const UIFrame& frame, float alpha) override;

    // The text's size at fontSize, in layout units.
    Vec2 PreferredSize();
    const TextLayout& Layout();
    // Where the text's block lands on screen when laid out in this frame (grown for large
    // text, shrunk to fit), in screen pixels; empty for an empty text.
    Rect DrawnRect(const UIFrame& frame);
    // The text would need to shrink below minShrink and is cut at its rectangle's sides.
    bool IsCut(const UIFrame& frame);
    // What the label shows in this frame: its text, or the start of it with an ellipsis.
    const std::string& ShownText(const UIFrame& frame);

  private:
    struct Fit {
        float pixelSize = 0.0f;
        Vec2 block;
        bool cut = false;
        const TextLayout* layout = nullptr;  // what is drawn: the text or its ellipsised start
    };
    Fit FitIn(const Rect& r, float scale, bool editing);
    void Refresh();
    // The ellipsised text for a room this many ems wide, made again only when it changes.
    const TextLayout& Ellipsised(float roomEm);
    TextLayout layout_;
    TextLayout ellipsised_;
    std::string ellipsisFor_;  // the text ellipsised_ was cut from
    float ellipsisRoomEm_ = -1.0f;
    float scroll_ = 0.0f;  // ems the text is moved left to keep the caret in view
};

}  // namespace Engine
