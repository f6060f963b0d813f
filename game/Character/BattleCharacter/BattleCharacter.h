#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Vector2i.h"
#include "game/Character/CharacterInstance/CharacterInstance.h"
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"

namespace statechart {
class StateChart;
}

// The base of every plant and zombie. A character is a direct child of the battle's character
// layer; its overlap area and its components are direct children of it.
//
// Ready, in this order: the kind's KindPreReady() (it may still change `config`); the base
// builds `instance` from `config` with the battle's health modifiers; the side (BattlePlant or
// BattleZombie) connects what it needs; the kind's KindReady(); then the state chart the kind
// handed to UseStateChart() enters its first state.
//
// Every frame, in this order: the base's step (effect timers, `animeScale`, `spriteGroup`
// placed z + zCell px above the root); the side's step; the kind's KindStep(); the state
// chart's processing. Then the children update in tree order: `spriteGroup` is always the first
// child, so the skeleton sprites under it advance before the components, which kinds add after
// it.
//
// animeScale = the battle's plantAnimeScale or zombieAnimeScale x animeScaleFactor (the kind's
// own factor, 1 unless it changes it) x the effect factor: 0 while Stop() holds, 0.5 while
// Back() holds (Stop wins when both do), 1 otherwise.
class BattleCharacter : public engine::Node2D {
public:
    // The values are what resources store for a camp (0 and 1).
    enum class CAMP { PLANT = 0, ZOMBIE = 1 };
    // INVINCIBLE: no target and not hit. INVINCIBLE_BULLET: set by arming one-use plants; the
    // battle treats it as DEFAULT.
    enum class PROCESS { DEFAULT, INVINCIBLE, INVINCIBLE_BULLET };

    // A character's own areas are on kCharacterLayer and on its camp's layer, so that a search
    // for enemies passes over the characters of its own camp.
    static constexpr std::uint32_t kCharacterLayer = 1u;
    static constexpr std::uint32_t CampLayer(CAMP camp) {
        return camp == CAMP::PLANT ? 1u << 4 : 1u << 5;
    }
    static constexpr CAMP Enemy(CAMP camp) {
        return camp == CAMP::PLANT ? CAMP::ZOMBIE : CAMP::PLANT;
    }

    static constexpr double kBrightTime = 0.1;
    static constexpr float kBackFactor = 0.5f;

    explicit BattleCharacter(std::string name);
    ~BattleCharacter() override;

    CAMP camp = CAMP::PLANT;
    PROCESS processMode = PROCESS::DEFAULT;
    // (column, row); (-1, -1) for none. A value set before entering the tree stays.
    engine::Vector2i gridPos{-1, -1};
    float animeScale = 1.0f;
    float animeScaleFactor = 1.0f;
    // Holds the drawn parts; the base sets only its position.
    engine::Node2D* spriteGroup = nullptr;
    // Height above the ground in px; tweened by drops and jumps.
    float z = 0.0f;
    // Height of the cell the character stands on.
    float zCell = 0.0f;
    // The kind's preset; read once, by the base's ready step.
    std::shared_ptr<CharacterPresetConfig> config;
    // Exists once the base's ready step has run.
    std::unique_ptr<CharacterInstance> instance;
    engine::NodeRef<BattleCharacter> currentEatCharacter;

    // Removes the character for good: sets instance.die, runs the kind's DestroyEffect() and
    // the side's own effects once, and frees the node at the end of the frame. Further calls
    // do nothing.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    // Puts the character's own areas on its camp's layer; called where the camp can change.
    void CampLayerRefresh();
    // A short pale flash of `spriteGroup` at a bite.
    void Bright();
    // Freezes the character's time (animeScale 0) for that many game seconds.
    void Stop(float seconds);
    // Holds the character back at half its speed for that many game seconds.
    void Back(float seconds);

protected:
    virtual void KindPreReady() {}
    virtual void KindReady() {}
    virtual void KindStep(double /*delta*/) {}
    // The kind's part of Destroy(); runs once, before the side's.
    virtual void DestroyEffect() {}
    // The chart is owned by the kind; the base starts and processes it.
    void UseStateChart(statechart::StateChart* chart) { chart_ = chart; }

    // Filled by BattlePlant and BattleZombie.
    virtual float HpScaleModifier() const = 0;
    virtual float HpAddModifier() const = 0;
    virtual float AnimeScaleModifier() const = 0;
    virtual void SideReady() {}
    virtual void SideStep(double /*delta*/) {}
    virtual void SideDestroy() {}
    // A Stop() has run out.
    virtual void SideStopFinished() {}

private:
    void EnterTree() override;
    void ChildAdded(engine::Node& child) override;
    void Ready() final;
    void Process(double delta) final;
    void CampLayerSet(engine::Node& child) const;
    void BaseReady();
    void BaseStep(double delta);
    void EffectTimersStep(double delta);
    void BrightStep(double delta);
    void AnimeScaleUpdate();
    void SpriteGroupPlace();
    void DeathLog();

    statechart::StateChart* chart_ = nullptr;
    double stopTime_ = 0.0;
    double backTime_ = 0.0;
    double brightTime_ = 0.0;
    engine::Color brightRestore_;
    bool destroyed_ = false;
    bool deathLogged_ = false;
};
