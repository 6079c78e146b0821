#pragma once
// Small guarded set-ups of optional scene references: a missing object or widget is skipped.
#include <string>
#include <utility>

#include "game/common/Translate.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIText.h"

namespace Coilrush {

inline void SetShown(Engine::ObjectRef ref, bool shown) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

// The text in the player's language when a catalogue has it (a name or a number stays).
inline void SetText(const Engine::Handle<Engine::UIText>& ui, std::string text) {
    if (Engine::UIText* t = ui.Get()) t->text = Tr(text);
}

}  // namespace Coilrush
