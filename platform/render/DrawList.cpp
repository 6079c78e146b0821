/*
 * Turns coloured quads into vertices, indices and batches. AddRect works out the corners and hands
 * them to AddQuad, which has BeginBatch choose the batch and then appends four vertices and six
 * indices. Only the last batch is ever extended, so quads keep the order they were added in, and
 * what is added later lies over what came before.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {
std::uint8_t ToByte(float v) {
    // Adding a half before the cast rounds to the nearest byte: 0.5 becomes 128, and 1 stays 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

// Compared byte for byte: a vertex is four floats and four bytes with no padding between.
static_assert(sizeof(DrawVertex) == 4 * sizeof(float) + 4);

bool DrawList::SameAs(const DrawList& other) const {
    if (vertices_.size() != other.vertices_.size() || indices_ != other.indices_ ||
        batches_.size() != other.batches_.size())
        return false;
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const DrawBatch& a = batches_[i];
        const DrawBatch& b = other.batches_[i];
        if (a.texture != b.texture || a.additive != b.additive || a.opaque != b.opaque ||
            a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
            return false;
    }
    // An empty vector may hand out a null pointer, which memcmp must not be given even for zero
    // bytes.
    return vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                            vertices_.size() * sizeof(DrawVertex)) == 0;
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::BeginBatch(TextureId texture, bool additive, bool opaque) {
    if (batches_.empty() || batches_.back().texture != texture ||
        batches_.back().additive != additive || batches_.back().opaque != opaque) {
        batches_.push_back(
            {texture, additive, opaque, static_cast<std::uint32_t>(indices_.size()), 0});
    }
}

void DrawList::AddQuad(TextureId texture, const Vec2 c[4], Vec2 uvMin, Vec2 uvMax, Color color,
                       bool additive, bool opaque) {
    const std::uint8_t a = ToByte(color.a);
    if (a == 0) return;  // blended or added, it changes no pixel
    // A faded or additive quad has to mix with what lies below, even when its texture is opaque.
    opaque = opaque && a == 255 && !additive;
    // This has to come before indices_ grows, because a new batch takes the current index count as
    // its firstIndex.
    BeginBatch(texture, additive, opaque);
    const std::size_t base = vertices_.size(), at = indices_.size();
    const std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b);
    // Grown once per quad and written in place: this runs for every sprite of every frame.
    vertices_.resize(base + 4);
    DrawVertex* v = &vertices_[base];
    v[0] = {c[0].x, c[0].y, uvMin.x, uvMin.y, r, g, b, a};
    v[1] = {c[1].x, c[1].y, uvMax.x, uvMin.y, r, g, b, a};
    v[2] = {c[2].x, c[2].y, uvMax.x, uvMax.y, r, g, b, a};
    v[3] = {c[3].x, c[3].y, uvMin.x, uvMax.y, r, g, b, a};
    indices_.resize(at + 6);
    int* i = &indices_[at];
    const int first = static_cast<int>(base);
    // Two triangles share the diagonal from the first corner to the third: the second quad of a
    // list has first = 4 and gives 4, 5, 6 and 4, 6, 7.
    i[0] = first;
    i[1] = first + 1;
    i[2] = first + 2;
    i[3] = first;
    i[4] = first + 2;
    i[5] = first + 3;
    batches_.back().indexCount += 6;
}

void DrawList::AddRect(TextureId texture, const Rect& rc, Vec2 uvMin, Vec2 uvMax, Color color,
                       bool additive) {
    const Vec2 c[4] = {
        {rc.x, rc.y}, {rc.x + rc.w, rc.y}, {rc.x + rc.w, rc.y + rc.h}, {rc.x, rc.y + rc.h}};
    AddQuad(texture, c, uvMin, uvMax, color, additive);
}

}  // namespace Engine
