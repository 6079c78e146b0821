#include "game/common/DevKeys.h"

#include "game/common/DevMode.h"

namespace Coilrush {

bool DevKeyPressed(DevAction action) {
    const DevKey& row = DevKeyOf(action);
    if (row.builds == DevKeyBuilds::DevOnly && !DevMode::enabled) return false;
    return row.trigger == DevKeyTrigger::Held ? Engine::Input::GetKey(row.key)
                                              : Engine::Input::GetKeyDown(row.key);
}

}  // namespace Coilrush
