#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/ChainCollider.h"
#include "platform/physics/Collider.h"

namespace Engine {

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

GameObject& Overlap::gameObject() const {
    return collider->gameObject();
}

Vec3 Overlap::Centre() const {
    if (part >= 0) return static_cast<const ChainCollider*>(collider)->PartCentre(part);
    return collider->WorldCenter();
}

float Overlap::Radius() const {
    if (part >= 0) return static_cast<const ChainCollider*>(collider)->PartRadius();
    return collider->WorldRadius();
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

std::uint32_t PhysicsWorld::FileInCell(std::uint64_t cell, std::uint32_t ref, Vec2& cellLow,
                                       std::uint32_t& cellNumber) {
    const auto cx = static_cast<std::int32_t>(static_cast<std::uint32_t>(cell >> 32));
    const auto cy = static_cast<std::int32_t>(static_cast<std::uint32_t>(cell));
    cellLow = {static_cast<float>(cx) * cellSize, static_cast<float>(cy) * cellSize};
    cellNumber = cells_.FindOrAdd(cell);
    if (cellNumber == cellMembers_.size()) {
        cellMembers_.emplace_back();
        cellKeys_.push_back(cell);
    }
    auto& list = cellMembers_[cellNumber];
    list.push_back(ref);
    return static_cast<std::uint32_t>(list.size() - 1);
}

void PhysicsWorld::SetSlot(std::uint32_t ref, std::uint32_t slot) {
    if (ref & kPartRef)
        chains_[(ref & ~kPartRef) >> kPartBits].slotInCell[ref & kPartMask] = slot;
    else
        entries_[ref].slotInCell = slot;
}

void PhysicsWorld::UnfileFromCell(std::uint32_t cellNumber, std::uint32_t slot) {
    auto& list = cellMembers_[cellNumber];
    const std::uint32_t last = list.back();
    list[slot] = last;
    SetSlot(last, slot);
    list.pop_back();
}

void PhysicsWorld::Insert(std::uint32_t e) {
    Entry& en = entries_[e];
    en.cell = CellOf(en.pos);
    en.slotInCell = FileInCell(en.cell, e, en.cellLow, en.cellNumber);
}

void PhysicsWorld::Unlink(std::uint32_t e) {
    UnfileFromCell(entries_[e].cellNumber, entries_[e].slotInCell);
}

PhysicsWorld::Member PhysicsWorld::MemberOf(std::uint32_t ref) const {
    if (ref & kPartRef) {
        const ChainFiling& f = chains_[(ref & ~kPartRef) >> kPartBits];
        const std::uint32_t part = ref & kPartMask;
        return {f.chain,
                static_cast<std::int32_t>(part),
                f.pos[part],
                f.radius,
                f.layerBit,
                f.serial[part],
                f.order + part + 1,
                false};
    }
    const Entry& en = entries_[ref];
    return {en.collider, -1, en.pos, en.radius, en.layerBit, en.serial, en.order, en.querier};
}

void PhysicsWorld::NoteRadius(std::uint32_t layerBit, float radius) {
    if (radius > maxRadius_) maxRadius_ = radius;
    if (!layerBit) return;
    float& m = maxRadiusOfLayer_[std::countr_zero(layerBit)];
    if (radius > m) m = radius;
}

float PhysicsWorld::ReachOf(std::uint32_t layerMask) const {
    if (layerMask == kAllLayers) return maxRadius_;
    float reach = 0.0f;
    for (std::uint32_t m = layerMask; m; m &= m - 1)
        reach = std::max(reach, maxRadiusOfLayer_[std::countr_zero(m)]);
    return reach;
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
    en.order = c->serial_ << kPartBits;
    en.querier = (c->gameObject().hookMask() & kHookTriggerEnter) != 0;
    contacts_[e].clear();
    NoteRadius(en.layerBit, en.radius);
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
    --live_;
    if (live_ == 0 && liveChains_ == 0 && !stepping_) ReleaseStorage();
}

void PhysicsWorld::AddChain(ChainCollider* c) {
    if (c->chainSlot_ >= 0) return;
    std::uint32_t slot;
    if (!freeChains_.empty()) {
        slot = freeChains_.back();
        freeChains_.pop_back();
    } else {
        if (chains_.size() >= kMaxChains) return;  // far more snakes than any arena holds
        slot = static_cast<std::uint32_t>(chains_.size());
        chains_.emplace_back();
    }
    ChainFiling& f = chains_[slot];
    f.chain = c;
    f.order = c->serial_ << kPartBits;
    c->chainSlot_ = static_cast<int>(slot);
    ++liveChains_;
    // Filed at once, so a query before the next step finds the points already there.
    SyncChain(slot);
}

void PhysicsWorld::DropChainParts(ChainFiling& f, std::size_t keep) {
    while (f.pos.size() > keep) {
        const std::size_t i = f.pos.size() - 1;
        UnfileFromCell(f.cellNumber[i], f.slotInCell[i]);
        f.pos.pop_back();
        f.cellLow.pop_back();
        f.cellNumber.pop_back();
        f.slotInCell.pop_back();
        f.serial.pop_back();
        --liveParts_;
    }
}

void PhysicsWorld::RemoveChain(ChainCollider* c) {
    if (c->chainSlot_ < 0) return;
    const auto slot = static_cast<std::uint32_t>(c->chainSlot_);
    ChainFiling& f = chains_[slot];
    DropChainParts(f, 0);
    f = ChainFiling{};  // gives the chain's arrays back
    c->chainSlot_ = -1;
    (stepping_ ? freedChainsInStep_ : freeChains_).push_back(slot);
    --liveChains_;
    if (live_ == 0 && liveChains_ == 0 && !stepping_) ReleaseStorage();
}

// Brings a chain's filing to its array's size: points past the new end leave, new ones join
// where they lie, with serials of their own (a point that joins is a new contact). Returns
// how many were filed before.
void PhysicsWorld::ChainResized(ChainCollider* c) {
    if (c->chainSlot_ >= 0) ResizeChain(static_cast<std::uint32_t>(c->chainSlot_));
}

std::size_t PhysicsWorld::ResizeChain(std::uint32_t slot) {
    ChainFiling& f = chains_[slot];
    const ChainCollider& c = *f.chain;
    const std::size_t n = c.points && c.count > 0 && c.isActiveAndEnabled()
                              ? std::min<std::size_t>(static_cast<std::size_t>(c.count), kPartMask)
                              : 0;
    DropChainParts(f, n);
    f.radius = c.PartRadius();
    f.layerBit = LayerBit(c.gameObject().layer);
    if (n > 0) NoteRadius(f.layerBit, f.radius);
    const std::size_t filed = f.pos.size();
    const Vec2* points = c.points;
    for (std::size_t i = filed; i < n; ++i) {
        const auto part = static_cast<std::uint32_t>(i);
        f.pos.push_back(points[i]);
        f.serial.push_back(nextSerial_++);
        Vec2 lo;
        std::uint32_t number;
        const std::uint32_t inCell = FileInCell(CellOf(points[i]), PartRef(slot, part), lo, number);
        f.cellLow.push_back(lo);
        f.cellNumber.push_back(number);
        f.slotInCell.push_back(inCell);
        ++liveParts_;
    }
    return filed;
}

// Resizes, then brings every point that was filed already to where it lies now, refiling the
// few that left their cells.
void PhysicsWorld::SyncChain(std::uint32_t slot) {
    const std::size_t filed = ResizeChain(slot);
    ChainFiling& f = chains_[slot];
    const Vec2* points = f.chain->points;
    for (std::size_t i = 0; i < filed; ++i) {
        const Vec2 p = points[i];
        f.pos[i] = p;
        const Vec2 lo = f.cellLow[i];
        if (p.x >= lo.x && p.y >= lo.y && p.x < lo.x + cellSize && p.y < lo.y + cellSize) [[likely]]
            continue;
        RefilePart(slot, static_cast<std::uint32_t>(i));
    }
}

void PhysicsWorld::RefilePart(std::uint32_t slot, std::uint32_t part) {
    ChainFiling& f = chains_[slot];
    const std::uint64_t cell = CellOf(f.pos[part]);
    if (cell == cellKeys_[f.cellNumber[part]]) return;
    UnfileFromCell(f.cellNumber[part], f.slotInCell[part]);
    // FileInCell may grow the cell lists; the filing's arrays stay where they are.
    Vec2 lo;
    std::uint32_t number;
    const std::uint32_t inCell = FileInCell(cell, PartRef(slot, part), lo, number);
    f.cellLow[part] = lo;
    f.cellNumber[part] = number;
    f.slotInCell[part] = inCell;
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
    NoteRadius(en.layerBit, en.radius);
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
    for (std::uint32_t slot = 0; slot < chains_.size(); ++slot)
        if (chains_[slot].chain) SyncChain(slot);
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
        ForEachNear(qp, qr + maxRadius_, [&](std::uint32_t ref) {
            if (ref == q) return;
            if (ref & kPartRef) {
                const ChainFiling& f = chains_[(ref & ~kPartRef) >> kPartBits];
                const std::uint32_t part = ref & kPartMask;
                const float rr = qr + f.radius;
                if ((f.pos[part] - qp).SqrLength() < rr * rr)
                    scratchPairs_.emplace_back(f.serial[part], ref);
                return;
            }
            const Entry& o = entries_[ref];
            float rr = qr + o.radius;
            if ((o.pos - qp).SqrLength() < rr * rr) scratchPairs_.emplace_back(o.serial, ref);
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
        for (const auto& [serial, ref] : scratchEnters_) {
            const Member m = MemberOf(ref);
            pendingEnters_.push_back({q, qSerial, ref, serial, m.collider, m.querier});
        }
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
        bool otherLive;
        ChainCollider* chain = nullptr;
        if (pe.other & kPartRef) {
            const ChainFiling& f = chains_[(pe.other & ~kPartRef) >> kPartBits];
            const std::uint32_t part = pe.other & kPartMask;
            otherLive = f.chain == pe.otherCollider && part < f.serial.size() &&
                        f.serial[part] == pe.otherSerial;
            if (otherLive) {
                chain = f.chain;
                chain->touchedPart = static_cast<int>(part);
            }
        } else {
            const Entry& oe = entries_[pe.other];
            otherLive = oe.collider && oe.serial == pe.otherSerial;
        }
        if (!otherLive && !pe.otherHandles) continue;
        GameObject& qo = qe.collider->gameObject();
        for (std::size_t ci = 0; ci < qo.components().size(); ++ci) {
            Component* comp = qo.components()[ci].get();
            if (!comp->isActiveAndEnabled()) continue;
            comp->OnTriggerEnter(*pe.otherCollider);
            const Entry& q2 = entries_[pe.querier];
            if (!q2.collider || q2.serial != pe.querierSerial) break;
        }
        if (chain && chain->chainSlot_ >= 0) chain->touchedPart = -1;
    }
    pendingEnters_.clear();
    stepping_ = false;
    freeEntries_.insert(freeEntries_.end(), freedInStep_.begin(), freedInStep_.end());
    freedInStep_.clear();
    freeChains_.insert(freeChains_.end(), freedChainsInStep_.begin(), freedChainsInStep_.end());
    freedChainsInStep_.clear();
    if (live_ == 0 && liveChains_ == 0) ReleaseStorage();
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
    chains_ = {};
    freeChains_ = {};
    freedChainsInStep_ = {};
    cells_.Clear();
    cellMembers_ = {};
    cellKeys_ = {};
    maxRadius_ = 0.0f;
    maxRadiusOfLayer_ = {};
    queriersDirty_ = false;
}

template <class Fn>
void PhysicsWorld::Overlapping(Vec3 centre, float radius, std::uint32_t layerMask, Fn&& fn) {
    scratchPairs_.clear();
    const Vec2 c{centre.x, centre.y};
    ForEachNear(c, radius + ReachOf(layerMask), [&](std::uint32_t ref) {
        if (ref & kPartRef) {
            const ChainFiling& f = chains_[(ref & ~kPartRef) >> kPartBits];
            if (!(f.layerBit & layerMask)) return;
            const std::uint32_t part = ref & kPartMask;
            const float rr = radius + f.radius;
            if ((f.pos[part] - c).SqrLength() <= rr * rr)
                scratchPairs_.emplace_back(f.order + part + 1, ref);
            return;
        }
        const Entry& o = entries_[ref];
        if (!(o.layerBit & layerMask)) return;
        float rr = radius + o.radius;
        if ((o.pos - c).SqrLength() <= rr * rr) scratchPairs_.emplace_back(o.order, ref);
    });
    std::sort(scratchPairs_.begin(), scratchPairs_.end());
    for (auto& [order, ref] : scratchPairs_) fn(ref);
}

void PhysicsWorld::OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask,
                                 std::vector<Collider*>& out) {
    out.clear();
    Overlapping(centre, radius, layerMask,
                [&](std::uint32_t ref) { out.push_back(MemberOf(ref).collider); });
}

void PhysicsWorld::OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask,
                                 std::vector<Overlap>& out) {
    out.clear();
    Overlapping(centre, radius, layerMask, [&](std::uint32_t ref) {
        const Member m = MemberOf(ref);
        out.push_back({m.collider, m.part});
    });
}

bool PhysicsWorld::CheckSphere(Vec3 centre, float radius, std::uint32_t layerMask) {
    Vec2 c{centre.x, centre.y};
    bool found = false;
    ForEachNear(c, radius + ReachOf(layerMask), [&](std::uint32_t ref) {
        if (found) return;
        const Member o = MemberOf(ref);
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
    ForEachNear(mid, half + ReachOf(layerMask), [&](std::uint32_t ref) {
        const Member en = MemberOf(ref);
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
            best = ref;
        }
    });
    if (!any) return false;
    hit.distance = bestT;
    hit.point = {o.x + d.x * bestT, o.y + d.y * bestT, 0.0f};
    const Member m = MemberOf(best);
    hit.collider = m.collider;
    hit.part = m.part;
    return true;
}

void PhysicsWorld::Reset() {
    for (auto& e : entries_)
        if (e.collider) e.collider->entry_ = -1;
    for (auto& f : chains_)
        if (f.chain) f.chain->chainSlot_ = -1;
    ReleaseStorage();
    live_ = 0;
    liveParts_ = 0;
    liveChains_ = 0;
    nextSerial_ = 1;
    stepping_ = false;
}

}  // namespace Engine
