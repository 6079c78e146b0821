/*
 * Drives an on/off button through its stored preference, its picture and the music player's live
 * state. The fixture boots the player first, then builds a toggle whose pictures have known ids,
 * so a test can compare the stored value, the shown state and what is really audible. Storing with
 * the picture change and flipping the live sound are separate calls, and the table test at the end
 * makes both, as one click, for normal, odd and missing values.
 */
#include <gtest/gtest.h>

#include "game/shell/ButtonStateController.h"
#include "platform/ui/UIImage.h"
#include "tests/shell/AudioSceneFixture.h"

namespace Coilrush::Testing {
namespace {

// image_ is a plain pointer to the icon of the latest MakeToggle call; the scene owns the object,
// so build the toggle after Boot and read the icon while that scene is loaded.
class ButtonStateTest : public AudioSceneTest {
  protected:
    // A toggle in the "Menu" scene storing under key; its two pictures are told apart by id.
    ButtonStateController* MakeToggle(const std::string& key) {
        Engine::Scene& scene = Engine::Scene::Current();
        // The fields are filled in between BeginBuild and EndBuild, and a frame runs before the
        // toggle is handed back, so tests see it set up.
        scene.BeginBuild();
        Engine::GameObject* image = scene.CreateObject("Icon");
        image_ = image->AddComponent<Engine::UIImage>();
        auto* toggle = scene.CreateObject("Toggle")->AddComponent<ButtonStateController>();
        toggle->availableStates[0].texture = kOffPicture;
        toggle->availableStates[1].texture = kOnPicture;
        toggle->buttonImage = image->Ref();
        toggle->prefsCode = key;
        scene.EndBuild();
        RunFrames(1);
        return toggle;
    }
    static constexpr Engine::TextureId kOffPicture = 101, kOnPicture = 102;
    Engine::UIImage* image_ = nullptr;
};

// Showing the default must not write it, hence the key is still missing before the first click.
// From state 1, three clicks store 0, 1, 0.
TEST_F(ButtonStateTest, AbsentKeyShowsOnAndEachClickStoresAndShowsTheOtherState) {
    Boot();
    ButtonStateController* toggle = MakeToggle("SoundState2");
    EXPECT_EQ(toggle->currentState(), 1);
    EXPECT_EQ(image_->sprite.texture, kOnPicture);
    EXPECT_FALSE(Prefs().HasKey("SoundState2"));

    const struct {
        int stored;
        Engine::TextureId shown;
    } clicks[] = {{0, kOffPicture}, {1, kOnPicture}, {0, kOffPicture}};
    for (const auto& c : clicks) {
        toggle->ChangeButtonState();
        EXPECT_EQ(Prefs().GetInt("SoundState2", -1), c.stored);
        EXPECT_EQ(image_->sprite.texture, c.shown);
    }
}

TEST_F(ButtonStateTest, SoundAndMusicClicksFlipTheLiveSwitches) {
    Boot();
    ButtonStateController* toggle = MakeToggle("SoundState");
    ASSERT_TRUE(MusicPlayer::globalSoundState);
    toggle->ChangeSoundState();
    EXPECT_FALSE(MusicPlayer::globalSoundState);
    // Compared with its earlier value, so the test does not depend on whether music starts muted.
    const bool muted = Music().mute();
    toggle->ChangeMusicState();
    EXPECT_NE(Music().mute(), muted);
    EXPECT_TRUE(Music().isPlaying()) << "a muted source still plays";
}

TEST_F(ButtonStateTest, AStoredValueWithoutAPictureShowsOnWithAWarning) {
    // Only states 0 and 1 have pictures, so 7 cannot be an index; the toggle falls back to 1.
    Prefs().SetInt("MusicState2", 7);
    Boot();
    ButtonStateController* toggle = MakeToggle("MusicState2");
    EXPECT_EQ(toggle->currentState(), 1);
    EXPECT_EQ(image_->sprite.texture, kOnPicture);
    bool warned = false;
    for (const auto& line : Engine::Log::Lines())
        warned |= line.level == Engine::LogLevel::Warning &&
                  line.text.find("\"MusicState2\" 7 out of range") != std::string::npos;
    EXPECT_TRUE(warned);
}

// Differs from every stored value in the table, including the real -1 row.
constexpr int kAbsent = -100;

struct SwitchCase {
    const char* name;
    const char* key;
    int stored;  // kAbsent: the key is missing
    int shown;   // 1 = on
};

// GoogleTest finds this by argument type and prints the case name in failures instead of raw
// bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchStateTest : public ButtonStateTest, public testing::WithParamInterface<SwitchCase> {};

// The switch must show what the music player made of the stored value, whatever it is, and a
// click must turn that into its opposite.
TEST_P(SwitchStateTest, ShowsTheAppliedStateAndOneClickFlipsIt) {
    const SwitchCase& c = GetParam();
    Prefs().SetInt("Inited", 1);  // not a first run: the stored value is what is read
    if (c.stored != kAbsent) Prefs().SetInt(c.key, c.stored);
    Boot();
    const bool music = std::string(c.key) == "MusicState";
    // Reads the live state afresh at each call, with 1 meaning audible: music is on when its
    // source is not muted.
    const auto applied = [music] {
        return music ? !Music().mute() : MusicPlayer::globalSoundState;
    };
    // Checked before the toggle exists, so the expected state is the player's own reading of the
    // preference.
    ASSERT_EQ(applied(), c.shown == 1);

    ButtonStateController* toggle = MakeToggle(c.key);
    EXPECT_EQ(toggle->currentState(), c.shown);
    EXPECT_EQ(image_->sprite.texture, c.shown == 1 ? kOnPicture : kOffPicture);

    // For a stored sound value of 2, shown as 0, the click must store 1 and turn sound on; for
    // music, 2 shows as 1, so the click stores 0 and mutes it.
    toggle->ChangeButtonState();
    if (music)
        toggle->ChangeMusicState();
    else
        toggle->ChangeSoundState();
    EXPECT_EQ(applied(), c.shown == 0);
    EXPECT_EQ(toggle->currentState(), 1 - c.shown);
    EXPECT_EQ(Prefs().GetInt(c.key, -1), 1 - c.shown);
}

// The two keys read odd values differently: 2 is off for sound but on for music. A missing key is
// off for both once "Inited" is set.
INSTANTIATE_TEST_SUITE_P(Table, SwitchStateTest,
                         testing::Values(SwitchCase{"SoundOn", "SoundState", 1, 1},
                                         SwitchCase{"SoundOff", "SoundState", 0, 0},
                                         SwitchCase{"SoundTwoIsOff", "SoundState", 2, 0},
                                         SwitchCase{"SoundMinusOneIsOff", "SoundState", -1, 0},
                                         SwitchCase{"SoundAbsentIsOff", "SoundState", kAbsent, 0},
                                         SwitchCase{"MusicOn", "MusicState", 1, 1},
                                         SwitchCase{"MusicOff", "MusicState", 0, 0},
                                         SwitchCase{"MusicTwoIsOn", "MusicState", 2, 1},
                                         SwitchCase{"MusicAbsentIsOff", "MusicState", kAbsent, 0}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             // Becomes part of the test's name, so each row needs a unique name
                             // without spaces or punctuation.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Coilrush::Testing
