#pragma once
// A PCM sound: mono float samples in [-1, 1] at a fixed sample rate.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

constexpr int kAudioSampleRate = 44100;

struct AudioClip {
    std::string name;
    int sampleRate = kAudioSampleRate;
    std::vector<float> samples;
    float Length() const {
        return samples.empty() ? 0.0f : float(samples.size()) / float(sampleRate);
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
