#include "platform/backend/Backend.h"

#include "platform/render/Screen.h"

namespace Engine {

Backend::~Backend() {
    if (Screen::owner_ != this) return;
    Screen::width_ = Screen::kDefaultWidth;
    Screen::height_ = Screen::kDefaultHeight;
    Screen::owner_ = nullptr;
}

void Backend::SetScreenSize(int width, int height) {
    Screen::width_ = width;
    Screen::height_ = height;
    Screen::owner_ = this;
}

}  // namespace Engine
