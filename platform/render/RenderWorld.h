#pragma once
// Every enabled sprite renderer, in a dense list the renderer walks once per frame to cull.
#include <cstdint>
#include <vector>

namespace Engine {

class SpriteRenderer;

class RenderWorld {
  public:
    static RenderWorld& Instance();
    void Add(SpriteRenderer* r);
    void Remove(SpriteRenderer* r);
    const std::vector<SpriteRenderer*>& Renderers() const { return renderers_; }
    void Reset();

  private:
    std::vector<SpriteRenderer*> renderers_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace Engine
