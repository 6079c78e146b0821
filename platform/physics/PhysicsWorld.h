#pragma once
// Contacts and queries over a uniform spatial grid (a hash of cell coordinates). Colliders that
// did not change cell cost one comparison per step; contacts are looked for only around the
// colliders whose objects handle them (the queriers); passive colliders never ask, they are
// only found.
#include <cstdint>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/math/Vec.h"
#include "platform/physics/CellTable.h"

namespace Engine {

class Collider;
class GameObject;

struct RaycastHit {
    Vec3 point{};
    float distance = 0.0f;
    Collider* collider = nullptr;
    GameObject* gameObject() const;
};

class PhysicsWorld {
  public:
    static PhysicsWorld& Instance();

    void Add(Collider* c);
    void Remove(Collider* c);

    // One physics step: bring colliders to their objects' positions, then report new contacts.
    void Step();
    void SyncTransforms();

    // Colliders within radius of centre on the layers of the mask, in creation order.
    void OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask,
                       std::vector<Collider*>& out);
    bool CheckSphere(Vec3 centre, float radius, std::uint32_t layerMask);
    // Nearest collider hit by the ray; colliders that contain the origin are not hit.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                 RaycastHit& hit);

    std::size_t ColliderCount() const { return live_; }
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
    std::uint64_t CellOf(Vec2 p) const;
    void Insert(std::uint32_t e);
    void Unlink(std::uint32_t e);
    void Refresh(std::uint32_t e);
    [[gnu::noinline]] void Refile(std::uint32_t e);  // files an entry that left its cell's bounds
    void ListQuerier(std::uint32_t e);
    void ReleaseStorage();
    template <class Fn>
    void ForEachNear(Vec2 p, float reach, Fn&& fn);

    std::vector<Entry> entries_;
    // Per entry, the serials it overlapped in the last step, sorted. Only askers fill theirs;
    // kept apart from the entries so the per-step walk over all of them stays compact.
    std::vector<std::vector<std::uint64_t>> contacts_;
    std::vector<std::uint32_t> freeEntries_;
    // Entries freed while a step reports are reused only after it: the step still holds their
    // indices.
    std::vector<std::uint32_t> freedInStep_;
    std::vector<std::uint32_t> queriers_;
    CellTable cells_;
    std::vector<std::vector<std::uint32_t>> cellMembers_;  // entries by cell number
    std::vector<std::uint64_t> cellKeys_;                  // packed coordinates by cell number
    std::vector<std::pair<std::uint64_t, std::uint32_t>> scratchPairs_;  // (serial or order, entry)
    std::vector<std::pair<std::uint64_t, std::uint32_t>> scratchEnters_;  // (serial, entry)
    struct PendingEnter {
        std::uint32_t querier;
        std::uint64_t querierSerial;
        std::uint32_t other;
        std::uint64_t otherSerial;
        Collider* otherCollider;
        bool otherHandles;  // the other side is a querier too
    };
    std::vector<PendingEnter> pendingEnters_;
    std::vector<std::uint64_t> scratchSerials_;
    std::uint64_t nextSerial_ = 1;
    std::size_t live_ = 0;
    float maxRadius_ = 0.0f;
    bool queriersDirty_ = false;
    bool stepping_ = false;
};

}  // namespace Engine
