#pragma once
// Every enabled sprite renderer and sprite chain, in dense lists the renderer walks once per
// frame to cull.
#include <cstdint>
#include <vector>

namespace Engine {

class SpriteChain;
class SpriteRenderer;

class RenderWorld {
  public:
    static RenderWorld& Instance();
    void Add(SpriteRenderer* r);
    void Remove(SpriteRenderer* r);
    const std::vector<SpriteRenderer*>& Renderers() const { return renderers_; }
    void Add(SpriteChain* c);
    void Remove(SpriteChain* c);
    const std::vector<SpriteChain*>& Chains() const { return chains_; }
    void Reset();

  private:
    std::vector<SpriteRenderer*> renderers_;
    std::vector<SpriteChain*> chains_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace Engine
