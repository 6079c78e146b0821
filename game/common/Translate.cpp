/*
 * Turns English interface text into the chosen language. Tr looks a text up in the current
 * language's catalogue, which CatalogueOf parses from the built-in bytes on first use and then
 * keeps; TrFormat fills numbered places in the result. SetLanguage just moves the shared g_current
 * pointer, so strings handed out earlier keep their old language. A malformed line costs that line
 * and a log warning, and a text without an entry comes back in English.
 */
#include "game/common/Translate.h"

#include <cstddef>
#include <map>

#include "platform/log/Log.h"

namespace Coilrush {

// Generated at build time from game/lang/*.txt (cmake/Catalogues.cmake).
struct BuiltInCatalogueFile {
    const char* code;
    const unsigned char* bytes;
    // BuiltInCatalogue builds its view from this length, so the bytes need no terminator.
    std::size_t size;
};
extern const BuiltInCatalogueFile kBuiltInCatalogues[];
extern const std::size_t kBuiltInCatalogueCount;

namespace {

// Null stands for the default language; otherwise it points into the constant language table,
// which lives as long as the process.
const Language* g_current = nullptr;

// One side of a line with its escapes undone; false on a bad escape.
bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out.push_back(in[i]);
            continue;
        }
        // A backslash at the very end has nothing to escape, so the side is refused.
        if (++i == in.size()) return false;
        switch (in[i]) {
            case 'n':
                out.push_back('\n');
                break;
            case '\\':
                out.push_back('\\');
                break;
            case '=':
                out.push_back('=');
                break;
            default:
                return false;
        }
    }
    return true;
}

// The " = " that splits a line: the first not preceded by a backslash.
std::size_t Separator(std::string_view line) {
    for (std::size_t i = 0; i + 2 < line.size(); ++i) {
        if (line[i] == '\\') {
            // Steps over the escaped character: "a \= b = c" splits at the second equals sign and
            // gives the key "a = b".
            ++i;
            continue;
        }
        if (line.compare(i, 3, " = ") == 0) return i;
    }
    return std::string_view::npos;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Dropping '\r' lets files with Windows line ends read the same.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Every catalogue read once, on first use.
const Catalogue& CatalogueOf(const Language& lang) {
    // A map keeps its elements in place as others are added, so the references returned here stay
    // valid.
    static std::map<std::string, Catalogue, std::less<>> read;
    auto it = read.find(lang.code);
    if (it != read.end()) return it->second;
    std::vector<std::string> errors;
    Catalogue c = ParseCatalogue(BuiltInCatalogue(lang.code), errors);
    for (const std::string& e : errors)
        Engine::Log::Warning(std::string("lang: ") + lang.code + ".txt: " + e);
    return read.emplace(lang.code, std::move(c)).first->second;
}

}  // namespace

Catalogue ParseCatalogue(std::string_view text, std::vector<std::string>& errors) {
    Catalogue out;
    int lineNo = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so messages carry the file's own
        // line numbers.
        ++lineNo;
        const std::string_view trimmed = Trimmed(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        const std::size_t sep = Separator(trimmed);
        if (sep == std::string_view::npos) {
            errors.push_back(where + "no \" = \" between the English text and its translation");
            continue;
        }
        std::string key, value;
        // Escapes are undone after the split; done earlier, a "\=" would turn into something
        // Separator could split at.
        if (!Unescape(Trimmed(trimmed.substr(0, sep)), key) ||
            !Unescape(Trimmed(trimmed.substr(sep + 3)), value)) {
            errors.push_back(where + "a backslash other than \\n, \\\\ or \\=");
            continue;
        }
        if (key.empty() || value.empty()) {
            errors.push_back(where + "an empty side");
            continue;
        }
        // emplace leaves an existing entry alone, so the first translation of a repeated text
        // wins.
        if (!out.emplace(std::move(key), std::move(value)).second)
            errors.push_back(where + "the English text is given twice");
    }
    return out;
}

// Compares codes exactly, unlike FindLanguage, so the code must be spelled as in the language
// table.
std::string_view BuiltInCatalogue(std::string_view code) {
    for (std::size_t i = 0; i < kBuiltInCatalogueCount; ++i)
        if (code == kBuiltInCatalogues[i].code)
            return {reinterpret_cast<const char*>(kBuiltInCatalogues[i].bytes),
                    kBuiltInCatalogues[i].size};
    return {};
}

const Language& CurrentLanguage() {
    return g_current ? *g_current : DefaultLanguage();
}

bool SetLanguage(std::string_view code) {
    const Language* l = FindLanguage(code);
    if (!l) return false;
    g_current = l;
    return true;
}

std::string Tr(std::string_view english) {
    const Language& lang = CurrentLanguage();
    // Comparing addresses is enough because both references point into the same table. English
    // returns here without loading a catalogue.
    if (&lang == &DefaultLanguage()) return std::string(english);
    const Catalogue& c = CatalogueOf(lang);
    const auto it = c.find(english);
    return it == c.end() ? std::string(english) : it->second;
}

std::string TrFormat(std::string_view english, std::initializer_list<std::string_view> values) {
    const std::string pattern = Tr(english);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Takes a single digit, so "{10}" stays as plain text. With the values "a" and "b", "{1}
        // of {0}" becomes "b of a".
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            // A number with no matching value is dropped from the text. Inserted values are not
            // scanned again, so a name containing "{0}" appears as typed.
            if (n < values.size()) out += *(values.begin() + n);
            i += 2;
        } else {
            out.push_back(pattern[i]);
        }
    }
    return out;
}

std::string GroupedNumber(std::int64_t value) {
    // unsigned so the most negative value has a magnitude too
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    const std::string_view mark = CurrentLanguage().groupMark;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * mark.size() + 1);
    if (negative) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Marks go where the digits left are a multiple of three: 1234567 gets one before index 1
        // (6 left) and index 4 (3 left), giving "1,234,567". The test on i keeps 123 from starting
        // with a mark.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += mark;
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace Coilrush
