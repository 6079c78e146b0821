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
};

std::size_t BusIdx(AudioBus bus) {
    return static_cast<std::size_t>(bus) % kBuses;
}

float CleanVolume(float volume) {
    return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

struct Voice {
    int channel = -1;
    AudioClipPtr clip;
    double position = 0.0;  // in the clip's samples
    float volumeScale = 1.0f;
    bool loop = false;
    bool primary = false;
    bool done = false;  // set by whoever consumes the last sample; removed on the main thread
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

void MixVoice(Voice& v, float gain, double deviceRate, float* out, int frames, int channels) {
    const std::vector<float>& pcm = v.clip->samples;
    const std::size_t n = pcm.size();
    const double step = ClipRate(*v.clip) / deviceRate;
    if (gain == 0.0f || n == 0) {  // silent voices still move, so they end on time
        Consume(v, step * frames);
        return;
    }
    for (int f = 0; f < frames; ++f) {
        const std::size_t i = std::min(static_cast<std::size_t>(v.position), n - 1);
        const float frac = static_cast<float>(v.position - double(i));
        const float next = i + 1 < n ? pcm[i + 1] : (v.loop ? pcm[0] : 0.0f);
        const float s = (pcm[i] + (next - pcm[i]) * frac) * gain;
        float* frame = out + static_cast<std::size_t>(f) * channels;
        for (int c = 0; c < channels; ++c) frame[c] += s;
        Consume(v, step);
        if (v.done) return;
    }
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
    if (s.paused) return;
    const double rate = s.deviceRate > 0 ? double(s.deviceRate) : double(kAudioSampleRate);
    const float master = s.masterMute ? 0.0f : s.masterVolume;
    for (Voice& v : s.voices) {
        if (v.done) continue;
        const Channel& ch = s.channels[v.channel];
        const float gain =
            ch.mute ? 0.0f : master * s.busVolume[BusIdx(ch.bus)] * ch.volume * v.volumeScale;
        MixVoice(v, gain, rate, out, frames, channels);
    }
    MixStats& st = s.stats;
    for (std::size_t i = 0; i < total; ++i) {
        const float in = std::fabs(out[i]);
        out[i] = SoftLimit(out[i]);
        const float level = std::fabs(out[i]);
        st.peakIn = std::max(st.peakIn, in);
        st.peakOut = std::max(st.peakOut, level);
        if (in > kLimiterKnee) {
            ++st.limitedSamples;
            st.maxReductionDb = std::max(st.maxReductionDb, 20.0f * std::log10(in / level));
        }
    }
    st.samples += static_cast<long long>(total);
}

// headless playback

void AudioMixer::Advance(float seconds) {
    State& s = S();
    std::lock_guard guard(s.lock);
    if (s.deviceRate == 0 && !s.captureSink && seconds > 0.0f && !s.paused) {
        for (Voice& v : s.voices)
            if (!v.done) Consume(v, double(seconds) * ClipRate(*v.clip));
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

void AudioMixer::Record(const char* kind, const AudioClipPtr& clip, int sfxID, float volume) {
    auto& requests = S().requests;
    if (requests.size() >= kMaxRequests)
        requests.erase(requests.begin(), requests.begin() + kMaxRequests / 4);
    requests.push_back({kind, clip ? clip->name : std::string(), sfxID, volume, Time::time});
}

// diagnostics

int AudioMixer::VoiceCount() {
    State& s = S();
    std::lock_guard guard(s.lock);
    return static_cast<int>(
        std::count_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return !v.done; }));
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
    s.channels[id] = Channel{1.0f, false, true, AudioBus::Effects};
    return id;
}

void AudioMixer::CloseChannel(int channel) {
    State& s = S();
    std::lock_guard guard(s.lock);
    if (channel < 0 || channel >= static_cast<int>(s.channels.size()) || !s.channels[channel].open)
        return;
    // Removed at once: the channel number may be handed out again before the next frame.
    std::erase_if(s.voices, [channel](const Voice& v) { return v.channel == channel; });
    s.channels[channel].open = false;
    s.freeChannels.push_back(channel);
}

void AudioMixer::SetChannel(int channel, float volume, bool mute) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.channels[channel].volume = volume;
    s.channels[channel].mute = mute;
}

void AudioMixer::SetChannelBus(int channel, AudioBus bus) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.channels[channel].bus = bus;
}

// voices

void AudioMixer::StartVoice(int channel, AudioClipPtr clip, float volumeScale, bool loop,
                            bool primary) {
    State& s = S();
    std::lock_guard guard(s.lock);
    Voice fresh{channel, std::move(clip), 0.0, volumeScale, loop, primary, false};
    if (primary) {
        for (Voice& v : s.voices)
            if (v.channel == channel && v.primary) {
                v = std::move(fresh);  // Play restarts the source's one clip
                return;
            }
    }
    if (s.voices.size() < kMaxVoices) {
        s.voices.push_back(std::move(fresh));
        return;
    }
    // Full: reuse a finished voice, else the oldest one-shot. Clips started by Play keep going.
    auto slot =
        std::find_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return v.done; });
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
    bool any = false;
    for (Voice& v : s.voices) {
        if (v.channel != channel || v.done || (primaryOnly && !v.primary)) continue;
        v.done = true;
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

bool AudioMixer::IsChannelPlaying(int channel) {
    State& s = S();
    std::lock_guard guard(s.lock);
    for (const Voice& v : s.voices)
        if (v.channel == channel && !v.done) return true;
    return false;
}

}  // namespace Engine
