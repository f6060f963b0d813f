/*
 * Simulates one falling part at a time and returns it to the pool. Init() resets all that an
 * earlier use left behind, then the body-move component carries the sprite while PhysicsProcess()
 * spins it and watches the ground line. Each contact goes through GroundContact(), which either
 * bounces the part or hands over to Rest() for the fade.
 */
#include "game/Character/BreakPart/BreakPartDrop/BreakPartDrop.h"

#include "game/GameServices/GameServices.h"
#include "game/ObjectManager/ObjectManager.h"

namespace {

float SignOf(float value) {
    // Zero counts as positive, so a flattened marker still gives a visible scale.
    return value < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

BreakPartDrop::BreakPartDrop(std::string name) : engine::Node2D(std::move(name)) {
    SetZIndex(kZIndex);
    sprite_ = CreateChild<engine::Sprite2D>("Sprite");
    bodyMoveComponent_ = sprite_->CreateChild<BodyMoveComponent>();
}

void BreakPartDrop::Init(const BreakPartConfig& config, const engine::Node2D& posNode,
                         float newGroundY, engine::Vector2 newInitVelocity) {
    // A drop taken back mid-fade must not finish that fade on its next use.
    if (fadeTween_)
        fadeTween_->Kill();
    fadeTween_.reset();
    over = false;
    SetModulate({});
    sprite_->SetGlobalPosition(posNode.GetGlobalPosition());
    sprite_->SetRotation(posNode.GetGlobalRotation());
    const engine::Vector2 markerScale = posNode.GetGlobalScale();
    // Only the marker's signs are used: a scale of (-1.3, 0.5) gives (-0.8, 0.8).
    sprite_->SetScale(engine::Vector2{SignOf(markerScale.x), SignOf(markerScale.y)} * kSpriteScale);
    sprite_->SetTexture(config.texture.empty()
                            ? nullptr
                            : GameServices::Get().Textures().Load(config.texture));
    groundY = newGroundY;
    initVelocity = newInitVelocity;
    jumpTime = kJumpTime;
    jumpSpeed = kJumpSpeed;
    bodyMoveComponent_->SetGravity(kGravity);
    bodyMoveComponent_->SetVelocity(initVelocity);
}

void BreakPartDrop::PhysicsProcess(double delta) {
    if (over)
        return;
    if (sprite_->GetGlobalPosition().y > groundY) {
        GroundContact();
        return;
    }
    const float speedX = bodyMoveComponent_->velocity.x;
    // A horizontal speed of 100 gives 100 / 20 = 5 rad/s, and a leftward flight turns the other
    // way.
    if (speedX != 0.0f)
        sprite_->SetRotation(sprite_->GetRotation() +
                             speedX / kSpinDivisor * static_cast<float>(delta));
}

void BreakPartDrop::GroundContact() {
    const engine::Vector2 pos = sprite_->GetGlobalPosition();
    // One unit above the line, so the test in PhysicsProcess() doesn't count the same contact
    // again.
    sprite_->SetGlobalPosition({pos.x, groundY - 1.0f});
    --jumpTime;
    // Starting from 2, the first contact leaves 1 and bounces at 200; the second leaves 0 and
    // rests.
    if (jumpTime > 0) {
        bodyMoveComponent_->SetVelocity({bodyMoveComponent_->velocity.x, -jumpSpeed});
        jumpSpeed *= 0.5f;
        return;
    }
    Rest();
}

void BreakPartDrop::Rest() {
    bodyMoveComponent_->MoveClear();
    over = true;
    fadeTween_ = CreateTween();
    fadeTween_->TweenInterval(kRestTime);
    fadeTween_->TweenAlpha(this, 0.0f, kFadeTime);
    // Pushed back only after the fade, as the node may be handed out again from then on.
    fadeTween_->TweenCallback([this] { ObjectManager::Get().PoolPush(this); });
}
