// Any argument list: the parser must either accept it or give one line, never crash. The line
// holds no control character at all, so a terminal shows it as one line whatever it echoes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/shell/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One argument per line; within a line a backslash gives the byte a line cannot hold
    // ("\n") and any other ("\r", "\t", "\e", "\\", "\x1b"), so an argument may hold line breaks.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            args.emplace_back();
        } else if (c == '\\' && i + 1 < size) {
            const char e = static_cast<char>(data[++i]);
            if (e == 'x' && i + 2 < size) {
                const char hex[3] = {static_cast<char>(data[i + 1]), static_cast<char>(data[i + 2]),
                                     '\0'};
                args.back() += static_cast<char>(std::strtoul(hex, nullptr, 16));
                i += 2;
            } else {
                args.back() += e == 'n'   ? '\n'
                               : e == 'r' ? '\r'
                               : e == 't' ? '\t'
                               : e == 'e' ? '\x1b'
                                          : e;
            }
        } else {
            args.back() += c;
        }
    }
    const Coilrush::ParseResult result = Coilrush::ParseCommandLine(args);
    for (const char c : result.error)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
    if (!result.error.empty() && !result.error.starts_with("coilrush: ")) std::abort();
    // What is accepted keeps its promises: a picture of bounded size, inside a run of given
    // length.
    const Coilrush::Options& o = result.options;
    if (result.error.empty() && !o.screenshotPath.empty()) {
        if (static_cast<long long>(o.width) * o.height > 4096LL * 4096LL) std::abort();
        if (o.seconds && o.screenshotAt > *o.seconds + 1e-9) std::abort();
        if (o.frames && o.screenshotAt > *o.frames / 60.0 + 1e-9) std::abort();
    }
    return 0;
}
