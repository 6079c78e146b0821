/*
 * Writes starting values over state that outlives a scene, one subsystem after another. Most
 * classes clear their own statics through a ResetStatics call, while plain switches and values
 * such as the sound state, the language and the autopilot flag are assigned here directly. It
 * belongs after the engine's own reset, because the layers that one drops are defined again in the
 * first step. The preference store is closed at the very end, once the replay session has let go
 * of the profile.
 */
#include "game/scenes/GameStatics.h"

#include "game/boosters/BoostersController.h"
#include "game/bots/BotSpawner.h"
#include "game/common/DailyArena.h"
#include "game/common/DevMode.h"
#include "game/common/GameLayers.h"
#include "game/common/Translate.h"
#include "game/food/FoodController.h"
#include "game/food/FoodSpawner.h"
#include "game/input/ReplaySession.h"
#include "game/input/ReplayShelf.h"
#include "game/input/TouchDemoFinger.h"
#include "game/match/DailyArenaCard.h"
#include "game/match/GameController.h"
#include "game/match/GameoverPanel.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CameraShaker.h"
#include "game/presentation/FBParticleManager.h"
#include "game/presentation/MatchToast.h"
#include "game/presentation/NicknameGenerator.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/ShopController.h"
#include "game/progression/WofController.h"
#include "game/progression/XpManager.h"
#include "game/scenes/GameServices.h"
#include "game/shell/InitLoader.h"
#include "game/shell/IntroLoadingController.h"
#include "game/shell/MenuManager.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/QualityController.h"
#include "game/shell/SfxPlayer.h"
#include "game/shell/SkinButtonController.h"
#include "game/shell/StatsPanel.h"
#include "game/snakes/SkinManager.h"
#include "game/snakes/Snake.h"

namespace Coilrush {

void ResetGameStatics() {
    DefineGameLayers();  // the engine's reset forgets them
    // The services object is a function-local static without fields, so installing it again hands
    // over the same object and carries nothing over from an earlier run.
    InstallGameServices();
    QualityController::ApplyLow(false);
    // The chosen setting is a separate value from the low-quality switch above, so each needs its
    // own line.
    RenderQuality::setting = QualitySetting::High;
    // match
    GameController::ResetStatics();
    GameoverPanel::ResetStatics();
    IngameLeaderboardManager::ResetStatics();
    // snakes, bots, food, boosters
    Snake::OnUpdateLeaderboard.Clear();
    SkinManager::ResetStatics();
    BotSpawner::ResetStatics();
    FoodController::ResetStatics();
    FoodSpawner::ResetStatics();
    BoostersController::ResetStatics();
    // presentation
    CameraController::ResetStatics();
    CameraShaker::ResetStatics();
    FBParticleManager::ResetStatics();
    NicknameGenerator::ResetStatics();
    MatchToast::ResetStatics();
    // shell
    InitLoader::ResetStatics();
    IntroLoadingController::ResetStatics();
    MenuManager::ResetStatics();
    StatsPanel::ResetStatics();
    SfxPlayer::requestLog.clear();
    SkinButtonController::ResetStatics();
    MusicPlayer::globalSoundState = true;
    DevMode::enabled = false;
    // The default is asked for by its code rather than written out, so a change of default
    // language needs no edit here.
    SetLanguage(DefaultLanguage().code);
    Autopilot::enabled = false;
    TouchDemoFinger::enabled = false;
    // progression: an empty store in memory, saving nowhere
    XpManager::ResetStatics();
    ShopController::ResetStatics();
    WofController::ResetStatics();
    ReplaySession::Reset();  // gives back a profile a replay had closed, before it is closed
    // The switch and the path go together: a run that turns recording on again must also give its
    // own path.
    ReplaySession::recordMatches = false;
    ReplaySession::recordPath.clear();
    ReplayShelf::Reset();
    DailyArena::next.reset();
    DailyArenaCard::instance.Reset();
    PreferenceStore::Instance().Close();
}

}  // namespace Coilrush
