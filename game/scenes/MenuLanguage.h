#pragma once
// The settings panel's language row: "Language" and a button naming the language in itself
// (English, Deutsch, Русский) that steps to the next one, keeps it, and shows the menu again in
// it at once, the settings still open.
namespace Engine {
class Transform;
}  // namespace Engine

namespace Coilrush {

// The row across the settings card, centred `y` from its top, 420 wide and 72 tall.
void BuildLanguageRow(Engine::Transform& card, float y);

}  // namespace Coilrush
