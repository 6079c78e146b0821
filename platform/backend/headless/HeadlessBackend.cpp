/*
 * Stands in for a window by remembering the last frame. Present only stores the draw list and
 * clear colour, and SaveScreenshot draws them off-screen at the current size, which the
 * constructor and Resize also pass on to Screen.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/log/Log.h"

namespace Engine {

std::unique_ptr<Backend> Backend::CreateHeadless(const BackendOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

HeadlessBackend::HeadlessBackend(const BackendOptions& options)
    : width_(options.width), height_(options.height) {
    // There is no earlier size to keep yet, so both sides are replaced together: 0x900 becomes
    // 1280x720, not 1280x900.
    if (width_ <= 0 || height_ <= 0) {
        Log::Warning("headless: screen " + std::to_string(width_) + "x" + std::to_string(height_) +
                     " is empty, using 1280x720");
        width_ = 1280;
        height_ = 720;
    }
    SetScreenSize(width_, height_);
}

void HeadlessBackend::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("headless: screen " + std::to_string(width) + "x" + std::to_string(height) +
                     " is empty, keeping " + std::to_string(width_) + "x" +
                     std::to_string(height_));
        return;
    }
    width_ = width;
    height_ = height;
    SetScreenSize(width_, height_);
}

void HeadlessBackend::Present(const DrawList& frame, Color clear) {
    last_ = frame;
    lastClear_ = clear;
}

bool HeadlessBackend::SaveScreenshot(const std::string& path, std::string* error) {
    // The size is read now, not at Present, so after a Resize the stored frame is drawn at the new
    // size.
    return offscreen_.SavePng(last_, lastClear_, width_, height_, path, error);
}

}  // namespace Engine
