#pragma once
// The effects the snakes' contact and death rules ask for: particles, sounds and the camera
// shake. Each goes to the scene's effect factory, sound player or camera shaker when the scene
// has one; test scenes without them simply get no effect.
#include "platform/math/Vec.h"

namespace Coilrush::SnakeEffects {

// Effect pID of the effect factory at pos: no parent, no rotation, scale 1.
void Particle(int pID, Engine::Vec3 pos);
void Sound(int sfxID, float vol);
// The boost hiss: call every frame while it should sound; it starts once and keeps going.
void LoopedSound(int sfxID);
void StopLoopedSound();
void CameraShake(float duration, float magnitude);

}  // namespace Coilrush::SnakeEffects
