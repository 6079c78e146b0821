#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderWorld.h"

namespace Engine {

void SpriteRenderer::OnEnable() {
    RenderWorld::Instance().Add(this);
}
void SpriteRenderer::OnDisable() {
    RenderWorld::Instance().Remove(this);
}

RenderWorld& RenderWorld::Instance() {
    static RenderWorld w;
    return w;
}

void RenderWorld::Add(SpriteRenderer* r) {
    if (r->slot_ >= 0) return;
    r->slot_ = static_cast<int>(renderers_.size());
    if (r->drawSerial_ == 0) r->drawSerial_ = nextSerial_++;
    renderers_.push_back(r);
}

void RenderWorld::Remove(SpriteRenderer* r) {
    if (r->slot_ < 0) return;
    // Swap-remove: the renderer sorts visible sprites by depth and serial, not by list order.
    auto i = static_cast<std::size_t>(r->slot_);
    SpriteRenderer* last = renderers_.back();
    renderers_[i] = last;
    last->slot_ = static_cast<int>(i);
    renderers_.pop_back();
    r->slot_ = -1;
}

void RenderWorld::Reset() {
    for (auto* r : renderers_) r->slot_ = -1;
    renderers_.clear();
}

}  // namespace Engine
