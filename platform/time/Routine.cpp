#include "platform/time/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/time/Time.h"

namespace Engine {
namespace detail {
bool gInEndOfFrame = false;

void BeginWait(Routine::promise_type& p, WaitKind kind, double seconds) {
    p.wait = kind;
    p.waitFrame = Time::frameCount;
    p.beganInEndOfFrame = gInEndOfFrame;
    if (kind == WaitKind::Seconds) p.resumeAt = Time::time + seconds;
    if (kind == WaitKind::SecondsRealtime) p.resumeAt = Time::unscaledTime + seconds;
}
}  // namespace detail

void Routine::promise_type::unhandled_exception() noexcept {
    // Game code raises no errors of its own; an escaping exception is our bug.
    std::fputs("fatal: exception escaped a routine\n", stderr);
    std::terminate();
}

}  // namespace Engine
