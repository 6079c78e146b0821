#pragma once
// A short text pinned to its object's world position and drawn over the arena at a fixed size
// on screen, whatever the camera's zoom, with a dark outline so it reads over any floor. All
// such texts draw in one screen pass (DrawPass::kWorldTexts), over the effects and beneath the
// interface.
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextLayout.h"

namespace Coilrush {

class WorldText : public Engine::Component {
  public:
    std::string text;
    float pixelSize = 16.0f;  // em size on a screen whose shorter side is 720 pixels
    Engine::Color color{1.0f, 1.0f, 1.0f, 0.95f};
    Engine::Color outlineColor{0.02f, 0.03f, 0.06f, 0.85f};

    // ---- lifecycle ----
    void OnEnable() override;
    void OnDisable() override;

    // Draws every enabled world text seen by the main camera onto a screen of the given size.
    static void DrawAll(Engine::DrawList& out, int screenWidth, int screenHeight);
    static int EnabledCount();

  private:
    int slot_ = -1;  // index in the list of enabled texts
    // laid out again only when text or pixelSize changes; drawing then costs what shows
    mutable Engine::TextLayout layout_;
    mutable std::string shownFor_;  // the text layout_ holds, ellipsised if too long
    mutable float shownSize_ = 0.0f;
};

}  // namespace Coilrush
