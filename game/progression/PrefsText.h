#pragma once
// The saved profile's text: one flat JSON object of key -> whole number or string. Reading never
// recurses and never builds a nested value, so no file, however deep or large, can exhaust the
// stack; a value of another kind is kept as its own JSON text so a save can put it back as it was.
// A nested value makes the text damaged, but the reader still walks past it (without building
// it) to learn which keys the object holds.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Coilrush {

using PrefValue = std::variant<std::int32_t, std::string>;

struct ParsedPrefs {
    bool ok = false;  // a flat object the game can read
    // !ok or foreign: why the text is no profile, one short printable line.
    std::string error;
    // Nothing in the text says it was ever one of the game's profiles: it is well-formed JSON
    // whose object holds values but names none of the game's keys (`ok` may still be true), or
    // it never began an object and names none of them anywhere; and it is neither blank nor the
    // game's empty profile, and holds no zero byte. Someone else's file (a script, a note,
    // another program's settings) rather than a profile cut short or scrambled.
    bool foreign = false;
    std::map<std::string, PrefValue> values;
    std::map<std::string, std::string> unreadable;  // key -> the value's JSON text
    std::vector<std::string> warnings;              // one line per value of the wrong type
};

ParsedPrefs ParsePrefsText(std::string_view text);

// Whether `key` is one the game itself writes: a fixed key or one of its numbered families.
bool IsGameKey(std::string_view key);

// The file's text: sorted keys, two-space indent, one key per line, ending in a newline. A key
// in both maps is written with its `unreadable` text: the file's value the game must keep.
// `replacedBadUtf8` tells whether a string had to be saved with replacement characters.
std::string WritePrefsText(const std::map<std::string, PrefValue>& values,
                           const std::map<std::string, std::string>& unreadable,
                           bool* replacedBadUtf8 = nullptr);

// A value or key for a log line: JSON-quoted, at most a short prefix, printable.
std::string ShortForLog(std::string_view text, bool quote);

}  // namespace Coilrush
