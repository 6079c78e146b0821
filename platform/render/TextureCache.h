#pragma once
// Generated pictures made once and shared: a value made of textures (one sprite, a set of
// sprites, a skin list) is built on its first use and kept for the run. It is built again only
// after the texture store was emptied (tests reset it between cases), since the ids it holds
// then name nothing, or a later texture.
//
//   Engine::Sprite RingSprite() {
//       static Engine::TextureCache<Engine::Sprite> ring;
//       return ring.Get([] { return Engine::CreatePixelSprite(Art::MakeRing()); });
//   }
//
// Building takes a while (a texture is generated pixel by pixel), so a scene builds what it
// needs while it is put together, never in the middle of a match. Main thread only, like the
// store.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/render/Texture.h"

namespace Engine {

template <class T>
class TextureCache {
  public:
    // The cached value; `build` (returning a T) runs when there is none for the current store.
    template <class Build>
    const T& Get(Build&& build) {
        const std::uint64_t now = TextureStore::Generation();
        if (generation_ != now) {
            value_ = std::forward<Build>(build)();
            generation_ = now;
        }
        return value_;
    }

  private:
    T value_{};
    std::uint64_t generation_ = 0;  // the store's generation value_ was built in; 0: never
};

// A sprite showing the whole of a new texture made from the image; size in world units (or
// layout units) at scale 1.
inline Sprite CreateSprite(Image image, Vec2 size, bool repeat = false) {
    Sprite s;
    s.texture = TextureStore::Create(std::move(image), repeat);
    s.size = size;
    return s;
}

// A sprite of a lazy texture: the image is made by `make` when the texture is first drawn
// or looked at.
inline Sprite CreateLazySprite(std::function<Image()> make, Vec2 size, bool repeat = false) {
    Sprite s;
    s.texture = TextureStore::CreateLazy(std::move(make), repeat);
    s.size = size;
    return s;
}

// The same, sized in the image's pixels: interface pictures that keep their aspect.
inline Sprite CreatePixelSprite(Image image) {
    const Vec2 size{static_cast<float>(image.width), static_cast<float>(image.height)};
    return CreateSprite(std::move(image), size);
}

}  // namespace Engine
