/*
 * Places a row in a vertical list once, on Awake, by its index among its parent's children: with a
 * rowHeight of 40 the third child sits at y = -80.
 */
#include "game/match/StackedRow.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/UIRect.h"

namespace Coilrush {

void StackedRow::Awake() {
    const Engine::Transform* parent = transform().parent();
    auto* rect = GetComponent<Engine::UIRect>();
    if (!parent || !rect) return;
    const auto& siblings = parent->children();
    const auto index = std::find(siblings.begin(), siblings.end(), &transform()) - siblings.begin();
    rect->anchoredPosition = {0.0f, -rowHeight * static_cast<float>(index)};
}

}  // namespace Coilrush
