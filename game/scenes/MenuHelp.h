#pragma once
// The menu's help panel content: four slides drawn by code that teach steering, boosting, the
// boosters and the game modes, with the page number and the next and previous buttons.
#include "platform/math/Vec.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Coilrush {

// The help card's size in layout units: it fits a landscape and a portrait screen alike.
inline constexpr Engine::Vec2 kHelpCardSize{490.0f, 500.0f};

// Fills the card of the help panel `panel`; the tutorial component goes on the panel itself,
// and `closeButton` is the one a first-time reader only gets on the last slide.
void BuildHelpSlides(Engine::GameObject& panel, Engine::Transform& card,
                     Engine::GameObject* closeButton);

}  // namespace Coilrush
