#pragma once
// Textures made from generated images, by id. The backend uploads them on first use.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Image.h"

namespace Engine {

using TextureId = std::uint32_t;  // 0 = none (draws a plain white quad)

// One rectangle of a texture changed by TextureStore::EditRegion, in pixels, [x0, x1) x [y0, y1).
struct TextureEdit {
    std::uint32_t version = 0;  // the texture's version the edit made
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct TextureInfo {
    Image image;
    bool repeat = false;        // wraps when sampled outside [0, 1] (scrolling floors)
    bool opaque = false;        // every pixel at full alpha: it hides whatever lies below
    std::uint32_t version = 1;  // bumped by Replace, so uploaded copies know to refresh
    // Unique over the whole run: an id is reused after Reset, a uid never is, so caches keyed
    // by id can tell a new texture from the one they uploaded.
    std::uint64_t uid = 0;
    // The latest edits of parts of the picture, oldest first: a copy uploaded at a version from
    // editBase on needs only the rectangles of the edits after its version (see ChangedSince).
    std::vector<TextureEdit> edits;
    std::uint32_t editBase = 1;
    static constexpr std::size_t kEditHistory = 64;
    // The rectangle that holds every change after `uploaded` (a version of this texture), in
    // out; false when the whole picture may have changed since (or nothing has, with an empty
    // rectangle and true).
    bool ChangedSince(std::uint32_t uploaded, TextureEdit& out) const;
};

class TextureStore {
  public:
    static TextureId Create(Image image, bool repeat = false);
    // A texture whose pixels are made by `make` when they are first looked at (Get), so a
    // set of pictures can be handed out whole while only those drawn cost their making. The
    // id is taken now: the ids come out as if every picture had been made here.
    static TextureId CreateLazy(std::function<Image()> make, bool repeat = false);
    // Makes the pixels of a lazy texture first, if they are still to make.
    static const TextureInfo* Get(TextureId id);
    // Lazy textures whose pixels have not been made yet (figures, tests).
    static std::size_t UnmadeCount();
    // New pixels for an existing texture (minimaps, generated-on-the-fly pictures).
    static bool Replace(TextureId id, Image image);
    // New pixels for one rectangle of an existing texture, written by `write` into its image
    // (which it must change nowhere else): uploaded copies then refresh that rectangle alone.
    // The texture keeps its opacity (a picture with see-through pixels edited).
    static bool EditRegion(TextureId id, int x0, int y0, int x1, int y1,
                           const std::function<void(Image&)>& write);
    static std::size_t Count();
    // Empties the store; ids made before name nothing (or a later texture) afterwards.
    static void Reset();
    // Counts the store's lives: bumped by each Reset, so a value holding ids can tell whether
    // they still name its textures (see TextureCache).
    static std::uint64_t Generation();
    // Bumped by every Create, Replace and Reset: a frame drawn with the same ids may still
    // look different when this moved.
    static std::uint64_t Changes();
};

// A picture to draw: a texture region and its size in world units at scale 1.
struct Sprite {
    TextureId texture = 0;
    Vec2 size{1.0f, 1.0f};
    Vec2 uvMin{0.0f, 0.0f};
    Vec2 uvMax{1.0f, 1.0f};
    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine
