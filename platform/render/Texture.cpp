/*
 * Keeps textures in a process-wide table whose index is the id, beside a table of makers of the
 * same length. Creating a texture appends to both, and the first look at a lazy one runs its maker
 * and drops it. Replacing or editing pixels raises the texture's version, which ChangedSince
 * compares with an uploaded copy's to tell how much to refresh. Nothing here locks, so calls must
 * not overlap across threads.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace Engine {
namespace {
// Each texture has its own allocation, so a pointer from Get survives the table growing (a maker
// may create textures too), but not a Reset.
std::vector<std::unique_ptr<TextureInfo>>& Store() {
    static std::vector<std::unique_ptr<TextureInfo>> s(1);  // id 0 is "none"
    return s;
}
// The makers of lazy textures still to make, by id (empty functions for the rest).
std::vector<std::function<Image()>>& Makers() {
    static std::vector<std::function<Image()>> m(1);
    return m;
}
// How many entries of Makers() hold a function; at zero Get skips the maker lookup.
std::size_t gUnmade = 0;
std::uint64_t gNextUid = 1;
// Starts at 1 because TextureCache takes 0 as never built.
std::uint64_t gGeneration = 1;
std::uint64_t gChanges = 0;

// Backends copy width * height * 4 bytes, so a picture that does not hold them becomes one
// white pixel rather than a read past its end.
Image Checked(Image image) {
    // The cast applies before the multiplications, so large sides do not overflow int. A 2x3
    // picture must hold 24 bytes.
    const bool ok = image.width > 0 && image.height > 0 &&
                    image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
    if (ok) return image;
    Log::Warning("render: texture image " + std::to_string(image.width) + "x" +
                 std::to_string(image.height) + " with " + std::to_string(image.rgba.size()) +
                 " bytes is malformed, using a white pixel");
    Image white(1, 1);
    for (auto& b : white.rgba) b = 255;
    return white;
}
bool AllOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}
}  // namespace

TextureId TextureStore::Create(Image image, bool repeat) {
    auto info = std::make_unique<TextureInfo>();
    info->image = Checked(std::move(image));
    info->repeat = repeat;
    info->opaque = AllOpaque(info->image);
    info->uid = gNextUid++;
    ++gChanges;
    Store().push_back(std::move(info));
    Makers().resize(Store().size());
    return static_cast<TextureId>(Store().size() - 1);
}

TextureId TextureStore::CreateLazy(std::function<Image()> make, bool repeat) {
    // An empty function would count in gUnmade yet never be run by Get, so this texture is created
    // at once.
    if (!make) return Create(Image{}, repeat);
    auto info = std::make_unique<TextureInfo>();
    info->repeat = repeat;
    info->uid = gNextUid++;
    ++gChanges;
    Store().push_back(std::move(info));
    Makers().resize(Store().size());
    Makers().back() = std::move(make);
    ++gUnmade;
    return static_cast<TextureId>(Store().size() - 1);
}

const TextureInfo* TextureStore::Get(TextureId id) {
    auto& s = Store();
    if (id >= s.size()) return nullptr;
    auto& makers = Makers();
    if (gUnmade > 0 && id < makers.size() && makers[id]) {
        // Moved out first: a maker that looks at other textures must not find itself again.
        const std::function<Image()> make = std::move(makers[id]);
        // A moved-from function may still test as set, so it is cleared explicitly.
        makers[id] = nullptr;
        --gUnmade;
        TextureInfo& info = *s[id];
        info.image = Checked(make());
        info.opaque = AllOpaque(info.image);
    }
    return s[id].get();
}

bool TextureStore::EditRegion(TextureId id, int x0, int y0, int x1, int y1,
                              const std::function<void(Image&)>& write) {
    // Get runs a pending maker first, so the edit lands on the finished picture and is not
    // overwritten by it later.
    TextureInfo* info = const_cast<TextureInfo*>(Get(id));
    if (id == 0 || !info) {
        Log::Warning("render: EditRegion of unknown texture " + std::to_string(id) + " ignored");
        return false;
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, info->image.width);
    y1 = std::min(y1, info->image.height);
    // Nothing left after clamping counts as success: write is not called and the version stays.
    if (x1 <= x0 || y1 <= y0) return true;
    write(info->image);
    ++info->version;
    ++gChanges;
    info->edits.push_back({info->version, x0, y0, x1, y1});
    if (info->edits.size() > TextureInfo::kEditHistory) {
        info->edits.erase(info->edits.begin());
        // The 65th edit of a fresh texture makes version 66 and drops the edit of version 2, so
        // editBase becomes 2: a copy at 2 can still catch up by rectangles, one at 1 needs the
        // whole picture.
        info->editBase = info->edits.front().version - 1;
    }
    return true;
}

// With edits [0, 4) x [0, 4) at version 2 and [8, 10) x [2, 6) at version 3, a copy at 1 gets [0,
// 10) x [0, 6) and a copy at 2 just the second rectangle.
bool TextureInfo::ChangedSince(std::uint32_t uploaded, TextureEdit& out) const {
    out = {version, 0, 0, 0, 0};
    if (uploaded == version) return true;
    if (uploaded < editBase || uploaded > version) return false;
    bool any = false;
    for (const TextureEdit& e : edits) {
        if (e.version <= uploaded) continue;
        if (!any) {
            out = e;
            any = true;
            continue;
        }
        out.x0 = std::min(out.x0, e.x0);
        out.y0 = std::min(out.y0, e.y0);
        out.x1 = std::max(out.x1, e.x1);
        out.y1 = std::max(out.y1, e.y1);
    }
    out.version = version;
    return any;
}

std::size_t TextureStore::UnmadeCount() {
    return gUnmade;
}

bool TextureStore::Replace(TextureId id, Image image) {
    auto& s = Store();
    if (id == 0 || id >= s.size() || !s[id]) {
        Log::Warning("render: Replace of unknown texture " + std::to_string(id) + " ignored");
        return false;
    }
    if (id < Makers().size() && Makers()[id]) {
        Makers()[id] = nullptr;  // the new pixels replace the ones never made
        --gUnmade;
    }
    s[id]->image = Checked(std::move(image));
    s[id]->opaque = AllOpaque(s[id]->image);
    ++s[id]->version;
    // Rectangles cannot describe a whole new picture, so older copies must fall below editBase,
    // where ChangedSince answers false.
    s[id]->edits.clear();
    s[id]->editBase = s[id]->version;
    ++gChanges;
    return true;
}

std::size_t TextureStore::Count() {
    return Store().size() - 1;
}

void TextureStore::Reset() {
    // Slot 0 stays, so new ids start again at 1; gNextUid is left running to keep uids from
    // repeating.
    Store().resize(1);
    Makers().assign(1, nullptr);
    gUnmade = 0;
    ++gGeneration;
    ++gChanges;
}

std::uint64_t TextureStore::Changes() {
    return gChanges;
}

std::uint64_t TextureStore::Generation() {
    return gGeneration;
}

}  // namespace Engine
