/*
 * Splits text into runs of one colour by finding colour tags and pairing them like brackets.
 * ParseColorTags collects the tags TagAt recognises into a fixed array and marks the pairs, then
 * walks that array again and cuts the text at the paired ones. TagAt gets an opening tag's colour
 * from ParseColorName, which takes a word or hex digits. The runs are views into the caller's
 * text, which must outlive them.
 */
#include "platform/render/ColorTags.h"

#include <array>
#include <cstdint>

namespace Engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
// Tags beyond these are drawn as text: interface strings hold a handful, and a fixed bound
// keeps parsing free of allocation.
constexpr std::size_t kMaxTags = 64;
constexpr std::size_t kMaxDepth = 16;

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t c = 0; c < hex.size() / 2; ++c) {
        const int hi = HexDigit(hex[c * 2]), lo = HexDigit(hex[c * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one channel: FF8000 gives 1, 128/255 and 0, and with only six digits
        // alpha keeps its initial 1.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

struct Tag {
    std::uint32_t begin = 0, end = 0;  // byte range of the whole tag
    bool open = false;
    bool matched = false;
    std::optional<Color> color;  // opening tags: the named colour, if we know the name
};

// Finds the tag starting at text[at] ('<'), if there is a complete one.
std::optional<Tag> TagAt(std::string_view text, std::size_t at) {
    std::string_view rest = text.substr(at);
    if (StartsWithNoCase(rest, kClose)) {
        Tag t;
        t.begin = static_cast<std::uint32_t>(at);
        t.end = static_cast<std::uint32_t>(at + kClose.size());
        return t;
    }
    if (!StartsWithNoCase(rest, kOpen)) return std::nullopt;
    const std::size_t nameBegin = kOpen.size();
    std::size_t gt = nameBegin;
    while (gt < rest.size() && rest[gt] != '>') {
        // Giving up here lets the caller search on from the next byte, so in "<color=<color=red>"
        // the inner tag is still found.
        if (rest[gt] == '<' || rest[gt] == '\n') return std::nullopt;
        ++gt;
    }
    if (gt >= rest.size()) return std::nullopt;
    std::string_view name = rest.substr(nameBegin, gt - nameBegin);
    // The size check keeps a lone quote from counting as both its own opening and closing quote.
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
        name.back() == name.front())
        name = name.substr(1, name.size() - 2);
    if (name.empty()) return std::nullopt;
    Tag t;
    t.begin = static_cast<std::uint32_t>(at);
    t.end = static_cast<std::uint32_t>(at + gt + 1);
    t.open = true;
    // An unknown name leaves this empty but the tag still counts, so it pairs with its closing tag
    // and vanishes from the drawn text.
    t.color = ParseColorName(name);
    return t;
}

}  // namespace

std::optional<Color> ParseColorName(std::string_view name) {
    if (!name.empty() && name.front() == '#') return ParseHex(name.substr(1));
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr std::array<Named, 12> kNames{{
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"green", {0.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"orange", {1.0f, 165.0f / 255.0f, 0.0f, 1.0f}},
        {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
        {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
        {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
        {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
        {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    }};
    for (const Named& n : kNames)
        if (EqualsNoCase(n.name, name)) return n.color;
    return std::nullopt;
}

void ParseColorTags(std::string_view text, Color outer, std::vector<TextRun>& out) {
    out.clear();

    // Pass 1: find complete tags and pair them like brackets; what stays unpaired is text.
    std::array<Tag, kMaxTags> tags;
    std::size_t tagCount = 0;
    std::array<std::size_t, kMaxDepth> open{};
    std::size_t depth = 0;
    for (std::size_t i = text.find('<'); i != std::string_view::npos && tagCount < kMaxTags;
         i = text.find('<', i)) {
        std::optional<Tag> tag = TagAt(text, i);
        if (!tag) {
            ++i;
            continue;
        }
        i = tag->end;
        Tag& t = tags[tagCount] = *tag;
        if (t.open) {
            // Openers past the bound are not pushed and stay unmatched. Paired tags therefore nest
            // at most kMaxDepth deep, which is why the colour stack in the second pass needs one
            // slot more, for outer.
            if (depth < kMaxDepth) open[depth++] = tagCount;
        } else if (depth > 0) {
            // A closing tag pairs with the latest opener still waiting; with none waiting it stays
            // unmatched and is drawn.
            t.matched = true;
            tags[open[--depth]].matched = true;
        }
        ++tagCount;
    }

    // Pass 2: cut the text at the paired tags, keeping a stack of colours.
    std::array<Color, kMaxDepth + 1> colors{};
    colors[0] = outer;
    depth = 0;
    std::size_t from = 0;
    const auto emit = [&](std::size_t end) {
        if (end > from) out.push_back({text.substr(from, end - from), colors[depth]});
    };
    // For "a<color=red>b</color>c", from goes 0, 12, 21 and the runs are "a" in outer, "b" in red
    // and "c" in outer.
    for (std::size_t k = 0; k < tagCount; ++k) {
        const Tag& t = tags[k];
        // Leaving from where it is keeps an unpaired tag's bytes inside the surrounding run.
        if (!t.matched) continue;
        emit(t.begin);
        from = t.end;
        if (t.open) {
            Color c = t.color.value_or(colors[depth]);
            // Only a colour named by the tag is faded here. An inherited one already carries
            // outer's alpha, and multiplying again would turn 0.5 into 0.25.
            if (t.color) c.a *= outer.a;
            colors[++depth] = c;
        } else {
            --depth;
        }
    }
    emit(text.size());
}

}  // namespace Engine
