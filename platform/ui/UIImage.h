#pragma once
// A sprite stretched over its rectangle: plain, nine-sliced (corners keep their size, edges and
// centre stretch: panels and buttons of any size from one small texture) or filled (a bar or a
// dial that shows fillAmount of the picture).
#include <cstdint>

#include "platform/render/Texture.h"
#include "platform/ui/UIGraphic.h"

namespace Engine {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Where the fill starts: Left/Right for horizontal, Bottom/Top for vertical, any for radial
// (the edge the sweep starts from).
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

// Border widths of a nine-sliced sprite, in texture pixels.
struct SliceBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};

class UIImage : public UIGraphic {
  public:
    Sprite sprite;
    ImageType type = ImageType::Simple;

    // filled images
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;  // radial only, as seen on screen

    // Keeps the sprite's width-to-height ratio, centred in the rectangle (simple and filled).
    bool preserveAspect = false;

    // sliced images: border in texture pixels, drawn at pixelsPerUnit texture pixels per
    // layout unit; borders wider than the rectangle shrink to fit
    SliceBorder border;
    float pixelsPerUnit = 1.0f;

    void Draw(DrawList& out, const UIFrame& frame, float alpha) override;

    // Width over height of the sprite's picture (texture pixels when the texture is known).
    float SpriteAspect() const;
};

}  // namespace Engine
