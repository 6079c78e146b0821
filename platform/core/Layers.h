#pragma once
// Object layers: a number from 0 to 31 on every object, and the names a project gives them.
// Queries and rays take a mask of layer bits; the project names its layers once at start-up,
// before any scene is built. Only "Default" (0) is named by the engine.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

constexpr int kLayerDefault = 0;
constexpr int kLayerCount = 32;
constexpr std::uint32_t kAllLayers = 0xffffffffu;

// The mask bit of a layer number; none for a number outside 0..31.
inline constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}

class Layers {
  public:
    // Names a layer. Naming it again with the same name is fine; a number outside 0..31, an
    // empty name, or a name or number already taken otherwise is refused with a warning.
    static bool Define(std::string_view name, int layer);
    static int NameToLayer(std::string_view name);   // -1 when no layer has that name
    static std::string_view LayerToName(int layer);  // empty when the layer has no name
    // The bits of the named layers; a name not defined adds nothing and is warned about.
    static std::uint32_t Mask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
