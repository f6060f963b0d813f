#pragma once

#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Vector2i.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"

// The base of every plant kind. Its health comes from the preset scaled by the battle's
// plantHpScale and plantHpAdd, its speed from plantAnimeScale. A plant whose health runs out is
// destroyed at once (plants have no dying phase of their own), and with dieDestroyCarray set
// its death also destroys dieDestroyCarrayTarget.
class BattlePlant : public BattleCharacter {
public:
    explicit BattlePlant(std::string name = "BattlePlant");

    bool dieDestroyCarray = false;
    engine::NodeRef<BattleCharacter> dieDestroyCarrayTarget;
    // Marked as replaceable by the chosen packet.
    bool cover = false;

    // Drops a sun of that value at the plant; the sun control owns it. Null without a battle.
    virtual engine::Node2D* CreateSun(float num);
    // Gives a new plant its cell, before it enters the tree.
    void SetGridPos(engine::Vector2i pos) { gridPos = pos; }
    void CoverSet(bool on) { cover = on; }
    // Called on a plant the copying plant has just made; kinds that care override it.
    virtual void MirrinSet() {}

protected:
    float HpScaleModifier() const final;
    float HpAddModifier() const final;
    float AnimeScaleModifier() const final;
    void SideReady() final;
    void SideDestroy() final;
};
