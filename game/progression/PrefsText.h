#pragma once
// The saved profile's text: one flat JSON object of key -> whole number or string. Reading never
// recurses and never builds a nested value, so no file, however deep or large, can exhaust the
// stack; a value of another kind is kept as its own JSON text so a save can put it back as it was.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Coilrush {

using PrefValue = std::variant<std::int32_t, std::string>;

struct ParsedPrefs {
    bool ok = false;
    // !ok: why the text is no profile, one short printable line.
    std::string error;
    // !ok: the text fails before any object began, and holds no zero byte: someone else's file
    // (a script, a note) rather than a profile that was cut short or scrambled.
    bool neverAnObject = false;
    std::map<std::string, PrefValue> values;
    std::map<std::string, std::string> unreadable;  // key -> the value's JSON text
    std::vector<std::string> warnings;              // one line per value of the wrong type
};

ParsedPrefs ParsePrefsText(std::string_view text);

// The file's text: sorted keys, two-space indent, one key per line, ending in a newline.
// `replacedBadUtf8` tells whether a string had to be saved with replacement characters.
std::string WritePrefsText(const std::map<std::string, PrefValue>& values,
                           const std::map<std::string, std::string>& unreadable,
                           bool* replacedBadUtf8 = nullptr);

// A value or key for a log line: JSON-quoted, at most a short prefix, printable.
std::string ShortForLog(std::string_view text, bool quote);

}  // namespace Coilrush
