#pragma once
// The wall clock in UTC, as whole Unix seconds. Whatever reads calendar time (the wheel's
// cooldown) asks here, so a test or a black-box run (--clock-utc) can set the time instead of
// waiting for it. A set clock stands still at the second it was given until set again.
#include <cstdint>
#include <optional>

namespace Engine {

struct UtcClock {
    // Seconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
    static std::int64_t NowUnixSeconds();

    static void Set(std::int64_t unixSeconds) { override_ = unixSeconds; }
    // Back to the system clock.
    static void Reset() { override_.reset(); }

  private:
    static inline std::optional<std::int64_t> override_;
};

}  // namespace Engine
