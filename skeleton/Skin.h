#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "skeleton/Attachment.h"

namespace skeleton {

// A named set of attachments: for each slot, attachments by name. A character's look is a
// skin composed from the named skins of its skeleton data.
class Skin {
public:
    explicit Skin(std::string name = {});

    const std::string& Name() const { return name_; }
    bool IsEmpty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    // `attachmentName` is the id of the name in the skeleton data. Replaces what was there.
    void SetAttachment(int slot, int attachmentName, std::shared_ptr<const Attachment> attachment);
    // Null when this skin has nothing of that name for the slot.
    const Attachment* GetAttachment(int slot, int attachmentName) const;

    // Adds every attachment of `other`; where both have one, `other`'s wins.
    void AddSkin(const Skin& other);
    // Makes this skin hold exactly `other`'s attachments; the name stays.
    void CopySkin(const Skin& other);

private:
    struct Entry {
        int slot;
        int attachmentName;
        std::shared_ptr<const Attachment> attachment;
    };
    std::vector<Entry>::iterator LowerBound(int slot, int attachmentName);
    std::vector<Entry>::const_iterator LowerBound(int slot, int attachmentName) const;

    std::string name_;
    // Sorted by (slot, name) so lookups are binary searches and copies are one block.
    std::vector<Entry> entries_;
};

}  // namespace skeleton
