#include "game/shell/MenuManager.h"

#include <optional>

#include "game/art/Sounds.h"
#include "game/common/DevKeys.h"
#include "game/common/MatchData.h"
#include "game/common/SceneRefs.h"
#include "game/progression/MatchRecords.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/WofController.h"
#include "game/progression/XpManager.h"
#include "game/shell/SfxPlayer.h"
#include "game/shell/ShellRules.h"
#include "game/shell/StatsPanel.h"
#include "platform/app/AppHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIInputField.h"

namespace Coilrush {
namespace {

Engine::Handle<Engine::UIAnimator> AnimatorOf(Engine::ObjectRef panel) {
    Engine::GameObject* go = panel.Get();
    return go ? Engine::Handle<Engine::UIAnimator>(go->GetComponent<Engine::UIAnimator>())
              : Engine::Handle<Engine::UIAnimator>();
}

PreferenceStore& Prefs() {
    return PreferenceStore::Instance();
}

}  // namespace

// ---- lifecycle ----

void MenuManager::Awake() {
    instance = this;
    canFastStart = true;
    isHelpPanelVisible = false;
    Engine::Time::timeScale = 1.0f;
    Engine::Time::targetFrameRate = 60;
    // Left alone, the menu only has its slow roaming snake to show: half the pictures will do.
    Engine::Time::restFrameRate = 30;

    hpAnim = AnimatorOf(helpPanel);
    abAnim = AnimatorOf(audioButtons);
    wheelAnim = AnimatorOf(wheelPanel);
    profileAnim = AnimatorOf(profilePanel);

    // the settings panel and its background sub-panel keep what the scene gave them
    for (Engine::ObjectRef panel :
         {helpPanel, FoodPanel, audioButtons, wheelPanel, profilePanel, modeSelectionPanel})
        SetShown(panel, false);

    playerName = Prefs().GetString(PrefKeys::kPlayerName, "You");
}

void MenuManager::Start() {
    currentXP = Prefs().GetInt(PrefKeys::kPlayerCurrentXP, 0);
    currentLevel = XpManager::GetLevelByXP(currentXP);
    nextLevelXP = XpManager::GetNextLevelXP(currentXP);

    SetText(playerNameUI, playerName);
    if (Engine::UIInputField* field = playerNameInputfieldUI.Get())
        field->SetTextWithoutNotify(playerName);
    ShowCoins();
    ShowModeBest();
    SetText(playerXPUI, FormatXpProgress(currentXP, nextLevelXP));
    SetText(playerLevelUI, std::to_string(currentLevel));
    if (Engine::UIImage* bar = xpBarUI.Get()) bar->fillAmount = XpFill(currentXP, nextLevelXP);
    if (openSettingsOnStart) {
        openSettingsOnStart = false;
        SetShown(settingPanel, true);
    }
}

void MenuManager::OnEnable() {
    prizeSubscription_ = WofController::OnPrizeStored.Subscribe([this] { ShowCoins(); });
}

void MenuManager::OnDisable() {
    WofController::OnPrizeStored.Unsubscribe(prizeSubscription_);
}

void MenuManager::ShowCoins() {
    // the main screen shows plain digits; only the profile groups them
    SetText(playerMoneyUI, std::to_string(Prefs().GetInt(PrefKeys::kPlayerCoins, 0)));
}

void MenuManager::ShowModeBest() {
    // the record of the mode the player chose last, named under it (a first run: Timed)
    const int mode = Prefs().GetInt(PrefKeys::kGameModeID, kTimedMode);
    const std::optional<int> best = ReadModeBest(Prefs(), mode);
    // an older profile has no best of a mode not played since: none is claimed for it
    SetText(playerBestScoreUI, best ? std::to_string(*best) : "-");
}

void MenuManager::Update() {
    // A space typed into the name field is part of the name, not a quick start.
    if (!DevKeyPressed(DevAction::QuickStart) || Engine::UIInputField::AnyFocused()) return;
    if (!canFastStart || isHelpPanelVisible) return;
    canFastStart = false;
    LoadGame(0);
}

// ---- matches ----

void MenuManager::LoadGame(int gameModeID) {
    ClickSound();
    if (Prefs().GetInt(PrefKeys::kTutorialIsShown, 0) != 0) {
        StartCoroutine(LoadGameCo(gameModeID));
        return;
    }
    // A first match goes through the tutorial; closing it starts the mode picked here. The
    // choice is stored now, so a start left pending by a run that ended mid-tutorial keeps it.
    Prefs().SetInt(PrefKeys::kGameModeID, gameModeID);
    Prefs().SetInt(PrefKeys::kAutoplayTheGameAfterTutorial, 1);
    DisplayHelpPanel();
}

Engine::Routine MenuManager::LoadGameCo(int gameModeID) {
    Prefs().SetInt(PrefKeys::kGameModeID, gameModeID);
    co_await Engine::WaitForSeconds(kLoadGameDelay);
    Engine::SceneManager::LoadScene("Game");
}

// ---- help ----

void MenuManager::DisplayHelpPanel() {
    ClickSound();
    ++helpShowings_;  // a hide still waiting leaves this showing alone
    SetShown(helpPanel, true);
    isHelpPanelVisible = true;
    Play(hpAnim, "HelpPanelIn");
    // after the activation: the panel reads the old value on its very first showing
    Prefs().SetInt(PrefKeys::kTutorialIsShown, 1);
}

void MenuManager::HideHelpPanel() {
    ClickSound();
    Play(hpAnim, "HelpPanelOut");
    StartCoroutine(HideHelpPanelCo());
}

Engine::Routine MenuManager::HideHelpPanelCo() {
    const int showing = helpShowings_;
    co_await Engine::WaitForSeconds(kPanelCloseDelay);
    if (showing != helpShowings_) co_return;  // shown again while it faded out
    isHelpPanelVisible = false;
    SetShown(helpPanel, false);
    if (Prefs().GetInt(PrefKeys::kAutoplayTheGameAfterTutorial, 0) == 1) {
        Prefs().SetInt(PrefKeys::kAutoplayTheGameAfterTutorial, 0);
        StartCoroutine(LoadGameCo(Prefs().GetInt(PrefKeys::kGameModeID, 0)));
    }
}

// ---- audio buttons ----

void MenuManager::ClickOnAudioSettingButton() {
    ClickSound();
    if (isAudioButtonsVisible)
        HideAudioButtons();
    else
        DisplayAudioButtons();
}

void MenuManager::DisplayAudioButtons() {
    SetShown(audioButtons, true);
    isAudioButtonsVisible = true;
    Play(abAnim, "AudioButtonsIn");
}

void MenuManager::HideAudioButtons() {
    Play(abAnim, "AudioButtonsOut");
    StartCoroutine(HideAudioButtonsCo());
}

Engine::Routine MenuManager::HideAudioButtonsCo() {
    co_await Engine::WaitForSeconds(kPanelCloseDelay);
    isAudioButtonsVisible = false;
    SetShown(audioButtons, false);
}

// ---- settings ----

void MenuManager::DisplaySettingPanel() {
    ClickSound();
    CancelInvoke("CloseSettingPanelDelayed");
    SetShown(settingPanel, true);
}

void MenuManager::CloseSettingPanel() {
    ClickSound();
    PlayOnPanel(settingPanel, "SettingsPanelPopOut");
    Invoke("CloseSettingPanelDelayed", &MenuManager::CloseSettingPanelDelayed, kSettingsCloseDelay);
}

void MenuManager::CloseSettingPanelDelayed() {
    SetShown(settingPanel, false);
}

void MenuManager::DisplayBgPanel() {
    ClickSound();
    CancelInvoke("CloseBgPanelDelayed");
    OpenPanel(BgPanel, "SettingsPanelPopIn");
}

void MenuManager::CloseBgPanel() {
    ClickSound();
    PlayOnPanel(BgPanel, "SettingsPanelPopOut");
    Invoke("CloseBgPanelDelayed", &MenuManager::CloseBgPanelDelayed, kPanelCloseDelay);
}

void MenuManager::CloseBgPanelDelayed() {
    SetShown(BgPanel, false);
}

void MenuManager::DisplayFoodPanel() {
    ClickSound();
    CancelInvoke("CloseFoodPanelDelayed");
    OpenPanel(FoodPanel, "SettingsPanelPopIn");
}

void MenuManager::CloseFoodPanel() {
    ClickSound();
    PlayOnPanel(FoodPanel, "SettingsPanelPopOut");
    Invoke("CloseFoodPanelDelayed", &MenuManager::CloseFoodPanelDelayed, kPanelCloseDelay);
}

void MenuManager::CloseFoodPanelDelayed() {
    SetShown(FoodPanel, false);
}

void MenuManager::SelectSettingsPanelByTabID(int /*tabID*/) {}

// ---- wheel, profile, modes ----

void MenuManager::DisplayWheelOfFortunePanel() {
    ClickSound();
    CancelInvoke("CloseWheelOfFortunePanelDelayed");
    SetShown(wheelPanel, true);
    Play(wheelAnim, "WofPanelPopIn");
}

void MenuManager::CloseWheelOfFortunePanel() {
    ClickSound();
    Play(wheelAnim, "WofPanelPopOut");
    Invoke("CloseWheelOfFortunePanelDelayed", &MenuManager::CloseWheelOfFortunePanelDelayed,
           kPanelCloseDelay);
}

void MenuManager::CloseWheelOfFortunePanelDelayed() {
    SetShown(wheelPanel, false);
    // a spin cut short by the close was paid when it began: the balance shows it now
    ShowCoins();
}

void MenuManager::DisplayPlayerProfilePanel() {
    ClickSound();
    CancelInvoke("ClosePlayerProfilePanelDelayed");
    SetShown(profilePanel, true);
    Play(profileAnim, "ProfilePopIn");
    // read at every opening: a match may have changed them since the menu opened
    SetText(ppGamesPlayedUI, FormatGrouped(Prefs().GetInt(PrefKeys::kGamesPlayed, 0)));
    SetText(ppTotalPlayTimeUI, FormatPlayTime(Prefs().GetInt(PrefKeys::kTotalPlayTime, 0)));
    SetText(ppKillsUI, FormatGrouped(Prefs().GetInt(PrefKeys::kTotalKills, 0)));
    SetText(ppBestScoreUI, FormatGrouped(Prefs().GetInt(PrefKeys::kSavedBestScore, 0)));
    SetText(ppCollectedFoodUI, FormatGrouped(Prefs().GetInt(PrefKeys::kCollectedFood, 0)));
}

void MenuManager::DisplayStatsPanel() {
    if (StatsPanel* stats = statsPanel.Get()) stats->DisplayStatsPanel();
}

void MenuManager::ClosePlayerProfilePanel() {
    ClickSound();
    Play(profileAnim, "ProfilePopOut");
    Invoke("ClosePlayerProfilePanelDelayed", &MenuManager::ClosePlayerProfilePanelDelayed,
           kPanelCloseDelay);
}

void MenuManager::ClosePlayerProfilePanelDelayed() {
    SetShown(profilePanel, false);
}

void MenuManager::OpenModeSelectionPanel() {
    ClickSound();
    CancelInvoke("CloseModeSelectionPanelDelayed");
    OpenPanel(modeSelectionPanel, "ModesPopIn");
}

void MenuManager::CloseModeSelectionPanel() {
    ClickSound();
    PlayOnPanel(modeSelectionPanel, "ModesPopOut");
    Invoke("CloseModeSelectionPanelDelayed", &MenuManager::CloseModeSelectionPanelDelayed,
           kPanelCloseDelay);
}

void MenuManager::CloseModeSelectionPanelDelayed() {
    SetShown(modeSelectionPanel, false);
}

// ---- elsewhere ----

void MenuManager::OpenSkinPanel() {
    Engine::SceneManager::LoadScene("Skins");
}

std::string MenuManager::BuiltMoreGamesUrl() {
#ifdef COILRUSH_MORE_GAMES_URL
    return COILRUSH_MORE_GAMES_URL;
#else
    return {};
#endif
}

void MenuManager::MoreGames() {
    if (moreGamesUrl.empty()) return;  // the build names no page (and the menu shows no button)
    Engine::AppHost::OpenUrl(moreGamesUrl);
}

void MenuManager::Quit() {
    Engine::AppHost::Quit();
}

// ---- name ----

void MenuManager::UpdatePlayernameOnUI() {
    playerName = Prefs().GetString(PrefKeys::kPlayerName, "You");
    SetText(playerNameUI, playerName);
    if (Engine::UIInputField* field = playerNameInputfieldUI.Get())
        field->SetTextWithoutNotify(playerName);
}

void MenuManager::OnEditUsernameUI(const std::string& value) {
    Engine::Log::Info("Editing username: " + value);
}

void MenuManager::OnFinishedEditingUsernameUI(const std::string& value) {
    Engine::Log::Info("FINISHED Editing username: " + value);
    // stored as typed: no trimming, no limit; an empty name is a name too
    playerName = value;
    Prefs().SetString(PrefKeys::kPlayerName, value);
    Engine::Log::Info("New playername saved! ==> " + Prefs().GetString(PrefKeys::kPlayerName, ""));
    UpdatePlayernameOnUI();
}

// ---- helpers ----

void MenuManager::ClickSound() const {
    if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(SfxID::kClick, 1.0f);
}

void MenuManager::OpenPanel(Engine::ObjectRef panel, const char* state) {
    SetShown(panel, true);
    PlayOnPanel(panel, state);
}

void MenuManager::PlayOnPanel(Engine::ObjectRef panel, const char* state) {
    Play(AnimatorOf(panel), state);
}

void MenuManager::Play(const Engine::Handle<Engine::UIAnimator>& anim, const char* state) {
    if (Engine::UIAnimator* a = anim.Get()) a->Play(state);
}

}  // namespace Coilrush
