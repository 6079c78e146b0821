/*
 * Keeps the skin buttons in step through the preference store instead of through each other. A
 * press writes the ID and then raises the shared notification, on which each subscribed button
 * compares its own ID with the stored one and shows or hides its frame.
 */
#include "game/shell/SkinButtonController.h"

#include <string>

#include "game/art/Sounds.h"
#include "game/common/SceneRefs.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/SfxPlayer.h"
#include "platform/log/Log.h"

namespace Coilrush {
namespace {

const char* KeyOf(SkinTypes type) {
    return type == SkinTypes::Pit ? PrefKeys::kSelectedPitSkinID : PrefKeys::kSelectedFoodSkinID;
}

}  // namespace

const char* SkinTypeName(SkinTypes type) {
    return type == SkinTypes::Pit ? "Pit" : "Food";
}

// ---- lifecycle ----

void SkinButtonController::Awake() {
    SetShown(buttonSelectFrame, false);
}

void SkinButtonController::OnEnable() {
    subscription_ = OnSkinSelection.Subscribe([this] { UpdateItemStatus(); });
}

void SkinButtonController::OnDisable() {
    // The notification is static and its callback holds this button, so the subscription must end
    // with the button's enabled time.
    OnSkinSelection.Unsubscribe(subscription_);
    subscription_ = 0;
}

// ---- choice ----

void SkinButtonController::SelectButton(SkinButtonController& sbc) {
    if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(SfxID::kClick, 1.0f);
    Engine::Log::Info(std::string(SkinTypeName(sbc.skinType)) + " skin button selected: #" +
                      std::to_string(sbc.skinButtonID));
    // Stored before the notification is raised, since the listeners read it back. The key built
    // here must equal the one KeyOf gives for the same kind.
    PreferenceStore::Instance().SetInt(
        std::string("Selected") + SkinTypeName(sbc.skinType) + "SkinID", sbc.skinButtonID);
    OnSkinSelection.Raise();
}

void SkinButtonController::UpdateItemStatus() {
    // With nothing stored the choice reads as 0, so the button with ID 0 is the one framed.
    isSelected = skinButtonID == PreferenceStore::Instance().GetInt(KeyOf(skinType), 0);
    SetShown(buttonSelectFrame, isSelected);
}

}  // namespace Coilrush
