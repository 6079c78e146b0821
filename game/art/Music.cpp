#include "game/art/Music.h"

#include <cmath>
#include <vector>

#include "game/art/ArtRandom.h"
#include "game/art/Synth.h"
#include "platform/log/Log.h"

namespace Coilrush::Art {
namespace {

using namespace Synth;

// A mono buffer that notes are mixed into. A looping score wraps a note's tail past the end
// back to the start; otherwise the tail is cut (the menu track lets everything ring out first).
class Score {
public:
    Score(int length, int samplesPerBeat, bool wrap)
        : samples_(std::size_t(length), 0.0f), beat_(samplesPerBeat), wrap_(wrap) {}

    int Length() const { return int(samples_.size()); }
    int BeatToSample(float beat) const { return int(std::lround(beat * float(beat_))); }
    float BeatSeconds() const { return float(beat_) / kRate; }
    std::vector<float>& Samples() { return samples_; }

    // Calls voice(i, t) for `count` samples from `start`, adding what it returns.
    template <class VoiceFn>
    void Render(int start, int count, VoiceFn&& voice) {
        const int n = Length();
        if (!wrap_) count = std::min(count, n - start);
        int idx = start % n;
        for (int i = 0; i < count; ++i) {
            samples_[std::size_t(idx)] += voice(float(i) * (1.0f / kRate));
            if (++idx == n) idx = 0;
        }
    }

    // Block form of Render: voice(out, count) fills up to 256 samples at a time into a scratch
    // buffer, which keeps the voice's state clear of the score's memory.
    template <class VoiceFn>
    void RenderBlocks(int start, int count, VoiceFn&& voice) {
        const int n = Length();
        if (!wrap_) count = std::min(count, n - start);
        float block[256];
        int idx = start % n;
        for (int done = 0; done < count;) {
            const int m = std::min(256, count - done);
            voice(block, m);
            for (int i = 0; i < m; ++i) {
                samples_[std::size_t(idx)] += block[i];
                if (++idx == n) idx = 0;
            }
            done += m;
        }
    }

    // Adds `gain` times a copy of `send` delayed by `delay` samples, wrapping like the notes.
    void AddEcho(const std::vector<float>& send, int delay, float gain) {
        const int n = Length();
        for (int i = 0; i < n; ++i) {
            int j = i - delay;
            if (j < 0) {
                if (!wrap_) continue;
                j += n;
            }
            samples_[std::size_t(i)] += gain * send[std::size_t(j)];
        }
    }

private:
    std::vector<float> samples_;
    int beat_;
    bool wrap_;
};

// instruments

// A warm pad: each chord tone is a soft triangle (its first two partials) whose loudness
// drifts slowly and differently, like a small ensemble. One pass renders the whole chord; the
// oscillators are copied into locals so they stay in registers through the loop.
void Pad(Score& s, float beat, float beats, const int (&chord)[3], float gain, float attack, float release) {
    const float length = beats * s.BeatSeconds() - release;
    Rotor a(NoteHz(float(chord[0])));
    Rotor b(NoteHz(float(chord[1])), 0.3f);
    Rotor c(NoteHz(float(chord[2])), 0.6f);
    Rotor drift(0.7f);
    GateEnv env(attack, length, release);
    s.RenderBlocks(s.BeatToSample(beat), Samples(length + release), [&](float* out, int count) {
        Rotor ra = a, rb = b, rc = c, rd = drift;
        for (int i = 0; i < count; ++i) {
            // Three fixed phase offsets of one slow drift, so no two tones swell together.
            const float d0 = rd.im;
            const float d1 = -0.5f * rd.im + 0.866f * rd.re;
            const float d2 = -0.5f * rd.im - 0.866f * rd.re;
            const float v = (0.8f + 0.2f * d0) * (ra.Sin() - ra.Sin3() * (1.0f / 9.0f)) +
                            (0.8f + 0.2f * d1) * (rb.Sin() - rb.Sin3() * (1.0f / 9.0f)) +
                            (0.8f + 0.2f * d2) * (rc.Sin() - rc.Sin3() * (1.0f / 9.0f));
            ra.Step();
            rb.Step();
            rc.Step();
            rd.Step();
            out[i] = gain * 2.0f * env.Next() * v;
        }
        a = ra;
        b = rb;
        c = rc;
        drift = rd;
    });
}

// A plucked tone: fast attack, exponential fall, forced to zero after three time constants.
void Pluck(Score& s, float beat, int midi, float gain, float tau) {
    Rotor osc(NoteHz(float(midi)));
    const float end = tau * 3.0f;
    Decay body(tau);
    Decay shine(tau * 0.4f);
    const float invEnd = 1.0f / end;
    s.Render(s.BeatToSample(beat), Samples(end), [&](float t) {
        const float env = std::min(1.0f, t * (1.0f / 0.003f)) * body.Next() * (1.0f - t * invEnd);
        const float v = osc.Sin() + 0.4f * osc.Sin2() * shine.Next();
        osc.Step();
        return gain * env * v;
    });
}

void Bell(Score& s, float beat, int midi, float gain) {
    Rotor osc(NoteHz(float(midi)));
    constexpr float kEnd = 2.4f;
    Decay body(0.6f);
    Decay second(0.2f);
    Decay third(0.1f);
    s.Render(s.BeatToSample(beat), Samples(kEnd), [&](float t) {
        const float env = std::min(1.0f, t * (1.0f / 0.004f)) * body.Next() * (1.0f - t / kEnd);
        const float v = osc.Sin() + 0.35f * osc.Sin2() * second.Next() + 0.12f * osc.Sin3() * third.Next();
        osc.Step();
        return gain * env * v;
    });
}

void Bass(Score& s, float beat, float beats, int midi, float gain) {
    Rotor osc(NoteHz(float(midi)));
    const float length = beats * s.BeatSeconds();
    constexpr float kRelease = 0.05f;
    Decay punch(0.1f);
    GateEnv gate(0.006f, length, kRelease);
    s.Render(s.BeatToSample(beat), Samples(length + kRelease), [&](float) {
        const float env = gate.Next() * (0.7f + 0.3f * punch.Next());
        const float v = osc.Sin() + 0.25f * osc.Sin2() + 0.08f * osc.Sin3();
        osc.Step();
        return gain * env * v;
    });
}

// A soft singing lead with a little vibrato that sets in after the attack.
void Lead(Score& s, float beat, float beats, int midi, float gain) {
    const float inc = NoteHz(float(midi)) / kRate;
    constexpr float kRelease = 0.12f;
    const float length = beats * s.BeatSeconds() - kRelease;
    GateEnv gate(0.015f, length, kRelease);
    float phase = 0.0f;
    s.Render(s.BeatToSample(beat), Samples(length + kRelease), [&](float t) {
        const float vibrato = 1.0f + 0.004f * Sine(5.0f * t) * std::min(1.0f, t / 0.3f);
        phase = Wrap01(phase + inc * vibrato);
        const float env = gate.Next();
        return gain * env * (Sine(phase) + 0.3f * Sine(2.0f * phase) + 0.12f * Sine(3.0f * phase));
    });
}

void Kick(Score& s, float beat, float gain) {
    constexpr float kEnd = 0.4f;
    Decay drop(0.035f);
    Decay body(0.14f);
    float phase = 0.0f;
    s.Render(s.BeatToSample(beat), Samples(kEnd), [&](float t) {
        phase = Wrap01(phase + (45.0f + 95.0f * drop.Next()) / kRate);
        const float env = std::min(1.0f, t / 0.002f) * body.Next() * (1.0f - t / kEnd);
        return gain * env * Sine(phase);
    });
}

void Snare(Score& s, ArtRandom& rng, float beat, float gain) {
    constexpr float kEnd = 0.28f;
    OnePole hp;
    OnePole lp;
    const float kHp = LowPassK(900.0f);
    const float kLp = LowPassK(6000.0f);
    Decay rattle(0.06f);
    Decay tone(0.04f);
    s.Render(s.BeatToSample(beat), Samples(kEnd), [&](float t) {
        const float noise = lp.LowPass(hp.HighPass(rng.Signed(), kHp), kLp);
        const float env = std::min(1.0f, t / 0.002f) * (1.0f - t / kEnd);
        return gain * env * (noise * rattle.Next() + 0.5f * Sine(185.0f * t) * tone.Next());
    });
}

void Hat(Score& s, ArtRandom& rng, float beat, float gain, float decay) {
    const float end = decay * 4.0f;
    OnePole a;
    OnePole b;
    const float k = LowPassK(5000.0f);
    Decay fall(decay);
    s.Render(s.BeatToSample(beat), Samples(end), [&](float t) {
        const float noise = b.HighPass(a.HighPass(rng.Signed(), k), k);
        const float env = std::min(1.0f, t / 0.001f) * fall.Next() * (1.0f - t / end);
        return gain * env * noise;
    });
}

struct Phrase {
    float beat;
    float beats;
    int midi;
};

// The calm menu track in A minor: pad, bass, a slow arpeggio, a bell melody and soft brushes.
std::vector<float> MenuTrack() {
    constexpr int kBeat = 31500;  // samples per beat at 84 beats a minute
    Score score(kMenuMusicSamples, kBeat, false);
    Score send(kMenuMusicSamples, kBeat, false);  // what goes into the echo
    ArtRandom rng(8484);
    constexpr int kAm[3] = {57, 60, 64}, kF[3] = {57, 60, 65}, kC[3] = {55, 60, 64}, kG[3] = {55, 59, 62};
    const int (*chords[10])[3] = {&kAm, &kF, &kC, &kG, &kAm, &kF, &kC, &kG, &kF, &kAm};
    constexpr int kRoots[10] = {45, 41, 48, 43, 45, 41, 48, 43, 41, 45};
    for (int bar = 0; bar < 10; ++bar) {
        const float b0 = float(bar * 4);
        const int(&chord)[3] = *chords[bar];
        if (bar == 8) {
            // F then G leading home.
            Pad(score, b0, 2.0f, kF, 0.11f, 0.5f, 0.9f);
            Pad(score, b0 + 2.0f, 2.0f, kG, 0.11f, 0.5f, 0.9f);
        } else if (bar == 9) {
            Pad(score, b0, 4.0f, chord, 0.12f, 0.4f, 1.4f);
        } else {
            Pad(score, b0, 4.0f, chord, 0.11f, bar == 0 ? 1.2f : 0.6f, 1.0f);
        }
        if (bar >= 2 && bar <= 8) {
            Bass(score, b0, 1.8f, kRoots[bar], 0.32f);
            Bass(score, b0 + 2.0f, 1.8f, bar == 8 ? 43 : kRoots[bar], 0.28f);
        }
        if (bar >= 1 && bar <= 8) {
            const int tones[4] = {chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[0] + 24};
            constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 0, 1};
            for (int step = 0; step < 8; ++step) {
                const float gain = (step % 2 == 0 ? 0.16f : 0.12f) * (bar == 1 ? 0.7f : 1.0f);
                Pluck(send, b0 + 0.5f * float(step), tones[kOrder[step]], gain, 0.3f);
            }
        }
        if (bar >= 2 && bar <= 7) {
            for (int step = 0; step < 4; ++step) Hat(score, rng, b0 + 0.5f + float(step), 0.05f, 0.035f);
        }
        if (bar >= 4 && bar <= 7) {
            Kick(score, b0, 0.35f);
            Kick(score, b0 + 2.0f, 0.28f);
        }
    }
    constexpr Phrase kMelody[] = {
        {16.0f, 1.5f, 76}, {17.5f, 0.5f, 74}, {18.0f, 2.0f, 72}, {20.0f, 1.0f, 69}, {21.0f, 1.0f, 72},
        {22.0f, 2.0f, 77}, {24.0f, 1.5f, 76}, {25.5f, 0.5f, 79}, {26.0f, 2.0f, 72}, {28.0f, 1.0f, 74},
        {29.0f, 1.0f, 71}, {30.0f, 2.0f, 67}, {32.0f, 2.0f, 69}, {34.0f, 2.0f, 71}, {36.0f, 3.0f, 69}};
    for (const Phrase& p : kMelody) Bell(send, p.beat, p.midi, 0.2f);
    score.AddEcho(send.Samples(), 0, 1.0f);
    score.AddEcho(send.Samples(), kBeat * 3 / 4, 0.3f);
    score.AddEcho(send.Samples(), kBeat * 3 / 2, 0.12f);
    Finish(score.Samples(), 0.005f, 0.4f);
    return std::move(score.Samples());
}

// The upbeat match track in C major, twelve bars of C G Am F: a driving bass, a sixteenth-note
// arpeggio, four-on-the-floor drums and, from the second pass, a lead hook.
std::vector<float> MatchTrack() {
    constexpr int kBeat = 22050;  // samples per beat at 120 beats a minute
    Score score(kMatchMusicSamples, kBeat, true);
    Score send(kMatchMusicSamples, kBeat, true);
    ArtRandom rng(120120);
    constexpr int kC[3] = {60, 64, 67}, kG[3] = {59, 62, 67}, kAm[3] = {60, 64, 69}, kF[3] = {60, 65, 69};
    const int (*chords[4])[3] = {&kC, &kG, &kAm, &kF};
    constexpr int kRoots[4] = {36, 43, 45, 41};
    constexpr int kBassSteps[8] = {0, 0, 12, 0, 0, 12, 0, 7};
    constexpr float kBassAccent[8] = {1.0f, 0.7f, 0.8f, 0.7f, 0.9f, 0.7f, 0.8f, 0.75f};
    constexpr int kUp[16] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
    constexpr int kUpDown[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3};
    constexpr int kDown[16] = {3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 2};
    for (int bar = 0; bar < 12; ++bar) {
        const int pass = bar / 4;
        const float b0 = float(bar * 4);
        const int(&chord)[3] = *chords[bar % 4];
        // The last pad releases exactly at the end, so the first bar starts from silence.
        Pad(score, b0, 4.0f, chord, 0.07f, 0.3f, bar == 11 ? 0.9f : 0.6f);
        for (int step = 0; step < 8; ++step) {
            Bass(score, b0 + 0.5f * float(step), 0.42f, kRoots[bar % 4] + kBassSteps[step], 0.3f * kBassAccent[step]);
        }
        const int tones[4] = {chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[0] + 24};
        const int* order = pass == 0 ? kUp : (pass == 1 ? kUpDown : kDown);
        for (int step = 0; step < 16; ++step) {
            const float gain = (step % 4 == 0 ? 0.12f : 0.08f) * (pass == 0 ? 0.8f : 1.0f);
            Pluck(send, b0 + 0.25f * float(step), tones[order[step]], gain, 0.09f);
        }
        for (int beat = 0; beat < 4; ++beat) {
            Kick(score, b0 + float(beat), 0.55f);
            Hat(score, rng, b0 + float(beat) + 0.5f, 0.09f, 0.03f);
            if (pass == 2) Hat(score, rng, b0 + float(beat) + 0.25f, 0.035f, 0.015f);
            if (pass == 2) Hat(score, rng, b0 + float(beat) + 0.75f, 0.035f, 0.015f);
        }
        if (bar >= 2) {
            Snare(score, rng, b0 + 1.0f, 0.3f);
            Snare(score, rng, b0 + 3.0f, 0.3f);
        }
    }
    constexpr Phrase kHook[] = {
        {0.0f, 1.0f, 76}, {1.0f, 1.0f, 79}, {2.0f, 0.5f, 81}, {2.5f, 0.5f, 79}, {3.0f, 1.0f, 76},
        {4.0f, 1.0f, 74}, {5.0f, 1.0f, 79}, {6.0f, 1.0f, 83}, {7.0f, 1.0f, 81},
        {8.0f, 1.5f, 84}, {9.5f, 0.5f, 83}, {10.0f, 1.0f, 81}, {11.0f, 1.0f, 76},
        {12.0f, 1.0f, 77}, {13.0f, 1.0f, 81}, {14.0f, 1.5f, 79}};
    for (int pass = 1; pass <= 2; ++pass) {
        for (const Phrase& p : kHook) Lead(score, float(pass * 16) + p.beat, p.beats, p.midi, 0.12f);
    }
    score.AddEcho(send.Samples(), 0, 1.0f);
    score.AddEcho(send.Samples(), kBeat * 3 / 4, 0.35f);
    score.AddEcho(send.Samples(), kBeat * 3 / 2, 0.15f);
    Level(score.Samples());
    return std::move(score.Samples());
}

}  // namespace

Engine::AudioClip MakeMusic(const std::string& name) {
    if (name == "main") return MakeClip("main", MenuTrack());
    if (name == "loop") return MakeClip("loop", MatchTrack());
    Engine::Log::Warning("art: music \"" + name + "\" unknown, using a second of silence");
    return MakeClip(name.c_str(), std::vector<float>(std::size_t(Engine::kAudioSampleRate), 0.0f));
}

}  // namespace Coilrush::Art
