#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Node2D.h"
#include "engine/core/Sprite2D.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector2.h"
#include "game/Character/BreakPartConfig/BreakPartConfig.h"
#include "game/Component/General/BodyMoveComponent/BodyMoveComponent.h"

// A body part thrown off a zombie (an arm, a head). Pooled: popped without a parent (under the
// object manager), then Init(). The part falls from where the marker was, spinning the way it
// flies, bounces once at half the speed it bounced before, comes to rest on the ground line,
// lies still kRestTime s, fades out in kFadeTime s and goes back to the pool.
//
// The body-move component rides on the sprite, so the sprite is what falls; the drop's root
// stays where it was popped.
class BreakPartDrop : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/BreakPart/BreakPartDrop";
    static constexpr float kGravity = 980.0f * 2.0f;
    static constexpr float kJumpSpeed = 200.0f;
    // Ground contacts until the part rests.
    static constexpr int kJumpTime = 2;
    static constexpr float kSpriteScale = 0.8f;
    // px/s of horizontal speed per rad/s of spin.
    static constexpr float kSpinDivisor = 20.0f;
    static constexpr double kRestTime = 0.5;
    static constexpr double kFadeTime = 0.1;
    // In front of the characters, which draw at z 0.
    static constexpr int kZIndex = 1;

    explicit BreakPartDrop(std::string name = "BreakPartDrop");

    // Global y of the ground line.
    float groundY = 0.0f;
    // px/s of the next bounce.
    float jumpSpeed = kJumpSpeed;
    int jumpTime = kJumpTime;
    engine::Vector2 initVelocity;
    bool over = false;

    engine::Sprite2D* GetSprite() const { return sprite_; }
    BodyMoveComponent* GetBodyMoveComponent() const { return bodyMoveComponent_; }

    // Starts a fresh drop: the picture of `config` at the marker's global place and rotation,
    // mirrored as the marker is.
    void Init(const BreakPartConfig& config, const engine::Node2D& posNode, float newGroundY,
              engine::Vector2 newInitVelocity = {});

protected:
    void PhysicsProcess(double delta) override;

private:
    void GroundContact();
    void Rest();

    engine::Sprite2D* sprite_ = nullptr;
    BodyMoveComponent* bodyMoveComponent_ = nullptr;
    std::shared_ptr<engine::Tween> fadeTween_;
};
