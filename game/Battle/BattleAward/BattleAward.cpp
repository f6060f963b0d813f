/*
 * Draws a bobbing, glowing prize card and runs the win sequence once it is pressed. Process only
 * advances a clock; bob and glow are both computed from it at draw time, so the bob never changes
 * the node's own position. Take sets the taken flag, which ends the bob and holds the glow, and
 * starts a coroutine that raises the card, shows the banner and changes the scene.
 */
#include "game/Battle/BattleAward/BattleAward.h"

#include <cmath>
#include <numbers>

#include "engine/core/Camera2D.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "game/AudioManager/AudioManager.h"
#include "game/Global/Global.h"

namespace {

constexpr engine::Color kTextColor{0.3f, 0.2f, 0.05f};
constexpr engine::Color kGlowColor{1.0f, 0.9f, 0.4f};
constexpr engine::Color kBannerColor{1.0f, 0.95f, 0.55f};
constexpr engine::Color kBannerShadow{0.2f, 0.12f, 0.0f};
// The glow breathes between these alphas with the bob.
constexpr float kGlowAlphaLow = 0.25f;
constexpr float kGlowAlphaHigh = 0.6f;
constexpr float kShadowOffset = 3.0f;

}  // namespace

BattleAward::BattleAward(std::string name) : engine::Node2D(std::move(name)) {
    button_ = CreateChild<engine::BaseButton>("TakeButton");
    // Shifted by half its size, (-80, -45), so that the click area is centred on the node's
    // origin, as the drawn card is.
    button_->SetPosition(kSize * -0.5f);
    button_->SetSize(kSize);
    button_->pressed.Connect(this, &BattleAward::Take);
}

void BattleAward::Init(const std::string& newAward) {
    award = newAward;
    taken_ = false;
    bannerShown_ = false;
}

// Gives (80 + 12, 45 + 12 + 6) = (92, 63): the bob is vertical, so it widens only the y reach.
engine::Vector2 BattleAward::ReachHalfSize() {
    return kSize * 0.5f + engine::Vector2{kGlowSize, kGlowSize + kBobHeight};
}

void BattleAward::Take() {
    engine::SceneTree* tree = GetTree();
    if (taken_ || !tree)
        return;
    // Set before anything else happens, so a second call returns above and cannot start another
    // win sequence.
    taken_ = true;
    button_->SetDisabled(true);
    tree->Log("awardTake", {{"award", award}});
    AudioManager::Get().AudioPlay(kWinSound, AudioManager::kSfxBus);
    StartCoroutine(WinMoment());
}

engine::Task BattleAward::WinMoment() {
    std::shared_ptr<engine::Tween> rise = CreateTween();
    // Makes the move and the growth run side by side, so the rise lasts kRiseTime in total and not
    // twice that.
    rise->SetParallel(true);
    rise->TweenProperty<engine::Vector2>(
            this, [this] { return GetGlobalPosition(); },
            [this](engine::Vector2 pos) { SetGlobalPosition(pos); }, ScreenCentre(), kRiseTime)
        .SetTransition(engine::Transition::Quad)
        .SetEase(engine::Ease::Out);
    rise->TweenScale(this, {kWinScale, kWinScale}, kRiseTime)
        .SetTransition(engine::Transition::Quad)
        .SetEase(engine::Ease::Out);
    co_await rise->Finished();
    bannerShown_ = true;
    co_await GetTree()->CreateTimer(kBannerTime);
    if (GetTree()->GetScenes().Has(kLevelChooseScene))
        Global::Get().SceneChange(std::string(kLevelChooseScene));
}

engine::Vector2 BattleAward::ScreenCentre() const {
    // The inverse canvas transform turns the middle of the screen into a world position, which the
    // tween needs because it moves the global position. WinMoment asks for it once, so the target
    // stays fixed during the rise.
    return GetTree()->GetCanvasTransform().AffineInverse().Xform(engine::Camera2D::kCanvasSize *
                                                                 0.5f);
}

float BattleAward::BobOffset() const {
    if (taken_)
        return 0.0f;
    // One full sine wave per period: at 0.3 s of 1.2 s the sine is 1 and the offset +6 px, at 0.9
    // s it is -6 px.
    const double phase = 2.0 * std::numbers::pi * time_ / kBobPeriod;
    return kBobHeight * static_cast<float>(std::sin(phase));
}

void BattleAward::Process(double delta) {
    time_ += delta;
}

void BattleAward::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const engine::Color modulate = GetDrawModulate();
    const engine::Rect2 card =
        toCanvas.XformRect({kSize * -0.5f + engine::Vector2{0.0f, BobOffset()}, kSize});
    DrawGlow(canvas, card);
    // The prize itself, told by its shape; what it awards, if anything, is its caption below.
    picture_.Draw(canvas, toCanvas * engine::Transform2D::Translation({0.0f, BobOffset()}),
                  modulate);
    if (!award.empty()) {
        const engine::Vector2 size = canvas.MeasureText(award, kFontSize);
        canvas.DrawText(award, {card.Center().x - size.x * 0.5f, card.position.y + card.size.y},
                        kFontSize, kTextColor * modulate);
    }
    if (bannerShown_)
        DrawBanner(canvas, card);
}

void BattleAward::DrawGlow(engine::Canvas& canvas, const engine::Rect2& card) const {
    // Maps the offset from -6 .. 6 to 0 .. 1, so the alpha runs from 0.25 through 0.425 at rest
    // height to 0.6.
    const float pulse = 0.5f + 0.5f * BobOffset() / kBobHeight;
    const float alpha =
        taken_ ? kGlowAlphaHigh : kGlowAlphaLow + (kGlowAlphaHigh - kGlowAlphaLow) * pulse;
    // Scales the margin with the drawn card: at the win scale of 1.6 the card is 256 px wide and
    // the margin 19.2 px, before any canvas scaling.
    const float grow = kGlowSize * card.size.x / kSize.x;
    const engine::Rect2 glow{card.position - engine::Vector2{grow, grow},
                             card.size + engine::Vector2{grow, grow} * 2.0f};
    canvas.DrawRect(glow, (kGlowColor * GetDrawModulate()).WithAlpha(alpha), true, 0.0f);
}

void BattleAward::DrawBanner(engine::Canvas& canvas, const engine::Rect2& card) const {
    const engine::Vector2 size = canvas.MeasureText(kBanner, kBannerFontSize);
    const engine::Vector2 at{card.Center().x - size.x * 0.5f, card.position.y - kBannerAbove};
    // The shadow goes first so that the banner text covers it.
    canvas.DrawText(kBanner, at + engine::Vector2{kShadowOffset, kShadowOffset}, kBannerFontSize,
                    kBannerShadow);
    canvas.DrawText(kBanner, at, kBannerFontSize, kBannerColor);
}
