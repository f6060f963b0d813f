/*
 * Stores a skeleton's parts in vectors and maps each name to its position, so lookups by name end
 * in a plain index. Adding a part can reallocate its vector, so pointers from FindSkin and
 * FindAnimation, and the spans, should be taken only once loading is finished.
 */
#include "skeleton/SkeletonData.h"

#include <utility>

namespace skeleton {

// The map's transparent comparison accepts a string_view without building a string.
int SkeletonData::Find(const NameIndex& index, std::string_view name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

int SkeletonData::AddBone(BoneData bone) {
    const int index = static_cast<int>(bones_.size());
    // The name is indexed before the bone is moved from. With a duplicate name emplace keeps the
    // first entry, so the later bone is stored but only reachable by index.
    boneIndex_.emplace(bone.name, index);
    bones_.push_back(std::move(bone));
    return index;
}

int SkeletonData::AddSlot(SlotData slot) {
    const int index = static_cast<int>(slots_.size());
    slotIndex_.emplace(slot.name, index);
    slots_.push_back(std::move(slot));
    return index;
}

void SkeletonData::AddSkin(Skin skin) {
    skinIndex_.emplace(skin.Name(), static_cast<int>(skins_.size()));
    skins_.push_back(std::move(skin));
}

void SkeletonData::AddAnimation(Animation animation) {
    animationIndex_.emplace(animation.Name(), static_cast<int>(animations_.size()));
    animations_.push_back(std::move(animation));
}

// Ids are dense: the first new name gets 0, the next 1, and repeating the first returns 0 again.
int SkeletonData::InternAttachmentName(std::string_view name) {
    const int known = Find(attachmentNameIndex_, name);
    if (known >= 0)
        return known;
    const int id = static_cast<int>(attachmentNames_.size());
    attachmentNames_.emplace_back(name);
    attachmentNameIndex_.emplace(std::string(name), id);
    return id;
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    return Find(boneIndex_, name);
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    return Find(slotIndex_, name);
}

int SkeletonData::FindAttachmentName(std::string_view name) const {
    return Find(attachmentNameIndex_, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const int index = Find(skinIndex_, name);
    return index < 0 ? nullptr : &skins_[index];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = Find(animationIndex_, name);
    return index < 0 ? nullptr : &animations_[index];
}

}  // namespace skeleton
