#include "game/common/DrawPass.h"

#include "platform/render/ParticleSystem.h"
#include "platform/ui/UICanvas.h"

namespace Coilrush {

// The engine draws these two passes at fixed orders; the game's table must agree.
static_assert(DrawPass::kParticles == Engine::ParticleSystem::kOverlayOrder);
static_assert(DrawPass::kInterface == Engine::UICanvas::kOverlayOrder);
static_assert(DrawPass::kParticles < DrawPass::kWorldTexts &&
              DrawPass::kWorldTexts < DrawPass::kSensorRays &&
              DrawPass::kSensorRays < DrawPass::kInterface);

}  // namespace Coilrush
