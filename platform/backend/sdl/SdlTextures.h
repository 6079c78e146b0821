#pragma once
// Store textures uploaded to one SDL renderer on first use, and the submit of a draw list: one
// geometry call per batch.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"

namespace Engine {

class SdlTextureCache {
  public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The uploaded copy of a store texture, refreshed when the store's changed. Id 0, and
    // textures that could not be uploaded, give a white pixel: plain colour then takes the same
    // path as textures, whose blending every SDL renderer honours (untextured geometry ignores
    // the additive mode in software).
    SDL_Texture* Get(TextureId id);
    bool Software();
    // Smooth or nearest-pixel stretching of every texture, where the difference costs
    // (software renderers); the change reaches textures already uploaded.
    void SetSmoothScaling(bool smooth);
    // Software renderers only: draws an opaque batch of a repeating picture (the floor) from
    // a copy made at its size on screen and tinted, so each period is a plain copy of pixels
    // rather than a stretch. False, having drawn nothing, when the batch does not fit (a
    // turned or mirrored surface). `vertices` are placed as drawn (on whole pixels), `exact`
    // the same as the draw list gives them, from which the period's size is taken.
    bool DrawSurface(const DrawBatch& batch, const DrawVertex* vertices, const DrawVertex* exact,
                     const int* indices);
    // How often DrawSurface made its copy of a picture anew (figures, tests).
    long SurfaceResamples() const { return resamples_; }
    // Software renderers only: the surface the renderer draws into, when it is 32-bit XRGB or
    // ARGB (a desktop window's layout), so turned quads are drawn straight into it here
    // (DrawTurned) rather than through SDL's general triangle filler; null: SDL draws them all.
    void SetTarget(SDL_Surface* surface) { target_ = surface; }
    SDL_Surface* Target() const;
    // Draws a turned quad (corners as AddQuad lays them out) of a store texture into the
    // target: nearest texel, tinted by the quad's colour, blended as the batch is.
    void DrawTurned(const DrawBatch& batch, const DrawVertex* quad);

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t uid = 0;
        std::uint32_t version = 0;
        bool failed = false;  // do not retry every frame
        bool repeat = false;
    };
    void ApplyScaleMode(const Entry& e);
    SDL_Texture* Upload(TextureId id);
    SDL_Texture* White();

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    SDL_Texture* white_ = nullptr;
    int software_ = -1;  // not asked yet
    bool smooth_ = true;
    struct Surface {
        SDL_Texture* texture = nullptr;
        std::uint64_t uid = 0;
        std::uint32_t version = 0;
        int w = 0, h = 0;
        std::uint32_t colour = 0;
    };
    std::unordered_map<TextureId, Surface> surfaces_;
    std::vector<std::uint8_t> scratch_;
    long resamples_ = 0;
    SDL_Surface* target_ = nullptr;
};

// Clears to clear and draws every batch of frame.
void SubmitDrawList(SDL_Renderer* renderer, SdlTextureCache& textures, const DrawList& frame,
                    Color clear);

}  // namespace Engine
