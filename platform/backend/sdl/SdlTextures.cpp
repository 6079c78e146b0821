#include "platform/backend/sdl/SdlTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/Texture.h"

namespace Engine {
namespace {
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

SdlTextureCache::~SdlTextureCache() {
    for (Entry& e : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* SdlTextureCache::White() {
    if (!white_) {
        white_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 pixel = 0xFFFFFFFFu;
        if (white_) SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    }
    return white_;
}

SDL_Texture* SdlTextureCache::Get(TextureId id) {
    SDL_Texture* t = Upload(id);
    return t ? t : White();
}

SDL_Texture* SdlTextureCache::Upload(TextureId id) {
    if (id == 0) return nullptr;
    const TextureInfo* info = TextureStore::Get(id);
    if (!info) return nullptr;
    if (entries_.size() <= id) entries_.resize(static_cast<std::size_t>(id) + 1);
    Entry& e = entries_[id];
    if (e.uid == info->uid && e.version == info->version) return e.texture;

    const Image& img = info->image;
    if (e.texture && e.uid == info->uid) {
        // Same texture, new pixels: update in place when the size allows.
        int w = 0, h = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
        if (w == img.width && h == img.height &&
            SDL_UpdateTexture(e.texture, nullptr, img.rgba.data(), img.width * 4) == 0) {
            e.version = info->version;
            return e.texture;
        }
    }
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = Entry{};
    e.uid = info->uid;
    e.version = info->version;
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  img.width, img.height);
    if (!e.texture || SDL_UpdateTexture(e.texture, nullptr, img.rgba.data(), img.width * 4) != 0) {
        Log::Warning("render: texture " + std::to_string(id) + " (" + std::to_string(img.width) +
                     "x" + std::to_string(img.height) +
                     ") could not be uploaded: " + SDL_GetError());
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        e.failed = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    return e.texture;
}

void SubmitDrawList(SDL_Renderer* renderer, SdlTextureCache& textures, const DrawList& frame,
                    Color clear) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                           ToByte(clear.a));
    SDL_RenderClear(renderer);

    const auto& verts = frame.Vertices();
    const auto& indices = frame.Indices();
    if (verts.empty()) return;
    static_assert(sizeof(SDL_Color) == 4, "vertex colours are four bytes");
    const DrawVertex* v = verts.data();

    // SDL's software renderer draws axis-aligned quads as rectangle copies, cutting position
    // and size to whole pixels separately, which opens one-pixel cracks between the tiles of a
    // repeating floor. Corners on whole pixels close them.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        thread_local std::vector<DrawVertex> snapped;
        snapped.assign(verts.begin(), verts.end());
        for (DrawVertex& sv : snapped) {
            sv.x = std::floor(sv.x + 0.5f);
            sv.y = std::floor(sv.y + 0.5f);
        }
        v = snapped.data();
    }
    const int stride = static_cast<int>(sizeof(DrawVertex));
    for (const DrawBatch& b : frame.Batches()) {
        if (b.indexCount == 0) continue;
        SDL_Texture* tex = textures.Get(b.texture);
        SDL_SetTextureBlendMode(tex, b.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometryRaw(renderer, tex, &v->x, stride,
                              reinterpret_cast<const SDL_Color*>(&v->r), stride, &v->u, stride,
                              static_cast<int>(verts.size()), indices.data() + b.firstIndex,
                              static_cast<int>(b.indexCount), static_cast<int>(sizeof(int)));
    }
}

}  // namespace Engine
