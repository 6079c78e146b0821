#include "game/shell/ScrollBarMovemnt.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

void ScrollBarMovemnt::OnBeginDrag(Engine::PointerEvent& e) {
    // The swipe is measured from where the drag begins, not from the press: the few pixels a
    // pointer wanders before the event system calls it a drag do not count toward a page turn.
    dragStartPos = e.position;
    Engine::UIRect* container = panelContainer.Get();
    if (!container) return;
    containerStartPos = container->anchoredPosition;
    Engine::KillTweensOf(&container->gameObject());  // a snap under way stops where it is
}

void ScrollBarMovemnt::OnDrag(Engine::PointerEvent& e) {
    Engine::UIRect* container = panelContainer.Get();
    if (!container) return;
    // screen pixels applied as layout units: the pages follow the finger sideways only
    container->anchoredPosition = {containerStartPos.x + (e.position.x - dragStartPos.x),
                                   containerStartPos.y};
}

void ScrollBarMovemnt::OnEndDrag(Engine::PointerEvent& e) {
    const float d = e.position.x - dragStartPos.x;
    if (std::abs(d) > swipeThreshold) currentIndex += d < 0.0f ? 1 : -1;  // left shows the next
    currentIndex = std::clamp(currentIndex, 0, std::max(PageCount() - 1, 0));
    if (Engine::UIRect* container = panelContainer.Get())
        Engine::TweenAnchoredPositionX(*container, -panelWidth * static_cast<float>(currentIndex),
                                       snapDuration)
            .SetEase(Engine::Ease::OutQuad);
    UpdateDots();
}

void ScrollBarMovemnt::UpdateDots() {
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (Engine::UIImage* dot = dots[i].Get())
            dot->color = static_cast<int>(i) == currentIndex ? activeColor : inactiveColor;
}

int ScrollBarMovemnt::PageCount() const {
    const Engine::UIRect* container = panelContainer.Get();
    return container ? static_cast<int>(container->transform().children().size()) : 0;
}
