#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Character/ArmorConfig/ArmorConfig.h"
#include "game/Character/BattlePlant/BattlePlant.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"
#include "statechart/StateChart.h"

// Presets and the smallest plant and zombie kinds the tests need: they count the calls the
// base makes on them and write what happens, in order, to a shared log.
inline std::shared_ptr<ArmorConfig> MakeArmor(std::string name, ArmorConfig::ARMORTYPE type,
                                              float hp, std::vector<float> breakPoint = {}) {
    auto armor = std::make_shared<ArmorConfig>();
    armor->name = std::move(name);
    armor->type = type;
    armor->hp = hp;
    armor->breakPoint = std::move(breakPoint);
    return armor;
}

inline std::shared_ptr<CharacterPresetConfig> MakePreset(
    float hp, std::vector<float> breakPoint = {},
    std::vector<std::shared_ptr<ArmorConfig>> armor = {}) {
    auto preset = std::make_shared<CharacterPresetConfig>();
    preset->hp = hp;
    preset->breakPoint = std::move(breakPoint);
    preset->armor = std::move(armor);
    return preset;
}

class TestPlant : public BattlePlant {
public:
    explicit TestPlant(std::string name = "TestPlant", float hp = 100.0f) : BattlePlant(name) {
        config = MakePreset(hp);
    }

    int destroyEffects = 0;
    std::vector<std::string>* log = nullptr;
    // The spriteGroup y the kind's step saw, before its own lift.
    float seenSpriteY = 0.0f;
    float lift = 0.0f;

protected:
    void KindReady() override { Write("kindReady"); }
    void KindStep(double /*delta*/) override {
        seenSpriteY = spriteGroup->GetPosition().y;
        spriteGroup->SetPosition(spriteGroup->GetPosition() + engine::Vector2{0.0f, -lift});
        Write("kindStep");
    }
    void DestroyEffect() override { ++destroyEffects; }

    void Write(const std::string& entry) {
        if (log)
            log->push_back(entry);
    }
};

// A plant with a one-state chart, to see when the base starts and processes it.
class TestChartPlant : public TestPlant {
public:
    explicit TestChartPlant(std::vector<std::string>* sharedLog) : TestPlant("TestChartPlant") {
        log = sharedLog;
        chart.AddState(
            "Idle", [this] { Write("chartEntered"); }, [this](double) { Write("chart"); });
        UseStateChart(&chart);
    }

private:
    statechart::StateChart chart;
};

class TestZombie : public BattleZombie {
public:
    explicit TestZombie(std::string name = "TestZombie", float hp = 100.0f) : BattleZombie(name) {
        config = MakePreset(hp);
    }

    int walks = 0;
    int idles = 0;

    void Walk() override { ++walks; }
    void Idle() override { ++idles; }
};

// Logs every frame it is processed; stands in for a skeleton sprite or a component.
class LoggingNode : public engine::Node2D {
public:
    LoggingNode(std::string entry, std::vector<std::string>* log)
        : engine::Node2D(entry), entry_(std::move(entry)), log_(log) {}

protected:
    void Process(double /*delta*/) override { log_->push_back(entry_); }

private:
    std::string entry_;
    std::vector<std::string>* log_;
};
