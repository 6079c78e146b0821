#pragma once
// The languages the player's system prefers, best first, as locale names ("de-AT", "pt_BR",
// "ja"): the desktop's settings, or the page's navigator.languages in the browser.
#include <string>
#include <vector>

namespace Engine {

std::vector<std::string> SdlPreferredLocales();

}  // namespace Engine
