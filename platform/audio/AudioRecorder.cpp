/*
 * Collects the mixer's output in memory as interleaved stereo floats. Start registers Sink with
 * the mixer, Sink appends each block it is handed, and Stop takes in the closing fade before it
 * ends the capture and logs the levels. The samples stay readable through wav() until the next
 * Start clears them.
 */
#include "platform/audio/AudioRecorder.h"

#include <cmath>
#include <cstdio>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/log/Log.h"

namespace Engine {

AudioRecorder::~AudioRecorder() {
    // The mixer was given a raw pointer to this object, so capture has to end before the object
    // goes.
    if (recording_) AudioMixer::StopCapture();
}

void AudioRecorder::Start(double expectedSeconds) {
    wav_.channels = 2;
    wav_.sampleRate = kAudioSampleRate;
    wav_.samples.clear();
    if (expectedSeconds > 0.0)
        wav_.samples.reserve(std::size_t(expectedSeconds * kAudioSampleRate + 4096.0) * 2);
    AudioMixer::ResetStats();
    AudioMixer::StartCapture(&AudioRecorder::Sink, this);
    recording_ = true;
}

void AudioRecorder::Stop() {
    if (!recording_) return;
    AudioMixer::RenderStopFade(&AudioRecorder::Sink, this);
    AudioMixer::StopCapture();
    recording_ = false;
    const AudioMixer::MixStats st = AudioMixer::Stats();
    // Silence has no finite logarithm, so it is reported as -999; a peak of 0.5 gives about -6.02.
    auto db = [](float v) { return v > 0.0f ? 20.0f * std::log10(v) : -999.0f; };
    char line[200];
    std::snprintf(line, sizeof line,
                  "audio: recorded %.2f s; peak %.2f dBFS into the limiter, %.2f dBFS out; the "
                  "limiter acted on %lld of %lld samples, by at most %.2f dB",
                  double(wav_.Frames()) / double(kAudioSampleRate), double(db(st.peakIn)),
                  double(db(st.peakOut)), st.limitedSamples, st.samples, double(st.maxReductionDb));
    Log::Info(line);
}

void AudioRecorder::Sink(const float* interleaved, int frames, void* user) {
    auto* self = static_cast<AudioRecorder*>(user);
    self->wav_.samples.insert(self->wav_.samples.end(), interleaved, interleaved + frames * 2);
}

}  // namespace Engine
