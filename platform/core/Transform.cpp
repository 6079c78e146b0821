#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"

namespace Engine {

namespace {
// A transform's world position, heading and scale, found in one walk up its parents: each
// level's figures come from its parent's by the same sums, in the same order, as asking for
// each figure alone, which would walk the parents again at every level.
struct World {
    Vec3 position;
    float rotationZ;
    Vec3 scale;
};

// Scale, rotate about z, then offset: an x-rotation is carried as data and never turns points.
Vec3 Place(const World& w, Vec3 p) {
    // Holders of many children usually sit unturned: skip the trigonometry for them.
    if (w.rotationZ == 0.0f)
        return {w.position.x + p.x * w.scale.x, w.position.y + p.y * w.scale.y,
                w.position.z + p.z * w.scale.z};
    const float rad = w.rotationZ * kDeg2Rad;
    const float x = p.x * w.scale.x, y = p.y * w.scale.y;
    float c = 0.0f, sn = 0.0f;
    SinCos(rad, sn, c);
    return {w.position.x + x * c - y * sn, w.position.y + x * sn + y * c,
            w.position.z + p.z * w.scale.z};
}

World WorldOf(const Transform& t) {
    if (!t.parent()) return {t.localPosition, t.localRotationZ, t.localScale};
    const World up = WorldOf(*t.parent());
    return {Place(up, t.localPosition), up.rotationZ + t.localRotationZ,
            Scale(up.scale, t.localScale)};
}
}  // namespace

Vec3 Transform::TransformPoint(Vec3 p) const {
    return Place(WorldOf(*this), p);
}

Vec3 Transform::InverseTransformPoint(Vec3 w) const {
    const World self = WorldOf(*this);
    Vec3 origin = self.position;
    float rad = -self.rotationZ * kDeg2Rad;
    float c = 0.0f, sn = 0.0f;
    SinCos(rad, sn, c);
    float dx = w.x - origin.x, dy = w.y - origin.y;
    Vec3 s = self.scale;
    auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
    return {(dx * c - dy * sn) / safe(s.x), (dx * sn + dy * c) / safe(s.y),
            (w.z - origin.z) / safe(s.z)};
}

Vec3 Transform::position() const {
    return parent_ ? Place(WorldOf(*parent_), localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    return parent_ ? parent_->rotationZ() + localRotationZ : localRotationZ;
}

void Transform::SetRotationZ(float worldDegrees) {
    localRotationZ = parent_ ? worldDegrees - parent_->rotationZ() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale) : localScale;
}

Vec3 Transform::right() const {
    float rad = rotationZ() * kDeg2Rad;
    float c = 0.0f, sn = 0.0f;
    SinCos(rad, sn, c);
    return {c, sn, 0.0f};
}

void Transform::TranslateForward(float distance) {
    SetPosition(position() + right() * distance);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (const Transform* t = newParent; t; t = t->parent_) {
        if (t != this) continue;
        // A loop in the tree would make every world value recurse forever.
        Log::Warning("transform: \"" + gameObject_->name + "\" cannot become a child of \"" +
                     newParent->gameObject_->name + "\", which lies below it");
        return;
    }
    Vec3 wp = position();
    float wr = rotationZ();
    Vec3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotationZ(wr);
        if (parent_) {
            Vec3 ps = parent_->lossyScale();
            auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
            localScale = {ws.x / safe(ps.x), ws.y / safe(ps.y), ws.z / safe(ps.z)};
        } else {
            localScale = ws;
        }
    }
    Scene::Current().OnParentChanged(gameObject_);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace Engine
