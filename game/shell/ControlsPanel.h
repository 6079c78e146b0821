#pragma once
// The settings page for controls, sound levels, text size and bot skill: two tabs of rows,
// each row a choice between a few buttons or a level on a slider. Every change is stored at
// once under the setting's own key; the sound levels also reach the mixer at once, and the
// rest takes effect when the next match is built.
#include <vector>

#include "game/progression/PlaySettings.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"

namespace Engine {
class UIButton;
class UISlider;
class UIText;
}  // namespace Engine

namespace Coilrush {

class ControlsPanel : public Engine::Component {
  public:
    static inline Engine::Handle<ControlsPanel> instance;
    static constexpr float kCloseDelay = 0.5f;

    // ---- scene-set ----
    struct ChoiceRow {
        const PlaySetting* setting = nullptr;
        std::vector<Engine::Handle<Engine::UIButton>> options;  // option i stores min + i
    };
    struct LevelRow {
        const PlaySetting* setting = nullptr;
        Engine::Handle<Engine::UISlider> slider;
        Engine::Handle<Engine::UIText> valueText;  // "80%"
    };
    std::vector<ChoiceRow> choices;
    std::vector<LevelRow> levels;
    std::vector<Engine::ObjectRef> pages;  // one per tab
    std::vector<Engine::Handle<Engine::UIButton>> tabs;
    Engine::Color chosenColor{}, otherColor{};

    // ---- the panel ----
    void DisplayControlsPanel();
    void CloseControlsPanel();
    void CloseControlsPanelDelayed();
    void ShowPage(int page);

    // ---- the settings ----
    void Choose(const PlaySetting& setting, int value);
    void SetLevel(const PlaySetting& setting, int value);
    // The rows show what is stored.
    void Refresh();
    // Every text at the stored size from now on.
    static void ApplySavedTextSize();
    static constexpr float kLargeTextScale = 1.25f;

    // ---- lifecycle ----
    void Awake() override;
    void Start() override { Refresh(); }

  private:
    int page_ = 0;
};

}  // namespace Coilrush
