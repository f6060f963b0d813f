#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"
#include "game/GameScenes/PlantScenes/PlantScenes.h"
#include "tests/game/Projectile/ProjectileFixture.h"

// A shot seen in the frame it was made, before its first step.
struct SeenShot {
    double time = 0.0;
    engine::Vector2 velocity;
    // From the fire point of the component that made it.
    engine::Vector2 offset;
    int lane = -1;
    // The projectile's config name: "Pea" from fireConponent, "Second" from the other one.
    std::string from;
};

// The lawn of ProjectileFixture with every plant kind's scene registered. Kinds are made from
// their shipped scenes, planted as PlantControl plants them, and shoot harmless test shots, so
// what a volley makes can be read off frame by frame.
class PlantFixture : public ProjectileFixture {
protected:
    static constexpr const char* kFireSound = "Assets/Audio/Effect/Fire/Fire";

    PlantFixture() { RegisterPlantScenes(tree.GetScenes()); }

    // The kind of `scene` in `cell`, flipped like a flipped packet's plant, its components
    // shooting test shots every `interval` owner seconds.
    BattlePlantKind* Plant(const std::string& scene, engine::Vector2i cell = {2, 2},
                           bool flip = false, float interval = 1.5f) {
        std::unique_ptr<engine::Node> node = tree.GetScenes().Instantiate(scene);
        auto* plant = dynamic_cast<BattlePlantKind*>(node.get());
        if (!plant)
            return nullptr;
        plant->SetGridPos(cell);
        if (flip)
            plant->SetScale({-1.0f, 1.0f});
        TestShots(plant->fireConponent, "Pea", interval);
        TestShots(plant->fireConponent2, "Second", interval);
        TestShots(plant->fireConponentBack, "Second", interval);
        characterNode->AddChild(std::move(node));
        plant->SetGlobalPosition(Battle().GetCellPos(cell));
        return plant;
    }

    void TestShots(FireConponent* fire, const std::string& name, float interval) {
        if (!fire)
            return;
        auto projectile = std::make_shared<ProjectileConfig>();
        projectile->projectile.push_back(std::make_shared<ProjectileSingleConfig>());
        projectile->projectile.back()->name = name;
        fire->projectileConfig = projectile;
        fire->fireInterval = interval;
    }

    // Steps, writing down every shot made on the way.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Look(tree.GetRoot());
        }
    }

    int FireSounds() { return Plays(kFireSound); }
    int Plays(const std::string& file) {
        int count = 0;
        for (const auto& entry : Recording().GetLog())
            count += entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play &&
                     entry.file.find(file) != std::string::npos;
        return count;
    }

    // The fire point a shot of `plant` starts from, by the config name it carries.
    static engine::Vector2 FirePoint(const BattlePlantKind& plant, const std::string& from) {
        FireConponent* fire = plant.fireConponent;
        if (from == "Second")
            fire = plant.fireConponent2 ? plant.fireConponent2 : plant.fireConponentBack;
        return fire && fire->firePosMarker ? fire->firePosMarker->GetGlobalPosition()
                                           : plant.GetGlobalPosition();
    }

    std::vector<SeenShot> shots;
    // Whose fire points the offsets are measured from.
    BattlePlantKind* shooter = nullptr;

private:
    void Look(engine::Node* node) {
        if (auto* shot = dynamic_cast<BattleProjectile*>(node)) {
            if (shot->IsInsideTree() && !shot->hitOver && shot->config &&
                shot->GetGlobalPosition() == shot->rememberPos)
                Seen(*shot);
        }
        node->ForEachChild([this](engine::Node* child) { Look(child); });
    }
    void Seen(const BattleProjectile& shot) {
        const std::string& from = shot.config->name;
        const engine::Vector2 origin = shooter ? FirePoint(*shooter, from) : engine::Vector2{};
        shots.push_back(
            {tree.GetTime(), shot.velocity, shot.rememberPos - origin, shot.gridPos.y, from});
    }
};
