#pragma once
// Applies the quality setting to the frame: reads the saved choice when the scene wakes, and
// on Auto watches the frames (real time, so a pause or the end-of-match slow motion does not
// count) and drops to Low for the rest of the scene once they run long. Low hides the sprites
// marked as detail (glows, halos), emits fewer particles and lets a software renderer stretch
// textures by the nearest pixel; the looks with a cheaper form read RenderQuality::low
// themselves.
#include "game/common/RenderQuality.h"
#include "platform/core/Component.h"

namespace Coilrush {

class QualityController : public Engine::Component {
  public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Makes `low` the frame's quality, for the renderer and the particles too.
    static void ApplyLow(bool low);
    // The saved choice, applied: High and Low at once, Auto starting on High.
    static void ApplySaved();

  private:
    FrameBudget budget_;
};

}  // namespace Coilrush
