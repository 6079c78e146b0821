// The main menu's controller in a small headless scene of real components: what the main
// screen shows, the tutorial gate, the fast start, the panels' open and close timing, the
// profile statistics, the name, and the ways out.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/art/Sounds.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/XpManager.h"
#include "game/shell/AudioLibrary.h"
#include "game/shell/MenuManager.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/SfxPlayer.h"
#include "platform/app/AppHost.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIInputField.h"
#include "platform/ui/UIText.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

// Builds a menu from real components and drives it through the MenuManager methods that its
// buttons would call. Results are read back from the texts, the panels, the preferences, the log
// of sound requests and the name of the active scene. Preferences outlive a reload of the menu, so
// a test that opens it several times clears them itself where a case needs a fresh profile.
class MenuManagerTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        // Registered as a builder, so every load of "Menu" makes new objects. "Game" and "Skins"
        // stay empty because the tests only ask which scene is active.
        Engine::SceneManager::Register("Menu", [this] { BuildMenu(); });
        Engine::SceneManager::Register("Game", [] {});
        Engine::SceneManager::Register("Skins", [] {});
    }

    Engine::GameObject* PanelObject(const char* name, std::vector<const char*> states) {
        Engine::GameObject* go = Engine::Scene::Current().CreateObject(name);
        auto* anim = go->AddComponent<Engine::UIAnimator>();
        // Every state is a PopIn clip of 0.2 s, the closing ones too. The tests compare state
        // names and never look at the movement.
        for (const char* s : states) anim->AddState(Engine::UIAnimState::PopIn(s, 0.2f));
        // Assigned by name, so reopening the menu replaces the reference to the previous menu's
        // panel.
        panels_[name] = go->Ref();
        return go;
    }
    Engine::Handle<Engine::UIText> Text(const char* name) {
        return Engine::Scene::Current().CreateObject(name)->AddComponent<Engine::UIText>();
    }

    // Runs inside the scene load. The fields of MenuManager are set after it has been added, so it
    // can only use them from a later step on, and for that OpenMenu runs one frame.
    void BuildMenu() {
        Engine::Scene& scene = Engine::Scene::Current();
        scene.CreateObject("XpManager")->AddComponent<XpManager>();
        auto* sfx = scene.CreateObject("Sfx")->AddComponent<SfxPlayer>();
        sfx->availableSfx = AudioLibrary::Sfx();
        Engine::GameObject* go = scene.CreateObject("MenuManager");
        auto* m = go->AddComponent<MenuManager>();
        m->playerNameUI = Text("Name");
        m->playerMoneyUI = Text("Coins");
        m->playerBestScoreUI = Text("Best");
        m->playerXPUI = Text("Xp");
        m->playerLevelUI = Text("Level");
        m->xpBarUI = scene.CreateObject("XpBar")->AddComponent<Engine::UIImage>();
        m->playerNameInputfieldUI =
            scene.CreateObject("NameField")->AddComponent<Engine::UIInputField>();
        m->ppGamesPlayedUI = Text("Games");
        m->ppTotalPlayTimeUI = Text("PlayTime");
        m->ppKillsUI = Text("Kills");
        m->ppBestScoreUI = Text("ProfileBest");
        m->ppCollectedFoodUI = Text("Food");
        m->helpPanel = PanelObject("HelpPanel", {"HelpPanelIn", "HelpPanelOut"})->Ref();
        m->audioButtons = PanelObject("AudioButtons", {"AudioButtonsIn", "AudioButtonsOut"})->Ref();
        // The settings panel has no opening state, which matches its null openState in the table
        // of panel cases.
        m->settingPanel = PanelObject("SettingPanel", {"SettingsPanelPopOut"})->Ref();
        m->BgPanel = PanelObject("BgPanel", {"SettingsPanelPopIn", "SettingsPanelPopOut"})->Ref();
        m->FoodPanel =
            PanelObject("FoodPanel", {"SettingsPanelPopIn", "SettingsPanelPopOut"})->Ref();
        m->wheelPanel = PanelObject("WheelPanel", {"WofPanelPopIn", "WofPanelPopOut"})->Ref();
        m->profilePanel = PanelObject("ProfilePanel", {"ProfilePopIn", "ProfilePopOut"})->Ref();
        m->modeSelectionPanel = PanelObject("ModesPanel", {"ModesPopIn", "ModesPopOut"})->Ref();
    }

    // Preferences that the main screen shows must be stored before this call, because the texts
    // are filled in as the menu starts. The sound log is cleared last, so Clicks() counts only
    // what the test itself triggers.
    void OpenMenu() {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
        RunFrames(1);
        SfxPlayer::requestLog.clear();
    }
    // Looked up on every call, so after a reload it gives the new menu's manager. A reference kept
    // from before OpenMenu would belong to the old scene.
    static MenuManager& Menu() { return *MenuManager::instance.Get(); }
    // Rounds to the nearest whole frame at 60 a second: 0.45 s is 27 frames and 0.01 s is 1.
    // Without the added half, a product just under a whole number would lose a frame.
    static void Seconds(float s) { RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    // A missing object gives "<missing>", so the comparison fails with a readable text and not
    // with a crash.
    static std::string Shown(const char* name) {
        Engine::GameObject* go = Engine::Scene::Current().Find(name);
        if (!go) return "<missing>";
        return go->GetComponent<Engine::UIText>()->text;
    }
    // panels by name, found while inactive too
    Engine::GameObject* Panel(const std::string& name) { return panels_.at(name).Get(); }
    // A panel whose reference no longer resolves counts as inactive. A name that was never
    // registered is a mistake in the test, and at() throws for it.
    bool Active(const char* name) {
        Engine::GameObject* go = Panel(name);
        return go && go->activeSelf();
    }
    std::string StateOf(const char* name) {
        return Panel(name)->GetComponent<Engine::UIAnimator>()->currentState();
    }
    static int Clicks() {
        int n = 0;
        // Counts only click sounds requested at full volume. A click at another volume, or a
        // different sound, leaves the number unchanged.
        for (const auto& [id, vol] : SfxPlayer::requestLog)
            if (id == SfxID::kClick && vol == 1.0f) ++n;
        return n;
    }
    static PreferenceStore& Prefs() { return PreferenceStore::Instance(); }
    std::map<std::string, Engine::ObjectRef> panels_;

    // Holds the key for one frame and releases it for another, so that the next call is a new
    // press and not a key still held. One call therefore takes two frames.
    static void PressSpace() {
        Engine::Input::SetKey(Engine::Key::Space, true);
        RunFrames(1);
        Engine::Input::SetKey(Engine::Key::Space, false);
        RunFrames(1);
    }
};

TEST_F(MenuManagerTest, FreshProfileShowsDefaultsAndEveryPanelStartsClosed) {
    OpenMenu();
    EXPECT_EQ(Shown("Name"), "You");
    EXPECT_EQ(Menu().playerNameInputfieldUI->text, "You");
    EXPECT_EQ(Shown("Coins"), "0");
    EXPECT_EQ(Shown("Best"), "0");
    EXPECT_EQ(Shown("Level"), "1");
    EXPECT_EQ(Shown("Xp"), "0/200");
    EXPECT_FLOAT_EQ(Menu().xpBarUI->fillAmount, 0.0f);
    for (const char* p :
         {"HelpPanel", "AudioButtons", "FoodPanel", "WheelPanel", "ProfilePanel", "ModesPanel"})
        EXPECT_FALSE(Active(p)) << p;
    EXPECT_TRUE(Active("SettingPanel")) << "the settings keep the state the scene gives them";
    EXPECT_TRUE(Active("BgPanel"));
}

TEST_F(MenuManagerTest, SavedProgressShowsPlainDigitsAndTheExperienceBar) {
    // Stored before the menu opens, since the main screen reads its values then. 100 of the 200
    // points that level 1 needs fill half the bar.
    Prefs().SetInt("PlayerCoins", 12345);
    Prefs().SetInt("SavedBestScore", 1500);
    // Both bests hold 1500, so this test doesn't depend on which of them is shown. The test of the
    // chosen mode's best tells them apart.
    Prefs().SetInt("ModeBestScore0", 1500);
    Prefs().SetInt("PlayerCurrentXP", 100);
    Prefs().SetString("PlayerName", "Mira");
    OpenMenu();
    EXPECT_EQ(Shown("Name"), "Mira");
    EXPECT_EQ(Shown("Coins"), "12345") << "no grouping on the main screen";
    EXPECT_EQ(Shown("Best"), "1500");
    EXPECT_EQ(Shown("Xp"), "100/200");
    EXPECT_FLOAT_EQ(Menu().xpBarUI->fillAmount, 0.5f);
}

// The record on the main screen is the best of the mode chosen last, not of all modes; an older
// profile (a best of all modes, none per mode) claims no best for a mode it cannot know.
TEST_F(MenuManagerTest, TheRecordShownIsTheChosenModesBest) {
    // chosenMode goes into GameModeID, and stored holds the bests the profile already has. "-" is
    // expected when there is an overall best but no usable one for the mode, "0" when there is no
    // best at all. A negative best such as -7 counts as none, so it gives "-" as well.
    struct Case {
        const char* name;
        int chosenMode;
        std::map<std::string, int> stored;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"Timed",
         0,
         {{"SavedBestScore", 900}, {"ModeBestScore0", 40}, {"ModeBestScore2", 900}},
         "40"},
        {"Big Start",
         2,
         {{"SavedBestScore", 900}, {"ModeBestScore0", 40}, {"ModeBestScore2", 900}},
         "900"},
        {"Elimination", 4, {{"SavedBestScore", 900}, {"ModeBestScore4", 12}}, "12"},
        {"a mode not played since the per-mode bests",
         1,
         {{"SavedBestScore", 900}, {"ModeBestScore0", 40}},
         "-"},
        {"an older profile", 3, {{"SavedBestScore", 900}}, "-"},
        {"a new profile", 3, {}, "0"},
        {"a damaged best", 1, {{"SavedBestScore", 900}, {"ModeBestScore1", -7}}, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, bests from the previous case would remain: ModeBestScore0 from the first
        // row would turn up in a profile that should have none.
        Prefs().DeleteAll();
        Prefs().SetInt("GameModeID", c.chosenMode);
        for (const auto& [key, value] : c.stored) Prefs().SetInt(key, value);
        // A new menu for each case, because the record is worked out when the menu opens.
        OpenMenu();
        EXPECT_EQ(Shown("Best"), c.shown);
    }
}

TEST_F(MenuManagerTest, FirstModePressOpensTheTutorialAndClosingItStartsThePickedMode) {
    // Endless and Elimination: a first-time player who picked them gets them, not a Timed match
    for (const int mode : {1, 4}) {
        SCOPED_TRACE(mode);
        // Also forgets TutorialIsShown, which the first round sets. Otherwise the second mode
        // would start at once and never reach the help panel.
        Prefs().DeleteAll();
        OpenMenu();
        // On a first visit the press doesn't start a match. It opens the help panel and notes in
        // AutoplayTheGameAfterTutorial that a start is pending, and closing the panel then carries
        // it out.
        Menu().LoadGame(mode);
        EXPECT_TRUE(Active("HelpPanel"));
        EXPECT_EQ(StateOf("HelpPanel"), "HelpPanelIn");
        EXPECT_EQ(Prefs().GetInt("AutoplayTheGameAfterTutorial"), 1);
        EXPECT_EQ(Prefs().GetInt("TutorialIsShown"), 1);
        EXPECT_EQ(Clicks(), 2) << "the mode press and the help panel each click";
        Seconds(1.0f);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu") << "the tutorial comes first";

        Menu().HideHelpPanel();
        EXPECT_EQ(StateOf("HelpPanel"), "HelpPanelOut");
        // The times add up from the press that closes the panel: 27 frames here, then 33, which
        // brackets the 0.5 s delay. The menu is still there after 45 frames, 0.75 s, and the match
        // has begun by frame 54, 0.9 s, so the start follows the closing and doesn't run beside
        // it.
        Seconds(0.45f);
        EXPECT_TRUE(Active("HelpPanel")) << "closes 0.5 s after the press";
        Seconds(0.1f);
        EXPECT_FALSE(Active("HelpPanel"));
        EXPECT_EQ(Prefs().GetInt("AutoplayTheGameAfterTutorial"), 0);
        // The picked mode has to survive the detour through the tutorial, as the match that
        // follows depends on it.
        EXPECT_EQ(Prefs().GetInt("GameModeID"), mode);
        Seconds(0.2f);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
        Seconds(0.15f);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
    }
}

TEST_F(MenuManagerTest, TutorialGateCases) {
    // The help button opens the same panel as the diverted first start. Only the stored flag
    // decides whether closing it starts a match, so a flag left by an earlier run still takes
    // effect.
    struct Case {
        const char* name;
        int leftOverAutoplay;  // the flag as an earlier run left it
        bool startsMatch;
    };
    const std::vector<Case> cases = {{"help button, nothing pending", 0, false},
                                     {"help button, a diverted start left pending", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().DeleteAll();
        // Set after the wipe and before the menu opens, as it would be when the flag comes from an
        // earlier run.
        Prefs().SetInt("AutoplayTheGameAfterTutorial", c.leftOverAutoplay);
        OpenMenu();
        Menu().DisplayHelpPanel();
        Menu().HideHelpPanel();
        // Long enough for the panel's 0.5 s and the start after it, so staying in "Menu" means
        // that no start was pending.
        Seconds(1.0f);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), c.startsMatch ? "Game" : "Menu");
        // The flag is cleared in both cases, so one pending start can't bring about a second match
        // at a later closing.
        EXPECT_EQ(Prefs().GetInt("AutoplayTheGameAfterTutorial"), 0);
    }
    // once the tutorial was seen, a mode press starts that mode
    OpenMenu();
    // Relies on the preferences of the last case, which opened and closed the help panel. A wipe
    // before this point would bring the tutorial back.
    Menu().LoadGame(2);
    EXPECT_EQ(Prefs().GetInt("GameModeID"), 2);
    EXPECT_FALSE(Active("HelpPanel"));
    // With no panel to close first, the scene changes within 0.35 s of the press.
    Seconds(0.35f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
}

TEST_F(MenuManagerTest, SpaceStartsModeZeroOnceAndStandsBackForHelpAndTheNameField) {
    // With the tutorial marked as seen, a start goes straight through, and a press that changes
    // nothing can't be put down to the tutorial gate.
    Prefs().SetInt("TutorialIsShown", 1);
    // 4 serves as a marker: a start by Space writes 0, so any other value shows that the press was
    // ignored.
    Prefs().SetInt("GameModeID", 4);
    OpenMenu();
    Menu().DisplayHelpPanel();
    PressSpace();
    EXPECT_NE(Prefs().GetInt("GameModeID"), 0) << "ignored while the help panel shows";
    Menu().HideHelpPanel();
    // Waits past the 0.5 s closing delay, as the panel is still active until then and would go on
    // blocking Space.
    Seconds(0.6f);

    Menu().playerNameInputfieldUI->ActivateInputField();
    PressSpace();
    EXPECT_NE(Prefs().GetInt("GameModeID"), 0) << "a space typed into the name is no start";
    Menu().playerNameInputfieldUI->DeactivateInputField();

    PressSpace();
    EXPECT_EQ(Prefs().GetInt("GameModeID"), 0);
    // Puts the marker back, so a second start would show by overwriting it. The next press comes
    // before the scene has changed, while the menu could still react.
    Prefs().SetInt("GameModeID", 4);
    PressSpace();
    EXPECT_EQ(Prefs().GetInt("GameModeID"), 4) << "once per visit";
    Seconds(0.4f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
}

TEST_F(MenuManagerTest, PanelsOpenWithTheirStateAndCloseAfterTheirDelay) {
    using M = MenuManager;
    // Opening and closing are held as member function pointers, so one loop can take every panel
    // through the same steps.
    struct Case {
        const char* panel;
        void (M::*open)();
        void (M::*close)();
        const char* openState;  // null: only activated
        const char* closeState;
        float closeDelay;
    };
    // The settings panel differs twice: it has no opening animation, and it closes after 0.01 s
    // where the others take 0.5 s.
    const std::vector<Case> cases = {
        {"SettingPanel", &M::DisplaySettingPanel, &M::CloseSettingPanel, nullptr,
         "SettingsPanelPopOut", 0.01f},
        {"BgPanel", &M::DisplayBgPanel, &M::CloseBgPanel, "SettingsPanelPopIn",
         "SettingsPanelPopOut", 0.5f},
        {"FoodPanel", &M::DisplayFoodPanel, &M::CloseFoodPanel, "SettingsPanelPopIn",
         "SettingsPanelPopOut", 0.5f},
        {"WheelPanel", &M::DisplayWheelOfFortunePanel, &M::CloseWheelOfFortunePanel,
         "WofPanelPopIn", "WofPanelPopOut", 0.5f},
        {"ProfilePanel", &M::DisplayPlayerProfilePanel, &M::ClosePlayerProfilePanel, "ProfilePopIn",
         "ProfilePopOut", 0.5f},
        {"ModesPanel", &M::OpenModeSelectionPanel, &M::CloseModeSelectionPanel, "ModesPopIn",
         "ModesPopOut", 0.5f},
    };
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // The settings and background panels are already open when the menu starts. Closing them
        // first makes the check after opening mean something.
        Panel(c.panel)->SetActive(false);
        // Each panel then accounts for exactly two clicks, one for opening and one for closing.
        SfxPlayer::requestLog.clear();
        (Menu().*c.open)();
        EXPECT_TRUE(Active(c.panel));
        if (c.openState) {
            EXPECT_EQ(StateOf(c.panel), c.openState);
        }
        RunFrames(1);
        (Menu().*c.close)();
        EXPECT_EQ(StateOf(c.panel), c.closeState);
        EXPECT_EQ(Clicks(), 2);
        // Skipped for the settings panel: its delay of 0.01 s is shorter than the 0.05 s margin,
        // which would make the wait negative.
        if (c.closeDelay > 0.1f) {
            Seconds(c.closeDelay - 0.05f);
            EXPECT_TRUE(Active(c.panel)) << "stays until the delay has passed";
        }
        // Brings the others to 33 frames, 0.55 s after closing, just past their delay.
        Seconds(0.1f);
        EXPECT_FALSE(Active(c.panel));
    }
}

TEST_F(MenuManagerTest, AudioButtonsFoldOutAndASecondClickDuringTheHideHidesAgain) {
    OpenMenu();
    Menu().ClickOnAudioSettingButton();
    EXPECT_TRUE(Active("AudioButtons"));
    EXPECT_EQ(StateOf("AudioButtons"), "AudioButtonsIn");
    // The button toggles, so this click starts the hide. The buttons stay active until it has
    // finished, so they still count as visible during that time.
    Menu().ClickOnAudioSettingButton();
    EXPECT_EQ(StateOf("AudioButtons"), "AudioButtonsOut");
    Seconds(0.2f);
    Menu().ClickOnAudioSettingButton();  // still counted as visible: another hide
    EXPECT_EQ(StateOf("AudioButtons"), "AudioButtonsOut");
    EXPECT_EQ(Clicks(), 3) << "only the fold-out button clicks";
    // Now 0.55 s after the first hide but only 0.35 s after the second. The buttons must be gone
    // already, so the extra click doesn't put off the closing.
    Seconds(0.35f);
    EXPECT_FALSE(Active("AudioButtons"));
    EXPECT_FALSE(Menu().IsAudioButtonsVisible());
    // Makes it 0.65 s since the second hide before the buttons fold out again, so that nothing
    // left over from it falls into the last check.
    Seconds(0.3f);
    Menu().ClickOnAudioSettingButton();
    EXPECT_TRUE(Active("AudioButtons"));
}

// The statistics are read when the panel opens, not when the menu does, so changes made while the
// menu stays up must show at the next opening.
TEST_F(MenuManagerTest, ProfileReadsTheStatisticsAtEveryOpening) {
    Prefs().SetInt("GamesPlayed", 1234);
    Prefs().SetInt("TotalPlayTime", 3725);
    Prefs().SetInt("TotalKills", 7);
    Prefs().SetInt("SavedBestScore", 1000000);
    OpenMenu();
    Menu().DisplayPlayerProfilePanel();
    EXPECT_EQ(Shown("Games"), "1,234");
    // 3725 s are 1 hour (3600), 2 minutes (120) and 5 seconds.
    EXPECT_EQ(Shown("PlayTime"), "01:02:05");
    EXPECT_EQ(Shown("Kills"), "7");
    // Here the overall best is shown with grouping, while the main screen shows the chosen mode's
    // best in plain digits.
    EXPECT_EQ(Shown("ProfileBest"), "1,000,000");
    EXPECT_EQ(Shown("Food"), "0");
    Menu().ClosePlayerProfilePanel();
    Seconds(0.6f);
    // Changed with the menu still open, so the new values can only appear if the panel reads them
    // again.
    Prefs().SetInt("TotalPlayTime", 360000);
    Prefs().SetInt("CollectedFood", 2500);
    Menu().DisplayPlayerProfilePanel();
    // 360000 / 3600 = 100: the hours neither wrap at 24 nor stop at two digits.
    EXPECT_EQ(Shown("PlayTime"), "100:00:00");
    EXPECT_EQ(Shown("Food"), "2,500");
}

TEST_F(MenuManagerTest, NameIsStoredAsTyped) {
    OpenMenu();
    const std::string longName(200, 'W');
    // Surrounding spaces, an empty name and 200 characters each have to be kept as they are:
    // nothing is trimmed, replaced by the default or cut.
    for (const std::string& typed : {std::string("  Ann  "), std::string(), longName}) {
        // Cleared on each round because the lines are compared as a whole: one extra message, or
        // the same three in another order, would fail.
        Engine::Log::Clear();
        Menu().OnEditUsernameUI(typed);
        Menu().OnFinishedEditingUsernameUI(typed);
        // The default "?" tells a name stored as empty from one that was never stored.
        EXPECT_EQ(Prefs().GetString("PlayerName", "?"), typed);
        EXPECT_EQ(Shown("Name"), typed);
        EXPECT_EQ(Menu().playerNameInputfieldUI->text, typed);
        std::vector<std::string> lines;
        for (const auto& l : Engine::Log::Lines()) lines.push_back(l.text);
        EXPECT_EQ(lines, (std::vector<std::string>{"Editing username: " + typed,
                                                   "FINISHED Editing username: " + typed,
                                                   "New playername saved! ==> " + typed}));
    }
}

TEST_F(MenuManagerTest, WaysOutOfTheMenu) {
    OpenMenu();
    // the build names no page by default: nothing is opened, and no placeholder ships
    EXPECT_EQ(Menu().moreGamesUrl, "");
    Menu().MoreGames();
    // An empty address makes the button do nothing, so the host has no opened page on record yet.
    EXPECT_EQ(Engine::AppHost::LastOpenedUrl(), "");
    Menu().moreGamesUrl = "https://maker.test/games";
    Menu().MoreGames();
    EXPECT_EQ(Engine::AppHost::LastOpenedUrl(), Menu().moreGamesUrl);
    // Has no web scheme, so it must not reach the host. The address opened before stays the last
    // one on record.
    Menu().moreGamesUrl = "file:///etc/passwd; rm -rf";
    Menu().MoreGames();
    EXPECT_NE(Engine::AppHost::LastOpenedUrl(), Menu().moreGamesUrl) << "only web addresses";
    // Checked first, so that a quit request already present can't be taken for the effect of
    // Quit().
    EXPECT_FALSE(Engine::AppHost::QuitRequested());
    Menu().Quit();
    EXPECT_TRUE(Engine::AppHost::QuitRequested());
    Menu().OpenSkinPanel();
    // None of these ways out requests the click sound, unlike the panels. The count covers
    // everything since the menu was opened.
    EXPECT_EQ(Clicks(), 0);
    // The scene change takes effect in the next frame, not inside the call.
    RunFrames(1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Skins");
}

}  // namespace
}  // namespace Coilrush
