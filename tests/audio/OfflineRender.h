#pragma once
// Renders what a headless run plays: the game's real frames with the mixer recorded, as
// --audio-out records it, together with what the limiter did meanwhile.
#include <utility>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/frame/FrameLoop.h"

namespace Engine::Testing {

struct Render {
    WavData wav;
    AudioMixer::MixStats stats;
};

// Runs `frames` headless frames, calling `beforeFrame(i)` ahead of frame i.
template <class Fn>
Render RenderFrames(int frames, Fn&& beforeFrame) {
    AudioRecorder recorder;
    recorder.Start(frames * double(FrameLoop::kHeadlessFrame));
    AudioMixer::ResetStats();
    for (int i = 0; i < frames; ++i) {
        beforeFrame(i);
        FrameLoop::RunFrame(FrameLoop::kHeadlessFrame);
    }
    recorder.Stop();
    return {recorder.wav(), AudioMixer::Stats()};
}

inline Render RenderFrames(int frames) {
    return RenderFrames(frames, [](int) {});
}

}  // namespace Engine::Testing
