#pragma once
// The window's icon: the home-screen icon's drawing at one size, as rows of RGB bytes, drawn at
// build time (app/desktop/window_icon.py) so the window and the installed icons match.
namespace Coilrush {

extern const unsigned char kWindowIconRgb[];  // kWindowIconSize * kWindowIconSize * 3 bytes
extern const int kWindowIconSize;

}  // namespace Coilrush
