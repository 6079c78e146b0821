/*
 * Keeps the lists of enabled sprite renderers and chains, which components join in OnEnable and
 * leave in OnDisable. Each component stores its own index as slot_, -1 when unlisted, so leaving
 * needs no search and a repeated call does nothing. Both kinds take serials from one counter.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteChain.h"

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
    // Given once and kept, so disabling and enabling again does not change the order among equals.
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
    // Must come last: when r is itself the last entry, the line above has just rewritten its slot.
    r->slot_ = -1;
}

void RenderWorld::Add(SpriteChain* c) {
    if (c->slot_ >= 0) return;
    c->slot_ = static_cast<int>(chains_.size());
    if (c->drawSerial_ == 0) c->drawSerial_ = nextSerial_++;
    chains_.push_back(c);
}

void RenderWorld::Remove(SpriteChain* c) {
    if (c->slot_ < 0) return;
    auto i = static_cast<std::size_t>(c->slot_);
    SpriteChain* last = chains_.back();
    chains_[i] = last;
    last->slot_ = static_cast<int>(i);
    chains_.pop_back();
    c->slot_ = -1;
}

void RenderWorld::Reset() {
    // Clearing the slots lets a later Remove return early instead of indexing an emptied list.
    for (auto* r : renderers_) r->slot_ = -1;
    renderers_.clear();
    for (auto* c : chains_) c->slot_ = -1;
    chains_.clear();
}

}  // namespace Engine
