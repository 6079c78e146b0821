#pragma once
// In a browser page the saved texts live in the page's localStorage instead of files; the rest
// of the storage code works unchanged on top of it.
namespace Engine {

// Makes the page's storage the active text storage; outside a browser it does nothing.
void UseBrowserStorage();

}  // namespace Engine
