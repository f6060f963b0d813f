/*
 * Poses and draws one instance of shared skeleton data. Clips or callers change local bone poses
 * and slot attachments, UpdateWorldTransform then carries the bones into skeleton space, and Draw
 * reads those results without recomputing them, so update after posing and before drawing. Slots
 * keep an attachment name id, which is resolved against the current skin.
 */
#include "skeleton/Skeleton.h"

#include <utility>

namespace skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Each bone keeps a pointer into the shared data, which data_ keeps alive.
    bones_.reserve(data_->Bones().size());
    for (const BoneData& bone : data_->Bones())
        bones_.emplace_back(bone);
    slots_.reserve(data_->Slots().size());
    for (const SlotData& slot : data_->Slots())
        slots_.emplace_back(slot);
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = data_->FindBoneIndex(name);
    return index < 0 ? nullptr : &bones_[index];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    const int index = data_->FindBoneIndex(name);
    return index < 0 ? nullptr : &bones_[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = data_->FindSlotIndex(name);
    return index < 0 ? nullptr : &slots_[index];
}

const Slot* Skeleton::FindSlot(std::string_view name) const {
    const int index = data_->FindSlotIndex(name);
    return index < 0 ? nullptr : &slots_[index];
}

void Skeleton::SetSkin(const Skin& skin) {
    // Passing the skeleton's own skin skips the copy but still resolves every slot again.
    if (&skin != &skin_)
        skin_ = skin;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        ResolveAttachment(i);
}

void Skeleton::SetSlotAttachment(int slot, int attachmentName) {
    // An unchanged name skips the lookup. A new skin can map the same name to another attachment,
    // which is why SetSkin calls ResolveAttachment directly.
    if (slots_[slot].attachmentName_ == attachmentName)
        return;
    slots_[slot].attachmentName_ = attachmentName;
    ResolveAttachment(slot);
}

void Skeleton::ResolveAttachment(int slot) {
    Slot& target = slots_[slot];
    target.attachment_ =
        target.attachmentName_ < 0 ? nullptr : skin_.GetAttachment(slot, target.attachmentName_);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_)
        bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        // Colour is reset even when the attachment name is already the setup one.
        slots_[i].color = slots_[i].Data().color;
        SetSlotAttachment(i, slots_[i].Data().attachmentName);
    }
}

void Skeleton::UpdateWorldTransform() {
    // One forward pass is enough because parents come first, so a parent's world transform is
    // already fresh when its child reads it. Roots start from a default transform.
    for (Bone& bone : bones_) {
        const int parent = bone.ParentIndex();
        bone.UpdateWorldTransform(parent < 0 ? engine::Transform2D{}
                                             : bones_[parent].WorldTransform());
    }
}

void Skeleton::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
                    engine::Color modulate) const {
    for (const Slot& slot : slots_) {
        const Attachment* attachment = slot.GetAttachment();
        if (!attachment)
            continue;
        const engine::Color tint = modulate * slot.color;
        // Fully transparent slots are skipped before any vertex work.
        if (tint.a <= 0.0f)
            continue;
        // The rightmost transform applies first: bone space to skeleton space, then to the canvas.
        attachment->Draw(canvas, toCanvas * bones_[slot.BoneIndex()].WorldTransform(), tint,
                         scratch_);
    }
}

}  // namespace skeleton
