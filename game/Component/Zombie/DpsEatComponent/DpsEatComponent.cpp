/*
 * Process drives the bite: it takes a victim through EatCharacterGet, then on later frames chomps,
 * checks contact and drains health until Release. The victim link has two ends, eatCharacter here
 * and currentEatCharacter on the victim, which Take and Release set and clear together. CheckEat,
 * EatCharacterGet and InContact share overlaps_, and each refills it through Overlapping before
 * reading it, so its contents must not be relied on between calls.
 */
#include "game/Component/Zombie/DpsEatComponent/DpsEatComponent.h"

#include "engine/core/TimeTolerance.h"
#include "game/AudioManager/AudioManager.h"
#include "game/BattleManager/BattleManager.h"

bool DpsEatComponent::CheckEat(const engine::Area2D* area) {
    const BattleCharacter* owner = GetOwnerCharacter();
    if (!owner || !area || (owner->instance && owner->instance->nearDie))
        return false;
    Overlapping(*area);
    for (engine::Area2D* touched : overlaps_) {
        const auto* character = dynamic_cast<const BattleCharacter*>(touched->GetParent());
        if (character && IsEnemyInLane(*character))
            return true;
    }
    return false;
}

// The first touching enemy in the area's order decides, and for a plant the result may be another
// occupant of its cell.
BattleCharacter* DpsEatComponent::EatCharacterGet() {
    const engine::Area2D* area = collectionArea.Get();
    if (!GetOwnerCharacter() || !area)
        return nullptr;
    Overlapping(*area);
    for (engine::Area2D* touched : overlaps_) {
        auto* character = dynamic_cast<BattleCharacter*>(touched->GetParent());
        if (character && IsEnemyInLane(*character))
            return VictimThrough(*character);
    }
    return nullptr;
}

void DpsEatComponent::Process(double delta) {
    // A frozen biter keeps hold of its victim; one that cannot bite any more lets go.
    if (IsDisarmed() || !collectionArea) {
        // Runs every frame while disarmed; without a victim it does nothing harmful, as it only
        // clears an empty link.
        Release();
        return;
    }
    if (!(GetOwnerCharacter()->animeScale > 0.0f))
        return;
    BattleCharacter* victim = eatCharacter.Get();
    if (!victim) {
        // A new victim is only marked in this frame; chomping and draining start with the next.
        Take(EatCharacterGet());
        return;
    }
    ChompStep(*victim, delta);
    // At dps 100, a 0.02 s frame and animeScale 0.5 the bite takes 100 * 0.02 * 0.5 = 1 hp.
    if (InContact(*victim))
        Eat(*victim, dps * static_cast<float>(delta) * GetOwnerCharacter()->animeScale);
    else
        Release();
}

bool DpsEatComponent::IsDisarmed() const {
    const BattleCharacter* owner = GetOwnerCharacter();
    if (!alive || !owner || !owner->instance)
        return true;
    // Being near death stops only a BattleZombie owner here; other owners keep biting until `die`.
    // CheckEat, by contrast, refuses for any owner near death.
    const bool zombieNearDie = owner->instance->nearDie && dynamic_cast<const BattleZombie*>(owner);
    return zombieNearDie || owner->instance->die;
}

bool DpsEatComponent::IsEnemyInLane(const BattleCharacter& character) const {
    const BattleCharacter* owner = GetOwnerCharacter();
    return character.gridPos.y == owner->gridPos.y && character.camp != owner->camp;
}

BattleCharacter* DpsEatComponent::VictimThrough(BattleCharacter& touched) {
    if (!dynamic_cast<BattlePlant*>(&touched))
        return &touched;
    BattleCharacter* first = BattleManager::Get().GetGridCell(touched.gridPos).GetEatFirst();
    // A plant that no cell holds (placed anywhere) is bitten itself.
    return first ? first : &touched;
}

// Lane and camp are tested first, so a victim that changes either is let go even while the areas
// still overlap. Relies on Process having found collectionArea set.
bool DpsEatComponent::InContact(const BattleCharacter& victim) {
    if (!IsEnemyInLane(victim))
        return false;
    Overlapping(*collectionArea.Get());
    for (engine::Area2D* touched : overlaps_) {
        auto* character = dynamic_cast<BattleCharacter*>(touched->GetParent());
        if (character == &victim)
            return true;
        // Touching plant A keeps the hold on B as long as A's cell names B as first to eat.
        if (character && IsEnemyInLane(*character) && VictimThrough(*character) == &victim)
            return true;
    }
    return false;
}

void DpsEatComponent::Take(BattleCharacter* victim) {
    eatCharacter = victim;
    if (victim)
        victim->currentEatCharacter = GetOwnerCharacter();
}

void DpsEatComponent::Release() {
    BattleCharacter* victim = eatCharacter.Get();
    // Another biter may have marked the victim since; its mark stays.
    if (victim && victim->currentEatCharacter == GetOwnerCharacter())
        victim->currentEatCharacter = nullptr;
    eatCharacter = nullptr;
}

// delta is not scaled by animeScale, so a slowed owner drains less but chomps at the same rate.
// From timer 0 a 0.02 s frame chomps and leaves 0.75 - 0.02 = 0.73.
void DpsEatComponent::ChompStep(BattleCharacter& victim, double delta) {
    if (timer <= engine::kTimeTolerance) {
        victim.Bright();
        AudioManager::Get().AudioPlay(kChompSound, AudioManager::kSfxBus);
        timer += kChompInterval;
    }
    // The chomp frame counts too, so chomps come exactly kChompInterval apart.
    timer -= delta;
}

void DpsEatComponent::Eat(BattleCharacter& victim, float amount) {
    if (!victim.instance || !(amount > 0.0f))
        return;
    const float left = victim.instance->HpDecrease(amount);
    // A bite that takes exactly the health left finishes the victim too.
    if (!(left > 0.0f) && victim.instance->hp > 0.0f)
        return;
    AudioManager::Get().AudioPlay(kGulpSound, AudioManager::kSfxBus);
    // Released before the signal, so listeners already find eatCharacter empty.
    Release();
    EatOver.Emit();
}

// Only enemies can be bitten, so the search looks on the enemy camp's layer alone, then keeps
// what the area's own mask takes.
void DpsEatComponent::Overlapping(const engine::Area2D& area) {
    const std::uint32_t enemies =
        BattleCharacter::CampLayer(BattleCharacter::Enemy(GetOwnerCharacter()->camp));
    area.GetOverlappingAreas(overlaps_, enemies);
    // One shared bit is enough to stay: mask 6 and layer 4 give 4, while mask 2 and layer 4 give 0
    // and the area is dropped.
    std::erase_if(overlaps_, [&area](const engine::Area2D* touched) {
        return (area.GetCollisionMask() & touched->GetCollisionLayer()) == 0;
    });
}
