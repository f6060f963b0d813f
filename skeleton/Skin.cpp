/*
 * Keeps a skin's attachments in one vector ordered by slot, then by attachment name id. Setting
 * and getting share the same binary search, and composing skins goes through SetAttachment, so the
 * order holds throughout. Attachments are shared between skins, not cloned.
 */
#include "skeleton/Skin.h"

#include <algorithm>
#include <utility>

namespace skeleton {

namespace {
template <class Entry>
bool Before(const Entry& entry, std::pair<int, int> key) {
    // Pairs compare slot first: (1, 9) comes before (2, 0).
    return std::pair{entry.slot, entry.attachmentName} < key;
}
}  // namespace

Skin::Skin(std::string name) : name_(std::move(name)) {}

std::vector<Skin::Entry>::iterator Skin::LowerBound(int slot, int attachmentName) {
    return std::lower_bound(entries_.begin(), entries_.end(), std::pair{slot, attachmentName},
                            Before<Entry>);
}

std::vector<Skin::Entry>::const_iterator Skin::LowerBound(int slot, int attachmentName) const {
    return std::lower_bound(entries_.begin(), entries_.end(), std::pair{slot, attachmentName},
                            Before<Entry>);
}

void Skin::SetAttachment(int slot, int attachmentName,
                         std::shared_ptr<const Attachment> attachment) {
    auto it = LowerBound(slot, attachmentName);
    // The search gives the first entry not before the key, which may be a different one, so both
    // parts are checked. With (0, 3) and (2, 1) stored, key (1, 5) lands on (2, 1) and is inserted
    // in front of it, keeping the order.
    if (it != entries_.end() && it->slot == slot && it->attachmentName == attachmentName) {
        it->attachment = std::move(attachment);
        return;
    }
    entries_.insert(it, Entry{slot, attachmentName, std::move(attachment)});
}

const Attachment* Skin::GetAttachment(int slot, int attachmentName) const {
    auto it = LowerBound(slot, attachmentName);
    if (it == entries_.end() || it->slot != slot || it->attachmentName != attachmentName) {
        return nullptr;
    }
    return it->attachment.get();
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this)
        return;
    for (const Entry& entry : other.entries_) {
        SetAttachment(entry.slot, entry.attachmentName, entry.attachment);
    }
}

void Skin::CopySkin(const Skin& other) {
    if (&other == this)
        return;
    entries_ = other.entries_;
}

}  // namespace skeleton
