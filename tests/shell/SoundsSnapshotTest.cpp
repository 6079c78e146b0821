/*
 * Checks that AddSoundsSnapshot puts a "sounds" array into the given JSON object, with the id and
 * volume of each effect that really started, in call order. The first test makes requests in the
 * arena and flips the shared effects switch by hand; the second never boots and still expects an
 * array, only an empty one.
 */
#include <gtest/gtest.h>

#include "game/shell/SoundsSnapshot.h"
#include "tests/shell/AudioSceneFixture.h"

namespace Coilrush::Testing {
namespace {

class SoundsSnapshotTest : public AudioSceneTest {};

TEST_F(SoundsSnapshotTest, ListsTheSoundsThatSoundedInOrderWithTheirVolumes) {
    Prefs().SetInt("Inited", 1);
    Prefs().SetInt("SoundState", 1);
    Prefs().SetInt("MusicState", 1);
    Boot();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    RunFrames(1);
    SfxPlayer& sfx = *SfxPlayer::instance;
    sfx.PlaySfx(3, 1.0f);
    sfx.PlaySfx(4, 0.5f);
    sfx.PlaySfxLooped(2);
    sfx.PlaySfxLooped(2);  // keeps the loop going: not a new sound
    MusicPlayer::globalSoundState = false;
    sfx.PlaySfx(15, 1.0f);  // dropped: effects are off
    MusicPlayer::globalSoundState = true;
    sfx.PlaySfx(0, 0.25f);

    nlohmann::json root = nlohmann::json::object();
    AddSoundsSnapshot(root);
    // These volumes are exact in binary, so comparing floats with parsed numbers needs no
    // tolerance.
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"id": 3, "volume": 1.0}, {"id": 4, "volume": 0.5}, {"id": 2, "volume": 0.5},
        {"id": 0, "volume": 0.25}])");
    EXPECT_EQ(root["sounds"], expected);
}

TEST_F(SoundsSnapshotTest, QuietRunGivesAnEmptyList) {
    nlohmann::json root = nlohmann::json::object();
    AddSoundsSnapshot(root);
    ASSERT_TRUE(root["sounds"].is_array());
    EXPECT_TRUE(root["sounds"].empty());
}

}  // namespace
}  // namespace Coilrush::Testing
