#pragma once
// Records what the mixer plays in a run without a device: each frame's span of sound, in
// stereo at kAudioSampleRate, the same on every run of the same inputs. For --audio-out and for
// tests that listen to a headless run.
#include <cstddef>

#include "platform/audio/WavFile.h"

namespace Engine {

class AudioRecorder {
  public:
    AudioRecorder() = default;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;
    ~AudioRecorder();

    // Starts recording from the frame clock's present moment; room for `expectedSeconds` is
    // taken up front so the frames add no allocations.
    void Start(double expectedSeconds);
    // Ends the recording: the sound still playing is faded out over the mixer's stop fade and
    // that tail is kept, as a player quitting hears it.
    void Stop();
    bool Recording() const { return recording_; }

    const WavData& wav() const { return wav_; }

  private:
    static void Sink(const float* interleaved, int frames, void* user);

    WavData wav_;
    bool recording_ = false;
};

}  // namespace Engine
