// Any argument list: the parser must either accept it or give one line, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/shell/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One argument per line.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    const Coilrush::ParseResult result = Coilrush::ParseCommandLine(args);
    if (result.error.find('\n') != std::string::npos) std::abort();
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
