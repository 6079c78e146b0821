#include "platform/time/UtcClock.h"

#include <chrono>

namespace Engine {

std::int64_t UtcClock::NowUnixSeconds() {
    if (override_) return *override_;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
