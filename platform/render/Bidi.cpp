/*
 * Works out the display order of a line that holds right-to-left letters, in a reduced form of the
 * Unicode bidirectional algorithm. Range tables give each code point a class, and VisualOrder
 * settles marks, numbers and neutrals from their neighbours, turns the classes into levels and
 * reverses runs by level. The passes must keep that order, since each reads the classes the one
 * before has rewritten. The input line is never changed: results are indices and flags, and
 * mirrored brackets are a separate lookup.
 */
#include "platform/render/Bidi.h"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {

struct Range {
    char32_t first, last;
};

// The binary search stops at the first range that ends at or after cp, so one check of its start
// decides. For 0x05BE in kMarks it stops at 0x05BF, which starts too late, so the answer is false.
// Ranges must stay sorted and must not overlap.
bool In(const Range* begin, const Range* end, char32_t cp) {
    const Range* it =
        std::lower_bound(begin, end, cp, [](const Range& r, char32_t v) { return r.last < v; });
    return it != end && cp >= it->first;
}

// Sorted tables, coarse where a script's block is all one class.
constexpr Range kMarks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},   {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0900, 0x0902},
    {0x093A, 0x093A}, {0x093C, 0x093C}, {0x0941, 0x0948},   {0x094D, 0x094D},   {0x0951, 0x0957},
    {0x0962, 0x0963}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF},   {0x302A, 0x302F},   {0x3099, 0x309A},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};
constexpr Range kNumbers[] = {
    {0x0030, 0x0039}, {0x0660, 0x0669}, {0x06F0, 0x06F9}, {0x07C0, 0x07C9}, {0xFF10, 0xFF19},
};
constexpr Range kRight[] = {
    {0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
};
constexpr Range kLeft[] = {
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00AA, 0x00AA},   {0x00B5, 0x00B5},   {0x00BA, 0x00BA},
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02B8},   {0x0370, 0x03FF},   {0x0400, 0x058F},
    {0x0900, 0x1FFF}, {0x2C00, 0x2DFF}, {0x3005, 0x3007},   {0x3021, 0x3029},   {0x3031, 0x3035},
    {0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x3100, 0xD7FF},   {0xF900, 0xFB1C},   {0xFF21, 0xFF3A},
    {0xFF41, 0xFF5A}, {0xFF66, 0xFFDC}, {0x10000, 0x107FF}, {0x20000, 0x3FFFF},
};

// Each pair is listed both ways because the lookup compares only the first element.
constexpr char32_t kMirrors[][2] = {{'(', ')'},   {')', '('},   {'<', '>'},       {'>', '<'},
                                    {'[', ']'},   {']', '['},   {'{', '}'},       {'}', '{'},
                                    {0xAB, 0xBB}, {0xBB, 0xAB}, {0x2039, 0x203A}, {0x203A, 0x2039}};

template <std::size_t N>
bool InTable(const Range (&t)[N], char32_t cp) {
    return In(std::begin(t), std::end(t), cp);
}

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A);
}

}  // namespace

BidiClass ClassOf(char32_t cp) {
    // The first match wins, and the tables overlap: 0x064B is in both kMarks and kRight, 0x0660 in
    // both kNumbers and kRight. Testing kRight earlier would turn those marks and digits into
    // letters.
    if (InTable(kMarks, cp)) return BidiClass::Mark;
    if (InTable(kNumbers, cp)) return BidiClass::Number;
    if (InTable(kRight, cp)) return BidiClass::Right;
    if (InTable(kLeft, cp)) return BidiClass::Left;
    return BidiClass::Neutral;
}

char32_t MirrorOf(char32_t cp) {
    for (const auto& m : kMirrors)
        if (m[0] == cp) return m[1];
    return cp;
}

// On return order[k] is the index in cps of what is shown at place k, counted from the left, while
// rightToLeft is indexed like cps, not by place. False means no right-to-left letter was found;
// order is then the identity and the flags are all 0.
bool VisualOrder(const char32_t* cps, std::size_t n, std::vector<std::uint32_t>& order,
                 std::vector<std::uint8_t>& rightToLeft) {
    order.resize(n);
    rightToLeft.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
    std::vector<BidiClass> cls(n);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        cls[i] = ClassOf(cps[i]);
        any = any || cls[i] == BidiClass::Right;
    }
    if (!any) return false;

    // The line's direction: its first strong letter's.
    int base = 0;
    for (BidiClass c : cls)
        if (c == BidiClass::Left || c == BidiClass::Right) {
            base = c == BidiClass::Right ? 1 : 0;
            break;
        }
    // A mark takes its letter's class; a number after a left-to-right letter is that letter's.
    BidiClass lastStrong = base ? BidiClass::Right : BidiClass::Left;
    for (std::size_t i = 0; i < n; ++i) {
        // Going forwards, the class before is already settled, so a run of marks passes its
        // letter's class along. A mark that opens the line has no letter and becomes neutral.
        if (cls[i] == BidiClass::Mark) cls[i] = i > 0 ? cls[i - 1] : BidiClass::Neutral;
        if (cls[i] == BidiClass::Left || cls[i] == BidiClass::Right) lastStrong = cls[i];
        if (cls[i] == BidiClass::Number && lastStrong == BidiClass::Left) cls[i] = BidiClass::Left;
    }
    // Neutrals between two of a direction (numbers count as right to left here) take it; other
    // neutrals take the line's.
    const auto direction = [&](BidiClass c) {
        return c == BidiClass::Left ? 0 : c == BidiClass::Neutral ? -1 : 1;
    };
    for (std::size_t i = 0; i < n;) {
        if (cls[i] != BidiClass::Neutral) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && cls[j] == BidiClass::Neutral) ++j;
        // Earlier neutral runs are already filled, so the class before is never neutral; the
        // line's edges count as its own direction. With base 0, a space between a Left and a Right
        // letter sees 0 and 1, which differ, and becomes Left.
        const int before = i > 0 ? direction(cls[i - 1]) : base;
        const int after = j < n ? direction(cls[j]) : base;
        const BidiClass fill =
            (before == after ? before : base) ? BidiClass::Right : BidiClass::Left;
        std::fill(cls.begin() + static_cast<std::ptrdiff_t>(i),
                  cls.begin() + static_cast<std::ptrdiff_t>(j), fill);
        i = j;
    }
    // Levels: a number sits one above the right-to-left run round it, or two above a
    // left-to-right line, so it reads left to right either way.
    std::vector<int> level(n);
    int highest = 0;
    // No neutrals remain here. With base 0, Left, Right and Number get 0, 1 and 2; with base 1
    // they get 2, 1 and 2.
    for (std::size_t i = 0; i < n; ++i) {
        int l = base;
        if (cls[i] == BidiClass::Right)
            l = base | 1;
        else if (cls[i] == BidiClass::Left)
            l = (base + 1) & ~1;
        else if (cls[i] == BidiClass::Number)
            l = base % 2 ? base + 1 : base + 2;
        level[i] = l;
        highest = std::max(highest, l);
    }
    // Spaces at the line's end go back to the line's level.
    for (std::size_t i = n; i > 0 && IsSpace(cps[i - 1]); --i) level[i - 1] = base;

    // A letter and the marks after it move as one unit, so marks stay after their letter.
    std::vector<std::uint32_t> unitStart;
    // The class is asked for afresh because cls no longer says Mark. Index 0 opens a unit even if
    // it is a mark, so every code point belongs to one.
    for (std::size_t i = 0; i < n; ++i)
        if (i == 0 || ClassOf(cps[i]) != BidiClass::Mark)
            unitStart.push_back(static_cast<std::uint32_t>(i));
    std::vector<std::uint32_t> units(unitStart.size());
    for (std::size_t u = 0; u < units.size(); ++u) units[u] = static_cast<std::uint32_t>(u);
    int lowestOdd = highest + 1;
    for (int l : level)
        if (l % 2) lowestOdd = std::min(lowestOdd, l);
    // Two right-to-left letters and then two digits, with base 0, have levels 1 1 2 2. Level 2
    // gives 0 1 3 2, then level 1 reverses all four into 2 3 1 0: the digits are turned twice and
    // still read forwards.
    for (int l = highest; l >= lowestOdd; --l) {
        for (std::size_t u = 0; u < units.size();) {
            if (level[unitStart[units[u]]] < l) {
                ++u;
                continue;
            }
            std::size_t v = u;
            while (v < units.size() && level[unitStart[units[v]]] >= l) ++v;
            std::reverse(units.begin() + static_cast<std::ptrdiff_t>(u),
                         units.begin() + static_cast<std::ptrdiff_t>(v));
            u = v;
        }
    }
    // Units are written out in their new order, but the code points inside each keep their typed
    // order.
    std::size_t k = 0;
    for (std::uint32_t u : units) {
        const std::uint32_t end =
            u + 1 < unitStart.size() ? unitStart[u + 1] : static_cast<std::uint32_t>(n);
        for (std::uint32_t i = unitStart[u]; i < end; ++i) order[k++] = i;
    }
    for (std::size_t i = 0; i < n; ++i) rightToLeft[i] = level[i] % 2 ? 1 : 0;
    return true;
}

}  // namespace Engine
