#include "game/art/Synth.h"

#include <algorithm>

namespace Coilrush::Art::Synth {

void Level(std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak <= 0.0f) return;
    const float k = kPeak / peak;
    for (float& s : samples) s *= k;
}

void Finish(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds) {
    Level(samples);
    const int n = int(samples.size());
    const int in = std::min(n / 2, Samples(fadeInSeconds));
    const int out = std::min(n / 2, Samples(fadeOutSeconds));
    for (int i = 0; i < in; ++i) samples[i] *= float(i) / float(in);
    for (int i = 0; i < out; ++i) {
        const float t = float(i) / float(out);  // 0 at the last sample
        samples[n - 1 - i] *= t * t;
    }
}

Engine::AudioClip MakeClip(const char* name, std::vector<float> samples) {
    Engine::AudioClip clip;
    clip.name = name;
    clip.sampleRate = Engine::kAudioSampleRate;
    clip.samples = std::move(samples);
    return clip;
}

}  // namespace Coilrush::Art::Synth
