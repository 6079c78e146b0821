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

#include "platform/app/OutputFile.h"

namespace Engine {
namespace {

void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

bool WritePng(const Image& image, const std::string& path, std::string* error) {
    const std::size_t bytes = static_cast<std::size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != bytes) {
        if (error) *error = "screenshot: the picture is empty or malformed";
        return false;
    }
    // Encoded in memory first: the writer's own file output would not notice a disk that fills
    // up, and a failed write must leave no truncated picture behind.
    std::string png;
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        if (error) *error = "screenshot: could not encode " + path;
        return false;
    }
    std::string reason;
    if (!WriteOutputFile(path, png, &reason)) {
        if (error) *error = "screenshot: cannot write " + path + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace Engine
