/*
 * Lists a chain in the RenderWorld while it is enabled; with object z 5 and step 0.0001, copy 0
 * lies at 5.0001.
 */
#include "platform/render/SpriteChain.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderWorld.h"

namespace Engine {

float SpriteChain::DepthOf(int i) const {
    return transform().position().z + static_cast<float>(i + 1) * depthStep;
}

void SpriteChain::OnEnable() {
    RenderWorld::Instance().Add(this);
}
void SpriteChain::OnDisable() {
    RenderWorld::Instance().Remove(this);
}

}  // namespace Engine
