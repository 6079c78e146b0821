#include "game/shell/QualityController.h"

#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {
constexpr float kLowParticleShare = 0.4f;  // of each burst
}  // namespace

void QualityController::ApplyLow(bool low) {
    RenderQuality::low = low;
    Engine::Renderer::drawDetail = !low;
    Engine::Renderer::smoothScaling = !low;
    Engine::ParticleSystem::burstShare = low ? kLowParticleShare : 1.0f;
}

void QualityController::ApplySaved() {
    const int saved = PreferenceStore::Instance().GetInt(PrefKeys::kRenderQuality, 0);
    RenderQuality::setting = RenderQuality::FromSaved(saved);
    ApplyLow(RenderQuality::setting == QualitySetting::Low);
}

void QualityController::Awake() {
    ApplySaved();
}

void QualityController::Update() {
    if (RenderQuality::setting != QualitySetting::Auto || RenderQuality::low) return;
    if (Engine::Time::paused) return;  // a still picture says nothing of the frames
    if (budget_.Add(Engine::Time::unscaledDeltaTime)) {
        ApplyLow(true);
        Engine::Log::Info("quality: frames run long, drawing on Low");
    }
}

void QualityController::OnDestroy() {
    // The next scene reads the saved choice afresh; Auto starts on High again.
    ApplyLow(false);
}

}  // namespace Coilrush
