// The music made a piece at a time (as a browser frame makes it) against the music made in one
// go: the same samples, bit for bit, however the pieces are spread and interleaved.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/art/Music.h"
#include "platform/log/Log.h"

namespace Coilrush::Art {
namespace {

// FNV-1a over the bits of every sample: any change to any sample changes it.
std::uint64_t Digest(const std::vector<float>& samples) {
    std::uint64_t h = 1469598103934665603ull;
    for (float s : samples) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &s, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

struct TrackCase {
    const char* name;
    std::size_t samples;
    std::uint64_t digest;  // of the track as the game has always made it
};

// A deliberate change to a track's sound changes its digest here too.
constexpr TrackCase kTracks[] = {{"main", 1257052, 0x07636e98460cff41ull},
                                 {"loop", 2116800, 0x64c758c07fefb85bull}};

TEST(MusicMaking, OnePieceMakesTheTracksAsBefore) {
    for (const TrackCase& track : kTracks) {
        SCOPED_TRACE(track.name);
        const Engine::AudioClip clip = MakeMusic(track.name);
        EXPECT_EQ(clip.name, track.name);
        ASSERT_EQ(clip.samples.size(), track.samples);
        EXPECT_EQ(Digest(clip.samples), track.digest);
    }
}

// Both tracks made side by side, a piece of each in turn, as a frame would leave them between
// pieces: nothing one making holds leaks into the other, and each comes out sample for sample
// as the one-piece track.
TEST(MusicMaking, PiecesInterleavedGiveTheSameSamples) {
    MusicMaking menu("main");
    MusicMaking match("loop");
    EXPECT_FALSE(menu.Done()) << "nothing is made before the first step";
    int menuSteps = 0;
    int matchSteps = 0;
    bool menuDone = false;
    bool matchDone = false;
    while (!menuDone || !matchDone) {
        if (!menuDone) {
            menuDone = menu.Step();
            ++menuSteps;
        }
        if (!matchDone) {
            matchDone = match.Step();
            ++matchSteps;
        }
    }
    // Spread over many frames, not made in one.
    EXPECT_GT(menuSteps, 50);
    EXPECT_GT(matchSteps, 50);
    EXPECT_TRUE(menu.Done());
    EXPECT_TRUE(menu.Step()) << "a finished making stays finished";

    const Engine::AudioClip pieces[2] = {menu.Take(), match.Take()};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(kTracks[i].name);
        const Engine::AudioClip whole = MakeMusic(kTracks[i].name);
        EXPECT_EQ(pieces[i].name, whole.name);
        EXPECT_EQ(pieces[i].sampleRate, whole.sampleRate);
        ASSERT_EQ(pieces[i].samples.size(), whole.samples.size());
        std::size_t differ = 0;
        for (std::size_t s = 0; s < whole.samples.size(); ++s)
            differ += std::memcmp(&pieces[i].samples[s], &whole.samples[s], sizeof(float)) != 0;
        EXPECT_EQ(differ, 0u);
    }
}

// A making left part-way (the page asks for the whole track at once) finishes what is left.
TEST(MusicMaking, TakeFinishesAPartMadeTrack) {
    MusicMaking match("loop");
    for (int i = 0; i < 100; ++i) match.Step();
    EXPECT_FALSE(match.Done());
    EXPECT_EQ(Digest(match.Take().samples), kTracks[1].digest);
}

TEST(MusicMaking, UnknownTrackWarnsAndGivesASecondOfSilence) {
    Engine::Log::SetEcho(false);
    Engine::Log::Clear();
    MusicMaking none("polka");
    ASSERT_EQ(Engine::Log::Lines().size(), 1u);
    EXPECT_EQ(Engine::Log::Lines()[0].level, Engine::LogLevel::Warning);
    const Engine::AudioClip clip = none.Take();
    EXPECT_EQ(clip.samples, std::vector<float>(std::size_t(Engine::kAudioSampleRate), 0.0f));
    Engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace Coilrush::Art
