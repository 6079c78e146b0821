#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace Engine {

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

namespace {
inline std::uint64_t PackCell(std::int32_t cx, std::int32_t cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint32_t>(cy);
}
// Cell coordinates are held well inside int32 so that far, endless or NaN values neither
// overflow the conversion nor the loops over a range of cells.
constexpr float kMaxCellCoord = 1073741824.0f;  // 2^30
inline std::int32_t CellCoord(float v, float cell) {
    const float c = std::floor(v / cell);
    if (!(c > -kMaxCellCoord)) return -static_cast<std::int32_t>(kMaxCellCoord);  // NaN too
    if (c > kMaxCellCoord) return static_cast<std::int32_t>(kMaxCellCoord);
    return static_cast<std::int32_t>(c);
}
// Rays are searched over a box; an endless ray is searched as a very long one.
constexpr float kLongestRay = 1e30f;
}  // namespace

std::uint64_t PhysicsWorld::CellOf(Vec2 p) const {
    return PackCell(CellCoord(p.x, cellSize), CellCoord(p.y, cellSize));
}

void PhysicsWorld::Insert(std::uint32_t e) {
    Entry& en = entries_[e];
    const std::int32_t cx = CellCoord(en.pos.x, cellSize), cy = CellCoord(en.pos.y, cellSize);
    en.cell = PackCell(cx, cy);
    en.cellLow = {static_cast<float>(cx) * cellSize, static_cast<float>(cy) * cellSize};
    en.cellNumber = cells_.FindOrAdd(en.cell);
    if (en.cellNumber == cellMembers_.size()) {
        cellMembers_.emplace_back();
        cellKeys_.push_back(en.cell);
    }
    auto& list = cellMembers_[en.cellNumber];
    en.slotInCell = static_cast<std::uint32_t>(list.size());
    list.push_back(e);
}

void PhysicsWorld::Unlink(std::uint32_t e) {
    Entry& en = entries_[e];
    auto& list = cellMembers_[en.cellNumber];
    std::uint32_t last = list.back();
    list[en.slotInCell] = last;
    entries_[last].slotInCell = en.slotInCell;
    list.pop_back();
}

void PhysicsWorld::Add(Collider* c) {
    if (c->entry_ >= 0) return;
    std::uint32_t e;
    if (!freeEntries_.empty()) {
        e = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        e = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
        contacts_.emplace_back();
    }
    Entry& en = entries_[e];
    en.collider = c;
    en.object = &c->gameObject();
    en.serial = nextSerial_++;
    Vec3 p = c->WorldCenter();
    en.pos = {p.x, p.y};
    en.radius = c->WorldRadius();
    en.layerBit = LayerBit(c->gameObject().layer);
    en.order = c->serial_;
    en.querier = (c->gameObject().hookMask() & kHookTriggerEnter) != 0;
    contacts_[e].clear();
    maxRadius_ = std::max(maxRadius_, en.radius);
    c->entry_ = static_cast<int>(e);
    Insert(e);
    if (en.querier) ListQuerier(e);
    ++live_;
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->entry_ < 0) return;
    auto e = static_cast<std::uint32_t>(c->entry_);
    Unlink(e);
    Entry& en = entries_[e];
    if (en.querier) queriersDirty_ = true;
    en.collider = nullptr;
    contacts_[e].clear();
    c->entry_ = -1;
    (stepping_ ? freedInStep_ : freeEntries_).push_back(e);
    if (--live_ == 0 && !stepping_) ReleaseStorage();
}

void PhysicsWorld::ListQuerier(std::uint32_t e) {
    // A slot freed and taken again before the list was pruned is still listed once.
    if (entries_[e].inQueriers) return;
    entries_[e].inQueriers = true;
    queriers_.push_back(e);
}

namespace {
// World position and x/y scale in one walk up the hierarchy. Most colliders sit on a top-level
// object or right under an unturned top-level holder (a container of many passive colliders),
// which needs no trigonometry and no second walk.
void WorldPositionAndScale(const Transform& t, Vec3& pos, Vec2& scale) {
    const Transform* par = t.parent();
    if (!par) {
        pos = t.localPosition;
        scale = {t.localScale.x, t.localScale.y};
        return;
    }
    if (!par->parent() && par->localRotationZ == 0.0f) {
        pos = par->localPosition + Scale(par->localScale, t.localPosition);
        scale = {par->localScale.x * t.localScale.x, par->localScale.y * t.localScale.y};
        return;
    }
    pos = t.position();
    const Vec3 s = t.lossyScale();
    scale = {s.x, s.y};
}
}  // namespace

// Runs for every collider every step: kept inside the walk, with the rare refiling outside.
[[gnu::always_inline]] inline void PhysicsWorld::Refresh(std::uint32_t e) {
    Entry& en = entries_[e];
    const Collider& c = *en.collider;
    const GameObject& o = *en.object;
    Vec3 p;
    Vec2 sc;
    WorldPositionAndScale(o.transform, p, sc);
    // An offset centre is rare: one test of the bit patterns (a -0 takes the exact path).
    if ((std::bit_cast<std::uint32_t>(c.center.x) | std::bit_cast<std::uint32_t>(c.center.y) |
         std::bit_cast<std::uint32_t>(c.center.z)) != 0) [[unlikely]]
        p = c.WorldCenter();
    en.pos = {p.x, p.y};
    en.radius = c.radius * std::max(std::fabs(sc.x), std::fabs(sc.y));
    en.layerBit = LayerBit(o.layer);
    // A handler added to the object after its collider joined makes it ask from now on.
    if (!en.querier && (o.hookMask() & kHookTriggerEnter)) {
        en.querier = true;
        ListQuerier(e);
    }
    if (en.radius > maxRadius_) maxRadius_ = en.radius;
    // Most colliders stay inside their cell from one step to the next: four comparisons tell.
    const Vec2 lo = en.cellLow;
    if (en.pos.x >= lo.x && en.pos.y >= lo.y && en.pos.x < lo.x + cellSize &&
        en.pos.y < lo.y + cellSize) [[likely]]
        return;
    Refile(e);
}

void PhysicsWorld::Refile(std::uint32_t e) {
    if (CellOf(entries_[e].pos) == entries_[e].cell) return;
    Unlink(e);
    Insert(e);
}

void PhysicsWorld::SyncTransforms() {
    // Colliders and their objects are scattered over the heap and each is touched once a step:
    // the walk waits on memory, so ask for the next ones' lines while working on this one.
    constexpr std::uint32_t kAhead = 16;
    const auto n = static_cast<std::uint32_t>(entries_.size());
    for (std::uint32_t e = 0; e < n; ++e) {
        if (e + kAhead < n) {
            const Entry& next = entries_[e + kAhead];
            if (next.collider) {
                __builtin_prefetch(next.collider);
                __builtin_prefetch(next.object);  // hook mask, layer and transform
            }
        }
        if (entries_[e].collider) Refresh(e);
    }
}

template <class Fn>
void PhysicsWorld::ForEachNear(Vec2 p, float reach, Fn&& fn) {
    std::int32_t x0 = CellCoord(p.x - reach, cellSize), x1 = CellCoord(p.x + reach, cellSize);
    std::int32_t y0 = CellCoord(p.y - reach, cellSize), y1 = CellCoord(p.y + reach, cellSize);
    if (x1 < x0 || y1 < y0) return;
    // A box with more cells than the grid holds (a long ray, a wide query) walks the grid's
    // own cells instead, so the cost never exceeds the cells in use.
    const double boxCells =
        (static_cast<double>(x1) - x0 + 1.0) * (static_cast<double>(y1) - y0 + 1.0);
    if (boxCells > static_cast<double>(cells_.size())) {
        for (std::size_t n = 0; n < cellKeys_.size(); ++n) {
            const std::uint64_t key = cellKeys_[n];
            const auto& list = cellMembers_[n];
            const auto cx = static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32));
            const auto cy = static_cast<std::int32_t>(static_cast<std::uint32_t>(key));
            if (cx < x0 || cx > x1 || cy < y0 || cy > y1) continue;
            for (std::uint32_t e : list) fn(e);
        }
        return;
    }
    for (std::int32_t cx = x0; cx <= x1; ++cx)
        for (std::int32_t cy = y0; cy <= y1; ++cy) {
            const std::uint32_t n = cells_.Find(PackCell(cx, cy));
            if (n == CellTable::kNone) continue;
            for (std::uint32_t e : cellMembers_[n]) fn(e);
        }
}

void PhysicsWorld::Step() {
    SyncTransforms();
    if (queriersDirty_) {
        std::erase_if(queriers_, [&](std::uint32_t e) {
            Entry& en = entries_[e];
            if (en.collider && en.querier) return false;
            en.inQueriers = false;
            return true;
        });
        queriersDirty_ = false;
    }
    stepping_ = true;
    const std::size_t n = queriers_.size();
    for (std::size_t qi = 0; qi < n; ++qi) {
        const std::uint32_t q = queriers_[qi];
        if (!entries_[q].collider || !entries_[q].querier) continue;
        const std::uint64_t qSerial = entries_[q].serial;
        const Vec2 qp = entries_[q].pos;
        const float qr = entries_[q].radius;
        scratchPairs_.clear();
        ForEachNear(qp, qr + maxRadius_, [&](std::uint32_t e) {
            if (e == q) return;
            const Entry& o = entries_[e];
            float rr = qr + o.radius;
            if ((o.pos - qp).SqrLength() < rr * rr) scratchPairs_.emplace_back(o.serial, e);
        });
        std::sort(scratchPairs_.begin(), scratchPairs_.end());
        // New contacts are those not overlapping in the previous step.
        scratchEnters_.clear();
        scratchSerials_.clear();
        const auto& prev = contacts_[q];
        std::size_t pi = 0;
        for (auto& [serial, e] : scratchPairs_) {
            while (pi < prev.size() && prev[pi] < serial) ++pi;
            if (pi >= prev.size() || prev[pi] != serial) scratchEnters_.emplace_back(serial, e);
            scratchSerials_.push_back(serial);
        }
        contacts_[q].assign(scratchSerials_.begin(), scratchSerials_.end());
        for (const auto& [serial, e] : scratchEnters_)
            pendingEnters_.push_back(
                {q, qSerial, e, serial, entries_[e].collider, entries_[e].querier});
    }
    // Every contact of the step is found before any is reported, so both queriers of a mutual
    // contact hear of it even when the first one's handler switches its own collider off.
    // Handlers may add or remove colliders: re-check both sides before every report. A passive
    // collider switched off by an earlier handler is not reported again; a querier that switched
    // itself off still counts for the other querier.
    for (std::size_t pi = 0; pi < pendingEnters_.size(); ++pi) {
        const PendingEnter pe = pendingEnters_[pi];
        const Entry& qe = entries_[pe.querier];
        if (!qe.collider || qe.serial != pe.querierSerial) continue;
        const Entry& oe = entries_[pe.other];
        const bool otherLive = oe.collider && oe.serial == pe.otherSerial;
        if (!otherLive && !pe.otherHandles) continue;
        GameObject& qo = qe.collider->gameObject();
        for (std::size_t ci = 0; ci < qo.components().size(); ++ci) {
            Component* comp = qo.components()[ci].get();
            if (!comp->isActiveAndEnabled()) continue;
            comp->OnTriggerEnter(*pe.otherCollider);
            const Entry& q2 = entries_[pe.querier];
            if (!q2.collider || q2.serial != pe.querierSerial) break;
        }
    }
    pendingEnters_.clear();
    stepping_ = false;
    freeEntries_.insert(freeEntries_.end(), freedInStep_.begin(), freedInStep_.end());
    freedInStep_.clear();
    if (live_ == 0) ReleaseStorage();
}

// An arena that unloads leaves the world empty. Its cells' lists, the entries and their contact
// lists were grown while it played and would stay for the rest of the run, spread among the
// next arena's objects; given back now, every arena starts from a bare grid.
void PhysicsWorld::ReleaseStorage() {
    entries_ = {};
    contacts_ = {};
    freeEntries_ = {};
    freedInStep_ = {};
    queriers_ = {};
    cells_.Clear();
    cellMembers_ = {};
    cellKeys_ = {};
    maxRadius_ = 0.0f;
    queriersDirty_ = false;
}

void PhysicsWorld::OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask,
                                 std::vector<Collider*>& out) {
    out.clear();
    scratchPairs_.clear();
    Vec2 c{centre.x, centre.y};
    ForEachNear(c, radius + maxRadius_, [&](std::uint32_t e) {
        const Entry& o = entries_[e];
        if (!(o.layerBit & layerMask)) return;
        float rr = radius + o.radius;
        if ((o.pos - c).SqrLength() <= rr * rr) scratchPairs_.emplace_back(o.order, e);
    });
    std::sort(scratchPairs_.begin(), scratchPairs_.end());
    for (auto& [order, e] : scratchPairs_) out.push_back(entries_[e].collider);
}

bool PhysicsWorld::CheckSphere(Vec3 centre, float radius, std::uint32_t layerMask) {
    Vec2 c{centre.x, centre.y};
    bool found = false;
    ForEachNear(c, radius + maxRadius_, [&](std::uint32_t e) {
        if (found) return;
        const Entry& o = entries_[e];
        if (!(o.layerBit & layerMask)) return;
        float rr = radius + o.radius;
        if ((o.pos - c).SqrLength() <= rr * rr) found = true;
    });
    return found;
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit& hit) {
    Vec2 d{direction.x, direction.y};
    float len = d.Length();
    if (!(len >= 1e-6f) || !(maxDistance > 0.0f)) return false;  // NaN fails too
    d = d / len;
    Vec2 o{origin.x, origin.y};
    const float half = std::min(maxDistance, kLongestRay) * 0.5f;
    Vec2 mid = o + d * half;
    float bestT = 0.0f;
    std::uint64_t bestOrder = 0;
    std::uint32_t best = 0;
    bool any = false;
    ForEachNear(mid, half + maxRadius_, [&](std::uint32_t e) {
        const Entry& en = entries_[e];
        if (!(en.layerBit & layerMask)) return;
        Vec2 m = o - en.pos;
        float c = m.SqrLength() - en.radius * en.radius;
        if (c <= 0.0f) return;  // the ray starts inside: not a hit
        float b = m.x * d.x + m.y * d.y;
        if (b > 0.0f) return;  // pointing away
        float disc = b * b - c;
        if (disc < 0.0f) return;
        float t = -b - std::sqrt(disc);
        if (!(t >= 0.0f && t <= maxDistance)) return;  // NaN fails too
        if (!any || t < bestT || (t == bestT && en.order < bestOrder)) {
            any = true;
            bestT = t;
            bestOrder = en.order;
            best = e;
        }
    });
    if (!any) return false;
    hit.distance = bestT;
    hit.point = {o.x + d.x * bestT, o.y + d.y * bestT, 0.0f};
    hit.collider = entries_[best].collider;
    return true;
}

void PhysicsWorld::Reset() {
    for (auto& e : entries_)
        if (e.collider) e.collider->entry_ = -1;
    ReleaseStorage();
    live_ = 0;
    nextSerial_ = 1;
    stepping_ = false;
}

}  // namespace Engine
