#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "platform/time/Time.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxVoices = 64;  // a burst of effects steals the oldest one-shot
// The request record lives in one buffer reserved up front: a day-long run asks for sounds
// without end, and a record that grew or moved would leave its old buffers among the arena's
// objects.
constexpr std::size_t kMaxRequests = 2048;
constexpr float kLimiterKnee = AudioMixer::kLimiterKnee;  // below it the sum passes untouched
constexpr int kCaptureBlock = 1024;  // frames mixed at a time while rendering offline

constexpr std::size_t kBuses = static_cast<std::size_t>(AudioBus::Count);

struct Channel {
    float volume = 1.0f;
    bool mute = false;
    bool open = false;
    AudioBus bus = AudioBus::Effects;
    float mergeSeconds = 0.0f;  // one-shots of one clip this close together sound as one
    int voiceCap = 0;           // one-shots of one clip at once; 0: no cap
    float releaseSeconds = AudioMixer::kStopFadeSeconds;
};

// The gain of one sound started `count` times at once: louder than once, far from `count`
// times as loud (+0.8 dB for two, +2.9 dB for sixteen, and never past +2.9 dB).
float MergedGain(int count) {
    return std::min(1.4f, 1.0f + 0.1f * std::log2(float(std::max(1, count))));
}

std::size_t BusIdx(AudioBus bus) {
    return static_cast<std::size_t>(bus) % kBuses;
}

float CleanVolume(float volume) {
    return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

struct Voice {
    int channel = -1;  // -1 once its source is gone: it only fades out
    AudioClipPtr clip;
    double position = 0.0;  // in the clip's samples
    float volumeScale = 1.0f;
    bool loop = false;
    bool primary = false;
    bool done = false;       // set by whoever consumes the last sample; removed on the main thread
    float pitch = 1.0f;      // playback rate
    float requested = 1.0f;  // loudest scale asked for among the merged starts
    int merged = 1;          // starts merged into this voice
    float level = -1.0f;     // the gain heard, eased toward the wanted one; < 0: not yet mixed
    float fade = 1.0f;       // 1 while sounding, falling to 0 while it releases
    float fadeStep = 0.0f;   // > 0 while it releases: per output sample
    float releaseSeconds = AudioMixer::kStopFadeSeconds;
    float detachedGain = 0.0f;  // its source's volume when the source went away
    AudioBus bus = AudioBus::Effects;
    AudioClipPtr next;  // played on, looping, from the sample after this clip's last
    bool Releasing() const { return fadeStep > 0.0f; }
};

struct State {
    std::mutex lock;  // guards channels, voices, deviceRate and the master settings
    std::vector<Channel> channels;
    std::vector<int> freeChannels;
    std::vector<Voice> voices;
    int deviceRate = 0;  // 0: no device, frames move playback
    float masterVolume = 1.0f;
    bool masterMute = false;
    bool paused = false;  // every voice holds its place, silent
    std::array<float, kBuses> busVolume{1.0f, 1.0f};
    std::array<float, kBuses> busTrim{1.0f, 1.0f};
    float outGain = 1.0f;  // eased toward 0 while paused, so a pause fades rather than cuts
    // ducking: the bus held down to duckDepth for duckHold more output samples
    std::array<float, kBuses> duckDepth{1.0f, 1.0f};
    std::array<float, kBuses> duckGain{1.0f, 1.0f};
    std::array<long long, kBuses> duckHold{0, 0};

    AudioMixer::MixStats stats;

    // main thread only
    std::vector<AudioRequest> requests;
    double clock = 0.0;  // unscaled time playback has been advanced to
    AudioMixer::CaptureSink captureSink = nullptr;
    void* captureUser = nullptr;
    long long capturedFrames = 0;  // frames handed to the sink since the clock's zero
    std::array<float, 2 * kCaptureBlock> captureBlock{};

    State() {
        voices.reserve(kMaxVoices);
        requests.reserve(kMaxRequests);
    }
};

State& S() {
    // Never destroyed: the device thread and late source destructors may still reach it at exit.
    static State* state = new State;
    return *state;
}

double ClipRate(const AudioClip& clip) {
    return clip.sampleRate > 0 ? double(clip.sampleRate) : double(kAudioSampleRate);
}

// Moves a voice on by `samples` of its clip, wrapping loops and ending the rest.
void Consume(Voice& v, double samples) {
    const double length = double(v.clip->samples.size());
    if (length <= 0.0) {
        v.done = true;
        return;
    }
    v.position += samples;
    if (v.position < length) return;
    if (v.next && !v.loop) {
        // The hand-over to the clip that follows falls between two samples: no gap, no overlap.
        v.position -= length;
        v.clip = std::move(v.next);
        v.next.reset();
        v.loop = true;
        const double nextLength = double(v.clip->samples.size());
        if (nextLength <= 0.0)
            v.done = true;
        else
            v.position = std::fmod(v.position, nextLength);
        return;
    }
    if (v.loop) {
        v.position = std::fmod(v.position, length);
    } else {
        v.done = true;
    }
}

float SoftLimit(float x) {
    if (std::isnan(x)) return 0.0f;
    const float a = std::fabs(x);
    if (a <= kLimiterKnee) return x;
    // Above the knee the excess is squeezed by over / (1 + over): the slope stays continuous at
    // the knee, louder input stays louder, and full scale is never reached.
    const float room = 1.0f - kLimiterKnee;
    const float over = (a - kLimiterKnee) / room;
    return std::copysign(kLimiterKnee + room * over / (1.0f + over), x);
}

// Per output sample: how fast a voice's gain follows a change (about 5 ms).
constexpr float kLevelEase = 0.005f;

void MixVoice(Voice& v, float gain, const float* duck, double deviceRate, float* out, int frames,
              int channels) {
    const std::vector<float>& pcm = v.clip->samples;
    const std::size_t n = pcm.size();
    const double step = ClipRate(*v.clip) / deviceRate * double(v.pitch);
    if (v.level < 0.0f) v.level = gain;  // a new voice starts at its level: clips open on silence
    if ((gain == 0.0f && v.level == 0.0f) ||
        n == 0) {  // silent voices still move, so they end on time
        Consume(v, step * frames);
        if (v.Releasing()) v.done = true;
        return;
    }
    const float ease = 1.0f - std::exp(-1.0f / (kLevelEase * float(deviceRate)));
    for (int f = 0; f < frames; ++f) {
        const std::size_t i = std::min(static_cast<std::size_t>(v.position), n - 1);
        const float frac = static_cast<float>(v.position - double(i));
        const float next = i + 1 < n                            ? pcm[i + 1]
                           : v.loop                             ? pcm[0]
                           : v.next && !v.next->samples.empty() ? v.next->samples[0]
                                                                : 0.0f;
        v.level += (gain - v.level) * ease;
        const float s = (pcm[i] + (next - pcm[i]) * frac) * v.level * v.fade * duck[f];
        float* frame = out + static_cast<std::size_t>(f) * channels;
        for (int c = 0; c < channels; ++c) frame[c] += s;
        if (v.Releasing()) {
            v.fade -= v.fadeStep;
            if (v.fade <= 0.0f) {
                v.done = true;
                return;
            }
        }
        Consume(v, step);
        if (v.done) return;
    }
}

void Release(Voice& v, double rate) {
    if (v.Releasing() || v.done) return;
    v.fadeStep = 1.0f / std::max(1.0f, v.releaseSeconds * float(rate));
    v.primary = false;
}

}  // namespace

// device side

void AudioMixer::AttachDevice(int sampleRate) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.deviceRate = sampleRate > 0 ? sampleRate : kAudioSampleRate;
}

void AudioMixer::DetachDevice() {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.deviceRate = 0;
}

bool AudioMixer::HasDevice() {
    State& s = S();
    std::lock_guard guard(s.lock);
    return s.deviceRate > 0;
}

void AudioMixer::Mix(float* out, int frames, int channels) {
    if (!out || frames <= 0 || channels <= 0) return;
    const std::size_t total = static_cast<std::size_t>(frames) * channels;
    std::fill(out, out + total, 0.0f);
    State& s = S();
    std::lock_guard guard(s.lock);
    if (s.paused && s.outGain <= 0.0f) return;  // faded out: every voice holds its place
    const double rate = s.deviceRate > 0 ? double(s.deviceRate) : double(kAudioSampleRate);
    const float master = s.masterMute ? 0.0f : s.masterVolume;
    // Blocks short enough that the duck envelopes are worked out per sample on the stack.
    constexpr int kBlock = 256;
    const float duckAttack = 1.0f - std::exp(-1.0f / (0.03f * float(rate)));
    const float duckRelease = 1.0f - std::exp(-1.0f / (0.3f * float(rate)));
    const float outStep = 1.0f / (kStopFadeSeconds * float(rate));
    MixStats& st = s.stats;
    for (int done = 0; done < frames; done += kBlock) {
        const int count = std::min(kBlock, frames - done);
        float* block = out + static_cast<std::size_t>(done) * channels;
        float duck[kBuses][kBlock];
        for (std::size_t b = 0; b < kBuses; ++b) {
            for (int f = 0; f < count; ++f) {
                const bool held = s.duckHold[b] > 0;
                if (held) --s.duckHold[b];
                const float target = held ? s.duckDepth[b] : 1.0f;
                s.duckGain[b] +=
                    (target - s.duckGain[b]) * (target < s.duckGain[b] ? duckAttack : duckRelease);
                duck[b][f] = s.duckGain[b];
            }
            if (s.duckHold[b] == 0) s.duckDepth[b] = 1.0f;
        }
        for (Voice& v : s.voices) {
            if (v.done) continue;
            float gain;
            if (v.channel < 0) {
                gain = master * s.busVolume[BusIdx(v.bus)] * s.busTrim[BusIdx(v.bus)] *
                       v.detachedGain * v.volumeScale;
            } else {
                const Channel& ch = s.channels[v.channel];
                gain = ch.mute ? 0.0f
                               : master * s.busVolume[BusIdx(ch.bus)] * s.busTrim[BusIdx(ch.bus)] *
                                     ch.volume * v.volumeScale;
                v.bus = ch.bus;
            }
            MixVoice(v, gain, duck[BusIdx(v.bus)], rate, block, count, channels);
        }
        for (int f = 0; f < count; ++f) {
            const float target = s.paused ? 0.0f : 1.0f;
            if (s.outGain < target) s.outGain = std::min(target, s.outGain + outStep);
            if (s.outGain > target) s.outGain = std::max(target, s.outGain - outStep);
            for (int c = 0; c < channels; ++c) {
                float& x = block[static_cast<std::size_t>(f) * channels + c];
                x *= s.outGain;
                const float in = std::fabs(x);
                x = SoftLimit(x);
                const float level = std::fabs(x);
                st.peakIn = std::max(st.peakIn, in);
                st.peakOut = std::max(st.peakOut, level);
                if (in > kLimiterKnee) {
                    ++st.limitedSamples;
                    st.maxReductionDb = std::max(st.maxReductionDb, 20.0f * std::log10(in / level));
                }
            }
        }
        st.samples += static_cast<long long>(count) * channels;
    }
}

void AudioMixer::ReleaseAll() {
    State& s = S();
    std::lock_guard guard(s.lock);
    const double rate = s.deviceRate > 0 ? double(s.deviceRate) : double(kAudioSampleRate);
    for (Voice& v : s.voices) {
        v.releaseSeconds = std::min(v.releaseSeconds, kStopFadeSeconds);
        Release(v, rate);
    }
}

void AudioMixer::RenderStopFade(CaptureSink sink, void* user) {
    State& s = S();
    ReleaseAll();
    const int frames = static_cast<int>(kStopFadeSeconds * kAudioSampleRate) + 1;
    for (int done = 0; done < frames; done += kCaptureBlock) {
        const int block = std::min(kCaptureBlock, frames - done);
        Mix(s.captureBlock.data(), block, 2);
        if (sink) sink(s.captureBlock.data(), block, user);
    }
    std::lock_guard guard(s.lock);
    std::erase_if(s.voices, [](const Voice& v) { return v.done; });
}

void AudioMixer::SetBusTrim(AudioBus bus, float gain) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.busTrim[BusIdx(bus)] = std::isnan(gain) ? 1.0f : std::clamp(gain, 0.0f, 1.0f);
}

void AudioMixer::Duck(AudioBus bus, float gainDb, float seconds) {
    State& s = S();
    std::lock_guard guard(s.lock);
    const std::size_t b = BusIdx(bus);
    const float depth = std::clamp(std::pow(10.0f, -std::fabs(gainDb) / 20.0f), 0.0f, 1.0f);
    s.duckDepth[b] = std::min(s.duckDepth[b], depth);
    const double rate = s.deviceRate > 0 ? double(s.deviceRate) : double(kAudioSampleRate);
    s.duckHold[b] = std::max(s.duckHold[b], std::llround(std::max(0.0f, seconds) * rate));
}

float AudioMixer::DuckGain(AudioBus bus) {
    State& s = S();
    std::lock_guard guard(s.lock);
    return s.duckGain[BusIdx(bus)];
}

// headless playback

void AudioMixer::Advance(float seconds) {
    State& s = S();
    std::lock_guard guard(s.lock);
    // Frames that move playback also finish a pause's fade: nobody hears one without a device.
    if (s.deviceRate == 0 && !s.captureSink && seconds > 0.0f) s.outGain = s.paused ? 0.0f : 1.0f;
    if (s.deviceRate == 0 && !s.captureSink && seconds > 0.0f && !s.paused) {
        for (Voice& v : s.voices) {
            if (v.done) continue;
            Consume(v, double(seconds) * ClipRate(*v.clip) * double(v.pitch));
            if (v.Releasing()) v.done = true;  // a fade is shorter than any frame's step
        }
    }
    std::erase_if(s.voices, [](const Voice& v) { return v.done; });
}

void AudioMixer::AdvanceToClock() {
    State& s = S();
    const double now = Time::unscaledTime;
    if (now < s.clock) {
        s.clock = 0.0;
        s.capturedFrames = 0;
    }
    const double delta = now - s.clock;
    s.clock = now;
    if (s.captureSink) {
        // Rounded against the clock, not per frame, so frames of any length add up exactly.
        const long long due = std::llround(now * double(kAudioSampleRate));
        while (s.capturedFrames < due) {
            const int block =
                static_cast<int>(std::min<long long>(kCaptureBlock, due - s.capturedFrames));
            Mix(s.captureBlock.data(), block, 2);
            s.captureSink(s.captureBlock.data(), block, s.captureUser);
            s.capturedFrames += block;
        }
    }
    Advance(static_cast<float>(delta));
}

void AudioMixer::StartCapture(CaptureSink sink, void* user) {
    State& s = S();
    s.captureSink = sink;
    s.captureUser = user;
    s.capturedFrames = std::llround(s.clock * double(kAudioSampleRate));
}

void AudioMixer::StopCapture() {
    State& s = S();
    s.captureSink = nullptr;
    s.captureUser = nullptr;
}

bool AudioMixer::Capturing() {
    return S().captureSink != nullptr;
}

AudioMixer::MixStats AudioMixer::Stats() {
    State& s = S();
    std::lock_guard guard(s.lock);
    return s.stats;
}

void AudioMixer::ResetStats() {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.stats = MixStats{};
}

// master

void AudioMixer::SetMasterVolume(float volume) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.masterVolume = CleanVolume(volume);
}

void AudioMixer::SetBusVolume(AudioBus bus, float volume) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.busVolume[BusIdx(bus)] = CleanVolume(volume);
}

float AudioMixer::BusVolume(AudioBus bus) {
    State& s = S();
    std::lock_guard guard(s.lock);
    return s.busVolume[BusIdx(bus)];
}

float AudioMixer::MasterVolume() {
    State& s = S();
    std::lock_guard guard(s.lock);
    return s.masterVolume;
}

void AudioMixer::SetMasterMute(bool mute) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.masterMute = mute;
}

bool AudioMixer::MasterMute() {
    State& s = S();
    std::lock_guard guard(s.lock);
    return s.masterMute;
}

void AudioMixer::SetPaused(bool paused) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.paused = paused;
}

bool AudioMixer::Paused() {
    State& s = S();
    std::lock_guard guard(s.lock);
    return s.paused;
}

// the request record

const std::vector<AudioRequest>& AudioMixer::Requests() {
    return S().requests;
}
void AudioMixer::ClearRequests() {
    S().requests.clear();
}

void AudioMixer::Record(const char* kind, const AudioClipPtr& clip, int sfxID, float volume,
                        float pitch) {
    auto& requests = S().requests;
    if (requests.size() >= kMaxRequests)
        requests.erase(requests.begin(), requests.begin() + kMaxRequests / 4);
    requests.push_back({kind, clip ? clip->name : std::string(), sfxID, volume, Time::time, pitch});
}

// diagnostics

int AudioMixer::VoiceCount() {
    State& s = S();
    std::lock_guard guard(s.lock);
    return static_cast<int>(std::count_if(s.voices.begin(), s.voices.end(), [](const Voice& v) {
        return !v.done && !v.Releasing();
    }));
}

void AudioMixer::Reset() {
    State& s = S();
    {
        std::lock_guard guard(s.lock);
        s.voices.clear();
        s.masterVolume = 1.0f;
        s.masterMute = false;
        s.paused = false;
        s.busVolume.fill(1.0f);
        s.busTrim.fill(1.0f);
        s.duckDepth.fill(1.0f);
        s.duckGain.fill(1.0f);
        s.duckHold.fill(0);
        s.outGain = 1.0f;
        s.stats = MixStats{};
    }
    s.requests.clear();
    s.clock = 0.0;
    s.capturedFrames = 0;
    s.captureSink = nullptr;
    s.captureUser = nullptr;
}

// channels

int AudioMixer::OpenChannel() {
    State& s = S();
    std::lock_guard guard(s.lock);
    int id;
    if (!s.freeChannels.empty()) {
        id = s.freeChannels.back();
        s.freeChannels.pop_back();
    } else {
        id = static_cast<int>(s.channels.size());
        s.channels.emplace_back();
    }
    s.channels[id] = Channel{};
    s.channels[id].open = true;
    return id;
}

void AudioMixer::CloseChannel(int channel) {
    State& s = S();
    std::lock_guard guard(s.lock);
    if (channel < 0 || channel >= static_cast<int>(s.channels.size()) || !s.channels[channel].open)
        return;
    // Its voices let go of the channel at once (the number may be handed out again before the
    // next frame) and fade out on their own: a scene change does not cut the sound.
    const Channel& ch = s.channels[channel];
    const double rate = s.deviceRate > 0 ? double(s.deviceRate) : double(kAudioSampleRate);
    for (Voice& v : s.voices) {
        if (v.channel != channel) continue;
        v.channel = -1;
        v.detachedGain = ch.mute ? 0.0f : ch.volume;
        v.bus = ch.bus;
        Release(v, rate);
    }
    s.channels[channel].open = false;
    s.freeChannels.push_back(channel);
}

void AudioMixer::SetChannel(int channel, float volume, bool mute) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.channels[channel].volume = volume;
    s.channels[channel].mute = mute;
}

void AudioMixer::SetChannelPolicy(int channel, float mergeSeconds, int voiceCap,
                                  float releaseSeconds) {
    State& s = S();
    std::lock_guard guard(s.lock);
    Channel& ch = s.channels[channel];
    ch.mergeSeconds = std::max(0.0f, mergeSeconds);
    ch.voiceCap = std::max(0, voiceCap);
    ch.releaseSeconds = std::max(0.001f, releaseSeconds);
}

void AudioMixer::SetChannelBus(int channel, AudioBus bus) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.channels[channel].bus = bus;
}

// voices

void AudioMixer::StartVoice(int channel, AudioClipPtr clip, float volumeScale, bool loop,
                            bool primary, float pitch) {
    State& s = S();
    std::lock_guard guard(s.lock);
    const Channel& ch = s.channels[channel];
    const double rate = s.deviceRate > 0 ? double(s.deviceRate) : double(kAudioSampleRate);
    Voice fresh;
    fresh.channel = channel;
    fresh.clip = std::move(clip);
    fresh.volumeScale = volumeScale;
    fresh.requested = volumeScale;
    fresh.loop = loop;
    fresh.primary = primary;
    fresh.pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.25f, 4.0f) : 1.0f;
    fresh.releaseSeconds = ch.releaseSeconds;
    if (primary) {
        // Play starts the source's one clip again: the old start fades under the new one.
        for (Voice& v : s.voices)
            if (v.channel == channel && v.primary) Release(v, rate);
    } else if (ch.mergeSeconds > 0.0f || ch.voiceCap > 0) {
        const double window = double(ch.mergeSeconds) * ClipRate(*fresh.clip);
        int sounding = 0;
        Voice* oldest = nullptr;
        for (Voice& v : s.voices) {
            if (v.channel != channel || v.primary || v.done || v.Releasing() ||
                v.clip != fresh.clip)
                continue;
            if (v.position <= window) {
                // The same sound again at once: one voice, a little louder.
                v.merged += 1;
                v.requested = std::max(v.requested, volumeScale);
                v.volumeScale = v.requested * MergedGain(v.merged);
                return;
            }
            ++sounding;
            if (!oldest) oldest = &v;
        }
        if (ch.voiceCap > 0 && sounding >= ch.voiceCap && oldest) {
            oldest->releaseSeconds = std::min(oldest->releaseSeconds, 0.01f);
            Release(*oldest, rate);
        }
    }
    if (s.voices.size() < kMaxVoices) {
        s.voices.push_back(std::move(fresh));
        return;
    }
    // Full: reuse a finished voice, then one fading out, else the oldest one-shot. Clips
    // started by Play keep going.
    auto slot =
        std::find_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return v.done; });
    if (slot == s.voices.end())
        slot = std::find_if(s.voices.begin(), s.voices.end(),
                            [](const Voice& v) { return v.Releasing(); });
    if (slot == s.voices.end())
        slot = std::find_if(s.voices.begin(), s.voices.end(),
                            [](const Voice& v) { return !v.primary; });
    if (slot == s.voices.end()) return;
    // Keep the list in start order, so "oldest" stays the first one-shot found.
    s.voices.erase(slot);
    s.voices.push_back(std::move(fresh));
}

bool AudioMixer::StopVoices(int channel, bool primaryOnly) {
    State& s = S();
    std::lock_guard guard(s.lock);
    const double rate = s.deviceRate > 0 ? double(s.deviceRate) : double(kAudioSampleRate);
    bool any = false;
    for (Voice& v : s.voices) {
        if (v.channel != channel || v.done || v.Releasing() || (primaryOnly && !v.primary))
            continue;
        Release(v, rate);  // a stop fades out over the source's release, never a cut
        any = true;
    }
    return any;
}

void AudioMixer::SetPrimaryLoop(int channel, bool loop) {
    State& s = S();
    std::lock_guard guard(s.lock);
    for (Voice& v : s.voices)
        if (v.channel == channel && v.primary) v.loop = loop;
}

void AudioMixer::SetPrimaryNext(int channel, AudioClipPtr next) {
    State& s = S();
    std::lock_guard guard(s.lock);
    for (Voice& v : s.voices)
        if (v.channel == channel && v.primary) v.next = next;
}

AudioClipPtr AudioMixer::PrimaryClip(int channel) {
    State& s = S();
    std::lock_guard guard(s.lock);
    for (const Voice& v : s.voices)
        if (v.channel == channel && v.primary && !v.done) return v.clip;
    return nullptr;
}

bool AudioMixer::IsChannelPlaying(int channel) {
    State& s = S();
    std::lock_guard guard(s.lock);
    for (const Voice& v : s.voices)
        if (v.channel == channel && !v.done && !v.Releasing()) return true;
    return false;
}

}  // namespace Engine
