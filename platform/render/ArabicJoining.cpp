#include "platform/render/ArabicJoining.h"

#include "platform/render/Bidi.h"

namespace Engine {
namespace {

enum Joining : unsigned char { kNone, kRight, kDual, kCausing };

struct Letter {
    Joining joining;
    char32_t isolated;  // then final, initial, medial for dual-joining letters
};

// U+0621 to U+064A; 0 where a code point has no presentation forms.
constexpr Letter kLetters[] = {
    {kNone, 0xFE80},  {kRight, 0xFE81}, {kRight, 0xFE83}, {kRight, 0xFE85}, {kRight, 0xFE87},
    {kDual, 0xFE89},  {kRight, 0xFE8D}, {kDual, 0xFE8F},  {kRight, 0xFE93}, {kDual, 0xFE95},
    {kDual, 0xFE99},  {kDual, 0xFE9D},  {kDual, 0xFEA1},  {kDual, 0xFEA5},  {kRight, 0xFEA9},
    {kRight, 0xFEAB}, {kRight, 0xFEAD}, {kRight, 0xFEAF}, {kDual, 0xFEB1},  {kDual, 0xFEB5},
    {kDual, 0xFEB9},  {kDual, 0xFEBD},  {kDual, 0xFEC1},  {kDual, 0xFEC5},  {kDual, 0xFEC9},
    {kDual, 0xFECD},  {kNone, 0},       {kNone, 0},       {kNone, 0},       {kNone, 0},
    {kNone, 0},       {kCausing, 0},    {kDual, 0xFED1},  {kDual, 0xFED5},  {kDual, 0xFED9},
    {kDual, 0xFEDD},  {kDual, 0xFEE1},  {kDual, 0xFEE5},  {kDual, 0xFEE9},  {kRight, 0xFEED},
    {kRight, 0xFEEF}, {kDual, 0xFEF1},
};
constexpr char32_t kFirst = 0x0621;
constexpr char32_t kLast = 0x064A;
constexpr char32_t kLam = 0x0644;

Letter LetterOf(char32_t cp) {
    if (cp < kFirst || cp > kLast) return {kNone, 0};
    return kLetters[cp - kFirst];
}

bool JoinsLeft(Joining j) {
    return j == kDual || j == kCausing;
}

bool JoinsRight(Joining j) {
    return j == kDual || j == kRight || j == kCausing;
}

// The lam-alef ligature's isolated form for the alef, 0 for any other letter.
char32_t LamAlef(char32_t alef) {
    switch (alef) {
        case 0x0622:
            return 0xFEF5;
        case 0x0623:
            return 0xFEF7;
        case 0x0625:
            return 0xFEF9;
        case 0x0627:
            return 0xFEFB;
        default:
            return 0;
    }
}

}  // namespace

void JoinArabic(char32_t* cps, std::size_t n) {
    // The letter after i, marks passed over, as it came.
    const auto next = [&](std::size_t i) -> char32_t {
        for (std::size_t k = i + 1; k < n; ++k)
            if (ClassOf(cps[k]) != BidiClass::Mark) return cps[k];
        return 0;
    };
    char32_t prevOriginal = 0;  // the letter before, as typed (cps[i - 1] may be rewritten)
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t cp = cps[i];
        if (ClassOf(cp) == BidiClass::Mark) continue;
        const char32_t before = prevOriginal;
        prevOriginal = cp;
        const Letter l = LetterOf(cp);
        if (l.isolated == 0) continue;
        const bool joinPrev = JoinsRight(l.joining) && JoinsLeft(LetterOf(before).joining);
        const char32_t after = next(i);
        if (cp == kLam && LamAlef(after) != 0) {
            cps[i] = LamAlef(after) + (joinPrev ? 1 : 0);
            for (std::size_t k = i + 1; k < n; ++k)
                if (cps[k] == after) {
                    cps[k] = 0;
                    i = k;
                    break;
                }
            prevOriginal = after;  // the ligature ends in an alef, which joins nothing after it
            continue;
        }
        const bool joinNext = l.joining == kDual && JoinsRight(LetterOf(after).joining);
        const int form = joinPrev && joinNext ? 3 : joinNext ? 2 : joinPrev ? 1 : 0;
        cps[i] = l.isolated + static_cast<char32_t>(form);
    }
}

}  // namespace Engine
