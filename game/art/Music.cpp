#include "game/art/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/art/ArtRandom.h"
#include "game/art/Synth.h"
#include "platform/log/Log.h"

namespace Coilrush::Art {
namespace {

using namespace Synth;

// Below this a sample is digital silence (-100 dBFS).
constexpr float kSilence = 1e-5f;

// One note at unit gain, from its first sample to its last; it starts and ends on silence.
using Voice = std::vector<float>;

// voices

// A warm pad: each chord tone is a soft triangle (its first two partials) whose loudness
// drifts slowly and differently, like a small ensemble.
// It holds for `hold` seconds and then rings out over `release`, into the next chord.
Voice PadVoice(const std::array<int, 3>& chord, float hold, float attack, float release) {
    Voice out(std::size_t(Samples(hold + release)), 0.0f);
    Rotor a(NoteHz(float(chord[0])));
    Rotor b(NoteHz(float(chord[1])), 0.3f);
    Rotor c(NoteHz(float(chord[2])), 0.6f);
    Rotor drift(0.7f);
    GateEnv env(attack, hold, release);
    for (float& s : out) {
        // Three fixed phase offsets of one slow drift, so no two tones swell together.
        const float d0 = drift.im;
        const float d1 = -0.5f * drift.im + 0.866f * drift.re;
        const float d2 = -0.5f * drift.im - 0.866f * drift.re;
        const float v = (0.8f + 0.2f * d0) * (a.Sin() - a.Sin3() * (1.0f / 9.0f)) +
                        (0.8f + 0.2f * d1) * (b.Sin() - b.Sin3() * (1.0f / 9.0f)) +
                        (0.8f + 0.2f * d2) * (c.Sin() - c.Sin3() * (1.0f / 9.0f));
        a.Step();
        b.Step();
        c.Step();
        drift.Step();
        s = env.Next() * v;
    }
    return out;
}

// A plucked tone: fast attack, exponential fall, forced to zero after three time constants.
Voice PluckVoice(int midi, float tau) {
    Voice out(std::size_t(Samples(tau * 3.0f)), 0.0f);
    Rotor osc(NoteHz(float(midi)));
    PluckEnv body(0.003f, tau);
    Decay shine(tau * 0.4f);
    const float fade = 1.0f / float(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] =
            body.Next() * (1.0f - float(i) * fade) * (osc.Sin() + 0.4f * osc.Sin2() * shine.Next());
        osc.Step();
    }
    return out;
}

Voice BellVoice(int midi) {
    Voice out(std::size_t(Samples(2.4f)), 0.0f);
    Rotor osc(NoteHz(float(midi)));
    PluckEnv body(0.004f, 0.6f);
    Decay second(0.2f);
    Decay third(0.1f);
    const float fade = 1.0f / float(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float v =
            osc.Sin() + 0.35f * osc.Sin2() * second.Next() + 0.12f * osc.Sin3() * third.Next();
        out[i] = body.Next() * (1.0f - float(i) * fade) * v;
        osc.Step();
    }
    return out;
}

Voice BassVoice(int midi, float seconds) {
    constexpr float kRelease = 0.05f;
    Voice out(std::size_t(Samples(seconds + kRelease)), 0.0f);
    Rotor osc(NoteHz(float(midi)));
    GateEnv gate(0.006f, seconds, kRelease);
    Decay punch(0.1f);
    // Strong upper partials: on a small speaker that drops everything under 300 Hz the ear
    // still hears the bass line from them.
    constexpr float kPartials[6] = {1.0f, 0.6f, 0.5f, 0.4f, 0.28f, 0.18f};
    for (float& s : out) {
        s = gate.Next() * (0.7f + 0.3f * punch.Next()) * osc.Harmonics(kPartials, 6);
        osc.Step();
    }
    return out;
}

// A soft singing lead with a little vibrato that sets in after the attack.
Voice LeadVoice(int midi, float seconds) {
    constexpr float kRelease = 0.12f;
    Voice out(std::size_t(Samples(seconds)), 0.0f);
    const float inc = NoteHz(float(midi)) / kRate;
    GateEnv gate(0.015f, seconds - kRelease, kRelease);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * (1.0f / kRate);
        const float vibrato = 1.0f + 0.004f * Sine(5.0f * t) * std::min(1.0f, t * (1.0f / 0.3f));
        phase = Wrap01(phase + inc * vibrato);
        out[i] =
            gate.Next() * (Sine(phase) + 0.3f * Sine(2.0f * phase) + 0.12f * Sine(3.0f * phase));
    }
    return out;
}

Voice KickVoice() {
    Voice out(std::size_t(Samples(0.4f)), 0.0f);
    Decay drop(0.035f);
    PluckEnv body(0.002f, 0.14f);
    Decay knockEnv(0.025f);
    const float fade = 1.0f / float(out.size());
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        phase = Wrap01(phase + (45.0f + 95.0f * drop.Next()) / kRate);
        // The beater's knock, an octave-and-more above the thump, carries the beat on a phone.
        const float knock = Sine(phase * 5.0f) * 0.35f * knockEnv.Next();
        out[i] = body.Next() * (1.0f - float(i) * fade) * (Sine(phase) + knock);
    }
    return out;
}

Voice SnareVoice(std::uint64_t seed) {
    Voice out(std::size_t(Samples(0.28f)), 0.0f);
    ArtRandom rng(seed);
    OnePole hp;
    OnePole lp;
    const float kHp = LowPassK(900.0f);
    const float kLp = LowPassK(6000.0f);
    PluckEnv rattle(0.002f, 0.06f);
    Decay tone(0.04f);
    Rotor body(185.0f);
    const float fade = 1.0f / float(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float noise = lp.LowPass(hp.HighPass(rng.Signed(), kHp), kLp);
        const float r = rattle.Next();
        out[i] = (1.0f - float(i) * fade) *
                 (noise * r + 0.5f * body.Sin() * tone.Next() * std::min(r * 4.0f, 1.0f));
        body.Step();
    }
    return out;
}

Voice HatVoice(float decay, std::uint64_t seed) {
    Voice out(std::size_t(Samples(decay * 4.0f)), 0.0f);
    ArtRandom rng(seed);
    OnePole a;
    OnePole b;
    const float k = LowPassK(5000.0f);
    PluckEnv fall(0.001f, decay);
    const float fade = 1.0f / float(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] =
            fall.Next() * (1.0f - float(i) * fade) * b.HighPass(a.HighPass(rng.Signed(), k), k);
    }
    return out;
}

// Renders each distinct note once; the many repeats of a pattern reuse it.
class VoiceCache {
  public:
    template <class MakeFn>
    const Voice& Get(const int* key, int size, const MakeFn& make) {
        std::uint64_t h = 0;
        for (int i = 0; i < size; ++i) h = ArtRandom::Mix(h ^ std::uint32_t(key[i]));
        auto it = voices_.find(h);
        if (it == voices_.end()) it = voices_.emplace(h, make()).first;
        return it->second;
    }

  private:
    std::unordered_map<std::uint64_t, Voice> voices_;
};

int Ms(float seconds) {
    return int(std::lround(seconds * 1000.0f));
}

// The making of a track as a list of pieces run in order: a note rendered and mixed in, or one
// pass over the whole track. Run all at once or a few a frame, the same pieces run in the same
// order, so the samples come out the same.
using Work = std::vector<std::function<void()>>;

// A mono buffer that notes are mixed into, with its own instruments. A looping score wraps a
// note's tail past the end back to the start; otherwise the tail is cut (the menu track lets
// everything ring out before its end). Each instrument call queues its note on `work`; the
// buffer itself is made by the first piece, so queuing a track costs next to nothing.
class Score {
  public:
    Score(Work& work, int length, int samplesPerBeat, bool wrap)
        : work_(work), length_(length), beat_(samplesPerBeat), wrap_(wrap) {
        // Cleared a stretch at a time: a whole track's buffer at once is a long stall in a
        // browser frame.
        work_.push_back([this] { samples_.reserve(std::size_t(length_)); });
        constexpr int kStretch = 1 << 18;
        for (int end = 0; end < length_;) {
            end = std::min(length_, end + kStretch);
            work_.push_back([this, end] { samples_.resize(std::size_t(end), 0.0f); });
        }
    }

    int Length() const { return length_; }
    float BeatSeconds() const { return float(beat_) / kRate; }
    std::vector<float>& Samples() { return samples_; }

    void Mix(float beat, const Voice& voice, float gain) {
        const int n = Length();
        const int start = int(std::lround(beat * float(beat_))) % n;
        int count = int(voice.size());
        if (!wrap_) count = std::min(count, n - start);
        const int first = std::min(count, n - start);
        float* out = samples_.data();
        for (int i = 0; i < first; ++i) out[start + i] += gain * voice[std::size_t(i)];
        for (int i = first; i < count; ++i) out[i - first] += gain * voice[std::size_t(i)];
    }

    // instruments, with lengths in beats; a pad holds its chord for `beats` and then rings out
    // over `release` seconds, under the next chord
    void Pad(float beat, float beats, const int (&chord)[3], float gain, float attack,
             float release) {
        const float seconds = beats * BeatSeconds();
        const std::array<int, 3> c = {chord[0], chord[1], chord[2]};
        Queue(beat, gain, {1, c[0], c[1], c[2], Ms(seconds), Ms(attack), Ms(release)},
              [=] { return PadVoice(c, seconds, attack, release); });
    }
    void Pluck(float beat, int midi, float gain, float tau) {
        Queue(beat, gain, {2, midi, Ms(tau)}, [=] { return PluckVoice(midi, tau); });
    }
    void Bell(float beat, int midi, float gain) {
        Queue(beat, gain, {3, midi}, [=] { return BellVoice(midi); });
    }
    void Bass(float beat, float beats, int midi, float gain) {
        const float seconds = beats * BeatSeconds();
        Queue(beat, gain, {4, midi, Ms(seconds)}, [=] { return BassVoice(midi, seconds); });
    }
    void Lead(float beat, float beats, int midi, float gain) {
        const float seconds = beats * BeatSeconds();
        Queue(beat, gain, {5, midi, Ms(seconds)}, [=] { return LeadVoice(midi, seconds); });
    }
    void Kick(float beat, float gain) {
        Queue(beat, gain, {6}, [] { return KickVoice(); });
    }
    // Drum hits cycle through four recordings of the noise so repeats do not sound copied.
    void Snare(float beat, float gain) {
        const int take = hits_++ % 4;
        Queue(beat, gain, {7, take}, [=] { return SnareVoice(700u + std::uint64_t(take)); });
    }
    void Hat(float beat, float gain, float decay) {
        const int take = hits_++ % 4;
        Queue(beat, gain, {8, take, Ms(decay * 10.0f)},
              [=] { return HatVoice(decay, 800u + std::uint64_t(take)); });
    }

    // Adds `gain` times a copy of `send` delayed by `delay` samples, wrapping like the notes.
    void AddEcho(Score& send, int delay, float gain) {
        work_.push_back([this, &send, delay, gain] {
            const int n = Length();
            const std::vector<float>& from = send.Samples();
            float* out = samples_.data();
            for (int i = delay; i < n; ++i) out[i] += gain * from[std::size_t(i - delay)];
            if (!wrap_) return;
            for (int i = 0; i < delay; ++i) out[i] += gain * from[std::size_t(n - delay + i)];
        });
    }

  private:
    template <class MakeFn>
    void Queue(float beat, float gain, std::initializer_list<int> key, MakeFn make) {
        std::array<int, 7> k{};
        std::copy(key.begin(), key.end(), k.begin());
        const int size = int(key.size());
        work_.push_back([this, beat, gain, k, size, make] {
            Mix(beat, cache_.Get(k.data(), size, make), gain);
        });
    }

    Work& work_;
    std::vector<float> samples_;
    int length_;
    int beat_;
    bool wrap_;
    int hits_ = 0;
    VoiceCache cache_;
};

// A track being made: its score, what goes into its echo, the queued pieces and, once the last
// has run, the finished samples.
struct Making {
    Work work;
    std::optional<Score> score;
    std::optional<Score> send;
    std::vector<float> out;
};

struct Phrase {
    float beat;
    float beats;
    int midi;
};

// The calm menu track in A minor: pad, bass, a slow arpeggio, a bell melody and soft brushes.
void MenuTrack(Making& m) {
    constexpr int kBeat = 31500;  // samples per beat at 84 beats a minute
    Score& score = m.score.emplace(m.work, kMenuMusicSamples, kBeat, false);
    Score& send = m.send.emplace(m.work, kMenuMusicSamples, kBeat, false);
    constexpr int kAm[3] = {57, 60, 64}, kF[3] = {57, 60, 65}, kC[3] = {55, 60, 64},
                  kG[3] = {55, 59, 62};
    const int(*chords[10])[3] = {&kAm, &kF, &kC, &kG, &kAm, &kF, &kC, &kG, &kF, &kAm};
    constexpr int kRoots[10] = {57, 53, 60, 55, 57, 53, 60, 55, 53, 57};
    for (int bar = 0; bar < 10; ++bar) {
        const float b0 = float(bar * 4);
        const int(&chord)[3] = *chords[bar];
        if (bar == 8) {
            // F then G leading home.
            score.Pad(b0, 2.0f, kF, 0.18f, 0.5f, 0.9f);
            score.Pad(b0 + 2.0f, 2.0f, kG, 0.18f, 0.5f, 0.9f);
        } else if (bar == 9) {
            // The last chord rings out exactly by the end of the track.
            score.Pad(b0, 4.0f - 1.4f / score.BeatSeconds(), chord, 0.2f, 0.4f, 1.4f);
        } else {
            score.Pad(b0, 4.0f, chord, 0.18f, bar == 0 ? 1.2f : 0.6f, 1.0f);
        }
        if (bar >= 2 && bar <= 8) {
            score.Bass(b0, 1.8f, kRoots[bar], 0.32f);
            score.Bass(b0 + 2.0f, 1.8f, bar == 8 ? 55 : kRoots[bar], 0.28f);
        }
        if (bar >= 1 && bar <= 8) {
            const int tones[4] = {chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[0] + 24};
            constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 0, 1};
            for (int step = 0; step < 8; ++step) {
                const float gain = (step % 2 == 0 ? 0.16f : 0.12f) * (bar == 1 ? 0.7f : 1.0f);
                send.Pluck(b0 + 0.5f * float(step), tones[kOrder[step]], gain, 0.3f);
            }
        }
        if (bar >= 2 && bar <= 7) {
            for (int step = 0; step < 4; ++step) score.Hat(b0 + 0.5f + float(step), 0.05f, 0.035f);
        }
        if (bar >= 4 && bar <= 7) {
            score.Kick(b0, 0.35f);
            score.Kick(b0 + 2.0f, 0.28f);
        }
    }
    constexpr Phrase kMelody[] = {{16.0f, 1.5f, 76}, {17.5f, 0.5f, 74}, {18.0f, 2.0f, 72},
                                  {20.0f, 1.0f, 69}, {21.0f, 1.0f, 72}, {22.0f, 2.0f, 77},
                                  {24.0f, 1.5f, 76}, {25.5f, 0.5f, 79}, {26.0f, 2.0f, 72},
                                  {28.0f, 1.0f, 74}, {29.0f, 1.0f, 71}, {30.0f, 2.0f, 67},
                                  {32.0f, 2.0f, 69}, {34.0f, 2.0f, 71}, {36.0f, 3.0f, 69}};
    for (const Phrase& p : kMelody) send.Bell(p.beat, p.midi, 0.2f);
    score.AddEcho(send, 0, 1.0f);
    score.AddEcho(send, kBeat * 3 / 4, 0.3f);
    score.AddEcho(send, kBeat * 3 / 2, 0.12f);
    m.work.push_back([&m] {
        Finish(m.score->Samples(), 0.005f, 0.4f);
        // The last chord has died away before the end: what is left is digital silence, which
        // the listener would hear as a gap before the match track follows. It is cut.
        std::vector<float>& out = m.score->Samples();
        while (!out.empty() && std::fabs(out.back()) < kSilence) out.pop_back();
        m.out = std::move(out);
    });
}

// The upbeat match track in C major, two halves of twelve bars: C G Am F, then Am F C G with
// the hook a third lower, each with a driving bass, a sixteenth-note arpeggio,
// four-on-the-floor drums and, from its second pass, a lead hook. Twice as long as one
// half, so a match hears the track come round half as often.
void MatchTrack(Making& m) {
    constexpr int kBeat = 22050;  // samples per beat at 120 beats a minute
    Score& score = m.score.emplace(m.work, kMatchMusicSamples, kBeat, true);
    Score& send = m.send.emplace(m.work, kMatchMusicSamples, kBeat, true);
    constexpr int kC[3] = {60, 64, 67}, kG[3] = {59, 62, 67}, kAm[3] = {60, 64, 69},
                  kF[3] = {60, 65, 69};
    const int(*chords[2][4])[3] = {{&kC, &kG, &kAm, &kF}, {&kAm, &kF, &kC, &kG}};
    // An octave above the usual bass, with strong upper partials: the line carries on a
    // phone's speaker.
    constexpr int kRoots[2][4] = {{48, 55, 57, 53}, {57, 53, 48, 55}};
    constexpr int kBassSteps[8] = {0, 0, 12, 0, 0, 12, 0, 7};
    constexpr float kBassAccent[8] = {1.0f, 0.7f, 0.8f, 0.7f, 0.9f, 0.7f, 0.8f, 0.75f};
    constexpr int kUp[16] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
    constexpr int kUpDown[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3};
    constexpr int kDown[16] = {3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 2};
    constexpr int kBars = 24;
    for (int bar = 0; bar < kBars; ++bar) {
        const int half = bar / 12;
        const int pass = (bar / 4) % 3;
        const float b0 = float(bar * 4);
        const int(&chord)[3] = *chords[half][bar % 4];
        // Each pad rings into the next bar, except the last, which fades out exactly at the end
        // so the first bar starts from silence the first time round.
        if (bar == kBars - 1) {
            score.Pad(b0, 4.0f - 0.9f / score.BeatSeconds(), chord, 0.11f, 0.3f, 0.9f);
        } else {
            score.Pad(b0, 4.0f, chord, 0.11f, 0.3f, 0.6f);
        }
        for (int step = 0; step < 8; ++step) {
            score.Bass(b0 + 0.5f * float(step), 0.42f, kRoots[half][bar % 4] + kBassSteps[step],
                       0.3f * kBassAccent[step]);
        }
        const int tones[4] = {chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[0] + 24};
        const int* order = pass == 0 ? kUp : (pass == 1 ? kUpDown : kDown);
        for (int step = 0; step < 16; ++step) {
            const float gain = (step % 4 == 0 ? 0.12f : 0.08f) * (pass == 0 ? 0.8f : 1.0f);
            send.Pluck(b0 + 0.25f * float(step), tones[order[step]], gain, 0.09f);
        }
        for (int beat = 0; beat < 4; ++beat) {
            score.Kick(b0 + float(beat), 0.4f);
            score.Hat(b0 + float(beat) + 0.5f, 0.09f, 0.03f);
            if (pass == 2) score.Hat(b0 + float(beat) + 0.25f, 0.035f, 0.015f);
            if (pass == 2) score.Hat(b0 + float(beat) + 0.75f, 0.035f, 0.015f);
        }
        if (bar % 12 >= 2) {
            score.Snare(b0 + 1.0f, 0.3f);
            score.Snare(b0 + 3.0f, 0.3f);
        }
    }
    constexpr Phrase kHook[] = {
        {0.0f, 1.0f, 76},  {1.0f, 1.0f, 79},  {2.0f, 0.5f, 81},  {2.5f, 0.5f, 79},
        {3.0f, 1.0f, 76},  {4.0f, 1.0f, 74},  {5.0f, 1.0f, 79},  {6.0f, 1.0f, 83},
        {7.0f, 1.0f, 81},  {8.0f, 1.5f, 84},  {9.5f, 0.5f, 83},  {10.0f, 1.0f, 81},
        {11.0f, 1.0f, 76}, {12.0f, 1.0f, 77}, {13.0f, 1.0f, 81}, {14.0f, 1.5f, 79}};
    // The second half sings the hook a third lower in the scale.
    auto third = [](int midi) {
        switch (midi) {
            case 74:
                return 71;
            case 76:
                return 72;
            case 77:
                return 74;
            case 79:
                return 76;
            case 81:
                return 77;
            case 83:
                return 79;
            case 84:
                return 81;
            default:
                return midi - 3;
        }
    };
    for (int half = 0; half < 2; ++half) {
        for (int pass = 1; pass <= 2; ++pass) {
            for (const Phrase& p : kHook)
                score.Lead(float(half * 48 + pass * 16) + p.beat, p.beats,
                           half == 0 ? p.midi : third(p.midi), 0.12f);
        }
    }
    score.AddEcho(send, 0, 1.0f);
    score.AddEcho(send, kBeat * 3 / 4, 0.35f);
    score.AddEcho(send, kBeat * 3 / 2, 0.15f);
    m.work.push_back([&m] {
        Level(m.score->Samples());
        m.out = std::move(m.score->Samples());
    });
}

}  // namespace

struct MusicMaking::State {
    std::string name;
    Making making;
    std::size_t next = 0;
};

MusicMaking::MusicMaking(const std::string& name) : state_(std::make_unique<State>()) {
    state_->name = name;
    Making& m = state_->making;
    if (name == "main") {
        MenuTrack(m);
    } else if (name == "loop") {
        MatchTrack(m);
    } else {
        Engine::Log::Warning("art: music \"" + name + "\" unknown, using a second of silence");
        m.work.push_back([&m] { m.out.assign(std::size_t(Engine::kAudioSampleRate), 0.0f); });
    }
}

MusicMaking::~MusicMaking() = default;
MusicMaking::MusicMaking(MusicMaking&&) noexcept = default;
MusicMaking& MusicMaking::operator=(MusicMaking&&) noexcept = default;

bool MusicMaking::Step() {
    Work& work = state_->making.work;
    if (state_->next < work.size()) {
        work[state_->next]();
        // A piece that has run is let go, with what it holds.
        work[state_->next++] = nullptr;
    }
    return Done();
}

bool MusicMaking::Done() const {
    return state_->next == state_->making.work.size();
}

Engine::AudioClip MusicMaking::Take() {
    while (!Step()) {
    }
    return MakeClip(state_->name.c_str(), std::move(state_->making.out));
}

Engine::AudioClip MakeMusic(const std::string& name) {
    return MusicMaking(name).Take();
}

}  // namespace Coilrush::Art
