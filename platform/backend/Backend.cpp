/*
 * Publishes a backend's size through Screen's static fields. The last backend to call
 * SetScreenSize owns them, so destroying an earlier one leaves them alone.
 */
#include "platform/backend/Backend.h"

#include "platform/render/Screen.h"

namespace Engine {

Backend::~Backend() {
    if (Screen::owner_ != this) return;
    Screen::width_ = Screen::kDefaultWidth;
    Screen::height_ = Screen::kDefaultHeight;
    Screen::pixelsPerPoint_ = 1.0f;
    Screen::insets_ = {};
    Screen::owner_ = nullptr;
}

void Backend::SetScreenSize(int width, int height, float pixelsPerPoint) {
    Screen::width_ = width;
    Screen::height_ = height;
    Screen::pixelsPerPoint_ = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    Screen::owner_ = this;
}

}  // namespace Engine
