#pragma once
// Templates of a snake and of its body parts, shared by the player's snake, the bots and the
// test snake. A snake's own object carries the steering component and the head's trigger; its
// children show the head, the boost glow and the magnet's circle.
#include <functional>
#include <string>

#include "platform/core/Scene.h"
#include "platform/math/Vec.h"

namespace Coilrush {

class Snake;

// snake trigger radii before scale, world units
constexpr float kHeadColliderRadius = 0.5f;
constexpr float kBodyColliderRadius = 0.5f;
constexpr float kMagnetColliderRadius = 5.0f;

struct SnakeSpec {
    std::string name = "Snake";
    std::string headTag = "BotHead";  // "PlayerHead" for the player
    std::string bodyTag = "BotBody";  // "PlayerBody" for the player
    int skinID = 0;         // pictures shown until the skin catalogue gives the snake its own
    bool outlined = false;  // a light ring round the head: the player's, seen without colour
};

// Adds the Snake-derived component to the snake's own object and returns it (or null).
using AddSnakeComponent = std::function<Snake*(Engine::GameObject& snakeObject)>;

// The snake's own object (tag, layer "Snake", head trigger) with its head, hidden glow and
// hidden magnet circle; the component's headPart, headShape, headGlow, magnetCircle and the
// body's tag, sprite and contact radius are set before it wakes.
Engine::Template SnakeTemplate(SnakeSpec spec, AddSnakeComponent addSnake);

// The player's snake: SnakeTemplate with the player's tags, the input component and then the
// PlayerController, in that order, so the command is written right before the snake reads it.
Engine::Template PlayerSnakeTemplate(SnakeSpec spec);

// A complete stand-in snake with a plain Snake component that builds its body before its
// first frame (tests and showcases). It does not move.
Engine::GameObject* SpawnTestSnake(const std::string& name, Engine::Vec3 pos, int skinID);

}  // namespace Coilrush
