#pragma once
// The sound card: opens SDL's default output device at 44100 Hz, float samples, and lets its
// callback pull from the mixer. Without a device the game carries on silent: the mixer then
// moves playback with the frame clock, as in headless runs.
namespace Engine {

class SdlAudioDevice {
  public:
    // Returns false (after a logged warning) when no device could be opened.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // Open was called, whether or not a device opened.
    static bool Tried();
};

}  // namespace Engine
