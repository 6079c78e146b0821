/*
 * Fits a laid-out text into a rectangle and draws it with its shadow, outline, caret and
 * composition underline. Refresh brings layout_ up to date, FitIn then picks the pixel size, the
 * layout to show and whether to clip, and Draw, DrawnRect, IsCut and ShownText all build on that
 * result. Layouts are measured in ems, so a change of scale needs no new layout. A caretIndex of 0
 * or more means editing: the full text is kept and scrolled to the caret instead of being
 * shortened.
 */
#include "platform/ui/UIText.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TextFit.h"

namespace Engine {
namespace {
Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// Rectangles that do not overlap give a zero width or height, never a negative one, which Empty
// then recognises.
Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), right = std::min(a.x + a.w, b.x + b.w);
    const float top = std::max(a.y, b.y), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool Empty(const Rect& r) {
    return r.w <= 0.0f || r.h <= 0.0f;
}
}  // namespace

void UIText::Refresh() {
    // Laying out allocates and walks the whole text: only when the text changes.
    Font::Default().Layout(text, layout_);
}

const TextLayout& UIText::Layout() {
    Refresh();
    return layout_;
}

Vec2 UIText::PreferredSize() {
    Refresh();
    return fontSize > 0.0f ? layout_.SizeEm() * fontSize : Vec2{};
}

// Rounding down keeps the result within the real room: 4.27 em becomes 4.25. The shortened layout
// is rebuilt when that step or the text changes.
const TextLayout& UIText::Ellipsised(float roomEm) {
    // The room in steps of a twentieth of an em: a label growing in does not cut its text
    // again every frame.
    const float room = std::floor(roomEm * 20.0f) / 20.0f;
    if (room != ellipsisRoomEm_ || ellipsisFor_ != text) {
        ellipsisRoomEm_ = room;
        ellipsisFor_ = text;
        Font::Default().Layout(FitWithEllipsis(Font::Default(), text, room), ellipsised_);
    }
    return ellipsised_;
}

// Refresh must have run first, since the measurements come from layout_. The result points at
// layout_ or ellipsised_ in this object, so it is to be used before either is laid out again.
UIText::Fit UIText::FitIn(const Rect& r, float scale, bool editing) {
    Fit fit;
    fit.layout = &layout_;
    fit.pixelSize = fontSize * scale;
    fit.block = layout_.SizeEm() * fit.pixelSize;
    if (textScale > 1.0f && fit.block.x > 0.0f && fit.block.y > 0.0f && !editing) {
        float grow = textScale;
        if (r.w > 0.0f) grow = std::min(grow, r.w / fit.block.x);
        if (r.h > 0.0f) grow = std::min(grow, r.h / fit.block.y);
        // Growth stops at the tighter side and never turns into shrinking. With textScale 1.5, a
        // block of 100 by 20 in a rectangle of 120 by 40 may grow by 1.2 across and 1.5 down, so
        // it grows by 1.2.
        grow = std::max(grow, 1.0f);
        fit.pixelSize *= grow;
        fit.block = fit.block * grow;
    }
    // Clip mode cuts without measuring; the shrinking modes switch this on below when the smallest
    // size is still too wide.
    fit.cut = overflow == TextOverflow::Clip;
    const bool shrinks = overflow == TextOverflow::Shrink || overflow == TextOverflow::Ellipsis;
    if (shrinks && r.w > 0.0f && fit.block.x > r.w) {
        // For a block 300 wide in 120, k is 0.4. If minShrink is 0.5, the text stops at half size,
        // still 150 wide, and has to be shortened or cut as well.
        float k = r.w / fit.block.x;
        bool tooLong = false;
        if (k < minShrink) {
            k = std::max(minShrink, 0.0f);
            tooLong = true;
        }
        fit.pixelSize *= k;
        fit.block = fit.block * k;
        // While the name is edited it stays whole and scrolls to the caret instead.
        if (tooLong && overflow == TextOverflow::Ellipsis && !editing && fit.pixelSize > 0.0f) {
            // The room is given in ems of the already shrunk size, and the block is measured again
            // because the shortened text is narrower.
            fit.layout = &Ellipsised(r.w / fit.pixelSize);
            fit.block = fit.layout->SizeEm() * fit.pixelSize;
        } else if (tooLong) {
            fit.cut = true;
        }
    }
    return fit;
}

Rect UIText::DrawnRect(const UIFrame& frame) {
    if (text.empty() || fontSize <= 0.0f) return {};
    Refresh();
    const Rect r = frame.ScreenRect();
    const Fit fit = FitIn(r, frame.scale.y, false);
    // Here x is the left edge of the whole block, whereas Draw passes the font an alignment point.
    float x = r.x;
    if (align == TextAlign::Center) x = r.x + (r.w - fit.block.x) * 0.5f;
    if (align == TextAlign::Right) x = r.x + r.w - fit.block.x;
    float y = r.y;
    if (verticalAlign == VerticalAlign::Middle) y = r.y + (r.h - fit.block.y) * 0.5f;
    if (verticalAlign == VerticalAlign::Bottom) y = r.y + r.h - fit.block.y;
    return {x, y, fit.block.x, fit.block.y};
}

// Text shortened with an ellipsis does not count as cut, as FitIn gives it a layout that fits.
bool UIText::IsCut(const UIFrame& frame) {
    if (text.empty() || fontSize <= 0.0f) return false;
    Refresh();
    return FitIn(frame.ScreenRect(), frame.scale.y, false).cut;
}

const std::string& UIText::ShownText(const UIFrame& frame) {
    if (text.empty() || fontSize <= 0.0f) return text;
    Refresh();
    return FitIn(frame.ScreenRect(), frame.scale.y, caretIndex >= 0).layout->Text();
}

void UIText::Draw(DrawList& out, const UIFrame& frame, float alpha) {
    const bool editing = caretIndex >= 0;
    // An empty text goes on while editing, so that its caret is drawn.
    if ((text.empty() && !editing) || fontSize <= 0.0f) return;
    Refresh();
    const Rect r = frame.ScreenRect();
    // Text scales with the rectangle's height scale: a squashed pop-in shrinks it evenly.
    const float scale = frame.scale.y;
    const Fit fit = FitIn(r, scale, editing);
    const float pixelSize = fit.pixelSize;
    const Vec2 block = fit.block;
    const bool cut = fit.cut;
    const TextLayout& shown = *fit.layout;
    if (pixelSize < 1.0f) return;
    const Font& font = Font::Default();
    const float lineHeight = font.LineHeight(pixelSize);

    // What can show: the rectangle's sides when cut (a tight rectangle keeps its ascenders and
    // descenders: half a line of room above and below), and the screen in any case.
    Rect clip = frame.view;
    if (cut) {
        const Rect own{r.x, r.y - lineHeight * 0.5f, r.w, r.h + lineHeight};
        clip = Empty(clip) ? own : Intersect(clip, own);
    }
    // An empty clip means "no clipping" when the text is not cut. When it is cut, an empty clip
    // means that no part is visible, and it must be kept or the whole text would show.
    const Rect* clipPtr = Empty(clip) && !cut ? nullptr : &clip;

    // x is the point each line is aligned to: its left end, middle or right end. lineStart turns
    // it into the left end of a given line.
    float x = r.x;
    if (align == TextAlign::Center) x = r.x + r.w * 0.5f;
    if (align == TextAlign::Right) x = r.x + r.w;
    float y = r.y;
    if (verticalAlign == VerticalAlign::Middle) y = r.y + (r.h - block.y) * 0.5f;
    if (verticalAlign == VerticalAlign::Bottom) y = r.y + r.h - block.y;

    // While editing a cut text, scroll so the caret stays inside the rectangle.
    const auto lineStart = [&](std::size_t line) {
        const float w = layout_.LineWidthEm(line) * pixelSize;
        return align == TextAlign::Left ? x : align == TextAlign::Center ? x - w * 0.5f : x - w;
    };
    // scroll_ is in ems, so it holds when the pixel size changes. With size 20, a rectangle from 0
    // to 200 and a caret at 230, the margin is 5, the caret lies 35 past 195, and scroll_ grows by
    // 1.75. The margin is at most a quarter of the width, so the two sides cannot overlap in a
    // narrow rectangle.
    if (editing && cut && r.w > 0.0f) {
        const Vec2 caret = layout_.CaretEm(static_cast<std::size_t>(caretIndex));
        const float caretX = lineStart(static_cast<std::size_t>(caret.y)) + caret.x * pixelSize;
        const float shifted = caretX - scroll_ * pixelSize;
        const float margin = std::min(pixelSize * 0.25f, r.w * 0.25f);
        if (shifted > r.x + r.w - margin) scroll_ += (shifted - (r.x + r.w - margin)) / pixelSize;
        if (shifted < r.x + margin) scroll_ -= (r.x + margin - shifted) / pixelSize;
        const float widest = layout_.SizeEm().x * pixelSize;
        const float maxScroll = std::max(0.0f, (widest - r.w + 2.0f * margin) / pixelSize);
        // Left-aligned text overflows to the right alone, so its scroll is never negative; other
        // alignments can also hide text on the left.
        scroll_ = std::clamp(scroll_, align == TextAlign::Left ? 0.0f : -maxScroll, maxScroll);
    } else {
        scroll_ = 0.0f;
    }
    // lineStart captures x by reference. Up to here it gave unscrolled positions, which the caret
    // test above relies on; from here on it includes the scroll, so the caret and underline move
    // with the text.
    x -= scroll_ * pixelSize;

    const Color main = EffectiveColor(alpha);
    if (main.a <= 0.0f) return;
    const float fade = main.a;  // outline and shadow fade with the text
    if (shadow) {
        // The offset's y points up while screen y points down, hence the minus. Shadow, outline
        // and text are drawn in that order, so each covers the one before.
        const Vec2 at{x + shadowOffset.x * frame.scale.x, y - shadowOffset.y * frame.scale.y};
        font.Draw(out, shown, at, pixelSize, Faded(shadowColor, fade), align, clipPtr, true);
    }
    if (outline && outlineWidth > 0.0f) {
        const float w = std::max(1.0f, outlineWidth * scale);
        // 0.7071 is about 1 / √2: for a width of 2 the diagonal copies move 1.414 on both axes,
        // which is again a distance of 2, so the outline is equally thick all round.
        const float d = w * 0.7071f;
        static constexpr Vec2 kRing[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                          {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        const Color oc = Faded(outlineColor, fade);
        for (int i = 0; i < 8; ++i) {
            const float k = i < 4 ? w : d;
            font.Draw(out, shown, {x + kRing[i].x * k, y + kRing[i].y * k}, pixelSize, oc, align,
                      clipPtr, true);
        }
    }
    font.Draw(out, shown, {x, y}, pixelSize, main, align, clipPtr);

    if (!editing) return;
    // Measures in layout_ rather than shown; the two are the same while editing, because FitIn
    // does not shorten an edited text.
    const auto markAt = [&](int byte) {
        const Vec2 at = layout_.CaretEm(static_cast<std::size_t>(std::max(byte, 0)));
        const float left = std::round(lineStart(static_cast<std::size_t>(at.y)));
        return Vec2{left + at.x * pixelSize, y + at.y * lineHeight};
    };
    // The bars go straight to the draw list, without the font's clipping, so they are cut to the
    // same rectangle here.
    const auto mark = [&](Rect m) {
        if (clipPtr) m = Intersect(m, *clipPtr);
        if (!Empty(m)) out.AddRect(m, main);
    };
    if (underlineTo > underlineFrom) {
        const Vec2 from = markAt(underlineFrom), to = markAt(underlineTo);
        const float thick = std::max(1.0f, pixelSize * 0.06f);
        mark({from.x, from.y + lineHeight - thick * 1.5f, to.x - from.x, thick});
    }
    if (!caretShown) return;
    const Vec2 caret = markAt(caretIndex);
    // At least one pixel wide, so that it stays visible in small text; at size 20 it is 1.6.
    const float width = std::max(1.0f, pixelSize * 0.08f);
    mark({std::round(caret.x - width * 0.5f), caret.y, width, lineHeight});
}

}  // namespace Engine
