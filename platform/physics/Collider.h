#pragma once
// A sphere collider on the arena plane. It takes part in contacts and queries while it is
// enabled and its object is active; contacts are reported to the objects that handle them.
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"

namespace Engine {

// Layers by name; "Snake" is number 8 as the game's ray masks expect.
constexpr int kLayerDefault = 0;
constexpr int kLayerSnake = 8;
constexpr int kLayerFood = 9;
int NameToLayer(std::string_view name);  // -1 when unknown
inline constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 ? 1u << layer : 0u;
}
constexpr std::uint32_t kAllLayers = 0xffffffffu;

// One cache line, so the physics step fetches each collider whole in one go.
class alignas(64) Collider : public Component {
  public:
    float radius = 0.5f;  // before the object's scale
    Vec3 center{};        // offset in the object's local space
    bool isTrigger = true;

    Vec3 WorldCenter() const;
    float WorldRadius() const;  // radius times the larger of the object's x and y scale

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    int entry_ = -1;
};

}  // namespace Engine
