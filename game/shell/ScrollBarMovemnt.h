#pragma once
// A horizontal swipe pager: equally wide pages side by side under one container that follows
// the finger and, on release, snaps to the next or previous page when the drag was long
// enough, else back. One indicator dot per page shows where the reader is.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"
#include "platform/ui/PointerEvent.h"

namespace Engine {
class UIRect;
class UIImage;
}  // namespace Engine

// One of the three scene helpers that live outside the game's namespace.
class ScrollBarMovemnt : public Engine::Component, public Engine::IPointerHandler {
  public:
    // scene-set
    Engine::Handle<Engine::UIRect> panelContainer;  // parent of the pages; its children count
    float panelWidth = 1920.0f;                     // layout units between page positions
    float snapDuration = 0.3f;                      // seconds
    float swipeThreshold = 200.0f;                  // screen pixels; a page change needs more
    std::vector<Engine::Handle<Engine::UIImage>> dots;
    Engine::Color activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    // ---- lifecycle ----
    void Start() override { UpdateDots(); }

    // ---- drag notifications ----
    std::uint32_t PointerEvents() const override {
        return Engine::kPointerBeginDrag | Engine::kPointerDrag | Engine::kPointerEndDrag;
    }
    void OnBeginDrag(Engine::PointerEvent& e) override;
    void OnDrag(Engine::PointerEvent& e) override;
    void OnEndDrag(Engine::PointerEvent& e) override;

    void UpdateDots();

    int CurrentIndex() const { return currentIndex; }

  private:
    int PageCount() const;

    Engine::Vec2 dragStartPos{};
    Engine::Vec2 containerStartPos{};
    int currentIndex = 0;
};
