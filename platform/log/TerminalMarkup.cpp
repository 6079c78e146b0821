#include "platform/log/TerminalMarkup.h"

#include <array>
#include <cctype>

namespace Engine {
namespace {

struct Tag {
    std::string_view open;  // a prefix for <color=...>
    bool hasValue;
    std::string_view on, off;  // ANSI styles; empty: stripped either way
};
constexpr std::array<Tag, 3> kTags{{
    {"<b>", false, "\x1b[1m", "\x1b[22m"},
    {"<i>", false, "\x1b[3m", "\x1b[23m"},
    {"<color=", true, "", ""},
}};

// The closing form of a tag: "</b>", "</i>", "</color>".
std::string_view CloseOf(const Tag& t) {
    if (t.open == "<b>") return "</b>";
    if (t.open == "<i>") return "</i>";
    return "</color>";
}

}  // namespace

// A control character in a line comes from a value it quotes (a path, a name), never from the
// game: shown raw, a line break would split one line in two and an escape would restyle the
// terminal, so it is shown as the escape a programmer would write.
void AppendShownCharacter(std::string& out, char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
        out += "\\n";
    } else if (c == '\r') {
        out += "\\r";
    } else if (c == '\t') {
        out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xf];
    } else {
        out.push_back(c);
    }
}

std::string RenderTerminalMarkup(std::string_view text, bool ansi) {
    std::string out;
    out.reserve(text.size() + 8);
    bool styled = false;
    std::size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        if (text[i] == '<') {
            const std::string_view rest = text.substr(i);
            for (const Tag& t : kTags) {
                std::size_t length = 0;
                const std::string_view close = CloseOf(t);
                bool opening = false;
                if (rest.starts_with(close)) {
                    length = close.size();
                } else if (rest.starts_with(t.open)) {
                    if (t.hasValue) {
                        const std::size_t end = rest.find('>');
                        // a value of letters, digits and '#', as the interface's tags have
                        if (end == std::string_view::npos || end == t.open.size()) continue;
                        bool plain = true;
                        for (char c : rest.substr(t.open.size(), end - t.open.size()))
                            plain =
                                plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '#');
                        if (!plain) continue;
                        length = end + 1;
                    } else {
                        length = t.open.size();
                    }
                    opening = true;
                } else {
                    continue;
                }
                if (ansi) {
                    const std::string_view style = opening ? t.on : t.off;
                    out.append(style);
                    if (!style.empty()) styled = true;
                }
                i += length;
                matched = true;
                break;
            }
        }
        if (!matched) AppendShownCharacter(out, text[i++]);
    }
    if (ansi && styled) out.append("\x1b[0m");  // a line never leaves the terminal styled
    return out;
}

}  // namespace Engine
