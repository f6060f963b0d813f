#pragma once

#include <string>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Component/Component/Component.h"

// The bite. While `alive`, the owner takes as its victim what its mouth (`collectionArea`)
// reaches in its lane on the other side, and drains it at `dps` x animeScale for as long as
// they stay in contact, with a chomp (a flash and a sound) every kChompInterval s of game time.
//
// A plant is never bitten itself but through its cell: the cell's first-to-eat occupant
// (PlantGridCell::GetEatFirst, the plant itself when the cell names none) is the victim, and
// touching any plant that leads to it counts as contact, so a victim shielded by the touched
// plant's area is still bitten.
//
// Both links are weak: the victim (`eatCharacter`) and the victim's `currentEatCharacter`
// read null once the other side is freed. The victim is let go when contact ends, when it is
// finished, and when the bite is switched off, loses its area or the owner starts dying.
class DpsEatComponent : public Component {
public:
    static constexpr const char* kChompSound = "Assets/Audio/Effect/Zombie/Chomp/Chomp";
    static constexpr const char* kGulpSound = "Assets/Audio/Effect/Zombie/Gulp/Gulp.ogg";
    static constexpr double kChompInterval = 0.75;

    explicit DpsEatComponent(std::string name = "DpsEatComponent") : Component(std::move(name)) {}

    bool alive = false;
    engine::NodeRef<engine::Area2D> collectionArea;
    engine::NodeRef<BattleCharacter> eatCharacter;
    // hp/s at animeScale 1
    float dps = 100.0f;
    // s to the next chomp; kept from one victim to the next.
    double timer = 0.0;

    // A victim is finished.
    engine::Signal<> EatOver;

    // An enemy of the owner's lane touches the area; false while the owner is near death and
    // without an area.
    bool CheckEat(const engine::Area2D* area);
    // Whom the mouth would bite now, or null. Invincible and dying characters are not left
    // out.
    BattleCharacter* EatCharacterGet();

protected:
    void Process(double delta) override;

private:
    bool IsDisarmed() const;
    bool IsEnemyInLane(const BattleCharacter& character) const;
    // The character a bite on `touched` reaches.
    static BattleCharacter* VictimThrough(BattleCharacter& touched);
    bool InContact(const BattleCharacter& victim);
    void Take(BattleCharacter* victim);
    void Release();
    void ChompStep(BattleCharacter& victim, double delta);
    void Eat(BattleCharacter& victim, float amount);
    // Fills overlaps_ with what the area touches now.
    void Overlapping(const engine::Area2D& area);

    // Reused every frame, so the bite allocates nothing once it has run.
    std::vector<engine::Area2D*> overlaps_;
};
