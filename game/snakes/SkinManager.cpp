/*
 * Hands out head, body and floor sprites by index. Waking publishes the instance together with the
 * number of skins that have both sprites; the saved skin ID is checked against that number, and a
 * requested ID again against the list it reads. The floor has its own saved index, applied when
 * the component starts.
 */
#include "game/snakes/SkinManager.h"

#include <algorithm>
#include <string>

#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace Coilrush {

int ReadSavedIndex(std::string_view key, int count) {
    const std::string k(key);
    const int stored = PreferenceStore::Instance().GetInt(k, 0);
    if (stored >= 0 && stored < count) return stored;
    Engine::Log::Warning("prefs: \"" + k + "\" " + std::to_string(stored) +
                         " out of range, using 0");
    // For a count of 0 this is not a usable index, so callers must rule out an empty list
    // themselves.
    return 0;
}

// Both statics outlive the component, so they are cleared together until the next manager wakes.
void SkinManager::ResetStatics() {
    instance.Reset();
    totalAvailableSkins = 0;
}

// ---- lifecycle ----

void SkinManager::Awake() {
    instance = this;
    const auto heads = static_cast<int>(availableHeadSkins.size());
    const auto bodies = static_cast<int>(availableBodySkins.size());
    // With 5 heads and 4 bodies the total becomes 4, so saved IDs 0 to 3 pass.
    if (heads != bodies)
        Engine::Log::Warning("skins: " + std::to_string(heads) + " head sprites but " +
                             std::to_string(bodies) + " body sprites, using the first " +
                             std::to_string(std::min(heads, bodies)));
    // A skin ID drawn from this count names an entry of both lists.
    totalAvailableSkins = std::min(heads, bodies);
}

// ---- skins ----

Engine::Sprite SkinManager::Pick(const std::vector<Engine::Sprite>& list, int skinID,
                                 const char* what) const {
    if (list.empty()) {
        Engine::Log::Warning(std::string("skins: no ") + what + " sprites, drawing a plain quad");
        return {};
    }
    const auto count = static_cast<int>(list.size());
    if (skinID == -1) {
        // Both lists are drawn over the head list's length: they are meant to be equal.
        skinID = Engine::Random::Range(0, static_cast<int>(availableHeadSkins.size()));
        // With 6 heads and 4 bodies, a body draw of 5 becomes 3, the last body.
        if (skinID >= count) skinID = count - 1;
        return list[skinID];
    }
    // Negative IDs other than -1 land here too; entry 0 exists because the empty list has already
    // returned.
    if (skinID < 0 || skinID >= count) {
        Engine::Log::Warning(std::string("skins: ") + what + " skin " + std::to_string(skinID) +
                             " out of range, using 0");
        skinID = 0;
    }
    return list[skinID];
}

Engine::Sprite SkinManager::GetHeadSkin(int skinID) const {
    return Pick(availableHeadSkins, skinID, "head");
}

Engine::Sprite SkinManager::GetBodySkin(int skinID) const {
    return Pick(availableBodySkins, skinID, "body");
}

int SkinManager::GetSelectedSkinID() const {
    return ReadSavedIndex(PrefKeys::kSelectedSkinID, totalAvailableSkins);
}

// ---- arena floor ----

void SkinManager::UpdatePitBackground() {
    Engine::SpriteRenderer* bg = gameBG.Get();
    if (!bg) return;  // scenes without an arena
    if (availableBackgrounds.empty()) {
        Engine::Log::Warning("skins: no arena backgrounds, the floor keeps its sprite");
        return;
    }
    const int id =
        ReadSavedIndex(PrefKeys::kSelectedPitSkinID, static_cast<int>(availableBackgrounds.size()));
    bg->sprite = availableBackgrounds[id];
}

void SkinManager::RandomizeMainBG() {
    // The draw comes before the checks, so it happens even without a floor; the saved index stays
    // unchanged.
    const int id = Engine::Random::Range(0, static_cast<int>(availableBackgrounds.size()));
    Engine::SpriteRenderer* bg = gameBG.Get();
    if (bg && !availableBackgrounds.empty()) bg->sprite = availableBackgrounds[id];
}

}  // namespace Coilrush
