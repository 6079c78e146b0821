#include "platform/ui/UIEventSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIWalk.h"

namespace Engine {
namespace {

struct Target {
    Rect rect;
    ObjectRef obj;
    bool button = false;  // carries a button the focus may land on
};

struct PointerState {
    std::int64_t id = 0;
    int button = 0;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool usesThreshold = true;
    ObjectRef press;  // the object whose handlers took the press
    ObjectRef drag;   // the object whose handlers take the drag
    Vec2 pressPos, lastPos;
};

struct State {
    std::vector<Target> targets;  // drawing order: the topmost is last
    std::array<PointerState, 3> mouse{};
    std::vector<PointerState> touches;
    ObjectRef hovered;
    ObjectRef focused;
    bool focusShown = false;
    // A mouse or finger press hid the ring: a default focus found after it stays unringed
    // until the next key, as the player is pointing.
    bool pointerHidRing = false;
    bool anyDefault = false;  // some target is a default button (last laid out)
    bool pointerIsFinger = false;
    Vec2 lastMouse{};
    bool arrowsClaimed = false;           // by the last frame: the arrows move no focus now
    std::vector<GameObject*> candidates;  // scratch: buttons the focus may visit
};
State& S() {
    static State s;
    return s;
}

bool Takes(Component* c, std::uint32_t bits, IPointerHandler** out = nullptr) {
    if (!c->isActiveAndEnabled()) return false;
    auto* h = dynamic_cast<IPointerHandler*>(c);
    if (!h || !(h->PointerEvents() & bits)) return false;
    if (out) *out = h;
    return true;
}

// The nearest object from start up through its parents with an enabled handler for bits.
GameObject* FindHandler(GameObject* start, std::uint32_t bits) {
    for (Transform* t = start ? &start->transform : nullptr; t; t = t->parent()) {
        GameObject& obj = t->gameObject();
        for (const auto& c : obj.components())
            if (Takes(c.get(), bits)) return &obj;
    }
    return nullptr;
}

void Send(ObjectRef ref, std::uint32_t bit, PointerEvent& e) {
    GameObject* obj = ref.Get();
    if (!obj) return;
    // A handler may add components: walk by index.
    for (std::size_t i = 0; i < obj->components().size(); ++i) {
        IPointerHandler* h = nullptr;
        if (!Takes(obj->components()[i].get(), bit, &h)) continue;
        switch (bit) {
            case kPointerDown:
                h->OnPointerDown(e);
                break;
            case kPointerUp:
                h->OnPointerUp(e);
                break;
            case kPointerClick:
                h->OnPointerClick(e);
                break;
            case kPointerBeginDrag:
                h->OnBeginDrag(e);
                break;
            case kPointerDrag:
                h->OnDrag(e);
                break;
            case kPointerEndDrag:
                h->OnEndDrag(e);
                break;
            default:
                break;
        }
    }
}

bool AnyUsesThreshold(GameObject* obj) {
    for (const auto& c : obj->components()) {
        IPointerHandler* h = nullptr;
        if (Takes(c.get(), kPointerBeginDrag | kPointerDrag | kPointerEndDrag, &h) &&
            h->UsesDragThreshold())
            return true;
    }
    return false;
}

void CollectTargets() {
    State& s = S();
    s.targets.clear();
    s.anyDefault = false;
    auto collect = [&s](GameObject& obj, UIRect* rect, const UIFrame& frame,
                        const UIWalkState& st) {
        // a subtree faded out of sight takes no pointer, as if it let rays through
        if (!rect || !st.blocksRaycasts || !st.Seen()) return;
        const UIRect::Parts& parts = rect->parts();
        const bool graphicHit =
            parts.graphic && parts.graphic->enabled() && parts.graphic->raycastTarget;
        if (graphicHit || parts.handlerCount > 0)
            s.targets.push_back({frame.ScreenRect(), obj.Ref(), parts.button != nullptr});
        if (parts.button && parts.button->isDefault) s.anyDefault = true;
    };
    for (UICanvas* canvas : UICanvas::SortedRoots()) {
        const UIFrame root = canvas->RootFrame(Screen::Width(), Screen::Height());
        UIWalk::Run(canvas->gameObject(), root, UIWalkState{}, Screen::Width(), Screen::Height(),
                    collect);
    }
}

PointerEvent MakeEvent(const PointerState& p, Vec2 pos, Vec2 delta) {
    PointerEvent e;
    e.position = pos;
    e.delta = delta;
    e.pressPosition = p.pressPos;
    e.button = p.button;
    e.pointerId = p.id;
    return e;
}

void Press(PointerState& p, Vec2 pos) {
    S().focusShown = false;  // pointing hides the keyboard's ring
    S().pointerHidRing = true;
    p.pressed = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPos = p.lastPos = pos;
    GameObject* hit = UIEventSystem::HitTest(pos);
    GameObject* down = FindHandler(hit, kPointerDown);
    if (!down) down = FindHandler(hit, kPointerClick);  // a click-only widget still owns the press
    GameObject* drag = FindHandler(hit, kPointerBeginDrag | kPointerDrag | kPointerEndDrag);
    p.press = down ? down->Ref() : ObjectRef{};
    p.drag = drag ? drag->Ref() : ObjectRef{};
    p.usesThreshold = drag ? AnyUsesThreshold(drag) : true;
    PointerEvent e = MakeEvent(p, pos, {});
    Send(p.press, kPointerDown, e);
}

void Move(PointerState& p, Vec2 pos) {
    if (pos == p.lastPos) return;
    const Vec2 delta = pos - p.lastPos;
    p.lastPos = pos;
    if (!p.drag.Alive()) return;
    PointerEvent e = MakeEvent(p, pos, delta);
    if (!p.dragging) {
        const float moved = (pos - p.pressPos).Length();
        if (p.usesThreshold && moved < UIEventSystem::dragThreshold) return;
        if (p.press != p.drag) {
            // The drag belongs to someone else: the pressed widget lets go without a click.
            Send(p.press, kPointerUp, e);
            p.press = {};
            p.eligibleForClick = false;
        }
        p.dragging = true;
        Send(p.drag, kPointerBeginDrag, e);
    }
    Send(p.drag, kPointerDrag, e);
}

void Release(PointerState& p, Vec2 pos) {
    PointerEvent e = MakeEvent(p, pos, pos - p.lastPos);
    p.lastPos = pos;
    Send(p.press, kPointerUp, e);
    GameObject* clickTarget = FindHandler(UIEventSystem::HitTest(pos), kPointerClick);
    if (p.eligibleForClick && clickTarget && clickTarget->Ref() == p.press)
        Send(p.press, kPointerClick, e);
    if (p.dragging) Send(p.drag, kPointerEndDrag, e);
    p.pressed = p.dragging = p.eligibleForClick = false;
    p.press = p.drag = {};
}

void ProcessMouse(bool touchDrivesPrimary) {
    State& s = S();
    const Vec2 pos = Input::MousePosition();
    for (int b = 0; b < 3; ++b) {
        // The first finger also drives mouse button 0; it is handled as a touch.
        if (b == 0 && touchDrivesPrimary) continue;
        PointerState& p = s.mouse[static_cast<std::size_t>(b)];
        p.id = kMouseLeftPointer - b;
        p.button = b;
        const bool held = Input::GetMouseButton(b);
        if (!p.pressed && held) {
            Press(p, pos);
        } else if (!p.pressed && Input::GetMouseButtonDown(b)) {  // down and up in one frame
            Press(p, pos);
            Release(p, pos);
            continue;
        }
        if (!p.pressed) continue;
        Move(p, pos);
        if (!held) Release(p, pos);
    }
}

void ProcessTouches() {
    State& s = S();
    const std::vector<Touch>& touches = Input::Touches();
    for (const Touch& t : touches) {
        PointerState* p = nullptr;
        for (PointerState& st : s.touches)
            if (st.pressed && st.id == t.fingerId) p = &st;
        if (!p) {
            if (t.ended && !t.began) continue;  // lifted before we ever saw it
            PointerState fresh;
            fresh.id = t.fingerId;
            fresh.button = 0;
            s.touches.push_back(fresh);
            p = &s.touches.back();
            Press(*p, t.position);
        }
        Move(*p, t.position);
        if (t.ended) Release(*p, t.position);
    }
    // Fingers that vanished without an end (lost focus) let go where they were last seen.
    for (PointerState& st : s.touches) {
        if (!st.pressed) continue;
        bool present = false;
        for (const Touch& t : touches) present = present || t.fingerId == st.id;
        if (!present) Release(st, st.lastPos);
    }
    std::erase_if(s.touches, [](const PointerState& st) { return !st.pressed; });
}

Vec2 Centre(const Rect& r) {
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Buttons that a press at their centre would reach now, in drawing order: a panel's dimmed
// backdrop covers what lies under it, and a hidden or disabled button takes no focus.
const std::vector<GameObject*>& FocusCandidates() {
    State& s = S();
    s.candidates.clear();
    for (const Target& t : s.targets) {
        if (!t.button) continue;
        GameObject* obj = t.obj.Get();
        const UIButton* b = obj ? obj->GetComponent<UIButton>() : nullptr;
        if (!b || !b->enabled() || !obj->activeInHierarchy() || !b->IsInteractable()) continue;
        if (FindHandler(UIEventSystem::HitTest(Centre(t.rect)), kPointerClick) != obj) continue;
        s.candidates.push_back(obj);
    }
    return s.candidates;
}

Rect RectOf(const GameObject& obj) {
    for (const Target& t : S().targets)
        if (t.obj.Get() == &obj) return t.rect;
    return {};
}

// The nearest candidate in a direction (screen y down); distance off the line counts double.
GameObject* Nearest(const std::vector<GameObject*>& all, GameObject* from, Vec2 dir) {
    const Vec2 c = Centre(RectOf(*from));
    GameObject* best = nullptr;
    float bestScore = 0.0f;
    for (GameObject* o : all) {
        if (o == from) continue;
        const Vec2 d = Centre(RectOf(*o)) - c;
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1.0f) continue;
        const float off = std::fabs(d.x * dir.y - d.y * dir.x);
        const float score = along + 2.0f * off;
        if (!best || score < bestScore) {
            best = o;
            bestScore = score;
        }
    }
    return best;
}

void Navigate(bool forward, bool tab, Vec2 dir) {
    State& s = S();
    const std::vector<GameObject*>& all = FocusCandidates();
    if (all.empty()) return;
    GameObject* current = s.focused.Get();
    const auto at = std::find(all.begin(), all.end(), current);
    GameObject* next = nullptr;
    if (at == all.end()) {
        next = forward ? all.front() : all.back();  // the first key only shows where focus is
    } else if (tab) {
        const std::size_t i = static_cast<std::size_t>(at - all.begin());
        next = all[(i + (forward ? 1 : all.size() - 1)) % all.size()];
    } else {
        next = Nearest(all, current, dir);
        if (!next) next = current;
    }
    UIEventSystem::SetFocus(next, true);
    s.pointerHidRing = false;
}

// A focus on nothing, on a button gone or disabled, or on one a panel now covers moves to the
// topmost default button a press could reach: every screen and panel opens with its focus in
// place. A covered focus only moves up, to a default drawn above it (the panel over it), and a
// focus on a button still fading in stays: a panel popping in, whose buttons the pointer cannot
// reach yet, does not lose the focus it gave itself to what lies below.
void HomeFocus() {
    State& s = S();
    if (!s.anyDefault) return;
    const std::vector<GameObject*>& all = FocusCandidates();
    GameObject* focused = s.focused.Get();
    if (std::find(all.begin(), all.end(), focused) != all.end()) return;
    auto drawnAt = [&s](const GameObject* obj) -> long {
        for (std::size_t i = 0; i < s.targets.size(); ++i)
            if (s.targets[i].obj.Get() == obj) return static_cast<long>(i);
        return -1;
    };
    const UIButton* fb = focused ? focused->GetComponent<UIButton>() : nullptr;
    const bool usable = fb && focused->activeInHierarchy() && fb->IsInteractable();
    const long floor = usable ? drawnAt(focused) : -1;
    if (usable && floor < 0) return;  // not laid out for the pointer yet: it is fading in
    for (std::size_t i = all.size(); i-- > 0;) {
        const UIButton* b = all[i]->GetComponent<UIButton>();
        if (!b || !b->isDefault) continue;
        if (drawnAt(all[i]) <= floor) return;  // below the focus: the focus stays
        // A ring a finger would never use, nor one over what the mouse is pointing at.
        const bool ring = !s.pointerHidRing && !s.pointerIsFinger && !Input::isMobilePlatform;
        UIEventSystem::SetFocus(all[i], ring);
        return;
    }
}

// The topmost cancel button a press could reach now.
GameObject* TopCancel() {
    const std::vector<GameObject*>& all = FocusCandidates();
    for (std::size_t i = all.size(); i-- > 0;)
        if (const UIButton* b = all[i]->GetComponent<UIButton>(); b && b->isCancel) return all[i];
    return nullptr;
}

void ProcessKeys() {
    State& s = S();
    const bool arrows = !s.arrowsClaimed;  // claimed since the last frame's keys
    s.arrowsClaimed = false;
    // A text field being edited takes Tab, the arrows, Enter and Escape itself.
    if (Input::TextInputWanted()) return;
    if (GameObject* f = s.focused.Get(); f && !f->activeInHierarchy()) s.focused = {};
    HomeFocus();
    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    auto key = [](Key k) { return Input::GetKeyDown(k); };
    auto pad = [](PadButton b) { return Input::GetPadButtonDown(b); };
    if (key(Key::Tab)) Navigate(!shift, true, {});
    struct Way {
        Key key;
        PadButton pad;
        Vec2 dir;
    };
    constexpr Way kWays[] = {{Key::Up, PadButton::DPadUp, {0.0f, -1.0f}},
                             {Key::Down, PadButton::DPadDown, {0.0f, 1.0f}},
                             {Key::Left, PadButton::DPadLeft, {-1.0f, 0.0f}},
                             {Key::Right, PadButton::DPadRight, {1.0f, 0.0f}}};
    for (const Way& w : kWays)
        if ((arrows && key(w.key)) || pad(w.pad)) Navigate(w.dir.x + w.dir.y > 0.0f, false, w.dir);
    if (key(Key::Return) || pad(PadButton::A)) {
        GameObject* f = s.focused.Get();
        UIButton* b = f ? f->GetComponent<UIButton>() : nullptr;
        // A default button takes Enter with its ring hidden too: the player who just pointed
        // and now presses Enter means the screen's main button.
        if (b && !s.focusShown && !b->isDefault) b = nullptr;
        const auto& all = FocusCandidates();
        if (b && std::find(all.begin(), all.end(), f) != all.end()) b->Click();
    }
    if (key(Key::Escape) || pad(PadButton::B))
        if (GameObject* cancel = TopCancel())
            if (UIButton* b = cancel->GetComponent<UIButton>()) b->Click();
}

// A finger also moves the primary pointer: after a tap the pointer rests where the finger
// lifted, and only a real mouse moving again may hover.
void TrackHover(bool touching) {
    State& s = S();
    const Vec2 mouse = Input::MousePosition();
    if (touching)
        s.pointerIsFinger = true;
    else if (mouse != s.lastMouse)
        s.pointerIsFinger = false;
    s.lastMouse = mouse;
    GameObject* over =
        s.pointerIsFinger ? nullptr : FindHandler(UIEventSystem::HitTest(mouse), kPointerClick);
    const UIButton* b = over ? over->GetComponent<UIButton>() : nullptr;
    s.hovered = b ? over->Ref() : ObjectRef{};
}

}  // namespace

void UIEventSystem::Process() {
    CollectTargets();
    const bool touching = !Input::Touches().empty();
    ProcessTouches();
    ProcessMouse(touching);
    TrackHover(touching);
    ProcessKeys();
}

GameObject* UIEventSystem::HoveredObject() {
    return S().hovered.Get();
}
GameObject* UIEventSystem::FocusedObject() {
    return S().focused.Get();
}
bool UIEventSystem::FocusShown() {
    return S().focusShown && S().focused.Get();
}
void UIEventSystem::SetFocus(GameObject* button, bool shown) {
    S().focused = button ? button->Ref() : ObjectRef{};
    S().focusShown = button && shown;
}
void UIEventSystem::ClaimArrowKeys() {
    S().arrowsClaimed = true;
}

GameObject* UIEventSystem::HitTest(Vec2 screen) {
    const auto& targets = S().targets;
    for (std::size_t i = targets.size(); i-- > 0;)
        if (targets[i].rect.Contains(screen))
            if (GameObject* obj = targets[i].obj.Get(); obj && obj->activeInHierarchy()) return obj;
    return nullptr;
}

bool UIEventSystem::IsPointerOverUI(std::int64_t pointerId) {
    if (pointerId < 0) return HitTest(Input::MousePosition()) != nullptr;
    for (const Touch& t : Input::Touches())
        if (t.fingerId == pointerId) return HitTest(t.position) != nullptr;
    return false;
}

void UIEventSystem::Reset() {
    State& s = S();
    s.targets.clear();
    s.mouse = {};
    s.touches.clear();
    s.hovered = s.focused = {};
    s.focusShown = s.arrowsClaimed = s.pointerIsFinger = false;
    s.pointerHidRing = s.anyDefault = false;
    s.lastMouse = {};
}

}  // namespace Engine
