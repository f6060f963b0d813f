/*
 * Builds a flag from two child pictures and, on Contact, slides the cloth up beside the pole with
 * a tween that the flag keeps, so a later call can stop it.
 */
#include "game/GUI/BattleControl/FlagMeter/FlagMeterFlag/FlagMeterFlag.h"

#include "game/GameServices/GameServices.h"

namespace {

// The pole ends at x 6 + 3 = 9, where the cloth begins; the cloth's top at y 14 is half of the
// pole's 28.
constexpr engine::Vector2 kPolePos{6.0f, 0.0f};
constexpr engine::Vector2 kPoleSize{3.0f, 28.0f};
constexpr engine::Vector2 kClothPos{9.0f, 14.0f};
constexpr engine::Vector2 kClothSize{12.0f, 8.0f};

engine::TextureRect* AddPicture(engine::Control& parent, const std::string& name,
                                const char* texture, engine::Vector2 pos, engine::Vector2 size) {
    auto* picture = parent.CreateChild<engine::TextureRect>(name);
    picture->SetTexture(GameServices::Get().Textures().Load(texture));
    picture->SetPosition(pos);
    picture->SetSize(size);
    return picture;
}

}  // namespace

FlagMeterFlag::FlagMeterFlag(std::string name) : engine::Control(std::move(name)) {
    SetMouseFilter(MouseFilter::Ignore);
    SetSize(kSize);
    flagPartTexture = AddPicture(*this, "flagPartTexture", kPoleTexture, kPolePos, kPoleSize);
    flagTexture = AddPicture(*this, "flagTexture", kClothTexture, kClothPos, kClothSize);
}

void FlagMeterFlag::Contact() {
    engine::TextureRect* cloth = flagTexture;
    // The target counts from the cloth's present height: from local y 14 it ends at 2, and a
    // second call would go 12 further up.
    const float to = cloth->GetGlobalPosition().y - kRaise;
    if (raiseTween_)
        raiseTween_->Kill();
    raiseTween_ = CreateTween();
    raiseTween_->TweenProperty<float>(
        cloth, [cloth] { return cloth->GetGlobalPosition().y; },
        [cloth](float y) {
            cloth->SetGlobalPosition({cloth->GetGlobalPosition().x, y});
        },
        to, kRaiseTime);
}
