#pragma once
// The synthesiser's building blocks, shared by the sound effects and the music: a sine
// wavetable for tones whose pitch moves (phases in cycles), a rotating oscillator for steady
// ones, envelopes stepped per sample, one-pole filters and the finishing step that levels a
// clip and softens its ends.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Coilrush::Art::Synth {

constexpr float kRate = float(Engine::kAudioSampleRate);
constexpr float kPeak = 0.7f;  // loudest sample of every finished clip

inline int Samples(float seconds) {
    return int(seconds * kRate + 0.5f);
}

inline const std::array<float, 4097>& SineTable() {
    static const std::array<float, 4097> table = [] {
        std::array<float, 4097> t{};
        for (int i = 0; i <= 4096; ++i) t[i] = float(std::sin(6.283185307179586 * i / 4096.0));
        return t;
    }();
    return table;
}

// Fractional part without a library call (phases are mostly positive).
inline float Wrap01(float p) {
    p -= float(int(p));
    return p < 0.0f ? p + 1.0f : p;
}
// Sine of a phase in cycles, from the table with linear interpolation.
inline float Sine(float phase) {
    const auto& table = SineTable();
    const float idx = Wrap01(phase) * 4096.0f;
    const int i = int(idx);
    return table[i] + (table[i + 1] - table[i]) * (idx - float(i));
}
inline float Triangle(float phase) {
    return 4.0f * std::fabs(Wrap01(phase) - 0.5f) - 1.0f;
}
// A steady sine oscillator by rotation: exact sine and cosine for a few multiplies a sample,
// with higher harmonics from the multiple-angle recurrence. Cheaper than the table when the
// pitch does not move.
struct Rotor {
    explicit Rotor(float hz, float phase = 0.0f) {
        const double w = 6.283185307179586 * double(hz) / double(kRate);
        c = float(std::cos(w));
        s = float(std::sin(w));
        re = float(std::cos(6.283185307179586 * phase));
        im = float(std::sin(6.283185307179586 * phase));
    }
    void Step() {
        const float r = re * c - im * s;
        im = re * s + im * c;
        re = r;
        // Now and then pull the radius back to 1 so rounding never grows or fades the tone.
        if (++steps == 64) {
            steps = 0;
            const float g = 1.5f - 0.5f * (re * re + im * im);
            re *= g;
            im *= g;
        }
    }
    float Sin() const { return im; }
    float Sin2() const { return 2.0f * im * re; }
    float Sin3() const { return im * (3.0f - 4.0f * im * im); }
    // Sum of sin(h x) * weights[h - 1] for h = 1..count.
    float Harmonics(const float* weights, int count) const {
        float prev = 0.0f;
        float cur = im;
        float sum = weights[0] * cur;
        for (int h = 1; h < count; ++h) {
            const float next = 2.0f * re * cur - prev;
            prev = cur;
            cur = next;
            sum += weights[h] * cur;
        }
        return sum;
    }
    float c, s, re, im;
    int steps = 0;
};

inline float NoteHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

// Exponential fall with time constant `tau` seconds, one multiply per sample.
struct Decay {
    explicit Decay(float tau) : k(std::exp(-1.0f / (tau * kRate))) {}
    float Next() {
        const float v = value;
        value *= k;
        return v;
    }
    float value = 1.0f;
    float k;
};
// Linear rise over `attack` seconds, then the exponential fall of `decay`.
struct PluckEnv {
    PluckEnv(float attack, float tau) : rise(1.0f / std::max(1.0f, attack * kRate)), fall(tau) {}
    float Next() {
        if (level < 1.0f) return level = std::min(1.0f, level + rise);
        return fall.Next();
    }
    float level = 0.0f;
    float rise;
    Decay fall;
};
// Rise, hold until `length`, then a smooth fall to exactly 0 over `release`.
inline float Gate(float t, float attack, float length, float release) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    if (t < length) return 1.0f;
    const float r = 1.0f - (t - length) / release;
    return r > 0.0f ? r * r : 0.0f;
}

// The same shape as Gate, stepped one sample at a time without divisions.
struct GateEnv {
    GateEnv(float attack, float length, float release)
        : rise(1.0f / std::max(1.0f, attack * kRate)),
          fall(1.0f / std::max(1.0f, release * kRate)),
          holdUntil(std::max(Samples(length), Samples(attack))) {}
    float Next() {
        if (i++ < holdUntil) return level = std::min(1.0f, level + rise);
        ramp = std::max(0.0f, ramp - fall);
        return level * ramp * ramp;
    }
    float level = 0.0f;
    float ramp = 1.0f;
    float rise;
    float fall;
    int holdUntil;
    int i = 0;
};

// Per-sample smoothing factor of a one-pole low-pass at `hz`.
inline float LowPassK(float hz) {
    return 1.0f - std::exp(-6.2831853f * hz / kRate);
}
struct OnePole {
    float z = 0.0f;
    float LowPass(float x, float k) { return z += k * (x - z); }
    float HighPass(float x, float k) { return x - LowPass(x, k); }
};

// Scales a clip so its loudest sample is kPeak and fades its first and last few milliseconds,
// so it starts and ends on silence.
void Finish(std::vector<float>& samples, float fadeInSeconds = 0.002f,
            float fadeOutSeconds = 0.01f);
// Scales to kPeak without touching the ends (for loops).
void Level(std::vector<float>& samples);

Engine::AudioClip MakeClip(const char* name, std::vector<float> samples);

// How loud a listener finds a mono clip played on both speakers, in LUFS: frequency-weighted
// (the ear's shelf above 2 kHz, nothing below 40 Hz) and taken over 400 ms windows every
// 100 ms. `loudest` gives the loudest window; otherwise the mean of the windows that are
// within 10 LU of the overall mean (the quiet breaks in a piece do not count).
double ClipLoudness(const std::vector<float>& samples, bool loudest);

}  // namespace Coilrush::Art::Synth
