#include "game/Battle/BattleAward/BattleAward.h"

#include "engine/core/SceneTree.h"
#include "game/Global/Global.h"

namespace {

constexpr engine::Color kCardColor{0.98f, 0.93f, 0.7f};
constexpr engine::Color kBorderColor{0.72f, 0.52f, 0.12f};
constexpr engine::Color kTextColor{0.3f, 0.2f, 0.05f};
constexpr std::string_view kTitle = "Award";
constexpr float kBorderWidth = 4.0f;
constexpr float kLineGap = 8.0f;

}  // namespace

BattleAward::BattleAward(std::string name) : engine::Node2D(std::move(name)) {
    button_ = CreateChild<engine::BaseButton>("TakeButton");
    button_->SetPosition(kSize * -0.5f);
    button_->SetSize(kSize);
    button_->pressed.Connect(this, &BattleAward::Take);
}

void BattleAward::Init(const std::string& newAward) {
    award = newAward;
    taken_ = false;
}

void BattleAward::Take() {
    engine::SceneTree* tree = GetTree();
    if (taken_ || !tree || !tree->GetScenes().Has(kLevelChooseScene))
        return;
    taken_ = true;
    Global::Get().SceneChange(std::string(kLevelChooseScene));
}

void BattleAward::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const engine::Color modulate = GetDrawModulate();
    const engine::Rect2 card = toCanvas.XformRect({kSize * -0.5f, kSize});
    canvas.DrawRect(card, kCardColor * modulate, true, 0.0f);
    canvas.DrawRect(card, kBorderColor * modulate, false, kBorderWidth);
    const engine::Vector2 center = card.Center();
    const engine::Vector2 titleSize = canvas.MeasureText(kTitle, kFontSize);
    const engine::Vector2 awardSize = canvas.MeasureText(award, kFontSize);
    const float top = center.y - (titleSize.y + kLineGap + awardSize.y) * 0.5f;
    canvas.DrawText(kTitle, {center.x - titleSize.x * 0.5f, top}, kFontSize, kTextColor * modulate);
    if (!award.empty())
        canvas.DrawText(award, {center.x - awardSize.x * 0.5f, top + titleSize.y + kLineGap},
                        kFontSize, kTextColor * modulate);
}
