#pragma once
// A snake's body: every part trails the part before it (or the head) with a critically damped
// spring on x and y and turns toward its rotation. Twenty thousand of these run every frame,
// so the parts are plain arrays walked in one loop, and the turn avoids trigonometry in the
// common case.
#include <vector>

#include "platform/math/Vec.h"

namespace Coilrush {

// A rotation about z as the unit vector of its half angle, the form in which rotations are
// interpolated, together with the angle it stands for.
struct HalfTurn {
    float w = 1.0f;  // cos(angle / 2)
    float z = 0.0f;  // sin(angle / 2)
    float degrees = 0.0f;
    static HalfTurn FromDegrees(float degrees);
};

// One normalised-lerp step of rotations from `from` toward `to`, t clamped to [0, 1]: the same
// turn as Engine::NlerpAngle, with the new angle kept close to from's.
HalfTurn NlerpTurn(const HalfTurn& from, HalfTurn to, float t);

// A snake's body parts, head end first, as parallel arrays: the follow step walks them in one
// pass, part i reading part i - 1 a moment after it moved, and the grid and the renderer read
// the same positions. Depth (drawing order) comes from the index, the scale from the snake.
struct SnakeBody {
    std::vector<Engine::Vec2> position;  // world x, y
    std::vector<Engine::Vec2> velocity;  // the spring's, carried between frames
    std::vector<Engine::Vec2> turn;      // the heading as (cos, sin) of its half angle
    std::vector<float> degrees;          // the heading itself

    int Count() const { return static_cast<int>(position.size()); }
    // A part at rest, unturned.
    void Add(Engine::Vec2 at);
    void RemoveLast();
    void Clear();
    void SetHeading(int part, float deg);
};

// Rotation following rate of every part, per second.
constexpr float kPartTurnRate = 10.0f;

// One frame of following: part 0 trails the head at headPos turned headDegrees, each later
// part the one before it, with a critically damped spring of smoothing time delay on x and y
// and a turn of dt * kPartTurnRate of the way toward the part ahead.
void FollowBody(SnakeBody& body, Engine::Vec2 headPos, float headDegrees, float delay, float dt);

}  // namespace Coilrush
