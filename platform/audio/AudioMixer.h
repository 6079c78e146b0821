#pragma once
// Sums every playing voice into the output. The voice list is shared with the audio device's
// thread, so this is the one place in the engine with a lock. Without a device (headless runs,
// or a device that failed to open) the same voices are kept and their positions move with the
// frame clock, so sources stop when their clips have played out exactly as they would aloud.
//
// Every play and stop request is also recorded in order, so tests can read back which sounds
// the game asked for.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Engine {

// What a source plays, for the player's separate level of each: effects or music.
enum class AudioBus : std::uint8_t { Effects, Music, Count };

struct AudioRequest {
    std::string kind;     // "oneshot" | "play" | "loop" | "stop"
    std::string clip;     // the clip's name
    int sfxID = -1;       // the game's sound number, -1 when not given
    float volume = 0.0f;  // one-shots: the volume scale; play, loop, stop: the source volume
    double time = 0.0;    // game time of the request, seconds
    float pitch = 1.0f;   // one-shots: the playback rate asked for
};

class AudioMixer {
  public:
    // device side
    // From now on the device's callback moves playback; frames no longer do.
    static void AttachDevice(int sampleRate);
    static void DetachDevice();
    static bool HasDevice();
    // Fills `frames` frames of interleaved float samples (1 or 2 channels) at the attached
    // rate. Called on the audio thread; it never allocates or frees.
    static void Mix(float* out, int frames, int channels);

    // headless playback (main thread)
    // Moves every voice by `seconds` when no device is attached; always drops finished voices.
    static void Advance(float seconds);
    // Advances up to the frame clock's unscaled time: call once per frame. Calling it again
    // in the same frame is harmless, and a clock that went back (engine reset) starts over.
    static void AdvanceToClock();

    // offline rendering (main thread)
    // From now on, each frame's span of the frame clock is mixed at kAudioSampleRate in
    // stereo and handed to `sink` in blocks, as a device would play it: the run's sound, frame
    // by frame and the same on every run. Playback then moves with what is mixed. Not while a
    // device is attached.
    using CaptureSink = void (*)(const float* interleaved, int frames, void* user);
    static void StartCapture(CaptureSink sink, void* user);
    static void StopCapture();
    static bool Capturing();

    // What the output stage did since the last reset: the loudest sample summed into it, the
    // loudest it let out, and how hard and how often the limiter had to act.
    struct MixStats {
        float peakIn = 0.0f;
        float peakOut = 0.0f;
        float maxReductionDb = 0.0f;  // 0 when the limiter never acted
        long long limitedSamples = 0;
        long long samples = 0;
    };
    static MixStats Stats();
    static void ResetStats();
    // Fades every voice out over kStopFadeSeconds into `sink` and ends them: the end of a
    // recording, as a player quitting hears it.
    static void RenderStopFade(CaptureSink sink, void* user);
    // Every voice starts its fade-out (at most kStopFadeSeconds): the end of a run with a device.
    static void ReleaseAll();
    // A stop, a pause, a resume and a source that goes away all fade over this long.
    static constexpr float kStopFadeSeconds = 0.025f;
    // Above this the limiter bends the sum (-1 dBFS).
    static constexpr float kLimiterKnee = 0.891f;

    // master
    static void SetMasterVolume(float volume);  // clamped to [0, 1]
    static float MasterVolume();
    static void SetMasterMute(bool mute);
    static bool MasterMute();
    // Paused, every voice (music and effects) holds where it is and nothing sounds; new
    // voices wait too.
    static void SetPaused(bool paused);
    static bool Paused();
    // The level of every source on a bus, under the master (clamped to [0, 1]).
    static void SetBusVolume(AudioBus bus, float volume);
    static float BusVolume(AudioBus bus);
    // The game's own gain staging of a bus (headroom between effects and music), under the
    // player's level; 1 unless set.
    static void SetBusTrim(AudioBus bus, float gain);
    // Holds a bus `gainDb` down for `seconds` (eased in and out), under an important sound.
    // The deeper and longer of overlapping ducks wins.
    static void Duck(AudioBus bus, float gainDb, float seconds);
    static float DuckGain(AudioBus bus);  // the gain a duck leaves the bus at just now

    // the request record (bounded: the oldest entries go first)
    static const std::vector<AudioRequest>& Requests();
    static void ClearRequests();

    // diagnostics
    static int VoiceCount();  // voices still sounding (muted ones included)

    // Silences every voice, clears the record and the master settings (engine reset).
    // Sources that are still alive keep their channels.
    static void Reset();

  private:
    friend class AudioSource;

    // channels: one per source, holding the settings every voice of that source shares
    static int OpenChannel();
    static void CloseChannel(int channel);
    static void SetChannel(int channel, float volume, bool mute);
    static void SetChannelBus(int channel, AudioBus bus);

    // voices
    // `primary` is the voice Play starts; a source has at most one, one-shots are extra.
    static void StartVoice(int channel, AudioClipPtr clip, float volumeScale, bool loop,
                           bool primary, float pitch = 1.0f);
    static void SetChannelPolicy(int channel, float mergeSeconds, int voiceCap,
                                 float releaseSeconds);
    // Returns whether anything of the channel was still sounding.
    static bool StopVoices(int channel, bool primaryOnly);
    static void SetPrimaryLoop(int channel, bool loop);
    // The clip that follows the primary voice's, looping; null for none.
    static void SetPrimaryNext(int channel, AudioClipPtr next);
    static AudioClipPtr PrimaryClip(int channel);  // what the primary voice plays, or null
    static bool IsChannelPlaying(int channel);

    static void Record(const char* kind, const AudioClipPtr& clip, int sfxID, float volume,
                       float pitch = 1.0f);
};

}  // namespace Engine
