#pragma once
// Small guarded set-ups of optional scene references: a missing object or widget is skipped.
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/UIText.h"

namespace Coilrush {

inline void SetShown(Engine::ObjectRef ref, bool shown) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

inline void SetText(const Engine::Handle<Engine::UIText>& ui, std::string text) {
    if (Engine::UIText* t = ui.Get()) t->text = std::move(text);
}

}  // namespace Coilrush
