// Any bytes as a profile file: the reader must neither crash nor recurse, and what it accepts
// must come back the same after a save and a second read, judged the game's or someone else's
// the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/progression/PrefsText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Coilrush;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedPrefs first = ParsePrefsText(text);
    for (const std::string& line : first.warnings) {
        if (line.size() > 400) std::abort();  // a log line quotes a short prefix at most
    }
    if (first.error.size() > 400) std::abort();
    if (first.foreign && first.error.empty()) std::abort();  // the warning needs its reason
    if (!first.ok) return 0;
    const std::string saved = WritePrefsText(first.values, first.unreadable);
    const ParsedPrefs again = ParsePrefsText(saved);
    if (!again.ok || again.foreign != first.foreign || again.values != first.values ||
        again.unreadable != first.unreadable)
        std::abort();
    return 0;
}
