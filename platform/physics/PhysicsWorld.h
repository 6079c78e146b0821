#pragma once
// Contacts and queries over a uniform spatial grid (a hash of cell coordinates). Colliders that
// did not change cell cost one comparison per step; contacts are looked for only around the
// colliders whose objects handle them (the queriers); passive colliders never ask, they are
// only found. A chain collider's points (a snake's body) are filed one by one straight from
// its array, each a contact of its own, with the chain's few shared values kept once.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/math/Vec.h"
#include "platform/physics/CellTable.h"

namespace Engine {

class ChainCollider;
class Collider;
class GameObject;

struct RaycastHit {
    Vec3 point{};
    float distance = 0.0f;
    Collider* collider = nullptr;
    int part = -1;  // the point of a chain collider that was hit; -1 for a plain collider
    GameObject* gameObject() const;
};

// One collider found by a query: a plain one (part -1) or one point of a chain.
struct Overlap {
    Collider* collider = nullptr;
    int part = -1;
    GameObject& gameObject() const;
    Vec3 Centre() const;  // the point's or the collider's world centre, as it is now
    float Radius() const;
};

class PhysicsWorld {
  public:
    static PhysicsWorld& Instance();

    void Add(Collider* c);
    void Remove(Collider* c);
    void AddChain(ChainCollider* c);
    void RemoveChain(ChainCollider* c);
    // A chain's count changed: its new points join (and lost ones leave) at once, as a plain
    // collider joins when it is made; the others move at the next step.
    void ChainResized(ChainCollider* c);

    // One physics step: bring colliders to their objects' positions, then report new contacts.
    void Step();
    void SyncTransforms();

    // Colliders within radius of centre on the layers of the mask, in creation order.
    void OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask,
                       std::vector<Collider*>& out);
    // The same, naming the point of each chain found (a chain may be found many times).
    void OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask,
                       std::vector<Overlap>& out);
    bool CheckSphere(Vec3 centre, float radius, std::uint32_t layerMask);
    // Nearest collider hit by the ray; colliders that contain the origin are not hit.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                 RaycastHit& hit);

    // Plain colliders and filed chain points.
    std::size_t ColliderCount() const { return live_ + liveParts_; }
    // Grid cells holding lists; the world forgets them all once its last collider leaves.
    std::size_t CellCount() const { return cells_.size(); }
    void Reset();

    // World units. A power of two, so that a cell's bounds and the division that finds a
    // point's cell agree to the last bit.
    static constexpr float cellSize = 4.0f;

  private:
    struct Entry {
        Collider* collider = nullptr;
        const GameObject* object = nullptr;  // the collider's, kept here to fetch it early
        std::uint64_t serial = 0;  // new each time the collider joins: names one stay in the world
        std::uint64_t order = 0;   // the component's creation order: the order queries report
        Vec2 pos{};
        float radius = 0.0f;
        std::uint32_t layerBit = 0;
        Vec2 cellLow{};  // the lower corner of the cell it is filed under
        std::uint64_t cell = 0;
        std::uint32_t cellNumber = 0;  // its cell in cellMembers_
        std::uint32_t slotInCell = 0;
        bool querier = false;
        bool inQueriers = false;  // listed in queriers_ (the list is pruned lazily)
    };
    // A chain's points as the grid knows them, one array per field, kept beside the chain.
    struct ChainFiling {
        ChainCollider* chain = nullptr;  // null: the slot is free
        float radius = 0.0f;
        std::uint32_t layerBit = 0;
        std::uint64_t order = 0;
        std::vector<Vec2> pos;  // as of the last step
        std::vector<Vec2> cellLow;
        std::vector<std::uint32_t> cellNumber;
        std::vector<std::uint32_t> slotInCell;
        std::vector<std::uint64_t> serial;
    };
    // A cell's member: a plain entry's index, or a chain point (kPartRef, chain slot, point).
    static constexpr std::uint32_t kPartRef = 0x80000000u;
    static constexpr int kPartBits = 20;
    static constexpr std::uint32_t kPartMask = (1u << kPartBits) - 1u;
    static constexpr std::uint32_t kMaxChains = 1u << (31 - kPartBits);
    static std::uint32_t PartRef(std::uint32_t chain, std::uint32_t part) {
        return kPartRef | (chain << kPartBits) | part;
    }
    // What a query needs of a member, whichever kind it is.
    struct Member {
        Collider* collider;
        std::int32_t part;
        Vec2 pos;
        float radius;
        std::uint32_t layerBit;
        std::uint64_t serial;
        std::uint64_t order;
        bool querier;
    };
    Member MemberOf(std::uint32_t ref) const;

    std::uint64_t CellOf(Vec2 p) const;
    std::uint32_t FileInCell(std::uint64_t cell, std::uint32_t ref, Vec2& cellLow,
                             std::uint32_t& cellNumber);
    void UnfileFromCell(std::uint32_t cellNumber, std::uint32_t slot);
    void SetSlot(std::uint32_t ref, std::uint32_t slot);
    void Insert(std::uint32_t e);
    void Unlink(std::uint32_t e);
    void Refresh(std::uint32_t e);
    [[gnu::noinline]] void Refile(std::uint32_t e);  // files an entry that left its cell's bounds
    std::size_t ResizeChain(std::uint32_t slot);
    void SyncChain(std::uint32_t slot);
    void DropChainParts(ChainFiling& f, std::size_t keep);
    [[gnu::noinline]] void RefilePart(std::uint32_t slot, std::uint32_t part);
    void ListQuerier(std::uint32_t e);
    void ReleaseStorage();
    void NoteRadius(std::uint32_t layerBit, float radius);
    float ReachOf(std::uint32_t layerMask) const;
    template <class Fn>
    void ForEachNear(Vec2 p, float reach, Fn&& fn);
    template <class Fn>
    void Overlapping(Vec3 centre, float radius, std::uint32_t layerMask, Fn&& fn);

    std::vector<Entry> entries_;
    // Per entry, the serials it overlapped in the last step, sorted. Only askers fill theirs;
    // kept apart from the entries so the per-step walk over all of them stays compact.
    std::vector<std::vector<std::uint64_t>> contacts_;
    std::vector<std::uint32_t> freeEntries_;
    // Entries freed while a step reports are reused only after it: the step still holds their
    // indices.
    std::vector<std::uint32_t> freedInStep_;
    std::vector<std::uint32_t> queriers_;
    std::vector<ChainFiling> chains_;
    std::vector<std::uint32_t> freeChains_;
    std::vector<std::uint32_t> freedChainsInStep_;
    CellTable cells_;
    std::vector<std::vector<std::uint32_t>> cellMembers_;  // members by cell number
    std::vector<std::uint64_t> cellKeys_;                  // packed coordinates by cell number
    std::vector<std::pair<std::uint64_t, std::uint32_t>> scratchPairs_;   // (serial or order, ref)
    std::vector<std::pair<std::uint64_t, std::uint32_t>> scratchEnters_;  // (serial, ref)
    struct PendingEnter {
        std::uint32_t querier;
        std::uint64_t querierSerial;
        std::uint32_t other;  // a member reference
        std::uint64_t otherSerial;
        Collider* otherCollider;
        bool otherHandles;  // the other side is a querier too
    };
    std::vector<PendingEnter> pendingEnters_;
    std::vector<std::uint64_t> scratchSerials_;
    std::uint64_t nextSerial_ = 1;
    std::size_t live_ = 0;
    std::size_t liveParts_ = 0;
    std::size_t liveChains_ = 0;
    // The largest radius seen on each layer, and on any: how far beyond a query's own reach a
    // collider filed in another cell may still touch it. One large collider on one layer does
    // not widen every search of the others.
    std::array<float, 32> maxRadiusOfLayer_{};
    float maxRadius_ = 0.0f;
    bool queriersDirty_ = false;
    bool stepping_ = false;
};

}  // namespace Engine
