#pragma once

#include <string>
#include <string_view>

#include "engine/core/BaseButton.h"
#include "engine/core/Node2D.h"
#include "engine/core/Task.h"
#include "game/Battle/PropPicture/PropPicture.h"

// What a won battle drops: a prize, bobbing and glowing so the eye finds it. A click collects
// it: the win sound plays, the prize rises to the middle of the screen and grows under a "Level
// cleared" banner, and then the game goes back to the level choice (when that scene is
// registered; until then the prize stays where it rose to).
class BattleAward : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath = "Prefab/Battle/BattleAward/BattleAward";
    static constexpr std::string_view kLevelChooseScene = "Scene/LevelChoose/LevelChooseScene";
    static constexpr const char* kWinSound = "Assets/Audio/Effect/GUI/BattleWord/Win.ogg";
    static constexpr const char* kBanner = "Level cleared";
    static constexpr engine::Vector2 kSize{160.0f, 90.0f};
    static constexpr int kFontSize = 18;
    static constexpr int kBannerFontSize = 40;
    // The card bobs this many px up and down once per kBobPeriod s; its glow reaches this far
    // around it. Whoever places the award keeps all of that on screen.
    static constexpr float kBobHeight = 6.0f;
    static constexpr double kBobPeriod = 1.2;
    static constexpr float kGlowSize = 12.0f;
    // The win moment: the rise, then the banner's time before the level choice.
    static constexpr double kRiseTime = 1.0;
    static constexpr double kBannerTime = 2.0;
    static constexpr float kWinScale = 1.6f;
    static constexpr float kBannerAbove = 110.0f;

    explicit BattleAward(std::string name = "BattleAward");

    // The text of what was won; may be empty.
    std::string award;

    void Init(const std::string& newAward);
    // Collects the award, once: the win moment, then the level choice.
    void Take();
    bool IsTaken() const { return taken_; }
    bool IsBannerShown() const { return bannerShown_; }
    // The card's and glow's half size, bob included, at scale 1.
    static engine::Vector2 ReachHalfSize();

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

protected:
    void Process(double delta) override;

private:
    engine::Task WinMoment();
    engine::Vector2 ScreenCentre() const;
    float BobOffset() const;
    void DrawGlow(engine::Canvas& canvas, const engine::Rect2& card) const;
    void DrawBanner(engine::Canvas& canvas, const engine::Rect2& card) const;

    engine::BaseButton* button_ = nullptr;
    PropPicture picture_{"Assets/Skeleton/Prop/Award/Award.json", "Award"};
    bool taken_ = false;
    bool bannerShown_ = false;
    double time_ = 0.0;
};
