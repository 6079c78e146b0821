#pragma once
// Writing a picture to a PNG file (screenshots).
#include <string>

#include "platform/render/Image.h"

namespace Engine {

bool WritePng(const Image& image, const std::string& path, std::string* error);

}  // namespace Engine
