#pragma once
// A recording of the mix as a WAV file's bytes: interleaved 32-bit float samples, so what was
// mixed is what is read back, sample for sample.
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

struct WavData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved
    std::size_t Frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// The whole file: header and samples.
std::string EncodeWav(const WavData& wav);
// Reads back what EncodeWav wrote (32-bit float PCM); false for anything else.
bool DecodeWav(const std::string& bytes, WavData* out);

}  // namespace Engine
