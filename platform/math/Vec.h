/*
 * Small value types with componentwise arithmetic, whose operators return new values, so an
 * expression such as (a - b).Length() leaves its operands alone; += and -= change a Vec3 in place.
 * Equality compares the floats exactly, with no tolerance, so results of arithmetic that differ by
 * rounding are unequal.
 */
#pragma once
// Vectors and colours of the world plane. z is carried for depth ordering; objects live on z = 0.
#include <cmath>

namespace Engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: (3, 4) gives 25, to be held against a squared
    // distance.
    constexpr float SqrLength() const { return x * x + y * y; }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    constexpr Vec3() = default;
    // With z left out, the point lies on the world plane.
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    constexpr Vec2 XY() const { return {x, y}; }
    // A length of 0.00001 or less, or NaN, gives the zero vector instead of a division by almost
    // nothing, so callers must expect a zero direction.
    Vec3 Normalized() const {
        float n = Length();
        return n > 0.00001f ? *this / n : Vec3{};
    }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Depth counts here: (0, 0, 0) and (3, 0, 4) are 5 apart, not 3.
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

// Opaque white unless set; components are not clamped.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
};

}  // namespace Engine
