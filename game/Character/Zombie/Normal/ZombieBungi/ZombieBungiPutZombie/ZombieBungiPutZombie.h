#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Vector2.h"
#include "game/Battle/PropPicture/PropPicture.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

// Lowers a newly spawned zombie on a rope onto a lawn cell: drops from kTopZ to the ground,
// lets go, climbs back and frees itself. It stands on the cell's ground point, in the
// character layer, but is no character.
class ZombieBungiPutZombie : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie";
    static constexpr float kTopZ = 600.0f;
    static constexpr double kDropTime = 0.75;
    // The zombie hangs this far below the dropper, so it lands on the cell's ground point.
    static constexpr engine::Vector2 kHoldOffset{0.0f, 1.0f};

    explicit ZombieBungiPutZombie(std::string name = "ZombieBungiPutZombie");

    // The rope's end with the hands, kept z px above the dropper.
    engine::Node2D* posNode = nullptr;
    // Height of the hands above the ground.
    float z = kTopZ;
    // The zombie being lowered; dropped once it lands or is freed.
    engine::NodeRef<BattleCharacter> targe;

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

protected:
    void Ready() override;
    void Process(double delta) override;

private:
    void LetGo();

    // The rope down to the hands, drawn at the hands.
    PropPicture picture_{"Assets/Skeleton/Prop/Bungee/Bungee.json", "Bungee"};
};
