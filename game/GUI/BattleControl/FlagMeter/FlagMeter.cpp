/*
 * Shows a level's progress as a bar filling from right to left, with one flag per big round and a
 * head that moves with the fill. Init divides the bar into equal shares per big round, and each
 * share among its small rounds. SetProgress turns a round position into a bar value and tweens
 * towards it, while Process places the head from the bar's current value, so the head follows the
 * tween without one of its own.
 */
#include "game/GUI/BattleControl/FlagMeter/FlagMeter.h"

#include <cmath>
#include <iostream>

#include "engine/core/SceneTree.h"
#include "game/GameServices/GameServices.h"

namespace {

constexpr engine::Vector2 kBarPos{-90.0f, 8.0f};
constexpr engine::Vector2 kBarSize{160.0f, 14.0f};
constexpr engine::Vector2 kFlagBoxPos{-80.0f, -14.0f};
// The flag box takes its width from the bar, so the two span the same length.
constexpr engine::Vector2 kFlagBoxSize{kBarSize.x, FlagMeterFlag::kSize.y};
constexpr engine::Vector2 kHeadSize{22.0f, 26.0f};
constexpr float kHeadY = 2.0f;

std::shared_ptr<const engine::Texture> TextureLoad(const char* path) {
    return GameServices::Get().Textures().Load(path);
}

}  // namespace

FlagMeter::FlagMeter(std::string name) : engine::Control(std::move(name)) {
    SetMouseFilter(MouseFilter::Ignore);
    progressBar = CreateChild<engine::TextureProgressBar>("progressBar");
    progressBar->SetTextureUnder(TextureLoad(kUnderTexture));
    progressBar->SetTextureProgress(TextureLoad(kProgressTexture));
    progressBar->SetFillMode(engine::FillMode::RightToLeft);
    progressBar->SetPosition(kBarPos);
    progressBar->SetSize(kBarSize);
    flagMeterFlagContainer = CreateChild<engine::HBoxContainer>("flagMeterFlagContainer");
    flagMeterFlagContainer->SetMouseFilter(MouseFilter::Ignore);
    flagMeterFlagContainer->SetPosition(kFlagBoxPos);
    flagMeterFlagContainer->SetSize(kFlagBoxSize);
    zombieHeadTexture = CreateChild<engine::TextureRect>("zombieHeadTexture");
    zombieHeadTexture->SetTexture(TextureLoad(kHeadTexture));
    zombieHeadTexture->SetPosition({kHeadEmptyX, kHeadY});
    zombieHeadTexture->SetSize(kHeadSize);
}

void FlagMeter::Init(const std::shared_ptr<LevelConfig>& levelConfig) {
    // A tween left from an earlier level would keep writing to the bar after the reset below.
    if (progressTween_)
        progressTween_->Kill();
    progressBar->SetValue(0.0);
    FlagsClear();
    smallRoundProgress.clear();
    const std::size_t bigRounds = levelConfig ? levelConfig->bigRound.size() : 0;
    // With no big rounds the share list stays empty, which makes SetProgress ignore every call.
    if (bigRounds == 0)
        return;
    const float count = static_cast<float>(bigRounds);
    flagMeterFlagContainer->SetSeparation(std::floor(kFlagBoxWidth / count));
    for (std::size_t i = 0; i < bigRounds; ++i)
        FlagAdd();
    // Four big rounds get 25 each; one of them with 5 small rounds then moves the bar 5 per small
    // round.
    bigRoundProgress = 100.0f / count;
    for (const std::shared_ptr<BigRoundConfig>& bigRound : levelConfig->bigRound) {
        const std::size_t smallRounds = bigRound ? bigRound->smallRound.size() : 0;
        // A big round without small rounds takes no share of its own.
        smallRoundProgress.push_back(
            smallRounds == 0 ? 0.0f : bigRoundProgress / static_cast<float>(smallRounds));
    }
    // The extra entry lets SetProgress accept the position just past the last big round: with four
    // of them, 4 * 25 + 0 gives a full 100.
    smallRoundProgress.push_back(0.0f);
}

void FlagMeter::FlagsClear() {
    flagMeterFlagContainer->ForEachChild([](engine::Node* child) { child->QueueFree(); });
    // Emptied at once, so FlagUp cannot reach a flag that is queued for removal.
    flagList.clear();
}

void FlagMeter::FlagAdd() {
    // Without a tree there are no scenes to build from, so Init adds flags only once the meter is
    // in one.
    std::unique_ptr<engine::Node> node =
        GetTree() ? GetTree()->GetScenes().Instantiate(flagScene) : nullptr;
    auto* flag = dynamic_cast<FlagMeterFlag*>(node.get());
    if (!flag) {
        if (!flagSceneReported_)
            std::cerr << "FlagMeter: no flag scene '" << flagScene << "'; the meter has no flags\n";
        flagSceneReported_ = true;
        return;
    }
    flagMeterFlagContainer->AddChild(std::move(node));
    // The bar fills from the right, so the list runs opposite to the container: of three flags,
    // the last added is the rightmost and comes first in flagList.
    flagList.insert(flagList.begin(), engine::NodeRef<FlagMeterFlag>(flag));
}

void FlagMeter::FlagUp(int bigRound) {
    // Big rounds count from 1 here but from 0 in SetProgress. Round 1 is index 0, the rightmost
    // flag; round 0 is ignored.
    const int index = bigRound - 1;
    if (index < 0 || index >= static_cast<int>(flagList.size()))
        return;
    if (FlagMeterFlag* flag = flagList[static_cast<std::size_t>(index)].Get())
        flag->Contact();
}

void FlagMeter::SetProgress(int bigRound, int smallRound) {
    if (bigRound < 0 || bigRound >= static_cast<int>(smallRoundProgress.size()))
        return;
    // With four big rounds of 5 small rounds each, bigRound 1 and smallRound 2 give 25 + 5 * 2 =
    // 35.
    const float to =
        bigRoundProgress * static_cast<float>(bigRound) +
        smallRoundProgress[static_cast<std::size_t>(bigRound)] * static_cast<float>(smallRound);
    // Two running tweens would both write the bar's value, so the old one ends first.
    if (progressTween_)
        progressTween_->Kill();
    engine::TextureProgressBar* bar = progressBar;
    progressTween_ = CreateTween();
    progressTween_->TweenProperty<float>(
        bar, [bar] { return static_cast<float>(bar->GetValue()); },
        [bar](float value) { bar->SetValue(value); }, to, kProgressTime);
}

void FlagMeter::Process(double /*delta*/) {
    const double span = progressBar->GetMax();
    // A zero range counts as empty, which avoids a division by zero and leaves the head at its
    // starting x.
    const double ratio = span > 0.0 ? progressBar->GetValue() / span : 0.0;
    zombieHeadTexture->SetPosition({kHeadEmptyX - kHeadTravel * static_cast<float>(ratio),
                                    zombieHeadTexture->GetPosition().y});
}
