#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/AreaQueryIndex.h"
#include "engine/core/PlacedShape.h"
#include "engine/core/Rect2.h"

namespace engine {

class Area2D;

// Finds overlapping areas after every physics pass and emits their entered/exited signals.
//
// Broad phase: a uniform grid of 128 px cells, hashed, so coordinates are unbounded; an area
// too big for the grid is tested against every other. All buffers are kept between steps, so
// a steady state allocates nothing.
//
// Events: each step compares the detected pairs (detector, other) with those of the previous
// step and emits, per pair, at most one signal on the detector: first every areaExited, then
// every areaEntered, each group sorted by (detector, other) registration order. Handlers may
// move, add, remove or free areas: an event whose detector or other has left the world by the
// time its turn comes is dropped.
//
// Only an area with a handler on areaEntered or areaExited detects in the step (the others are
// only detected): a handler connected while its area overlaps another hears areaEntered at the
// next step.
//
// An area that leaves the world (leaves the tree, is freed, goes back to its pool) emits
// areaExited at once, while it is still alive, on every area that had been told it entered;
// the leaving area itself is told nothing.
class PhysicsWorld {
public:
    PhysicsWorld() = default;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Area2D* area);
    void Remove(Area2D* area);
    // Takes in a registered area's new layer or monitorable flag.
    void UpdateLayer(Area2D& area);
    // Tells fresh queries that a registered area's shapes stand elsewhere now.
    void AreaMoved(Area2D& area);
    void Step();

    std::size_t GetAreaCount() const { return slots_.size() - holes_; }
    // Fresh queries against the current positions, for Area2D, as if the detector's mask were
    // `mask`; `out` is replaced.
    void QueryOverlapping(const Area2D& detector, std::uint32_t mask, std::vector<Area2D*>& out);
    bool TestOverlap(const Area2D& detector, const Area2D& other);

private:
    struct Slot {
        Area2D* area;
        std::uint64_t seq;
    };
    struct Contact {
        std::uint64_t detectorSeq;
        std::uint64_t otherSeq;
        Area2D* detector;
        Area2D* other;
        // The other's index among the proxies of the step that found the pair.
        std::uint32_t otherProxy;
    };
    struct Event {
        Contact contact;
        bool entered;
    };
    // An area as this step sees it.
    struct Proxy {
        Area2D* area;
        std::uint64_t seq;
        std::uint32_t shapeBegin;
        std::uint32_t shapeEnd;
        // Mask and layer with the monitoring flags folded in.
        std::uint32_t mask;
        std::uint32_t layer;
        Rect2 bounds;
        int cellX0, cellY0, cellX1, cellY1;
        // Proxies of one group share mask and layer.
        std::uint32_t group;
        bool large;
    };
    struct SweepKey {
        // The group above the left edge's bits, ordered as the floats are.
        std::uint64_t order;
        float left;
        std::uint32_t proxy;
    };
    // One cell an area covers, with what the pair loop reads, so it reads no proxy.
    struct CellEntry {
        float minX, minY, maxX, maxY;
        int cellX, cellY;
        // The area's first cell, to test each pair in the first cell the two share.
        int firstCellX, firstCellY;
        std::uint32_t mask;
        std::uint32_t layer;
        std::uint32_t proxy;
        std::uint32_t group;
    };

    Slot* FindSlot(std::uint64_t seq);
    bool IsRegistered(std::uint64_t seq) const;
    std::uint32_t GroupOf(std::uint32_t mask, std::uint32_t layer);
    void CompactSlots();
    void BuildProxies();
    void FillGrid();
    void SortSweepOrder();
    void FindContacts();
    void SweepBucket(std::uint32_t begin, std::uint32_t end);
    void SweepRun(std::uint32_t begin, std::uint32_t end);
    void SweepRuns(std::uint32_t firstBegin, std::uint32_t firstEnd, std::uint32_t secondBegin,
                   std::uint32_t secondEnd);
    void TestEntries(const CellEntry& first, const CellEntry& second);
    void TestPair(std::uint32_t first, std::uint32_t second);
    void SortContacts();
    void CollectEvents();
    void EmitEvents();
    void DetachContacts(std::uint64_t seq, std::vector<Contact>& watchers);
    void BuildByOther();
    bool HasPendingEnter(const Contact& contact) const;

    std::vector<Slot> slots_;
    std::size_t holes_ = 0;
    std::uint64_t nextSeq_ = 1;

    // Each slot's mask this step, 0 where its area does not look.
    std::vector<std::uint32_t> masks_;
    // Each slot's layer this step, 0 where its area is not monitorable.
    std::vector<std::uint32_t> layers_;
    std::vector<Proxy> proxies_;
    std::vector<PlacedShape> shapes_;
    std::vector<std::uint32_t> largeProxies_;
    static constexpr std::uint32_t kMaxGroups = 16;
    // (mask, layer) of each group this step; past kMaxGroups every proxy shares group 0.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> groups_;
    bool groupsOverflowed_ = false;
    // Whether two groups can see each other, by groupA * kMaxGroups + groupB.
    std::vector<bool> groupsMeet_;
    // Proxies by group, then left edge: the grid gets them in this order, so each bucket is a
    // run per group, each sorted by left edge.
    std::vector<SweepKey> sweepOrder_;
    std::vector<SweepKey> sweepScratch_;
    std::vector<std::uint32_t> runStarts_;
    std::vector<CellEntry> entries_;
    std::vector<CellEntry> sortedEntries_;
    std::vector<std::uint32_t> bucketStart_;
    std::vector<std::uint32_t> bucketFill_;
    int bucketBits_ = 0;

    // (detector, other) proxy indices of this step's overlaps, in the order found.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> found_;
    std::vector<std::uint32_t> contactStart_;
    std::vector<std::uint32_t> contactFill_;

    // Pairs as the signals have told them: entered and not yet exited, sorted by (detector,
    // other); a pair whose area left has a null detector until the next step drops it.
    std::vector<Contact> reported_;
    // Indices into reported_ grouped by other (by its proxy), for removals.
    std::vector<std::uint32_t> byOther_;
    std::vector<std::uint32_t> byOtherStart_;
    bool byOtherFresh_ = false;
    // Counts removals, so emitting can tell whether anything left since it began.
    std::uint64_t removals_ = 0;
    std::vector<Contact> current_;
    std::vector<Event> events_;
    std::vector<Event> enterEvents_;
    // Events before this index have been emitted (or dropped).
    std::size_t emitCursor_ = 0;
    std::vector<Contact> spareWatchers_;

    AreaQueryIndex queryIndex_;
};

}  // namespace engine
