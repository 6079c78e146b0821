#pragma once
// The menu's cosmetic settings content: the food skin and arena floor choices of the settings'
// two sub-panels, pages of buttons that swipe sideways, and the progress reset button.
#include "game/shell/SkinButtonController.h"
#include "platform/math/Vec.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Coilrush {

// A sub-panel card's size in layout units: it fits a landscape and a portrait screen alike.
inline constexpr Engine::Vec2 kSkinCardSize{490.0f, 500.0f};
inline constexpr int kSkinChoicesPerPage = 2;

// Fills a sub-panel card with one button per skin of the kind, with its preview, its name and
// the frame that marks the choice, on swipe pages with their dots.
void BuildSkinChoices(Engine::Transform& card, SkinTypes type);

// The settings panel's button that wipes the saved progress, at `y` from the card's top, and
// the question it asks first, over the whole of `panel` (the settings panel's root).
void BuildResetProgressButton(Engine::Transform& panel, Engine::Transform& card, float y);

}  // namespace Coilrush
