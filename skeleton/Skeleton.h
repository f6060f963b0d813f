#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Color.h"
#include "engine/core/Transform2D.h"
#include "skeleton/Bone.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Skin.h"
#include "skeleton/Slot.h"

namespace skeleton {

// One posable, drawable instance of shared skeleton data. It starts in the setup pose with an
// empty skin, so it draws nothing until a skin is set.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    std::span<Bone> Bones() { return bones_; }
    std::span<const Bone> Bones() const { return bones_; }
    std::span<Slot> Slots() { return slots_; }
    std::span<const Slot> Slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;

    // Keeps a copy; only this skin's attachments are drawn from now on.
    void SetSkin(const Skin& skin);
    const Skin& GetSkin() const { return skin_; }
    // `attachmentName` is an id of the skeleton data, -1 for none.
    void SetSlotAttachment(int slot, int attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Computes every bone's world transform, parents before children.
    void UpdateWorldTransform();

    // Draws the slots in order. `toCanvas` maps skeleton space to the canvas; `modulate`
    // tints everything.
    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
              engine::Color modulate) const;

private:
    void ResolveAttachment(int slot);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    Skin skin_;
    mutable std::vector<engine::Vertex> scratch_;
};

}  // namespace skeleton
