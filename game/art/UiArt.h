#pragma once
// Interface images: white panels and buttons that the UI tints (their rounded corners keep a
// fixed size so they slice into nine parts), discs and rings for the joystick, and the icons of
// the boosters, the boost button and the audio switches.
#include "platform/render/Image.h"

namespace Coilrush::Art {

constexpr int kBoosterIconCount = 4;  // 0 Unzoom, 1 Magnet, 2 ScoreMultiplier, 3 ExtraSpeed
constexpr int kUiIconSize = 128;      // pixels, square: every icon below
constexpr int kMinimapFrameSize = 128;

// Rounded rectangle, white, with a soft vertical gradient and a light inner rim.
Engine::Image MakeRoundedPanel(int width, int height, int radius);
// Rounded rectangle with a glossy face and a darker lip along the bottom.
Engine::Image MakeButton(int width, int height, int radius);
// A white capsule with a glossy band along its top: a progress bar's fill (cut by the fill
// amount) and, tinted dark, its track.
Engine::Image MakeProgressBar(int width, int height);
// Filled white disc of the given diameter.
Engine::Image MakeCircle(int size);
// White ring whose outer edge touches the image's border; thickness in pixels.
Engine::Image MakeRingImage(int size, float thickness);
// A white arrowhead pointing up (to be rotated), with a dark rim: the marker that points at
// the player's snake near the screen's edge.
Engine::Image MakeArrowImage(int size);
// The outline of a rounded rectangle, `thickness` pixels wide, for nine-slicing: a focus ring
// and the player's own leaderboard row.
Engine::Image MakeRoundedFrame(int width, int height, int radius, float thickness);

// Coloured icons with a dark outline, readable on any button.
Engine::Image MakeBoosterIcon(int boosterID);
// White icons, tinted by the UI.
Engine::Image MakeBoostButtonIcon();  // a flame
Engine::Image MakeSoundIcon(bool on);
Engine::Image MakeMusicIcon(bool on);
// Rounded square border with a transparent middle and a faint inner shadow.
Engine::Image MakeMinimapFrame();

}  // namespace Coilrush::Art
