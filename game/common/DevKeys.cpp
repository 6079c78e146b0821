#include "game/common/DevKeys.h"

#include "game/common/DevMode.h"
#include "platform/ui/UIInputField.h"

namespace Coilrush {

bool DevKeyPressed(DevAction action) {
    const DevKey& row = DevKeyOf(action);
    if (row.builds == DevKeyBuilds::DevOnly && !DevMode::enabled) return false;
    // A name being typed takes every key: an R in it is a letter, not an experience reset.
    if (Engine::UIInputField::AnyFocused()) return false;
    return row.trigger == DevKeyTrigger::Held ? Engine::Input::GetKey(row.key)
                                              : Engine::Input::GetKeyDown(row.key);
}

}  // namespace Coilrush
