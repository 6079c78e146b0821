#pragma once
// Scripted presses for black-box runs: at a set game time, the visible, interactable button
// whose object is called NAME, or whose click calls the public method NAME, is pressed as a
// player would. A name that matches no such button then is a logged warning.
#include <vector>

#include "game/shell/CommandLine.h"

namespace Coilrush {

class ClickScript {
  public:
    // Replaces the script; requests run in time order, ties in the order given.
    static void Set(std::vector<ClickRequest> clicks);
    // Presses every request whose time has come. Once a frame.
    static void RunDue();
    static bool Pending();

    // Presses one button now; false (and a warning) when none is visible.
    static bool Press(const std::string& name);
};

}  // namespace Coilrush
