#pragma once
// The settings panel's quality row: "Quality" and a button naming the setting (High, Low,
// Auto) that steps to the next one and saves it.
namespace Engine {
class Transform;
}  // namespace Engine

namespace Coilrush {

// The row across the settings card, centred `y` from its top, 420 wide and 76 tall.
void BuildQualityRow(Engine::Transform& card, float y);

}  // namespace Coilrush
