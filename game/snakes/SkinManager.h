#pragma once
// The scene's catalogue of snake skins (a head and a body sprite per skin ID) and of arena
// floors. Scenes that show snakes carry one; the arena also hands it its floor renderer.
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {

// The saved index under key when it names one of count entries, else 0 with a warning
// (a profile from another build, or a hand-edited file, may hold anything).
int ReadSavedIndex(std::string_view key, int count);

class SkinManager : public Engine::Component {
  public:
    static inline Engine::Handle<SkinManager> instance;
    static inline int totalAvailableSkins = 0;  // set when the manager wakes

    // Scene-set; the head and body lists have the same length and order.
    std::vector<Engine::Sprite> availableHeadSkins;
    std::vector<Engine::Sprite> availableBodySkins;
    Engine::Handle<Engine::SpriteRenderer> gameBG;     // the arena floor; none outside the arena
    std::vector<Engine::Sprite> availableBackgrounds;  // arena floor per background ID

    static void ResetStatics();

    // ---- lifecycle ----
    void Awake() override;
    void Start() override { UpdatePitBackground(); }

    // ---- skins ----
    // skinID -1 draws a skin at random; head and body draw independently.
    Engine::Sprite GetHeadSkin(int skinID) const;
    Engine::Sprite GetBodySkin(int skinID) const;
    // The saved "SelectedSkinID", checked against the catalogue.
    int GetSelectedSkinID() const;

    // ---- arena floor ----
    void UpdatePitBackground();  // the saved "SelectedPitSkinID"
    void RandomizeMainBG();

  private:
    Engine::Sprite Pick(const std::vector<Engine::Sprite>& list, int skinID,
                        const char* what) const;
};

}  // namespace Coilrush
