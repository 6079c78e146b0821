#pragma once
// Fades a whole interface subtree and switches its input: alpha multiplies every graphic below,
// interactable false disables the buttons and fields below, and blocksRaycasts false lets the
// pointer pass through the subtree to whatever lies beneath. A subtree faded to nothing (alpha
// 0) is neither drawn nor hit by the pointer.
#include "platform/core/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Whether every canvas group from obj up to the root lets the widgets below take input.
bool GroupsAllowInteraction(const GameObject& obj);

}  // namespace Engine
