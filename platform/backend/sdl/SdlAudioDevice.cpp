/*
 * Opens one SDL output device for the whole program and lets SDL's audio thread fetch sample
 * blocks from AudioMixer through FillBuffer. The state is shared at file level, and a nonzero
 * gDevice means open: a second Open then returns true at once, and Close without a device does
 * nothing.
 */
#include "platform/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms at 44100 Hz: low latency, no underruns

SDL_AudioDeviceID gDevice = 0;
bool gTried = false;
int gChannels = 2;

void SDLCALL FillBuffer(void* /*user*/, Uint8* stream, int bytes) {
    // A frame is one float per channel: in stereo 8192 bytes make 1024 frames, in mono 2048.
    const int frames = bytes / static_cast<int>(sizeof(float) * gChannels);
    AudioMixer::Mix(reinterpret_cast<float*>(stream), frames, gChannels);
}

}  // namespace

bool SdlAudioDevice::Open() {
    // Set before anything can fail, and Close leaves it set.
    gTried = true;
    if (gDevice != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound system (") + SDL_GetError() +
                     "), playing silent");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = FillBuffer;
    SDL_AudioSpec have{};
    // Stereo or mono as the device likes; SDL converts any other rate or format for us.
    gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    // A device with, say, six channels is opened again with no changes allowed, so SDL converts
    // from our stereo.
    if (gDevice != 0 && have.channels != 1 && have.channels != 2) {
        SDL_CloseAudioDevice(gDevice);
        gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (gDevice == 0) {
        Log::Warning(std::string("audio: could not open a sound device (") + SDL_GetError() +
                     "), playing silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused, so the channel count and the mixer's rate are in place before the
    // callback first runs.
    gChannels = have.channels;
    AudioMixer::AttachDevice(have.freq);
    SDL_PauseAudioDevice(gDevice, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (gDevice == 0) return;
    SDL_CloseAudioDevice(gDevice);  // waits for the callback to return
    gDevice = 0;
    // Comes after the device is closed, so the callback cannot be mixing at this point.
    AudioMixer::DetachDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Tried() {
    return gTried;
}

bool SdlAudioDevice::IsOpen() {
    return gDevice != 0;
}

}  // namespace Engine
