#pragma once
// The experience calculator normally comes from the boot scene and lives on; a scene opened
// without it makes its own, which then lives on the same way.
namespace Coilrush {

void EnsureXpManager();

}  // namespace Coilrush
