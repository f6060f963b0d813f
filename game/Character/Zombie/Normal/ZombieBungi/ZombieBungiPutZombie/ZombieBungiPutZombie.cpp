#include "game/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie/ZombieBungiPutZombie.h"

#include "engine/core/Canvas.h"
#include "engine/core/Tween.h"

namespace {

constexpr engine::Color kRopeColor{0.45f, 0.3f, 0.15f};
constexpr engine::Color kHandColor{0.55f, 0.7f, 0.5f};
constexpr float kRopeWidth = 3.0f;
// The rope hangs from above the top of the screen.
constexpr float kRopeLength = 700.0f;
constexpr float kHandOffsetX = 8.0f;
constexpr float kHandRadius = 6.0f;

}  // namespace

ZombieBungiPutZombie::ZombieBungiPutZombie(std::string name) : engine::Node2D(std::move(name)) {
    posNode = CreateChild<engine::Node2D>("posNode");
}

void ZombieBungiPutZombie::Ready() {
    std::shared_ptr<engine::Tween> drop = CreateTween();
    const auto getZ = [this] { return z; };
    const auto setZ = [this](float value) { z = value; };
    drop->TweenProperty<float>(this, getZ, setZ, 0.0f, kDropTime);
    drop->TweenCallback([this] { LetGo(); });
    drop->TweenProperty<float>(this, getZ, setZ, kTopZ, kDropTime);
    drop->TweenCallback([this] { QueueFree(); });
}

void ZombieBungiPutZombie::LetGo() {
    if (BattleCharacter* zombie = targe.Get())
        zombie->z = 0.0f;
    targe.Reset();
}

void ZombieBungiPutZombie::Process(double /*delta*/) {
    const engine::Vector2 pos = GetGlobalPosition();
    posNode->SetGlobalPosition({posNode->GetGlobalPosition().x, pos.y - z});
    BattleCharacter* zombie = targe.Get();
    if (!zombie)
        return;
    zombie->SetGlobalPosition(pos + kHoldOffset);
    zombie->z = z;
}

void ZombieBungiPutZombie::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    const engine::Color modulate = GetDrawModulate();
    const float scale = toCanvas.x.Length();
    const engine::Vector2 hands = posNode->GetPosition();
    canvas.DrawLine(toCanvas.Xform(hands - engine::Vector2{0.0f, kRopeLength}),
                    toCanvas.Xform(hands), kRopeColor * modulate, kRopeWidth * scale);
    for (const float side : {-kHandOffsetX, kHandOffsetX})
        canvas.DrawCircle(toCanvas.Xform(hands + engine::Vector2{side, 0.0f}), kHandRadius * scale,
                          kHandColor * modulate);
}
