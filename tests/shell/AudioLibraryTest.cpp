/*
 * Checks that the sound library builds its clips once and hands out the same objects afterwards,
 * and that an unknown track name yields null with one warning.
 */
#include <gtest/gtest.h>

#include "game/art/Sounds.h"
#include "game/shell/AudioLibrary.h"
#include "platform/log/Log.h"

namespace Coilrush {
namespace {

TEST(AudioLibraryTest, MakesEveryClipOnceAndSharesIt) {
    const auto& sfx = AudioLibrary::Sfx();
    ASSERT_EQ(sfx.size(), static_cast<std::size_t>(Art::kSfxCount));
    for (const auto& clip : sfx) {
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->samples.empty()) << clip->name;
    }
    // Compares addresses, not contents: a second call must return the very same list.
    EXPECT_EQ(&AudioLibrary::Sfx(), &sfx);

    for (const char* track : {"main", "loop"}) {
        Engine::AudioClipPtr clip = AudioLibrary::Music(track);
        ASSERT_TRUE(clip) << track;
        EXPECT_GT(clip->Length(), 1.0f) << track;
        EXPECT_EQ(AudioLibrary::Music(track), clip) << track << " is synthesised once";
    }
    EXPECT_NE(AudioLibrary::Music("main"), AudioLibrary::Music("loop"));
}

TEST(AudioLibraryTest, UnknownTrackWarnsAndGivesNothing) {
    Engine::Log::SetEcho(false);
    // Emptied first, so the exact count of one line below can only come from this lookup.
    Engine::Log::Clear();
    EXPECT_EQ(AudioLibrary::Music("polka"), nullptr);
    ASSERT_EQ(Engine::Log::Lines().size(), 1u);
    EXPECT_EQ(Engine::Log::Lines()[0].level, Engine::LogLevel::Warning);
}

}  // namespace
}  // namespace Coilrush
