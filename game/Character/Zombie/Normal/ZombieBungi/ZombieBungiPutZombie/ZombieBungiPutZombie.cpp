/*
 * Lets a single tween drive the whole visit: z falls from kTopZ to 0, the zombie is released, z
 * climbs back and the node queues its own deletion. Meanwhile Process copies z to the hands and to
 * the held zombie, so the tween itself never moves either of them.
 */
#include "game/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie/ZombieBungiPutZombie.h"

#include "engine/core/Canvas.h"
#include "engine/core/Tween.h"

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
    // After this reset Process leaves the zombie alone, so the climb back to kTopZ cannot lift it
    // again.
    targe.Reset();
}

void ZombieBungiPutZombie::Process(double /*delta*/) {
    const engine::Vector2 pos = GetGlobalPosition();
    // Height is subtracted because y grows downward: with the dropper at y 300 and z at 600, the
    // hands are at y -300.
    posNode->SetGlobalPosition({posNode->GetGlobalPosition().x, pos.y - z});
    BattleCharacter* zombie = targe.Get();
    if (!zombie)
        return;
    zombie->SetGlobalPosition(pos + kHoldOffset);
    zombie->z = z;
}

void ZombieBungiPutZombie::Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) {
    picture_.Draw(canvas, toCanvas * engine::Transform2D::Translation(posNode->GetPosition()),
                  GetDrawModulate());
}
