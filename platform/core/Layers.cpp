/*
 * Keeps one process-wide table of layer names, where an empty string marks an unnamed layer, and
 * searches it to turn names into numbers and mask bits. Define is its only writer and keeps each
 * name on at most one layer, so the first match is the only one. Refused definitions leave the
 * table unchanged.
 */
#include "platform/core/Layers.h"

#include <array>
#include <string>

#include "platform/log/Log.h"

namespace Engine {

namespace {

constexpr std::size_t kMaxLoggedName = 40;  // a stray name never floods the log

std::array<std::string, kLayerCount>& Names() {
    // Built on first use, so a call from another file's static initialiser still finds the default
    // name in place.
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[kLayerDefault] = "Default";
        return n;
    }();
    return names;
}

std::string Quoted(std::string_view name) {
    // append, not literal + temporary: GCC 12 warns falsely on that (-Wrestrict)
    std::string s = std::string("\"").append(name.substr(0, kMaxLoggedName));
    return s + (name.size() > kMaxLoggedName ? "...\"" : "\"");
}

}  // namespace

bool Layers::Define(std::string_view name, int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("layers: " + Quoted(name) + " asks for layer " + std::to_string(layer) +
                     "; layers are 0 to " + std::to_string(kLayerCount - 1));
        return false;
    }
    if (name.empty()) {
        Log::Warning("layers: layer " + std::to_string(layer) + " needs a name");
        return false;
    }
    auto& names = Names();
    if (names[layer] == name) return true;
    if (!names[layer].empty()) {
        Log::Warning("layers: layer " + std::to_string(layer) + " is already " +
                     Quoted(names[layer]) + "; not renamed to " + Quoted(name));
        return false;
    }
    if (const int taken = NameToLayer(name); taken >= 0) {
        Log::Warning("layers: " + Quoted(name) + " is already layer " + std::to_string(taken) +
                     "; layer " + std::to_string(layer) + " stays unnamed");
        return false;
    }
    names[layer] = name;
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    // The view points into the table; a named layer's view stays valid because Define never
    // rewrites a set name.
    return Names()[layer];
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) Log::Warning("layers: no layer is named " + Quoted(name));
        // An unknown name gives -1, whose bit is 0, so the mask is unchanged; layers 0 and 3 give
        // 1 | 8 = 9.
        mask |= LayerBit(layer);
    }
    return mask;
}

}  // namespace Engine
