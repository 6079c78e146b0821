#include "platform/render/TextFit.h"

#include <algorithm>

#include "platform/render/Font.h"
#include "platform/render/Utf8.h"

namespace Engine {
namespace {

struct Range {
    char32_t first, last;
};

// Characters that never stand alone: combining marks of the scripts a name is typed in,
// joiners, variation selectors, skin tones and emoji tag characters. Sorted.
constexpr Range kJoining[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0900, 0x0903},
    {0x093A, 0x093C}, {0x093E, 0x094F},   {0x0951, 0x0957},   {0x0962, 0x0963},   {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},   {0x1160, 0x11FF},   {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},
    {0x200C, 0x200D}, {0x20D0, 0x20FF},   {0x302A, 0x302F},   {0x3099, 0x309A},   {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

bool IsJoining(char32_t cp) {
    const auto* end = std::end(kJoining);
    const auto* it = std::lower_bound(std::begin(kJoining), end, cp,
                                      [](const Range& r, char32_t v) { return r.last < v; });
    return it != end && cp >= it->first;
}

bool IsRegional(char32_t cp) {
    return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr std::string_view kEllipsis = "\u2026";
constexpr std::string_view kDots = "...";

}  // namespace

bool JoinsPrevious(char32_t prev, char32_t cp, int regionalBefore) {
    if (prev == 0) return false;
    if (IsJoining(cp) || prev == kZeroWidthJoiner) return true;
    // A flag is a pair of regional indicators: the second of a pair belongs to the first.
    return IsRegional(cp) && regionalBefore % 2 == 1;
}

std::vector<std::size_t> CutPoints(std::string_view text, std::size_t maxCount) {
    std::vector<std::size_t> points;
    if (maxCount == 0) return points;
    points.push_back(0);
    char32_t prev = 0;
    int regional = 0;
    for (std::size_t i = 0; i < text.size() && points.size() < maxCount;) {
        const std::size_t at = i;
        const char32_t cp = DecodeUtf8(text, i);
        if (at > 0 && !JoinsPrevious(prev, cp, regional)) points.push_back(at);
        regional = IsRegional(cp) ? regional + 1 : 0;
        prev = cp;
    }
    if (points.size() < maxCount && points.back() != text.size()) points.push_back(text.size());
    return points;
}

std::string FitWithEllipsis(const Font& font, std::string_view text, float maxWidthEm) {
    if (font.Measure(text, 1.0f).x <= maxWidthEm) return std::string(text);
    const std::string_view ellipsis = font.HasGlyph(U'\u2026') ? kEllipsis : kDots;
    const std::string plain = Font::StripTags(text);
    std::string candidate;
    const auto build = [&](std::size_t end) {
        while (end > 0 && plain[end - 1] == ' ') --end;
        candidate.assign(plain, 0, end);
        candidate += ellipsis;
        return font.Measure(candidate, 1.0f).x <= maxWidthEm;
    };
    // Gallop out to the first start that no longer fits, then halve between: the measures
    // taken are of texts about as long as the one that fits.
    std::vector<std::size_t> points;
    std::size_t fits = 0, fails = 0;
    for (std::size_t k = 1;; k *= 2) {
        points = CutPoints(plain, k + 1);
        if (k >= points.size()) {
            fails = points.size();  // every start fits: only the whole text did not
            break;
        }
        if (!build(points[k])) {
            fails = k;
            break;
        }
        fits = k;
    }
    while (fails - fits > 1) {
        const std::size_t mid = fits + (fails - fits) / 2;
        (build(points[mid]) ? fits : fails) = mid;
    }
    build(points[fits]);  // at the least the ellipsis alone, however narrow the room
    return candidate;
}

}  // namespace Engine
