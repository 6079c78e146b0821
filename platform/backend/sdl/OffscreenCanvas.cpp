/*
 * Draws a frame's draw list into an SDL surface in memory and, on request, copies the pixels out
 * or writes them as a PNG. SavePng builds on Render and Render on Draw, so a failure in an earlier
 * step skips the later ones. Draw checks the size and has Impl::Prepare supply the surface,
 * renderer and texture cache, which stay in place until a different size is asked for.
 */
#include "platform/backend/sdl/OffscreenCanvas.h"

#include <SDL.h>

#include "platform/backend/PngWriter.h"
#include "platform/backend/sdl/SdlTextures.h"

namespace Engine {
namespace {
constexpr int kMaxSide = 16384;  // pixels; beyond this a size is a mistake
}  // namespace

struct OffscreenCanvas::Impl {
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlTextureCache> textures;

    ~Impl() { Release(); }
    // Clears the pointers as well, because it can run again on the same object: before a resize,
    // after a failed Prepare and from the destructor.
    void Release() {
        textures.reset();  // textures belong to the renderer, so they go first
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }
    bool Prepare(int width, int height, std::string* error) {
        // The size alone is enough to test: a surface is never left without its renderer, since
        // the failure path below releases both.
        if (surface && surface->w == width && surface->h == height) return true;
        Release();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        if (!surface) {
            if (error) *error = std::string("screenshot: no surface: ") + SDL_GetError();
            return false;
        }
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            if (error) *error = std::string("screenshot: no software renderer: ") + SDL_GetError();
            Release();
            return false;
        }
        textures = std::make_unique<SdlTextureCache>(renderer);
        // Lets the cache write turned quads straight into the surface; it does so only for the
        // kWindow layout, as Target() returns null for RGBA32.
        textures->SetTarget(surface);
        return true;
    }
};

OffscreenCanvas::OffscreenCanvas(Pixels pixels) : impl_(std::make_unique<Impl>()) {
    // Set before the first Prepare and not changed afterwards, so a kept surface has the right
    // format.
    impl_->format = pixels == Pixels::kWindow ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32;
}
OffscreenCanvas::~OffscreenCanvas() = default;

bool OffscreenCanvas::Draw(const DrawList& frame, Color clear, int width, int height,
                           std::string* error) {
    // 16384 passes and 16385 does not; at the limit a row is 65536 bytes and the whole surface 1
    // GiB.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        if (error)
            *error = "screenshot: size " + std::to_string(width) + "x" + std::to_string(height) +
                     " is out of range";
        return false;
    }
    if (!impl_->Prepare(width, height, error)) return false;
    SubmitDrawList(impl_->renderer, *impl_->textures, frame, clear);
    // SDL queues draw calls, so without the flush Draw could return before the pixels are written.
    SDL_RenderFlush(impl_->renderer);
    return true;
}

long OffscreenCanvas::SurfaceResamples() const {
    // There is no cache before the first successful Draw, and a new size brings a new one whose
    // count starts again at 0.
    return impl_->textures ? impl_->textures->SurfaceResamples() : 0;
}

bool OffscreenCanvas::Render(const DrawList& frame, Color clear, int width, int height, Image& out,
                             std::string* error) {
    if (!Draw(frame, clear, width, height, error)) return false;
    // Replaces the caller's picture before the read back, so its old contents are gone even if
    // that fails.
    out = Image(width, height);
    // Reading back also runs the queued drawing.
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                             width * 4) != 0) {
        if (error) *error = std::string("screenshot: read back failed: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool OffscreenCanvas::SavePng(const DrawList& frame, Color clear, int width, int height,
                              const std::string& path, std::string* error) {
    Image image;
    return Render(frame, clear, width, height, image, error) && WritePng(image, path, error);
}

}  // namespace Engine
