#pragma once
// What moves behind the menu: a snake of the player's skin roaming slowly across the screen
// under the interface, so the menu is never a still picture.

namespace Coilrush {

// A camera clearing to the menu's background colour over an empty stretch of world with the
// roaming snake in it; the menu's interface draws over both.
void BuildMenuBackdrop(int skinID);

}  // namespace Coilrush
