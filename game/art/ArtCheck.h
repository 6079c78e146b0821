#pragma once
// Guards the generators' integer arguments: an out-of-range id is logged and replaced by 0, so
// bad saved data shows the first skin instead of crashing.
#include <string>

#include "platform/log/Log.h"

namespace Coilrush::Art {

inline int CheckedIndex(const char* what, int id, int count) {
    if (id >= 0 && id < count) return id;
    Engine::Log::Warning(std::string("art: ") + what + " " + std::to_string(id) +
                         " out of range, using 0");
    return 0;
}

}  // namespace Coilrush::Art
