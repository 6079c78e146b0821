#pragma once
// The main menu's controller: the player's name, coins, best score, level and experience; the
// name field; starting a match (a first-time player sees the tutorial first); the menu's panels
// with their opening and closing animations; the profile statistics; the way to the shop, the
// developer's page and out of the game. Every public method is a button's or the name field's
// target in the scene.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/time/Routine.h"

namespace Engine {
class UIText;
class UIImage;
class UIInputField;
class UIAnimator;
}  // namespace Engine

namespace Coilrush {

class StatsPanel;

class MenuManager : public Engine::Component {
  public:
    static inline Engine::Handle<MenuManager> instance;
    // Set before the menu is made again in a new language: it opens with the settings shown.
    static inline bool openSettingsOnStart = false;

    // Seconds from a mode choice to the arena: the press shows before the scene goes.
    static constexpr float kLoadGameDelay = 0.3f;
    static constexpr float kPanelCloseDelay = 0.5f;
    static constexpr float kSettingsCloseDelay = 0.01f;
    // A panel's close waits its delay before switching the panel off; opening the panel again
    // within that delay keeps it open (the pending switch-off is dropped).

    // scene-set: the main screen
    Engine::Handle<Engine::UIText> playerNameUI;
    Engine::Handle<Engine::UIInputField> playerNameInputfieldUI;
    Engine::Handle<Engine::UIText> playerMoneyUI;
    Engine::Handle<Engine::UIText> playerBestScoreUI;
    Engine::Handle<Engine::UIText> playerXPUI;
    Engine::Handle<Engine::UIText> playerLevelUI;
    Engine::Handle<Engine::UIImage> xpBarUI;
    // scene-set: the panels
    Engine::ObjectRef helpPanel;
    Engine::ObjectRef audioButtons;
    Engine::ObjectRef BgPanel;
    Engine::ObjectRef FoodPanel;
    Engine::ObjectRef wheelPanel;
    Engine::ObjectRef profilePanel;
    Engine::ObjectRef modeSelectionPanel;
    Engine::ObjectRef settingPanel;
    // scene-set: the profile statistics
    Engine::Handle<Engine::UIText> ppGamesPlayedUI;
    Engine::Handle<Engine::UIText> ppTotalPlayTimeUI;
    Engine::Handle<Engine::UIText> ppKillsUI;
    Engine::Handle<Engine::UIText> ppBestScoreUI;
    Engine::Handle<Engine::UIText> ppCollectedFoodUI;
    Engine::Handle<StatsPanel> statsPanel;  // the profile's way to the charts
    // The developer's page that MoreGames opens, set at build time (COILRUSH_MORE_GAMES_URL);
    // empty when the build names none, and then the menu has no More button.
    std::string moreGamesUrl = BuiltMoreGamesUrl();
    static std::string BuiltMoreGamesUrl();
    // A browser page cannot end itself, so the menu offers no Quit there.
    static constexpr bool kCanQuit =
#ifdef __EMSCRIPTEN__
        false;
#else
        true;
#endif

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void Update() override;  // fast start on Space
    void OnEnable() override;
    void OnDisable() override;

    // ---- matches ----
    void LoadGame(int gameModeID);
    Engine::Routine LoadGameCo(int gameModeID);

    // ---- help ----
    void DisplayHelpPanel();
    void HideHelpPanel();
    Engine::Routine HideHelpPanelCo();

    // ---- audio buttons ----
    void ClickOnAudioSettingButton();
    void DisplayAudioButtons();
    void HideAudioButtons();
    Engine::Routine HideAudioButtonsCo();

    // ---- settings ----
    void DisplaySettingPanel();
    void CloseSettingPanel();
    void CloseSettingPanelDelayed();
    void DisplayBgPanel();
    void CloseBgPanel();
    void CloseBgPanelDelayed();
    void DisplayFoodPanel();
    void CloseFoodPanel();
    void CloseFoodPanelDelayed();
    void SelectSettingsPanelByTabID(int tabID);  // tabs are not used: does nothing

    // ---- wheel, profile, modes ----
    void DisplayWheelOfFortunePanel();
    void CloseWheelOfFortunePanel();
    void CloseWheelOfFortunePanelDelayed();
    void DisplayPlayerProfilePanel();
    void ClosePlayerProfilePanel();
    void ClosePlayerProfilePanelDelayed();
    void DisplayStatsPanel();  // from the profile
    void OpenModeSelectionPanel();
    void CloseModeSelectionPanel();
    void CloseModeSelectionPanelDelayed();

    // ---- elsewhere ----
    void OpenSkinPanel();
    void MoreGames();
    void Quit();

    // ---- name ----
    void UpdatePlayernameOnUI();
    void OnEditUsernameUI(const std::string& value);
    void OnFinishedEditingUsernameUI(const std::string& value);

    // what the panels show (tests, snapshot)
    bool IsHelpPanelVisible() const {
        return isHelpPanelVisible;
    }
    bool IsAudioButtonsVisible() const {
        return isAudioButtonsVisible;
    }

    static void ResetStatics() {
        instance.Reset();
        openSettingsOnStart = false;
    }

  private:
    void ClickSound() const;
    void ShowCoins();
    void ShowModeBest();
    // Activates a panel and plays its opening state on the animator found on it now.
    static void OpenPanel(Engine::ObjectRef panel, const char* state);
    // Plays a closing state on the animator found on the panel now.
    static void PlayOnPanel(Engine::ObjectRef panel, const char* state);
    static void Play(const Engine::Handle<Engine::UIAnimator>& anim, const char* state);

    bool canFastStart = true;
    int prizeSubscription_ = 0;  // the wheel's coin prizes show at once
    Engine::Handle<Engine::UIAnimator> hpAnim;
    bool isHelpPanelVisible = false;
    int helpShowings_ = 0;  // counts the help panel's showings
    Engine::Handle<Engine::UIAnimator> abAnim;
    bool isAudioButtonsVisible = false;
    Engine::Handle<Engine::UIAnimator> wheelAnim;
    Engine::Handle<Engine::UIAnimator> profileAnim;
    int currentXP = 0;
    int nextLevelXP = 0;
    int currentLevel = 0;
    std::string playerName;
};

}  // namespace Coilrush
