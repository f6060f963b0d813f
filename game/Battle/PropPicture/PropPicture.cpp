/*
 * Draws a prop from a skeleton that is looked up and posed once, so later frames only draw it.
 */
#include "game/Battle/PropPicture/PropPicture.h"

#include "game/GameServices/GameServices.h"

void PropPicture::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas,
                       engine::Color tint) {
    if (!loaded_)
        Load();
    if (skeleton_)
        skeleton_->Draw(canvas, toCanvas, tint);
}

void PropPicture::Load() {
    // Set before the lookup, so a missing skeleton or skin is not looked up again on every frame.
    loaded_ = true;
    std::shared_ptr<const skeleton::SkeletonData> data =
        GameServices::Get().Skeletons().Load(skeletonPath_);
    const skeleton::Skin* skin = data ? data->FindSkin(skin_) : nullptr;
    if (!skin)
        return;
    skeleton_ = std::make_unique<skeleton::Skeleton>(data);
    skeleton_->SetSkin(*skin);
    skeleton_->UpdateWorldTransform();
}
