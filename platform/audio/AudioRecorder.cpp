#include "platform/audio/AudioRecorder.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace Engine {

AudioRecorder::~AudioRecorder() {
    if (recording_) AudioMixer::StopCapture();
}

void AudioRecorder::Start(double expectedSeconds) {
    wav_.channels = 2;
    wav_.sampleRate = kAudioSampleRate;
    wav_.samples.clear();
    if (expectedSeconds > 0.0)
        wav_.samples.reserve(std::size_t(expectedSeconds * kAudioSampleRate + 4096.0) * 2);
    AudioMixer::StartCapture(&AudioRecorder::Sink, this);
    recording_ = true;
}

void AudioRecorder::Stop() {
    if (!recording_) return;
    AudioMixer::StopCapture();
    recording_ = false;
}

void AudioRecorder::Sink(const float* interleaved, int frames, void* user) {
    auto* self = static_cast<AudioRecorder*>(user);
    self->wav_.samples.insert(self->wav_.samples.end(), interleaved, interleaved + frames * 2);
}

}  // namespace Engine
