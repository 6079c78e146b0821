#include "platform/backend/PngWriter.h"

// Static, so no other user of the writer can clash with it; the writers we do not call are
// the price, and the warning about them is switched off for this file.
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

bool WritePng(const Image& image, const std::string& path, std::string* error) {
    const std::size_t bytes = static_cast<std::size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != bytes) {
        if (error) *error = "screenshot: the picture is empty or malformed";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        if (error) *error = "screenshot: could not write " + path;
        return false;
    }
    return true;
}

}  // namespace Engine
