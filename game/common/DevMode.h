#pragma once
// The development switch (--dev): stands for "running inside the editor", so the development
// keys work only when a developer asked for them.
namespace Coilrush {

struct DevMode {
    static inline bool enabled = false;
};

// The player's snake steers itself (--autopilot): soak and black-box runs last.
struct Autopilot {
    static inline bool enabled = false;
};

}  // namespace Coilrush
