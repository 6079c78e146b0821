#pragma once
// Something an interface rectangle draws: an image or a text. A graphic is also what the
// pointer hits, unless raycastTarget is off.
#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UIFrame.h"

namespace Engine {

class UIGraphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies color; set by a button on its target graphic (normal / pressed / disabled).
    Color stateTint = Color::White();

    // A graphic needs a rectangle: adds one when the object has none.
    void Awake() override;

    // Draws into out at frame; alpha is the product of the canvas groups above.
    virtual void Draw(DrawList& out, const UIFrame& frame, float alpha) = 0;

  protected:
    Color EffectiveColor(float alpha) const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                color.a * stateTint.a * alpha};
    }
};

}  // namespace Engine
