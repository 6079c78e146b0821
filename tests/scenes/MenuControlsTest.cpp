// The settings' "Controls & sound" page in the real menu, booted through "Init": presses on its
// rows store each setting under its own key, the sound levels reach the mixer at once, the
// page shows what is stored when it opens again, and the pad's B backs out of it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

// Boots the real scenes from "Init", walks through the settings to the controls page and works its
// widgets with simulated mouse and pad input. OpenPage has to come first, since the other helpers
// look objects up by name in the scene that is current at that moment. Press sends a click through
// the input layer, Stored reads what it left in the preference store, and Shown and LooksChosen
// read what the page displays. The tests compare these, and one also compares the mixer's levels,
// so a setting is followed from the click to its effect.
class MenuControlsTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        RegisterScenes();
        Engine::SceneManager::Register("Game", [] {});
    }
    // A failed ASSERT in here, or in Press, returns from the helper only: the calling test carries
    // on after it.
    static void OpenPage() {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Init"));
        // Waits at most 600 frames and stops as soon as the menu is active; the check after the
        // loop tells a timeout from an arrival.
        for (int f = 0; f < 60 * 10 && Engine::SceneManager::ActiveSceneName() != "Menu"; ++f)
            RunFrames(1);
        ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
        RunFrames(40);
        Press("SettingsButton");
        RunFrames(30);
        Press("ControlsButton");
        RunFrames(30);
        ASSERT_TRUE(Shown("ControlsPanel"));
    }
    static Engine::GameObject* Find(const std::string& name) {
        return Engine::Scene::Current().Find(name);
    }
    // A missing object counts as not shown, so false does not tell hidden from absent.
    static bool Shown(const std::string& name) {
        Engine::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    // A real press and release over a visible object, `fx` of the way across it.
    static void Press(const std::string& name, float fx = 0.5f) {
        Engine::GameObject* go = Find(name);
        ASSERT_TRUE(go && go->activeInHierarchy()) << name;
        const Engine::Rect r = go->GetComponent<Engine::UIRect>()->ScreenRect();
        // On a slider, fx picks the value: 0.25 of the way across the effects slider stores 25,
        // and 1.0 is the right edge.
        Engine::Input::SetMousePosition({r.x + r.w * fx, r.y + r.h * 0.5f});
        // The button is held for one frame and let go for another, so the interface sees both
        // states.
        Engine::Input::SetMouseButton(0, true);
        RunFrames(1);
        Engine::Input::SetMouseButton(0, false);
        RunFrames(1);
    }
    // The fallback is -1 because 0 is a real choice here: BotSkill_0 must store 0, not merely
    // leave the key unset.
    static int Stored(const char* key) { return PreferenceStore::Instance().GetInt(key, -1); }
    // The object must exist and carry a UIImage; neither is checked.
    static bool LooksChosen(const std::string& button) {
        return Find(button)->GetComponent<Engine::UIImage>()->color == UiKit::kGreenButton;
    }
};

TEST_F(MenuControlsTest, RowsStoreTheirSettingsAndTheLevelsReachTheMixer) {
    OpenPage();
    EXPECT_TRUE(LooksChosen("TouchSteering_0")) << "nothing stored: the joystick, as always";
    EXPECT_FALSE(LooksChosen("TouchSteering_1"));

    struct Step {
        const char* press;
        float at;
        const char* key;
        int stored;
    };
    // The order matters. All steps run on one open page, so the tab press has to come before the
    // rows it reveals, and a later step overwrites an earlier one: JoystickSize goes to 110, then
    // to 160. BotSkill and SpawnShield are pressed both ways, and the checks after the loop rely
    // on the last values.
    const Step kSteps[] = {
        {"TouchSteering_1", 0.5f, "TouchSteering", 1},
        {"LeftHandedControls_1", 0.5f, "LeftHandedControls", 1},
        {"MouseSteering_1", 0.5f, "MouseSteering", 1},
        {"JoystickSizeUp", 0.5f, "JoystickSize", 110},
        {"JoystickSensitivityDown", 0.5f, "JoystickSensitivity", 90},
        {"JoystickSizeSlider", 1.0f, "JoystickSize", 160},
        {"Sound & moreTab", 0.5f, nullptr, 0},
        {"MusicVolumeDown", 0.5f, "MusicVolume", 95},
        {"EffectsVolumeSlider", 0.25f, "EffectsVolume", 25},
        {"TextSize_1", 0.5f, "TextSize", 1},
        {"BotSkill_1", 0.5f, "BotSkill", 1},
        {"BotSkill_0", 0.5f, "BotSkill", 0},
        {"SpawnShield_0", 0.5f, "SpawnShield", 0},
        {"SpawnShield_1", 0.5f, "SpawnShield", 1},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.press);
        Press(s.press, s.at);
        // The tab step has no key: it only switches the page.
        if (s.key) {
            EXPECT_EQ(Stored(s.key), s.stored);
        }
    }
    EXPECT_FALSE(Shown("TouchSteering_1")) << "the other tab is hidden";
    // Levels are stored as whole percents and reach the bus as fractions: 95 becomes 0.95.
    EXPECT_FLOAT_EQ(Engine::AudioMixer::BusVolume(Engine::AudioBus::Music), 0.95f);
    EXPECT_FLOAT_EQ(Engine::AudioMixer::BusVolume(Engine::AudioBus::Effects), 0.25f);
    EXPECT_TRUE(LooksChosen("TextSize_1"));
    EXPECT_TRUE(LooksChosen("SpawnShield_1")) << "on again, as it starts";
    EXPECT_EQ(Find("EffectsVolumeValue")->GetComponent<Engine::UIText>()->text, "25%");

    // The pad's B backs out of the page, then out of the settings.
    Engine::Input::SetPadCount(1);
    // Innermost panel first, as each B closes one. The release between rounds makes the second B a
    // new press, and 40 frames let the panel finish closing.
    for (const char* panel : {"ControlsPanel", "SettingPanel"}) {
        SCOPED_TRACE(panel);
        Engine::Input::SetPadButton(Engine::PadButton::B, true);
        RunFrames(1);
        Engine::Input::SetPadButton(Engine::PadButton::B, false);
        RunFrames(40);
        EXPECT_FALSE(Shown(panel));
    }
}

TEST_F(MenuControlsTest, ThePageShowsWhatIsStoredAndBadValuesAsTheDefault) {
    PreferenceStore& prefs = PreferenceStore::Instance();
    // Stored before the page is opened, so these are the values it starts from.
    prefs.SetInt("TouchSteering", 1);
    prefs.SetInt("JoystickSize", 70);
    prefs.SetInt("MusicVolume", 250);  // out of range
    OpenPage();
    EXPECT_TRUE(LooksChosen("TouchSteering_1"));
    EXPECT_FLOAT_EQ(Find("JoystickSizeSlider")->GetComponent<Engine::UISlider>()->value(), 70.0f);
    // The music row is on the second tab, which has to be showing before its widgets are looked
    // up.
    Press("Sound & moreTab");
    EXPECT_FLOAT_EQ(Find("MusicVolumeSlider")->GetComponent<Engine::UISlider>()->value(), 100.0f);
    EXPECT_EQ(Find("MusicVolumeValue")->GetComponent<Engine::UIText>()->text, "100%");
    EXPECT_EQ(prefs.GetInt("MusicVolume"), 250) << "kept as stored until the player moves it";
}

}  // namespace
}  // namespace Coilrush
