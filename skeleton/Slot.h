#pragma once

#include <string>

#include "engine/core/Color.h"
#include "skeleton/Attachment.h"
#include "skeleton/SlotData.h"

namespace skeleton {

// A slot of one skeleton: the attachment it shows now (resolved through the skeleton's skin)
// and its colour.
class Slot {
public:
    explicit Slot(const SlotData& data);

    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    int BoneIndex() const { return data_->bone; }

    // Id of the attachment name the slot asks for (-1 for none), whether or not the skin
    // has an attachment of that name.
    int AttachmentName() const { return attachmentName_; }
    // Null when the slot shows nothing.
    const Attachment* GetAttachment() const { return attachment_; }

    engine::Color color;

private:
    friend class Skeleton;

    const SlotData* data_;
    int attachmentName_ = -1;
    const Attachment* attachment_ = nullptr;
};

}  // namespace skeleton
