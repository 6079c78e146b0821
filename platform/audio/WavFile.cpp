/*
 * Turns WavData into the bytes of a WAV file and back. EncodeWav writes a fixed 44-byte header,
 * low byte first, and then the floats as they lie in memory. DecodeWav reads the fields back by
 * offset, so a file with another chunk ahead of its data is refused.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

constexpr std::size_t kHeaderBytes = 44;

void Put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
// Walks from the last byte down, so the first one ends up lowest: 0x44 0xAC gives (0xAC << 8) |
// 0x44 = 44100. The caller must have checked that the bytes exist.
std::uint32_t Get(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

}  // namespace

std::string EncodeWav(const WavData& wav) {
    const auto dataBytes = static_cast<std::uint32_t>(wav.samples.size() * sizeof(float));
    std::string s;
    s.reserve(kHeaderBytes + dataBytes);
    s += "RIFF";
    // The RIFF size leaves out the tag and the size field themselves: 44 - 8 = 36, plus the
    // samples.
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 3);  // IEEE float
    Put16(s, static_cast<std::uint32_t>(wav.channels));
    Put32(s, static_cast<std::uint32_t>(wav.sampleRate));
    Put32(s, static_cast<std::uint32_t>(wav.sampleRate * wav.channels * 4));
    Put16(s, static_cast<std::uint32_t>(wav.channels * 4));
    Put16(s, 32);
    s += "data";
    Put32(s, dataBytes);
    // Little-endian floats: every platform the game builds for stores them that way.
    s.append(reinterpret_cast<const char*>(wav.samples.data()), dataBytes);
    return s;
}

bool DecodeWav(const std::string& bytes, WavData* out) {
    if (bytes.size() < kHeaderBytes || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 8, "WAVEfmt ") != 0 || bytes.compare(36, 4, "data") != 0)
        return false;
    if (Get(bytes, 20, 2) != 3 || Get(bytes, 34, 2) != 32) return false;
    const std::size_t dataBytes = Get(bytes, 40, 4);
    // The first check ensures at least 44 bytes, so the subtraction cannot wrap. Bytes after the
    // data are tolerated.
    if (dataBytes > bytes.size() - kHeaderBytes || dataBytes % 4 != 0) return false;
    out->channels = static_cast<int>(Get(bytes, 22, 2));
    out->sampleRate = static_cast<int>(Get(bytes, 24, 4));
    out->samples.resize(dataBytes / 4);
    std::memcpy(out->samples.data(), bytes.data() + kHeaderBytes, dataBytes);
    return out->channels > 0;
}

}  // namespace Engine
