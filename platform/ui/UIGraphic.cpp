/*
 * Pairs a waking graphic with a layout rectangle.
 */
#include "platform/ui/UIGraphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIRect.h"

namespace Engine {

void UIGraphic::Awake() {
    // A rectangle already present is kept, settings intact.
    if (!GetComponent<UIRect>()) gameObject().AddComponent<UIRect>();
}

}  // namespace Engine
