#include "engine/core/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>

#include "engine/core/Area2D.h"
#include "engine/core/GridCells.h"

namespace engine {

namespace {

constexpr int kMinBucketBits = 6;
// The sweep order is radix sorted by this many bits at a time.
constexpr int kDigitBits = 9;

// The bits of a float as an unsigned number that orders as the floats do, -0 with +0.
std::uint32_t OrderedBits(float value) {
    constexpr std::uint32_t kSign = 0x80000000u;
    if (value == 0.0f)
        return kSign;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

constexpr auto BySeq = [](const auto& a, const auto& b) {
    return a.detectorSeq != b.detectorSeq ? a.detectorSeq < b.detectorSeq : a.otherSeq < b.otherSeq;
};

}  // namespace

void PhysicsWorld::Add(Area2D* area) {
    if (!area || area->physicsSeq_ != 0)
        return;
    area->physicsSeq_ = nextSeq_++;
    slots_.push_back({area, area->physicsSeq_});
    queryIndex_.Moved(*area);
}

void PhysicsWorld::AreaMoved(Area2D& area) {
    queryIndex_.Moved(area);
}

void PhysicsWorld::UpdateLayer(Area2D& area) {
    if (area.physicsSeq_ != 0)
        queryIndex_.LayerChanged(area);
}

void PhysicsWorld::Remove(Area2D* area) {
    if (!area || area->physicsSeq_ == 0)
        return;
    const std::uint64_t seq = area->physicsSeq_;
    area->physicsSeq_ = 0;
    FindSlot(seq)->area = nullptr;
    queryIndex_.Remove(*area);
    ++holes_;
    ++removals_;

    // Taken from a spare so that a handler removing more areas gets a buffer of its own.
    std::vector<Contact> watchers = std::move(spareWatchers_);
    watchers.clear();
    DetachContacts(seq, watchers);
    for (const Contact& watcher : watchers) {
        if (IsRegistered(watcher.detectorSeq))
            watcher.detector->areaExited.Emit(area);
    }
    watchers.clear();
    spareWatchers_ = std::move(watchers);
}

// Drops the reported pairs of the area `seq` (marked dead rather than erased, so removing many
// areas stays cheap) and collects the areas that, as far as their signals have told them,
// overlap it: reported pairs whose entered still waits in this step's events do not count,
// pairs whose exited still waits do.
void PhysicsWorld::DetachContacts(std::uint64_t seq, std::vector<Contact>& watchers) {
    const auto [detectsFrom, detectsTo] = std::equal_range(
        reported_.begin(), reported_.end(), Contact{seq, 0, nullptr, nullptr, 0},
        [](const Contact& a, const Contact& b) { return a.detectorSeq < b.detectorSeq; });
    for (auto it = detectsFrom; it != detectsTo; ++it)
        it->detector = nullptr;

    if (!byOtherFresh_)
        BuildByOther();
    // The reported pairs come from the last step's proxies, which are in registration order.
    const auto proxy = std::lower_bound(proxies_.begin(), proxies_.end(), seq,
                                        [](const Proxy& p, std::uint64_t value) { return p.seq < value; });
    const bool seen = proxy != proxies_.end() && proxy->seq == seq;
    const auto index = static_cast<std::size_t>(proxy - proxies_.begin());
    const std::uint32_t seenFrom = seen ? byOtherStart_[index] : 0;
    const std::uint32_t seenTo = seen ? byOtherStart_[index + 1] : 0;
    for (std::uint32_t k = seenFrom; k < seenTo; ++k) {
        Contact& c = reported_[byOther_[k]];
        if (!c.detector)
            continue;
        if (!HasPendingEnter(c))
            watchers.push_back(c);
        c.detector = nullptr;
    }
    for (std::size_t i = emitCursor_; i < events_.size(); ++i) {
        const Event& e = events_[i];
        if (!e.entered && e.contact.otherSeq == seq)
            watchers.push_back(e.contact);
    }
    std::sort(watchers.begin(), watchers.end(), BySeq);
}

// Built on the first removal after a step, so steps without removals never pay for it.
// A counting sort by the other's proxy, which keeps each other's pairs in reported order.
void PhysicsWorld::BuildByOther() {
    byOtherStart_.assign(proxies_.size() + 1, 0);
    for (const Contact& c : reported_)
        ++byOtherStart_[c.otherProxy + 1];
    for (std::size_t p = 0; p < proxies_.size(); ++p)
        byOtherStart_[p + 1] += byOtherStart_[p];
    contactFill_.assign(byOtherStart_.begin(), byOtherStart_.end() - 1);
    byOther_.resize(reported_.size());
    for (std::uint32_t i = 0; i < reported_.size(); ++i)
        byOther_[contactFill_[reported_[i].otherProxy]++] = i;
    byOtherFresh_ = true;
}

bool PhysicsWorld::HasPendingEnter(const Contact& contact) const {
    for (std::size_t i = emitCursor_; i < events_.size(); ++i) {
        const Event& e = events_[i];
        if (e.entered && e.contact.detectorSeq == contact.detectorSeq &&
            e.contact.otherSeq == contact.otherSeq) {
            return true;
        }
    }
    return false;
}

PhysicsWorld::Slot* PhysicsWorld::FindSlot(std::uint64_t seq) {
    auto slot = std::lower_bound(slots_.begin(), slots_.end(), seq,
                                 [](const Slot& s, std::uint64_t value) { return s.seq < value; });
    return slot != slots_.end() && slot->seq == seq ? &*slot : nullptr;
}

bool PhysicsWorld::IsRegistered(std::uint64_t seq) const {
    auto slot = std::lower_bound(slots_.begin(), slots_.end(), seq,
                                 [](const Slot& s, std::uint64_t value) { return s.seq < value; });
    return slot != slots_.end() && slot->seq == seq && slot->area != nullptr;
}

void PhysicsWorld::Step() {
    CompactSlots();
    BuildProxies();
    FillGrid();
    FindContacts();
    CollectEvents();
    EmitEvents();
}

void PhysicsWorld::CompactSlots() {
    if (holes_ == 0)
        return;
    std::erase_if(slots_, [](const Slot& s) { return s.area == nullptr; });
    holes_ = 0;
}

// Areas fall into few kinds of (mask, layer), so the pair loop can leave out at once the
// kinds that never see each other (shots among shots).
std::uint32_t PhysicsWorld::GroupOf(std::uint32_t mask, std::uint32_t layer) {
    const std::pair<std::uint32_t, std::uint32_t> key{mask, layer};
    for (std::uint32_t g = 0; g < groups_.size(); ++g) {
        if (groups_[g] == key)
            return g;
    }
    if (groups_.size() == kMaxGroups) {
        groupsOverflowed_ = true;
        return 0;
    }
    groups_.push_back(key);
    return static_cast<std::uint32_t>(groups_.size() - 1);
}

void PhysicsWorld::BuildProxies() {
    proxies_.clear();
    shapes_.clear();
    largeProxies_.clear();
    groups_.clear();
    groupsOverflowed_ = false;
    // An area nobody listens to is only looked for, never looks. Mask and layer are read off
    // the areas in one pass, so the areas left out are not read again.
    masks_.resize(slots_.size());
    layers_.resize(slots_.size());
    std::uint32_t looked = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Area2D& area = *slots_[i].area;
        masks_[i] = area.monitoring_ && area.HasListeners() ? area.mask_ : 0u;
        layers_[i] = area.monitorable_ ? area.layer_ : 0u;
        looked |= masks_[i];
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        const std::uint32_t mask = masks_[i];
        const std::uint32_t layer = layers_[i] & looked;
        if (mask == 0 && layer == 0)
            continue;
        const Area2D& area = *slot.area;
        queryIndex_.Update(*slot.area);
        const AreaQueryIndex::Entry& placed = area.queryEntry_;
        if (!placed.inGrid)
            continue;
        const auto begin = static_cast<std::uint32_t>(shapes_.size());
        shapes_.insert(shapes_.end(), placed.shapes.begin(), placed.shapes.end());
        const auto end = static_cast<std::uint32_t>(shapes_.size());
        const Rect2& bounds = placed.bounds;
        Proxy proxy{.area = slot.area,
                    .seq = slot.seq,
                    .shapeBegin = begin,
                    .shapeEnd = end,
                    .mask = mask,
                    .layer = layer,
                    .bounds = bounds,
                    .cellX0 = placed.cells.x0,
                    .cellY0 = placed.cells.y0,
                    .cellX1 = placed.cells.x1,
                    .cellY1 = placed.cells.y1,
                    .group = GroupOf(mask, layer),
                    .large = placed.large};
        if (proxy.large)
            largeProxies_.push_back(static_cast<std::uint32_t>(proxies_.size()));
        proxies_.push_back(proxy);
    }
    if (groupsOverflowed_) {
        for (Proxy& proxy : proxies_)
            proxy.group = 0;
    }
    groupsMeet_.assign(kMaxGroups * kMaxGroups, groupsOverflowed_);
    if (groupsOverflowed_)
        return;
    for (std::uint32_t a = 0; a < groups_.size(); ++a) {
        for (std::uint32_t b = 0; b < groups_.size(); ++b) {
            groupsMeet_[a * kMaxGroups + b] =
                ((groups_[a].first & groups_[b].second) | (groups_[b].first & groups_[a].second)) != 0;
        }
    }
}

// Buckets the grid cells by hash with a counting sort, which keeps the insertion order: the
// entries of a bucket stay sorted by left edge.
void PhysicsWorld::FillGrid() {
    sweepOrder_.clear();
    for (std::uint32_t i = 0; i < proxies_.size(); ++i) {
        if (!proxies_[i].large) {
            const float left = proxies_[i].bounds.position.x;
            const std::uint64_t order =
                (std::uint64_t{proxies_[i].group} << 32) | OrderedBits(left);
            sweepOrder_.push_back({order, left, i});
        }
    }
    SortSweepOrder();
    entries_.clear();
    for (const SweepKey& key : sweepOrder_) {
        const Proxy& p = proxies_[key.proxy];
        const Vector2 end = p.bounds.End();
        for (int y = p.cellY0; y <= p.cellY1; ++y) {
            for (int x = p.cellX0; x <= p.cellX1; ++x) {
                entries_.push_back({key.left, p.bounds.position.y, end.x, end.y, x, y, p.cellX0,
                                    p.cellY0, p.mask, p.layer, key.proxy, p.group});
            }
        }
    }
    bucketBits_ = kMinBucketBits;
    while ((std::size_t{1} << bucketBits_) < entries_.size() * 2)
        ++bucketBits_;
    const std::size_t bucketCount = std::size_t{1} << bucketBits_;
    const auto bucketOf = [bits = bucketBits_](const CellEntry& e) {
        const std::uint64_t key = grid_cells::CellKey(e.cellX, e.cellY);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    };
    bucketStart_.assign(bucketCount + 1, 0);
    for (const CellEntry& e : entries_)
        ++bucketStart_[bucketOf(e) + 1];
    for (std::size_t b = 0; b < bucketCount; ++b)
        bucketStart_[b + 1] += bucketStart_[b];
    bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    sortedEntries_.resize(entries_.size());
    for (const CellEntry& e : entries_)
        sortedEntries_[bucketFill_[bucketOf(e)]++] = e;
}

// By group, then left edge, then proxy: the keys are made in proxy order and each pass of the
// radix sort is stable. A few passes over the keys cost far less than a comparison sort.
void PhysicsWorld::SortSweepOrder() {
    static_assert(kMaxGroups <= 16, "the group takes four bits of the order");
    constexpr int kOrderBits = 32 + 4;
    constexpr std::uint64_t kDigitMask = (std::uint64_t{1} << kDigitBits) - 1;
    if (sweepOrder_.empty())
        return;
    sweepScratch_.resize(sweepOrder_.size());
    for (int shift = 0; shift < kOrderBits; shift += kDigitBits) {
        std::array<std::uint32_t, kDigitMask + 1> starts{};
        for (const SweepKey& key : sweepOrder_)
            ++starts[(key.order >> shift) & kDigitMask];
        // A digit that every key shares orders nothing.
        if (starts[(sweepOrder_.front().order >> shift) & kDigitMask] == sweepOrder_.size())
            continue;
        std::uint32_t sum = 0;
        for (std::uint32_t& start : starts)
            sum += std::exchange(start, sum);
        for (const SweepKey& key : sweepOrder_)
            sweepScratch_[starts[(key.order >> shift) & kDigitMask]++] = key;
        sweepOrder_.swap(sweepScratch_);
    }
}

void PhysicsWorld::FindContacts() {
    found_.clear();
    const std::size_t bucketCount = bucketStart_.size() - 1;
    for (std::size_t b = 0; b < bucketCount; ++b) {
        if (bucketStart_[b + 1] - bucketStart_[b] > 1)
            SweepBucket(bucketStart_[b], bucketStart_[b + 1]);
    }
    for (std::uint32_t large : largeProxies_) {
        for (std::uint32_t k = 0; k < proxies_.size(); ++k) {
            if (k == large || (proxies_[k].large && k < large))
                continue;
            TestPair(large, k);
        }
    }
    SortContacts();
}

// A bucket holds a run of entries per group, each sorted by left edge; only runs whose groups
// see each other are swept.
void PhysicsWorld::SweepBucket(std::uint32_t begin, std::uint32_t end) {
    runStarts_.clear();
    for (std::uint32_t i = begin; i < end; ++i) {
        if (i == begin || sortedEntries_[i].group != sortedEntries_[i - 1].group)
            runStarts_.push_back(i);
    }
    runStarts_.push_back(end);
    const std::size_t runs = runStarts_.size() - 1;
    for (std::size_t a = 0; a < runs; ++a) {
        const std::uint32_t groupA = sortedEntries_[runStarts_[a]].group;
        if (groupsMeet_[groupA * kMaxGroups + groupA])
            SweepRun(runStarts_[a], runStarts_[a + 1]);
        for (std::size_t b = a + 1; b < runs; ++b) {
            const std::uint32_t groupB = sortedEntries_[runStarts_[b]].group;
            if (groupsMeet_[groupA * kMaxGroups + groupB])
                SweepRuns(runStarts_[a], runStarts_[a + 1], runStarts_[b], runStarts_[b + 1]);
        }
    }
}

void PhysicsWorld::SweepRun(std::uint32_t begin, std::uint32_t end) {
    for (std::uint32_t i = begin; i < end; ++i) {
        const CellEntry& first = sortedEntries_[i];
        for (std::uint32_t j = i + 1; j < end; ++j) {
            const CellEntry& second = sortedEntries_[j];
            // Sorted by left edge: nothing further on reaches this one.
            if (second.minX >= first.maxX)
                break;
            TestEntries(first, second);
        }
    }
}

// Two runs sorted by left edge, walked together: the entry that starts first meets those of
// the other run that start before it ends.
void PhysicsWorld::SweepRuns(std::uint32_t firstBegin, std::uint32_t firstEnd,
                             std::uint32_t secondBegin, std::uint32_t secondEnd) {
    std::uint32_t i = firstBegin;
    std::uint32_t j = secondBegin;
    while (i < firstEnd && j < secondEnd) {
        const bool firstLeads = sortedEntries_[i].minX <= sortedEntries_[j].minX;
        const CellEntry& lead = sortedEntries_[firstLeads ? i : j];
        const std::uint32_t otherEnd = firstLeads ? secondEnd : firstEnd;
        for (std::uint32_t k = firstLeads ? j : i; k < otherEnd; ++k) {
            const CellEntry& other = sortedEntries_[k];
            if (other.minX >= lead.maxX)
                break;
            TestEntries(lead, other);
        }
        ++(firstLeads ? i : j);
    }
}

void PhysicsWorld::TestEntries(const CellEntry& first, const CellEntry& second) {
    if (first.cellX != second.cellX || first.cellY != second.cellY)
        return;
    if (((first.mask & second.layer) | (second.mask & first.layer)) == 0)
        return;
    if (second.minY >= first.maxY || first.minY >= second.maxY)
        return;
    // Two areas share a run of cells; only the first shared cell tests them.
    if (first.cellX != std::max(first.firstCellX, second.firstCellX) ||
        first.cellY != std::max(first.firstCellY, second.firstCellY)) {
        return;
    }
    TestPair(first.proxy, second.proxy);
}

void PhysicsWorld::TestPair(std::uint32_t first, std::uint32_t second) {
    const Proxy& a = proxies_[first];
    const Proxy& b = proxies_[second];
    const bool aSeesB = (a.mask & b.layer) != 0;
    const bool bSeesA = (b.mask & a.layer) != 0;
    if (!aSeesB && !bSeesA)
        return;
    if (!a.bounds.Intersects(b.bounds))
        return;
    const std::span<const PlacedShape> shapes(shapes_);
    if (!PlacedShape::AnyOverlap(shapes.subspan(a.shapeBegin, a.shapeEnd - a.shapeBegin),
                    shapes.subspan(b.shapeBegin, b.shapeEnd - b.shapeBegin))) {
        return;
    }
    if (aSeesB)
        found_.emplace_back(first, second);
    if (bSeesA)
        found_.emplace_back(second, first);
}

// Proxies are in registration order, so a counting sort by detector and a short sort of each
// detector's few others give (detector, other) order without sorting all pairs.
void PhysicsWorld::SortContacts() {
    contactStart_.assign(proxies_.size() + 1, 0);
    for (const auto& [detector, other] : found_)
        ++contactStart_[detector + 1];
    for (std::size_t p = 0; p < proxies_.size(); ++p)
        contactStart_[p + 1] += contactStart_[p];
    contactFill_.assign(contactStart_.begin(), contactStart_.end() - 1);
    current_.resize(found_.size());
    for (const auto& [detector, other] : found_) {
        const Proxy& d = proxies_[detector];
        const Proxy& o = proxies_[other];
        current_[contactFill_[detector]++] = {d.seq, o.seq, d.area, o.area, other};
    }
    for (std::size_t p = 0; p < proxies_.size(); ++p) {
        if (contactStart_[p + 1] - contactStart_[p] < 2)
            continue;
        std::sort(current_.begin() + contactStart_[p], current_.begin() + contactStart_[p + 1],
                  [](const Contact& a, const Contact& b) { return a.otherSeq < b.otherSeq; });
    }
}

void PhysicsWorld::CollectEvents() {
    events_.clear();
    enterEvents_.clear();
    std::size_t i = 0, j = 0;
    while (i < reported_.size() || j < current_.size()) {
        if (i < reported_.size() && !reported_[i].detector) {
            ++i;  // dropped when its area left
        } else if (j == current_.size() ||
                   (i < reported_.size() && BySeq(reported_[i], current_[j]))) {
            events_.push_back({reported_[i++], false});
        } else if (i == reported_.size() || BySeq(current_[j], reported_[i])) {
            enterEvents_.push_back({current_[j++], true});
        } else {
            ++i;
            ++j;
        }
    }
    events_.insert(events_.end(), enterEvents_.begin(), enterEvents_.end());
    reported_.swap(current_);
    byOtherFresh_ = false;
}

void PhysicsWorld::EmitEvents() {
    // Every area of this step's events is registered until a handler removes one.
    const std::uint64_t removalsBefore = removals_;
    for (std::size_t i = 0; i < events_.size(); ++i) {
        emitCursor_ = i + 1;
        const Contact c = events_[i].contact;
        if (removals_ != removalsBefore &&
            (!IsRegistered(c.detectorSeq) || !IsRegistered(c.otherSeq)))
            continue;
        Signal<Area2D*>& signal =
            events_[i].entered ? c.detector->areaEntered : c.detector->areaExited;
        signal.Emit(c.other);
    }
    events_.clear();
    emitCursor_ = 0;
}

// Asking places the areas in the query index, a cache of where their shapes stand: that is
// all that changes, so the areas themselves are asked as const.
void PhysicsWorld::QueryOverlapping(const Area2D& detector, std::uint32_t mask,
                                    std::vector<Area2D*>& out) {
    out.clear();
    if (detector.physicsSeq_ != 0)
        queryIndex_.Query(const_cast<Area2D&>(detector), mask, out);
}

bool PhysicsWorld::TestOverlap(const Area2D& detector, const Area2D& other) {
    return detector.physicsSeq_ != 0 && other.physicsSeq_ != 0 && detector.CanDetect(other) &&
           queryIndex_.Overlaps(const_cast<Area2D&>(detector), const_cast<Area2D&>(other));
}

}  // namespace engine
