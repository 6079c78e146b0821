// Any bytes as a replay file, as they come and with a checksum line made to fit (so the reader's
// own checks behind the checksum are reached too): the reader must never crash, every refusal
// is one short line, and what it accepts writes back to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/input/ReplayFile.h"

namespace {

void Check(std::string_view text) {
    using namespace Coilrush;
    const ReplayRead first = ReadReplay(text);
    if (!first.replay) {
        if (first.error.empty() || first.error.size() > 200 ||
            first.error.find('\n') != std::string::npos)
            std::abort();
        return;
    }
    const ReplayRead again = ReadReplay(WriteReplay(*first.replay));
    if (!again.replay || !(*again.replay == *first.replay)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text);
    std::string sealed(text);
    if (!sealed.empty() && sealed.back() != '\n') sealed += '\n';
    sealed += Coilrush::ChecksumLine(sealed);
    Check(sealed);
    return 0;
}
