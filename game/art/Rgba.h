#pragma once
// A colour as four floats in [0, 1] with straight alpha: the art's palette type, also handed to
// the game as sprite tints.
namespace Coilrush::Art {

struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

}  // namespace Coilrush::Art
