#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skeleton/Animation.h"
#include "skeleton/BoneData.h"
#include "skeleton/Skin.h"
#include "skeleton/SlotData.h"

namespace skeleton {

// Everything a skeleton file defines. Built (editable) by the loader, then shared read-only
// as std::shared_ptr<const SkeletonData> by every skeleton and animation state made from it.
class SkeletonData {
public:
    // Bones must come parent first; returns the new bone's index.
    int AddBone(BoneData bone);
    int AddSlot(SlotData slot);
    void AddSkin(Skin skin);
    void AddAnimation(Animation animation);
    // The id of an attachment name, made on first use; ids index AttachmentName().
    int InternAttachmentName(std::string_view name);

    std::span<const BoneData> Bones() const { return bones_; }
    std::span<const SlotData> Slots() const { return slots_; }
    std::span<const Skin> Skins() const { return skins_; }
    std::span<const Animation> Animations() const { return animations_; }
    const std::string& AttachmentName(int id) const { return attachmentNames_[id]; }

    // Indices and ids are -1, pointers null, when the name is unknown.
    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    int FindAttachmentName(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

private:
    using NameIndex = std::map<std::string, int, std::less<>>;
    static int Find(const NameIndex& index, std::string_view name);

    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
    std::vector<std::string> attachmentNames_;
    NameIndex boneIndex_;
    NameIndex slotIndex_;
    NameIndex skinIndex_;
    NameIndex animationIndex_;
    NameIndex attachmentNameIndex_;
};

}  // namespace skeleton
