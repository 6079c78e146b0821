#pragma once
// One choice button of the food skin and arena floor settings: a press stores its skin as the
// choice of its kind and every button re-reads the store, so exactly the chosen button of each
// kind shows its highlight frame.
#include "game/common/Notification.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIButton;
}  // namespace Engine

namespace Coilrush {

enum class SkinTypes { Food = 0, Pit = 1 };
// "Food" or "Pit": the middle of the key "Selected{0}SkinID".
const char* SkinTypeName(SkinTypes type);

class SkinButtonController : public Engine::Component {
  public:
    // Raised after every choice; every enabled skin button re-reads the store.
    static inline Notification OnSkinSelection;

    // scene-set
    SkinTypes skinType = SkinTypes::Food;
    int skinButtonID = 0;  // the skin this button stands for
    Engine::Handle<Engine::UIButton> buttonUI;
    Engine::ObjectRef buttonSelectFrame;  // shown on the chosen button

    bool isSelected = false;

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { UpdateItemStatus(); }

    // The button's click, bound with the button itself.
    void SelectButton(SkinButtonController& sbc);
    void UpdateItemStatus();

    static void ResetStatics() { OnSkinSelection.Clear(); }

  private:
    int subscription_ = 0;
};

}  // namespace Coilrush
