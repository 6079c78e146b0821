/*
 * Refuses input when the object itself or any ancestor carries an enabled canvas group that is not
 * interactable.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace Engine {

bool GroupsAllowInteraction(const GameObject& obj) {
    for (const Transform* t = &obj.transform; t; t = t->parent())
        if (const auto* g = t->gameObject().GetComponent<CanvasGroup>();
            g && g->enabled() && !g->interactable)
            return false;
    return true;
}

}  // namespace Engine
