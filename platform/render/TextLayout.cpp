#include "platform/render/TextLayout.h"

#include <algorithm>

namespace Engine {

float TextLayout::LineWidthEm(std::size_t line) const {
    return line < lines_.size() ? lines_[line].widthEm : 0.0f;
}

Vec2 TextLayout::CaretEm(std::size_t byteOffset) const {
    if (lines_.empty()) return {0.0f, 0.0f};
    const auto at = static_cast<std::uint32_t>(std::min(byteOffset, text_.size()));
    // the first line that ends at or after the offset
    const auto line =
        std::lower_bound(lines_.begin(), lines_.end(), at,
                         [](const Line& l, std::uint32_t v) { return l.endByte < v; });
    const Line& l = line != lines_.end() ? *line : lines_.back();
    const float row = static_cast<float>(&l - lines_.data());
    const Glyph* begin = glyphs_.data() + l.first;
    const Glyph* end = begin + l.count;
    if (l.reordered) {
        // drawn out of byte order: the glyph of the first byte at or after the offset
        const Glyph* best = nullptr;
        for (const Glyph* g = begin; g != end; ++g)
            if (g->byte >= at && (!best || g->byte < best->byte)) best = g;
        return {best ? best->penEm : l.widthEm, row};
    }
    const Glyph* g = std::lower_bound(begin, end, at,
                                      [](const Glyph& x, std::uint32_t v) { return x.byte < v; });
    return {g != end ? g->penEm : l.widthEm, row};
}

}  // namespace Engine
