#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"

namespace Engine {

Vec3 Transform::TransformPoint(Vec3 p) const {
    // Scale, rotate about z, then offset: an x-rotation is carried as data and never turns points.
    const float rz = rotationZ();
    const Vec3 s = lossyScale();
    const Vec3 origin = position();
    // Holders of many children usually sit unturned: skip the trigonometry for them.
    if (rz == 0.0f) return {origin.x + p.x * s.x, origin.y + p.y * s.y, origin.z + p.z * s.z};
    const float rad = rz * kDeg2Rad;
    const float x = p.x * s.x, y = p.y * s.y;
    float c = 0.0f, sn = 0.0f;
    SinCos(rad, sn, c);
    return {origin.x + x * c - y * sn, origin.y + x * sn + y * c, origin.z + p.z * s.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 w) const {
    Vec3 origin = position();
    float rad = -rotationZ() * kDeg2Rad;
    float c = 0.0f, sn = 0.0f;
    SinCos(rad, sn, c);
    float dx = w.x - origin.x, dy = w.y - origin.y;
    Vec3 s = lossyScale();
    auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
    return {(dx * c - dy * sn) / safe(s.x), (dx * sn + dy * c) / safe(s.y),
            (w.z - origin.z) / safe(s.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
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
