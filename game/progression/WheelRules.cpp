/*
 * Works out cooldown state, countdown text, stop angles, tick pacing and slice sort keys from
 * plain arguments. CheckSpin and RemainingSpinSeconds both measure time through
 * StampSecondsBetween, so they agree on when a cooldown ends. A slice index becomes an angle in
 * SpinTargetAngle; that angle sets the sweep speed and the tick rate, and the rate sets the number
 * of ticks and their spacing.
 */
#include "game/progression/WheelRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game/common/Translate.h"

namespace Coilrush {

std::int32_t SpinTimeStamp(std::int64_t unixSeconds) {
    const std::int64_t fromBase = unixSeconds - kWheelBaseUnixSeconds;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(fromBase));
}

std::int32_t StoredSpinStamp(std::int32_t stamp) {
    return stamp == kNeverSpun ? kNeverSpun + 1 : stamp;
}

std::int32_t StampSecondsBetween(std::int32_t earlier, std::int32_t later) {
    // unsigned wrap-around, read back as signed: the shorter way round the 32-bit circle
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) -
                                     static_cast<std::uint32_t>(earlier));
}

SpinCheck CheckSpin(std::int32_t now, std::int32_t lastSpin, int cooldownSeconds) {
    SpinCheck c;
    if (lastSpin == kNeverSpun) {
        c.canSpin = true;
        return c;
    }
    const std::int64_t elapsed = StampSecondsBetween(lastSpin, now);
    if (elapsed < 0) {
        c.clockBehind = true;
        c.remainingSeconds = std::max(cooldownSeconds, 0);
        c.canSpin = c.remainingSeconds == 0;
        return c;
    }
    // The boundary counts as free: with a cooldown of 3600, an elapsed 3599 leaves 1 second and
    // 3600 leaves none.
    c.canSpin = elapsed >= cooldownSeconds;
    if (!c.canSpin) c.remainingSeconds = RemainingSpinSeconds(now, lastSpin, cooldownSeconds);
    return c;
}

int RemainingSpinSeconds(std::int32_t now, std::int32_t lastSpin, int cooldownSeconds) {
    // 64 bits wide because subtracting a negative difference can pass the int range before the
    // clamp.
    const std::int64_t left =
        static_cast<std::int64_t>(cooldownSeconds) - StampSecondsBetween(lastSpin, now);
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
}

std::string FormatSpinCountdown(int seconds) {
    const long long s = std::llabs(static_cast<long long>(seconds));
    char buf[16];
    // Hours wrap at 24, so 90000 seconds (25 hours) print as 01:00:00.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return buf;
}

std::string NextSpinLabel(int remainingSeconds) {
    return TrFormat("NEXT SPIN IN   {0}", {FormatSpinCountdown(remainingSeconds)});
}

float SpinTargetAngle(int spinResult) {
    // Slice 3 gives -67.5. Slice 0 gives -0.0f, which still equals 0.0f in the checks below.
    return static_cast<float>(spinResult) * -kWheelSliceDegrees;
}

float StopSweepSpeed(float targetAngle) {
    return targetAngle == 0.0f ? 10.0f : 1.0f;
}

float FinalTickRate(float targetAngle) {
    if (targetAngle == 0.0f) return 0.0f;
    // Slice 2 at -45 gives 46 / 360 = 0.128, raised to 0.15; slice 15 at -337.5 gives 0.94.
    return std::max(std::fabs(targetAngle - 1.0f) / 360.0f, 0.15f);
}

int FinalTickCount(float tickRate) {
    return static_cast<int>(tickRate * 10.0f);
}

float FinalTickInterval(float tickRate) {
    // The small addend keeps the divisor above zero when the rate is 0.
    return 1.0f / ((tickRate + 0.001f) * 10.0f);
}

std::string SliceOrderKey(std::string_view objectName) {
    std::string key;
    key.reserve(objectName.size() + 8);
    for (std::size_t i = 0; i < objectName.size();) {
        if (!std::isdigit(static_cast<unsigned char>(objectName[i]))) {
            key.push_back(objectName[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < objectName.size() && std::isdigit(static_cast<unsigned char>(objectName[end])))
            ++end;
        if (end - i < 4) key.append(4 - (end - i), '0');
        key.append(objectName.substr(i, end - i));
        i = end;
    }
    return key;
}

}  // namespace Coilrush
