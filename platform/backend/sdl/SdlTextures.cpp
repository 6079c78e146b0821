#include "platform/backend/sdl/SdlTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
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
    for (auto& [id, sc] : surfaces_)
        if (sc.texture) SDL_DestroyTexture(sc.texture);
    if (white_) SDL_DestroyTexture(white_);
}

void SdlTextureCache::ApplyScaleMode(const Entry& e) {
    // In software a smooth stretch goes through a scratch copy of every quad's size: a
    // repeating surface is drawn near its own size, where the nearest pixel looks the same,
    // and low quality takes the nearest pixel for everything.
    const bool nearest = Software() && (e.repeat || !smooth_);
    SDL_SetTextureScaleMode(e.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void SdlTextureCache::SetSmoothScaling(bool smooth) {
    if (smooth == smooth_) return;
    smooth_ = smooth;
    for (const Entry& e : entries_)
        if (e.texture) ApplyScaleMode(e);
}

bool SdlTextureCache::Software() {
    if (software_ < 0) {
        SDL_RendererInfo info{};
        software_ =
            SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    return software_ > 0;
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
        // Same texture, new pixels: update in place when the size allows, only the rectangle
        // that changed when the store knows it (glyphs added to the font's atlas).
        int w = 0, h = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
        TextureEdit changed;
        const bool part = info->ChangedSince(e.version, changed);
        const SDL_Rect rect{changed.x0, changed.y0, changed.x1 - changed.x0,
                            changed.y1 - changed.y0};
        if (w == img.width && h == img.height &&
            (part ? SDL_UpdateTexture(e.texture, &rect, img.At(changed.x0, changed.y0),
                                      img.width * 4)
                  : SDL_UpdateTexture(e.texture, nullptr, img.rgba.data(), img.width * 4)) == 0) {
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
    e.repeat = info->repeat;
    ApplyScaleMode(e);
    return e.texture;
}

namespace {

// One period of a repeating picture at w x h pixels, smoothly resampled (wrapping at its
// edges, as the picture repeats) and multiplied by a colour.
void ResampleTinted(const Image& src, int w, int h, const Uint8 tint[4], std::vector<Uint8>& out) {
    out.resize(static_cast<std::size_t>(w) * h * 4);
    const float sx = static_cast<float>(src.width) / static_cast<float>(w);
    const float sy = static_cast<float>(src.height) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        const float fy = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        const int ya = (y0 % src.height + src.height) % src.height;
        const int yb = (ya + 1) % src.height;
        for (int x = 0; x < w; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * sx - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            const int xa = (x0 % src.width + src.width) % src.width;
            const int xb = (xa + 1) % src.width;
            const Uint8* p00 = src.At(xa, ya);
            const Uint8* p10 = src.At(xb, ya);
            const Uint8* p01 = src.At(xa, yb);
            const Uint8* p11 = src.At(xb, yb);
            Uint8* d = &out[(static_cast<std::size_t>(y) * w + x) * 4];
            for (int c = 0; c < 4; ++c) {
                const float top = p00[c] + (p10[c] - p00[c]) * tx;
                const float bottom = p01[c] + (p11[c] - p01[c]) * tx;
                const float value = (top + (bottom - top) * ty) * tint[c] / 255.0f;
                d[c] = static_cast<Uint8>(std::clamp(value + 0.5f, 0.0f, 255.0f));
            }
        }
    }
}

}  // namespace

bool SdlTextureCache::DrawSurface(const DrawBatch& b, const DrawVertex* v, const DrawVertex* exact,
                                  const int* indices) {
    const TextureInfo* info = b.texture ? TextureStore::Get(b.texture) : nullptr;
    if (!info || !info->repeat || info->image.width <= 0 || info->image.height <= 0) return false;
    // Every piece upright, in one colour, the picture the right way round; the period's size
    // on screen from the widest and the tallest piece (edge pieces show part of one).
    float periodW = 0.0f, periodH = 0.0f, spanU = 0.0f, spanV = 0.0f;
    const DrawVertex& first = v[indices[b.firstIndex]];
    for (std::uint32_t i = 0; i < b.indexCount; i += 6) {
        const DrawVertex* q = &v[indices[b.firstIndex + i]];
        if (q[0].y != q[1].y || q[0].x != q[3].x || q[1].x != q[2].x || q[2].y != q[3].y)
            return false;
        if (q[0].r != first.r || q[0].g != first.g || q[0].b != first.b) return false;
        const float du = q[1].u - q[0].u, dv = q[3].v - q[0].v;
        if (!(du > 0.0f) || !(dv > 0.0f) || q[1].x <= q[0].x || q[3].y <= q[0].y) return false;
        // The period from the corners as the draw list has them: snapped to whole pixels, an
        // edge piece's width would make it waver by a pixel from frame to frame as the view
        // moves, and every waver would resample the picture.
        const DrawVertex* e = &exact[indices[b.firstIndex + i]];
        if (du > spanU) {
            spanU = du;
            periodW = (e[1].x - e[0].x) / du;
        }
        if (dv > spanV) {
            spanV = dv;
            periodH = (e[3].y - e[0].y) / dv;
        }
    }
    const int w = static_cast<int>(periodW + 0.5f), h = static_cast<int>(periodH + 0.5f);
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;

    Surface& sc = surfaces_[b.texture];
    const Uint8 tint[4] = {first.r, first.g, first.b, 255};
    const Uint32 colour = (Uint32(tint[0]) << 16) | (Uint32(tint[1]) << 8) | tint[2];
    if (!sc.texture || sc.uid != info->uid || sc.version != info->version || sc.w != w ||
        sc.h != h || sc.colour != colour) {
        if (sc.texture && (sc.w != w || sc.h != h)) {
            SDL_DestroyTexture(sc.texture);
            sc.texture = nullptr;
        }
        if (!sc.texture)
            sc.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, w, h);
        if (!sc.texture) return false;
        ResampleTinted(info->image, w, h, tint, scratch_);
        ++resamples_;
        SDL_UpdateTexture(sc.texture, nullptr, scratch_.data(), w * 4);
        SDL_SetTextureBlendMode(sc.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(sc.texture, SDL_ScaleModeNearest);
        sc.uid = info->uid;
        sc.version = info->version;
        sc.w = w;
        sc.h = h;
        sc.colour = colour;
    }
    for (std::uint32_t i = 0; i < b.indexCount; i += 6) {
        const DrawVertex* q = &v[indices[b.firstIndex + i]];
        const int sx = static_cast<int>(std::floor(q[0].u * w + 0.5f));
        const int sy = static_cast<int>(std::floor(q[0].v * h + 0.5f));
        const int ex = static_cast<int>(std::floor(q[1].u * w + 0.5f));
        const int ey = static_cast<int>(std::floor(q[3].v * h + 0.5f));
        const SDL_Rect src{sx, sy, std::max(ex - sx, 1), std::max(ey - sy, 1)};
        const SDL_FRect dst{q[0].x, q[0].y, q[1].x - q[0].x, q[3].y - q[0].y};
        SDL_RenderCopyF(renderer_, sc.texture, &src, &dst);
    }
    return true;
}

SDL_Surface* SdlTextureCache::Target() const {
    if (!target_ || !target_->format || target_->format->BytesPerPixel != 4) return nullptr;
    const Uint32 f = target_->format->format;
    return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888 ? target_ : nullptr;
}

void SdlTextureCache::DrawTurned(const DrawBatch& b, const DrawVertex* q) {
    SDL_Surface* dst = Target();
    const TextureInfo* info = b.texture ? TextureStore::Get(b.texture) : nullptr;
    static const Image kWhite = [] {
        Image w(1, 1);
        for (auto& c : w.rgba) c = 255;
        return w;
    }();
    const Image& img = info && info->image.width > 0 ? info->image : kWhite;
    if (!dst) return;
    // The quad as a parallelogram from corner 0 along edges 0-1 (s) and 0-3 (t).
    const float ex = q[1].x - q[0].x, ey = q[1].y - q[0].y;
    const float fx = q[3].x - q[0].x, fy = q[3].y - q[0].y;
    const float det = ex * fy - ey * fx;
    if (!(std::fabs(det) > 1e-6f)) return;
    const float minX = std::min({q[0].x, q[1].x, q[2].x, q[3].x});
    const float maxX = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const float minY = std::min({q[0].y, q[1].y, q[2].y, q[3].y});
    const float maxY = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    if (!(maxX > 0.0f && maxY > 0.0f && minX < float(dst->w) && minY < float(dst->h))) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(dst->w, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(dst->h, static_cast<int>(std::ceil(maxY)));
    const float dsdx = fy / det, dtdx = -ey / det, dsdy = -fx / det, dtdy = ex / det;
    const float u0 = q[0].u, du = q[1].u - q[0].u, v0 = q[0].v, dv = q[3].v - q[0].v;
    const int W = img.width, H = img.height;
    const unsigned cr = q[0].r, cg = q[0].g, cb = q[0].b, ca = q[0].a;
    const bool add = b.additive, copy = b.opaque && !b.additive;
    const bool white = cr == 255 && cg == 255 && cb == 255 && ca == 255;
    const float fw = static_cast<float>(W), fh = static_cast<float>(H);
    const Uint8* texels = img.rgba.data();
    if (SDL_MUSTLOCK(dst) && SDL_LockSurface(dst) != 0) return;
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f - q[0].y;
        const float px = static_cast<float>(x0) + 0.5f - q[0].x;
        const float sRow = px * dsdx + py * dsdy, tRow = px * dtdx + py * dtdy;
        // The pixels of this row inside the quad, from where s and t cross 0 and 1 (a pixel
        // to spare either side; the test in the loop decides).
        float kLo = 0.0f, kHi = static_cast<float>(x1 - x0);
        const auto keep = [&](float start, float step) {
            if (step == 0.0f) {
                if (!(start >= 0.0f && start < 1.0f)) kHi = -1.0f;
                return;
            }
            const float a = -start / step, b = (1.0f - start) / step;
            kLo = std::max(kLo, std::min(a, b) - 1.0f);
            kHi = std::min(kHi, std::max(a, b) + 1.0f);
        };
        keep(sRow, dsdx);
        keep(tRow, dtdx);
        if (!(kHi > kLo)) continue;
        const int xa = x0 + static_cast<int>(kLo),
                  xb = std::min(x1, x0 + static_cast<int>(kHi) + 1);
        float s = sRow + dsdx * static_cast<float>(xa - x0);
        float t = tRow + dtdx * static_cast<float>(xa - x0);
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) +
                                                static_cast<std::size_t>(y) * dst->pitch);
        // texel coordinates move along the row as s and t do
        float tu = (u0 + s * du) * fw, tv = (v0 + t * dv) * fh;
        const float tuStep = dsdx * du * fw, tvStep = dtdx * dv * fh;
        for (int x = xa; x < xb; ++x, s += dsdx, t += dtdx, tu += tuStep, tv += tvStep) {
            if (!(s >= 0.0f && s < 1.0f && t >= 0.0f && t < 1.0f)) continue;
            const int tx = std::clamp(static_cast<int>(tu), 0, W - 1);
            const int ty = std::clamp(static_cast<int>(tv), 0, H - 1);
            const Uint8* p = texels + (static_cast<std::size_t>(ty) * W + tx) * 4;
            unsigned sa = p[3], sr = p[0], sg = p[1], sb = p[2];
            if (!white) {
                sa = sa * ca / 255;
                sr = sr * cr / 255;
                sg = sg * cg / 255;
                sb = sb * cb / 255;
            }
            if (sa == 0 && !copy) continue;
            Uint32& d = row[x];
            if (copy || (sa == 255 && !add)) {
                d = 0xFF000000u | (sr << 16) | (sg << 8) | sb;
                continue;
            }
            unsigned dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
            if (add) {
                dr = std::min(255u, dr + sr * sa / 255);
                dg = std::min(255u, dg + sg * sa / 255);
                db = std::min(255u, db + sb * sa / 255);
            } else {
                dr = (sr * sa + dr * (255 - sa)) / 255;
                dg = (sg * sa + dg * (255 - sa)) / 255;
                db = (sb * sa + db * (255 - sa)) / 255;
            }
            d = 0xFF000000u | (dr << 16) | (dg << 8) | db;
        }
    }
    if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
}

namespace {

// Whether a quad (corners as AddQuad lays them out) is upright: a rectangle SDL copies.
bool Upright(const DrawVertex* q) {
    return q[0].y == q[1].y && q[0].x == q[3].x && q[1].x == q[2].x && q[2].y == q[3].y;
}

// A texture coordinate held to the texture; NaN goes to the edge at 0.
float OnTexture(float t) {
    return t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f;
}

// The vertices as SDL 2 takes them, in a reused copy when they need changing.
// - SDL refuses a whole geometry call when one texture coordinate lies outside 0..1, and the
//   software renderer then loses everything else queued for the frame: the screen goes black.
//   A coordinate worked out from screen positions can land a
//   rounding step past an edge (1.00000024), so every coordinate is held to the texture.
//   Repeating pictures reach here already cut into single periods.
// - SDL's software renderer draws axis-aligned quads as rectangle copies, cutting position
//   and size to whole pixels separately, which opens one-pixel cracks between the tiles of a
//   repeating floor. Corners on whole pixels (snap) close them.
const DrawVertex* PreparedVertices(const std::vector<DrawVertex>& verts, bool snap) {
    bool offTexture = false;
    for (const DrawVertex& p : verts)
        if (!(p.u >= 0.0f && p.u <= 1.0f && p.v >= 0.0f && p.v <= 1.0f)) {
            offTexture = true;
            break;
        }
    if (!snap && !offTexture) return verts.data();
    thread_local std::vector<DrawVertex> prepared;
    prepared.assign(verts.begin(), verts.end());
    for (DrawVertex& p : prepared) {
        if (snap) {
            p.x = std::floor(p.x + 0.5f);
            p.y = std::floor(p.y + 0.5f);
        }
        p.u = OnTexture(p.u);
        p.v = OnTexture(p.v);
    }
    return prepared.data();
}

}  // namespace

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
    SDL_RendererInfo info{};
    const bool snap =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    const DrawVertex* v = PreparedVertices(verts, snap);
    const int stride = static_cast<int>(sizeof(DrawVertex));
    const bool software = textures.Software();
    textures.SetSmoothScaling(Renderer::smoothScaling);
    // SDL's software triangles take a general path per pixel; turned quads of a surface in a
    // window's layout are drawn here instead, nearest texel as SDL's are.
    const bool turnedHere = software && textures.Target() != nullptr;
    for (const DrawBatch& b : frame.Batches()) {
        if (b.indexCount == 0) continue;
        if (software && b.opaque && textures.DrawSurface(b, v, verts.data(), indices.data()))
            continue;
        SDL_Texture* tex = textures.Get(b.texture);
        SDL_SetTextureBlendMode(tex, b.additive ? SDL_BLENDMODE_ADD
                                     : b.opaque ? SDL_BLENDMODE_NONE
                                                : SDL_BLENDMODE_BLEND);
        const auto submit = [&](std::uint32_t from, std::uint32_t count) {
            if (count == 0) return;
            if (SDL_RenderGeometryRaw(
                    renderer, tex, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r), stride,
                    &v->u, stride, static_cast<int>(verts.size()), indices.data() + from,
                    static_cast<int>(count), static_cast<int>(sizeof(int))) != 0) {
                static bool warned = false;  // once: it would repeat every frame
                if (!warned)
                    Log::Warning(std::string("render: a batch of ") + std::to_string(count / 3) +
                                 " triangles was refused: " + SDL_GetError());
                warned = true;
            }
        };
        if (!turnedHere) {
            submit(b.firstIndex, b.indexCount);
            continue;
        }
        // Upright quads go to SDL in runs, in order; each turned one is drawn straight into
        // the surface once what was queued before it is down.
        std::uint32_t run = b.firstIndex;
        const std::uint32_t end = b.firstIndex + b.indexCount;
        for (std::uint32_t i = b.firstIndex; i + 6 <= end; i += 6) {
            const DrawVertex* q = &v[indices[i]];
            if (Upright(q)) continue;
            submit(run, i - run);
            SDL_RenderFlush(renderer);
            textures.DrawTurned(b, q);
            run = i + 6;
        }
        submit(run, end - run);
    }
}

}  // namespace Engine
