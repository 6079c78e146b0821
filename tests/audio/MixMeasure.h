#pragma once
// Measurements of a rendered mix (interleaved stereo floats at 44.1 kHz), as a person judging
// the sound would take them: peak level, digital silence, the loudness a listener hears
// (K-weighted, 400 ms windows) and sudden steps in the waveform.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/audio/WavFile.h"

namespace Engine::Testing {

inline double Dbfs(double linear) {
    return linear > 0.0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

// Loudest sample of frames [from, to).
inline float PeakOf(const WavData& w, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, w.Frames());
    float peak = 0.0f;
    for (std::size_t i = from * w.channels; i < to * w.channels; ++i)
        peak = std::max(peak, std::fabs(w.samples[i]));
    return peak;
}

// Longest run of frames [from, to) in which every channel is digitally silent, in seconds.
inline double LongestSilence(const WavData& w, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, w.Frames());
    std::size_t run = 0, best = 0;
    for (std::size_t f = from; f < to; ++f) {
        bool silent = true;
        for (int c = 0; c < w.channels; ++c)
            silent = silent && std::fabs(w.samples[f * w.channels + c]) < 1e-6f;
        run = silent ? run + 1 : 0;
        best = std::max(best, run);
    }
    return double(best) / double(w.sampleRate);
}

// The largest jump of the left channel from the line its two previous samples draw, in frames
// [from, to): a cut or a gain step shows as a jump this size, while smooth music stays far
// below the step of a click.
inline float LargestStep(const WavData& w, std::size_t from, std::size_t to) {
    to = std::min(to, w.Frames());
    from = std::max<std::size_t>(from, 2);
    float worst = 0.0f;
    for (std::size_t f = from; f < to; ++f) {
        const float x0 = w.samples[(f - 2) * w.channels];
        const float x1 = w.samples[(f - 1) * w.channels];
        const float x2 = w.samples[f * w.channels];
        worst = std::max(worst, std::fabs(x2 - (2.0f * x1 - x0)));
    }
    return worst;
}

// The two-stage K-weighting (a high shelf, then a high-pass) of loudness meters, designed for
// the given rate.
class KWeighting {
  public:
    explicit KWeighting(double rate) {
        {  // shelf
            const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
            const double k = std::tan(M_PI * f0 / rate);
            const double vh = std::pow(10.0, g / 20.0), vb = std::pow(vh, 0.4996667741545416);
            const double a0 = 1.0 + k / q + k * k;
            b1_[0] = (vh + vb * k / q + k * k) / a0;
            b1_[1] = 2.0 * (k * k - vh) / a0;
            b1_[2] = (vh - vb * k / q + k * k) / a0;
            a1_[0] = 2.0 * (k * k - 1.0) / a0;
            a1_[1] = (1.0 - k / q + k * k) / a0;
        }
        {  // high-pass
            const double f0 = 38.13547087602444, q = 0.5003270373238773;
            const double k = std::tan(M_PI * f0 / rate);
            const double a0 = 1.0 + k / q + k * k;
            b2_[0] = 1.0;
            b2_[1] = -2.0;
            b2_[2] = 1.0;
            a2_[0] = 2.0 * (k * k - 1.0) / a0;
            a2_[1] = (1.0 - k / q + k * k) / a0;
        }
    }
    double Next(double x) {
        const double y = b1_[0] * x + s1_[0];
        s1_[0] = b1_[1] * x - a1_[0] * y + s1_[1];
        s1_[1] = b1_[2] * x - a1_[1] * y;
        const double z = b2_[0] * y + s2_[0];
        s2_[0] = b2_[1] * y - a2_[0] * z + s2_[1];
        s2_[1] = b2_[2] * y - a2_[1] * z;
        return z;
    }

  private:
    double b1_[3], a1_[2], b2_[3], a2_[2];
    double s1_[2] = {0, 0}, s2_[2] = {0, 0};
};

struct Loudness {
    double momentaryMax = -std::numeric_limits<double>::infinity();  // LUFS, loudest 400 ms
    double integrated = -std::numeric_limits<double>::infinity();    // LUFS, gated
};

// Loudness of frames [from, to): 400 ms windows every 100 ms, channel powers summed; the
// integrated figure gated at -70 LUFS and then 10 LU under the ungated mean.
inline Loudness MeasureLoudness(const WavData& w, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, w.Frames());
    Loudness out;
    if (to <= from) return out;
    std::vector<double> power(to - from, 0.0);
    for (int c = 0; c < w.channels; ++c) {
        KWeighting k(double(w.sampleRate));
        for (std::size_t f = from; f < to; ++f) {
            const double y = k.Next(double(w.samples[f * w.channels + c]));
            power[f - from] += y * y;
        }
    }
    const std::size_t window = std::size_t(w.sampleRate) * 4 / 10;
    const std::size_t hop = std::size_t(w.sampleRate) / 10;
    std::vector<double> blocks;
    // A clip shorter than a window is measured over one window of it and silence.
    for (std::size_t start = 0; start == 0 || start + window <= power.size(); start += hop) {
        double sum = 0.0;
        for (std::size_t i = start; i < std::min(power.size(), start + window); ++i)
            sum += power[i];
        blocks.push_back(sum / double(window));
        if (start + window >= power.size()) break;
    }
    auto lufs = [](double p) { return -0.691 + 10.0 * std::log10(std::max(p, 1e-20)); };
    double mean = 0.0;
    int n = 0;
    for (double b : blocks) {
        out.momentaryMax = std::max(out.momentaryMax, lufs(b));
        if (lufs(b) > -70.0) {
            mean += b;
            ++n;
        }
    }
    if (n == 0) return out;
    const double gate = lufs(mean / n) - 10.0;
    double gated = 0.0;
    int m = 0;
    for (double b : blocks)
        if (lufs(b) > gate) {
            gated += b;
            ++m;
        }
    out.integrated = lufs(gated / std::max(m, 1));
    return out;
}

}  // namespace Engine::Testing
