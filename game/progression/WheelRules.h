#pragma once
// The wheel's arithmetic over plain values: its time stamps and cooldown, the countdown text,
// where the wheel stops and how its ticks are spaced, and the order of its slices.
//
// A time stamp counts whole seconds from the wheel's base time, eight hours after the Unix
// epoch, and is saved as a 32-bit number. Stamps keep only the low 32 bits of that count and
// are compared by their 32-bit difference, so the count running past 2^31 (in 2038) or 2^32
// (in 2106) changes nothing: every stamp written before 2038 reads as it always did, and two
// stamps less than 68 years apart still give their true distance.
#include <cstdint>
#include <string>
#include <string_view>

namespace Coilrush {

constexpr std::int64_t kWheelBaseUnixSeconds = 8 * 3600;  // 1970-01-01 08:00:00 UTC
constexpr int kWheelSlices = 16;
constexpr float kWheelSliceDegrees = 360.0f / kWheelSlices;
constexpr int kDefaultSpinCooldown = 3600;  // seconds

// the fake spin: ticks at a steady pace for as long as the fake rotation runs
constexpr int kFakeSpinTicks = 20;
constexpr float kFakeSpinTickInterval = 0.1f;  // seconds
constexpr float kFakeSpinSeconds = 2.0f;

// ---- time stamps ----
// The stamp of a moment given in Unix seconds (the low 32 bits of the count from the base).
std::int32_t SpinTimeStamp(std::int64_t unixSeconds);
// The saved stamp that stands for "never spun".
constexpr std::int32_t kNeverSpun = 0;
// The stamp to save for a spin at `stamp`. A real stamp is 0 for one second in 136 years (the
// first in 2106); a spin then is saved as the next second, so no spin ever reads back as never
// and skips its cooldown.
std::int32_t StoredSpinStamp(std::int32_t stamp);
// Seconds from one stamp to a later one, negative when `later` lies before `earlier`.
std::int32_t StampSecondsBetween(std::int32_t earlier, std::int32_t later);

struct SpinCheck {
    bool canSpin = false;
    int remainingSeconds = 0;  // until the next spin, while locked
    // The clock reads earlier than the last spin (set back): locked for one cooldown from now.
    bool clockBehind = false;
};
// Whether a spin may start at stamp `now` after the spin at `lastSpin` (kNeverSpun: never).
SpinCheck CheckSpin(std::int32_t now, std::int32_t lastSpin, int cooldownSeconds);
// Seconds from stamp `now` to the end of the cooldown after `lastSpin`; 0 once it has passed.
int RemainingSpinSeconds(std::int32_t now, std::int32_t lastSpin, int cooldownSeconds);

// ---- texts ----
// "hh:mm:ss" of a number of seconds; whole days are dropped.
std::string FormatSpinCountdown(int seconds);
// What the locked spin button says.
std::string NextSpinLabel(int remainingSeconds);

// ---- the stop ----
// Rotation of the wheel body (degrees about z) that brings a slice under the pointer.
float SpinTargetAngle(int spinResult);
// Sweep progress per second from the fake spin to the target: a stop at 0 is quick.
float StopSweepSpeed(float targetAngle);
// The pointer's animation speed and the pace of the final ticks: longer sweeps tick more.
float FinalTickRate(float targetAngle);
int FinalTickCount(float tickRate);
float FinalTickInterval(float tickRate);  // seconds

// ---- slices ----
// Sort key of a slice's object name: every run of digits padded with zeros to at least four,
// so "Slice 2" comes before "Slice 10".
std::string SliceOrderKey(std::string_view objectName);

}  // namespace Coilrush
