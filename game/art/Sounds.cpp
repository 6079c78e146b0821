#include "game/art/Sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/ArtCheck.h"
#include "game/art/ArtRandom.h"
#include "game/art/Music.h"
#include "game/art/Synth.h"

namespace Coilrush::Art {
namespace {

using namespace Synth;

constexpr const char* kNames[kSfxCount] = {"eat",
                                           "eat_ghost",
                                           "wheel_tick",
                                           "booster",
                                           "death",
                                           "spare_bloop",
                                           "spare_chime",
                                           "boost_loop",
                                           "boost_start",
                                           "spare_tick",
                                           "click",
                                           "purchase",
                                           "purchase_failed",
                                           "prize",
                                           "spare_swell",
                                           "timer_warning",
                                           "match_end",
                                           "kill",
                                           "level_up",
                                           "new_best"};

// The loudness table. Frequent sounds sit under the music, so hundreds of eats a match do
// not tire; what a player must not miss (a death, the last seconds, the end) stands above it.
constexpr SfxLevel kLevels[kSfxCount] = {
    {-4.0f, 1.0f},   // eat
    {-4.0f, 1.0f},   // eat_ghost
    {-8.0f, 1.0f},   // wheel_tick
    {1.0f, 1.0f},    // booster
    {2.0f, 1.0f},    // death
    {-6.0f, 1.0f},   // spare_bloop
    {-6.0f, 1.0f},   // spare_chime
    {-9.0f, 0.5f},   // boost_loop, at the looping source's volume
    {-6.0f, 0.15f},  // boost_start, as a boost starts
    {-8.0f, 1.0f},   // spare_tick
    {-6.0f, 1.0f},   // click
    {0.0f, 1.0f},    // purchase
    {-3.0f, 1.0f},   // purchase_failed
    {1.0f, 1.0f},    // prize
    {-6.0f, 1.0f},   // spare_swell
    {0.0f, 1.0f},    // timer_warning
    {2.0f, 1.0f},    // match_end
    {0.0f, 1.0f},    // kill
    {0.0f, 1.0f},    // level_up
    {1.0f, 1.0f},    // new_best
};

// A clip may be made louder than the others peak (0.7) to reach its table loudness, but never
// past this, so that a spiky sound stays clear of full scale.
constexpr float kLoudestClipPeak = 1.0f;

// Scales a finished clip so that, heard through the effects bus at its usual volume, it stands
// its table entry above or below the match music.
void ToTableLoudness(std::vector<float>& s, int sfxID) {
    const SfxLevel level = kLevels[sfxID];
    const double music = kMatchMusicLufs + 20.0 * std::log10(double(kMusicBusTrim));
    const double heard = ClipLoudness(s, true) + 20.0 * std::log10(double(kEffectsBusTrim)) +
                         20.0 * std::log10(double(level.volume));
    float gain = float(std::pow(10.0, (music + double(level.lu) - heard) / 20.0));
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak * gain > kLoudestClipPeak) gain = kLoudestClipPeak / peak;
    for (float& v : s) v *= gain;
}

std::vector<float> Buffer(float seconds) {
    return std::vector<float>(std::size_t(Samples(seconds)), 0.0f);
}

// Adds a bell-like ping (a few inharmonic partials) starting at `start` seconds.
void Ping(std::vector<float>& out, float start, float hz, float amp, float decay) {
    constexpr float kRatios[3] = {1.0f, 2.76f, 5.4f};
    constexpr float kAmps[3] = {1.0f, 0.3f, 0.12f};
    const int s0 = Samples(start);
    const int len = std::min(int(out.size()) - s0, Samples(decay * 6.0f));
    const int rise = Samples(0.002f);
    for (int p = 0; p < 3; ++p) {
        Decay env(decay / float(p + 1));
        Rotor osc(hz * kRatios[p]);
        for (int i = 0; i < len; ++i) {
            const float attack = i < rise ? float(i) / float(rise) : 1.0f;
            out[std::size_t(s0 + i)] += amp * kAmps[p] * attack * env.Next() * osc.Sin();
            osc.Step();
        }
    }
}

// Adds a tone whose pitch glides exponentially from `f0` to `f1` with time constant `glide`.
void Glide(std::vector<float>& out, float start, float length, float f0, float f1, float glide,
           float amp, float attack, float decay, float second = 0.0f) {
    const int s0 = Samples(start);
    const int len = std::min(int(out.size()) - s0, Samples(length));
    Decay toward(glide);
    PluckEnv env(attack, decay);
    float phase = 0.0f;
    for (int i = 0; i < len; ++i) {
        const float hz = f1 + (f0 - f1) * toward.Next();
        phase = Wrap01(phase + hz / kRate);
        out[std::size_t(s0 + i)] += amp * env.Next() * (Sine(phase) + second * Sine(phase * 2.0f));
    }
}

// Adds noise through a low-pass whose cutoff moves from `c0` to `c1` Hz, under `env(t)`.
template <class EnvFn>
void SweptNoise(std::vector<float>& out, ArtRandom& rng, float start, float length, float c0,
                float c1, float amp, EnvFn&& env) {
    const int s0 = Samples(start);
    const int len = std::min(int(out.size()) - s0, Samples(length));
    OnePole a;
    OnePole b;
    const float ratio = std::pow(c1 / c0, 1.0f / float(std::max(1, Samples(length))));
    float cutoff = c0;
    float k = LowPassK(cutoff);
    for (int i = 0; i < len; ++i) {
        if ((i & 31) == 0) k = LowPassK(cutoff);  // the sweep is slow; refresh now and then
        cutoff *= ratio;
        const float v = b.LowPass(a.LowPass(rng.Signed(), k), k);
        out[std::size_t(s0 + i)] += amp * env(float(i) / kRate) * v;
    }
}

std::vector<float> Eat() {
    auto out = Buffer(0.13f);
    Glide(out, 0.0f, 0.13f, 620.0f, 1300.0f, 0.025f, 1.0f, 0.003f, 0.04f, 0.25f);
    return out;
}

std::vector<float> EatGhost() {
    auto out = Buffer(0.4f);
    Glide(out, 0.0f, 0.25f, 300.0f, 540.0f, 0.03f, 1.0f, 0.004f, 0.07f, 0.3f);
    constexpr float kSparkles[4] = {1568.0f, 2093.0f, 2637.0f, 3136.0f};
    for (int i = 0; i < 4; ++i) Ping(out, 0.03f + 0.045f * float(i), kSparkles[i], 0.28f, 0.05f);
    return out;
}

std::vector<float> Tick(float hz, float level) {
    auto out = Buffer(0.035f);
    ArtRandom rng(202);
    OnePole hp;
    const float k = LowPassK(2000.0f);
    PluckEnv click(0.0005f, 0.003f);
    PluckEnv tone(0.0005f, 0.006f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        const float noise = hp.HighPass(rng.Signed(), k) * click.Next();
        out[i] = level * (0.6f * noise + Sine(hz * t) * tone.Next());
    }
    return out;
}

std::vector<float> Booster() {
    auto out = Buffer(0.9f);
    ArtRandom rng(303);
    SweptNoise(out, rng, 0.0f, 0.5f, 300.0f, 5000.0f, 0.9f,
               [](float t) { return std::sin(3.14159265f * std::min(t / 0.5f, 1.0f)); });
    constexpr float kChime[4] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) Ping(out, 0.12f + 0.08f * float(i), kChime[i], 0.5f, 0.12f);
    return out;
}

std::vector<float> Death() {
    auto out = Buffer(0.9f);
    ArtRandom rng(404);
    Glide(out, 0.0f, 0.9f, 120.0f, 36.0f, 0.12f, 1.0f, 0.004f, 0.22f);
    PluckEnv burst(0.002f, 0.12f);
    SweptNoise(out, rng, 0.0f, 0.7f, 2200.0f, 150.0f, 1.6f, [&](float) { return burst.Next(); });
    // A little grit: the burst is pushed into soft saturation.
    for (float& s : out) s = std::tanh(s * 1.8f);
    return out;
}

std::vector<float> BoostLoop() {
    // Exactly one second: every partial and wobble below has a whole number of cycles in it, and
    // the noise is filtered around the loop, so the end leads straight back into the start.
    const int n = Engine::kAudioSampleRate;
    std::vector<float> noise(std::size_t(n), 0.0f);
    ArtRandom rng(707);
    for (float& s : noise) s = rng.Signed();
    std::vector<float> band(std::size_t(n), 0.0f);
    OnePole lo;
    OnePole hi;
    const float kLo = LowPassK(1400.0f);
    const float kHi = LowPassK(250.0f);
    for (int pass = 0; pass < 2; ++pass) {  // the first pass only settles the filters
        for (int i = 0; i < n; ++i)
            band[std::size_t(i)] = hi.HighPass(lo.LowPass(noise[std::size_t(i)], kLo), kHi);
    }
    std::vector<float> out(std::size_t(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        const float wobble = 0.75f + 0.25f * Sine(3.0f * t);
        const float hum = 0.5f * Sine(55.0f * t) + 0.3f * Sine(110.0f * t + 0.2f * Sine(2.0f * t)) +
                          0.12f * Sine(165.0f * t);
        out[std::size_t(i)] =
            wobble * (1.6f * band[std::size_t(i)] + 0.35f * hum * (0.8f + 0.2f * Sine(5.0f * t)));
    }
    // Start the loop where it is nearly silent, so the first play does not click either.
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (std::fabs(out[std::size_t(i)]) +
                std::fabs(out[std::size_t(i)] - out[std::size_t(i - 1)]) <
            std::fabs(out[std::size_t(best)]) +
                std::fabs(out[std::size_t(best)] - out[std::size_t((best + n - 1) % n)]))
            best = i;
    }
    std::rotate(out.begin(), out.begin() + best, out.end());
    Level(out);
    return out;
}

std::vector<float> BoostStart() {
    auto out = Buffer(0.42f);
    ArtRandom rng(808);
    PluckEnv swell(0.06f, 0.12f);
    SweptNoise(out, rng, 0.0f, 0.42f, 400.0f, 3500.0f, 1.0f, [&](float) { return swell.Next(); });
    Glide(out, 0.0f, 0.42f, 160.0f, 420.0f, 0.15f, 0.25f, 0.03f, 0.15f);
    // Heard at a sixth of full volume as a boost starts: the noise's spikes are rounded off so
    // the whoosh itself, not its loudest grain, sets the level.
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    for (float& v : out) v = std::tanh(3.0f * v / peak);
    return out;
}

std::vector<float> Click() {
    auto out = Buffer(0.07f);
    Glide(out, 0.0f, 0.07f, 1700.0f, 1300.0f, 0.01f, 1.0f, 0.0008f, 0.012f);
    Glide(out, 0.0f, 0.07f, 700.0f, 650.0f, 0.02f, 0.5f, 0.001f, 0.02f);
    return out;
}

std::vector<float> Purchase() {
    auto out = Buffer(0.95f);
    ArtRandom rng(1111);
    Ping(out, 0.0f, 1975.5f, 0.8f, 0.12f);   // B6
    Ping(out, 0.085f, 2637.0f, 0.9f, 0.2f);  // E7
    for (int i = 0; i < 6; ++i) {
        Ping(out, 0.17f + 0.06f * float(i) + rng.Range(0.0f, 0.02f), rng.Range(2600.0f, 4200.0f),
             0.28f - 0.03f * float(i), 0.06f);
    }
    return out;
}

std::vector<float> PurchaseFailed() {
    // Two soft low "uh-uh" notes: a rounded tone (odd partials falling as 1/h^2, like a
    // triangle) that swells and fades, an octave above the old square buzz so a phone speaker
    // still plays it; firm, not harsh.
    auto out = Buffer(0.5f);
    OnePole lp;
    const float k = LowPassK(1600.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        const bool second = t >= 0.24f;
        const float local = second ? t - 0.24f : t;
        const float hz = second ? 174.6f : 196.0f;
        const float env =
            Gate(local, 0.015f, 0.12f, 0.08f) * (0.75f + 0.25f * std::exp(-local / 0.04f));
        float v = 0.0f;
        for (int h = 1; h <= 7; h += 2) v += Sine(hz * float(h) * t) / float(h * h);
        out[i] = lp.LowPass(v * env, k);
    }
    return out;
}

// A bright brass-like tone: the first six harmonics, the higher ones dimming as it fades.
void Brass(std::vector<float>& out, float start, float length, float hz, float amp) {
    const int s0 = Samples(start);
    const int len = std::min(int(out.size()) - s0, Samples(length + 0.3f));
    Decay bite(0.15f);
    Rotor osc(hz);
    for (int i = 0; i < len; ++i) {
        const float t = float(i) / kRate;
        const float env = Gate(t, 0.02f, length, 0.3f) * (0.75f + 0.25f * bite.Next());
        const float bright = std::sqrt(env);
        float weights[6];
        float w = 1.0f;
        for (int h = 0; h < 6; ++h) {
            weights[h] = w / float(h + 1);
            w *= bright;
        }
        out[std::size_t(s0 + i)] += amp * env * osc.Harmonics(weights, 6);
        osc.Step();
    }
}

std::vector<float> Prize() {
    auto out = Buffer(1.7f);
    constexpr float kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kC6 = 1046.5f;
    Brass(out, 0.0f, 0.1f, kC5, 0.6f);
    Brass(out, 0.12f, 0.1f, kE5, 0.6f);
    Brass(out, 0.24f, 0.1f, kG5, 0.6f);
    for (float hz : {kC5, kE5, kG5, kC6}) Brass(out, 0.38f, 0.9f, hz, 0.4f);
    Ping(out, 0.38f, 2093.0f, 0.25f, 0.25f);
    Ping(out, 0.5f, 3136.0f, 0.18f, 0.2f);
    return out;
}

std::vector<float> TimerWarning() {
    auto out = Buffer(0.26f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        out[i] = Gate(t, 0.005f, 0.13f, 0.1f) * (Sine(880.0f * t) + 0.2f * Sine(1760.0f * t));
    }
    return out;
}

std::vector<float> MatchEnd() {
    auto out = Buffer(2.9f);
    constexpr float kRatios[6] = {1.0f, 1.47f, 2.09f, 2.56f, 3.18f, 4.12f};
    constexpr float kDecays[6] = {1.6f, 1.2f, 0.9f, 0.7f, 0.5f, 0.4f};
    constexpr float kAmps[6] = {1.0f, 0.6f, 0.5f, 0.35f, 0.25f, 0.15f};
    ArtRandom rng(1616);
    for (int p = 0; p < 6; ++p) {
        Decay env(kDecays[p]);
        Rotor osc(98.0f * kRatios[p]);
        for (float& s : out) {
            s += 0.6f * kAmps[p] * env.Next() * osc.Sin();
            osc.Step();
        }
    }
    const int rise = Samples(0.003f);
    for (int i = 0; i < rise; ++i) out[std::size_t(i)] *= float(i) / float(rise);
    OnePole strike;
    Decay hit(0.02f);
    const float k = LowPassK(1500.0f);
    for (std::size_t i = 0; i < std::size_t(Samples(0.15f)); ++i) {
        out[i] += 0.9f * strike.LowPass(rng.Signed(), k) * hit.Next();
    }
    // A soft major chord rising under the gong.
    for (float midi : {60.0f, 64.0f, 67.0f, 72.0f}) {
        const float hz = NoteHz(midi);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = float(i) / kRate;
            out[i] += 0.12f * Gate(t, 0.3f, 1.2f, 1.4f) *
                      (Sine(hz * t) + 0.3f * Triangle(hz * t * 1.003f));
        }
    }
    return out;
}

// spares: soft sounds for the IDs the game never asks for
std::vector<float> SpareBloop() {
    auto out = Buffer(0.2f);
    Glide(out, 0.0f, 0.2f, 520.0f, 380.0f, 0.05f, 1.0f, 0.005f, 0.06f);
    return out;
}
std::vector<float> SpareChime() {
    auto out = Buffer(0.6f);
    Ping(out, 0.0f, 1318.5f, 1.0f, 0.15f);
    return out;
}
std::vector<float> SpareSwell() {
    auto out = Buffer(0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        const float env = std::sin(3.14159265f * t / 0.7f);
        out[i] = env * env *
                 (Sine(NoteHz(64.0f) * t) + Sine(NoteHz(67.0f) * t) + Sine(NoteHz(72.0f) * t));
    }
    return out;
}

// A bright, quick zap falling onto a ping: a snake taken out.
std::vector<float> Kill() {
    auto out = Buffer(0.55f);
    ArtRandom rng(1717);
    Glide(out, 0.0f, 0.16f, 1800.0f, 420.0f, 0.04f, 0.7f, 0.002f, 0.05f, 0.3f);
    PluckEnv burst(0.002f, 0.03f);
    SweptNoise(out, rng, 0.0f, 0.12f, 5000.0f, 900.0f, 0.5f, [&](float) { return burst.Next(); });
    Ping(out, 0.09f, 1568.0f, 0.8f, 0.1f);   // G6
    Ping(out, 0.17f, 2349.3f, 0.6f, 0.09f);  // D7
    return out;
}

// Four rising notes and a ringing chord: a level gained.
std::vector<float> LevelUp() {
    auto out = Buffer(1.2f);
    constexpr float kNotes[4] = {72.0f, 76.0f, 79.0f, 84.0f};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) Ping(out, 0.09f * float(i), NoteHz(kNotes[i]), 0.7f, 0.12f);
    for (float midi : {72.0f, 76.0f, 79.0f, 84.0f}) Brass(out, 0.36f, 0.6f, NoteHz(midi), 0.22f);
    Ping(out, 0.36f, NoteHz(96.0f), 0.25f, 0.2f);
    return out;
}

// A short fanfare, a step above the level's: the best score beaten.
std::vector<float> NewBest() {
    auto out = Buffer(1.5f);
    constexpr float kG4 = 392.0f, kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f;
    Brass(out, 0.0f, 0.09f, kG4, 0.55f);
    Brass(out, 0.1f, 0.09f, kC5, 0.55f);
    Brass(out, 0.2f, 0.09f, kE5, 0.55f);
    for (float hz : {kC5, kE5, kG5}) Brass(out, 0.32f, 0.8f, hz, 0.38f);
    for (int i = 0; i < 5; ++i)
        Ping(out, 0.32f + 0.07f * float(i), 2600.0f + 300.0f * float(i), 0.2f, 0.08f);
    return out;
}

}  // namespace

Engine::AudioClip MakeSfx(int sfxID) {
    sfxID = CheckedIndex("sound", sfxID, kSfxCount);
    std::vector<float> s;
    switch (sfxID) {
        case SfxID::kEat:
            s = Eat();
            break;
        case SfxID::kEatGhost:
            s = EatGhost();
            break;
        case SfxID::kWheelTick:
            s = Tick(2400.0f, 1.0f);
            break;
        case SfxID::kBoosterActivated:
            s = Booster();
            break;
        case SfxID::kDeath:
            s = Death();
            break;
        case SfxID::kSpareBloop:
            s = SpareBloop();
            break;
        case SfxID::kSpareChime:
            s = SpareChime();
            break;
        case SfxID::kBoostLoop: {
            s = BoostLoop();  // a loop: its ends are left as they are
            ToTableLoudness(s, sfxID);
            return MakeClip(kNames[SfxID::kBoostLoop], std::move(s));
        }
        case SfxID::kBoostStart:
            s = BoostStart();
            break;
        case SfxID::kSpareTick:
            s = Tick(1200.0f, 0.5f);
            break;
        case SfxID::kClick:
            s = Click();
            break;
        case SfxID::kPurchase:
            s = Purchase();
            break;
        case SfxID::kPurchaseFailed:
            s = PurchaseFailed();
            break;
        case SfxID::kPrize:
            s = Prize();
            break;
        case SfxID::kSpareSwell:
            s = SpareSwell();
            break;
        case SfxID::kTimerWarning:
            s = TimerWarning();
            break;
        case SfxID::kKill:
            s = Kill();
            break;
        case SfxID::kLevelUp:
            s = LevelUp();
            break;
        case SfxID::kNewBest:
            s = NewBest();
            break;
        case SfxID::kMatchEnd:
        default:
            s = MatchEnd();
            break;
    }
    Finish(s);
    ToTableLoudness(s, sfxID);
    return MakeClip(kNames[sfxID], std::move(s));
}

SfxLevel SfxLoudness(int sfxID) {
    return kLevels[CheckedIndex("sound", sfxID, kSfxCount)];
}

const char* SfxName(int sfxID) {
    return kNames[CheckedIndex("sound", sfxID, kSfxCount)];
}

}  // namespace Coilrush::Art
