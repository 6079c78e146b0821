/*
 * Levels, fades and packages synthesised clips, and measures how loud a clip is heard. Finish
 * calls Level before fading, so the fades start from the scaled peak. ClipLoudness weights samples
 * through two filters in series, averages their power over overlapping windows and converts the
 * result to LUFS. Filter state is local to each call.
 */
#include "game/art/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Coilrush::Art::Synth {

void Level(std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // An empty or silent clip is left as it is, which avoids a division by zero.
    if (peak <= 0.0f) return;
    const float k = kPeak / peak;
    for (float& s : samples) s *= k;
}

void Finish(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds) {
    Level(samples);
    const int n = int(samples.size());
    // Each fade gets at most half the clip, so the two never overlap: 100 samples allow 50 each.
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

namespace {

// One second-order section, direct form II transposed.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;
    double Next(double x) {
        const double y = b0 * x + z1;
        // z1 must take the old z2, so it is updated first.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad Shelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The b terms sum to zero, so a constant offset dies away.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double Lufs(double power) {
    // The floor keeps silence finite, at about -200.7.
    return -0.691 + 10.0 * std::log10(std::max(power, 1e-20));
}

}  // namespace

double ClipLoudness(const std::vector<float>& samples, bool loudest) {
    Biquad shelf = Shelf(kRate);
    Biquad high = HighPass(kRate);
    std::vector<double> power(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double y = high.Next(shelf.Next(double(samples[i])));
        power[i] = 2.0 * y * y;  // the same on both speakers
    }
    const std::size_t window = std::size_t(Samples(0.4f));
    const std::size_t hop = std::size_t(Samples(0.1f));
    std::vector<double> blocks;
    // Runs at least once, so blocks is never empty; one second at 44.1 kHz gives seven blocks.
    for (std::size_t start = 0;; start += hop) {
        double sum = 0.0;
        for (std::size_t i = start; i < std::min(power.size(), start + window); ++i)
            sum += power[i];
        blocks.push_back(sum / double(window));  // a short clip counts silence after it
        if (start + window >= power.size()) break;
    }
    double best = 0.0, mean = 0.0;
    for (double b : blocks) {
        best = std::max(best, b);
        mean += b;
    }
    if (loudest) return Lufs(best);
    // The mean is taken over power, not decibels. Powers 1, 1 and 0.01 average 0.67, so the gate
    // sits at 0.067 and drops the last.
    const double gate = Lufs(mean / double(blocks.size())) - 10.0;
    double gated = 0.0;
    int n = 0;
    for (double b : blocks)
        if (Lufs(b) > gate) {
            gated += b;
            ++n;
        }
    return Lufs(gated / std::max(1, n));
}

}  // namespace Coilrush::Art::Synth
