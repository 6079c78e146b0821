#pragma once
// The music player normally comes from the boot scene and lives on; a scene opened without it
// makes its own.
namespace Coilrush {

// With matchOnly the match track plays from the start (an arena opened directly has no menu
// music to hear first).
void EnsureMusicPlayer(bool matchOnly);
// The scene's own effect player, with every sound of the game.
void BuildSfxPlayer();

}  // namespace Coilrush
