#include "platform/render/Texture.h"

#include <memory>
#include <vector>

namespace Engine {
namespace {
std::vector<std::unique_ptr<TextureInfo>>& Store() {
    static std::vector<std::unique_ptr<TextureInfo>> s(1);  // id 0 is "none"
    return s;
}
}  // namespace

TextureId TextureStore::Create(Image image, bool repeat) {
    auto info = std::make_unique<TextureInfo>();
    info->image = std::move(image);
    info->repeat = repeat;
    Store().push_back(std::move(info));
    return static_cast<TextureId>(Store().size() - 1);
}

const TextureInfo* TextureStore::Get(TextureId id) {
    auto& s = Store();
    return id < s.size() ? s[id].get() : nullptr;
}

std::size_t TextureStore::Count() { return Store().size() - 1; }

void TextureStore::Reset() { Store().resize(1); }

}  // namespace Engine
