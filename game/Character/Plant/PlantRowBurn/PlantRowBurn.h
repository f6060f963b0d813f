#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Component/General/RangeEffectComponent/RangeEffectComponent.h"

// The row burn of every burning plant: flames along one lane, then the burner's range effect
// on that lane's enemies. The burner plays kSound itself, once for all the lanes it burns.
class PlantRowBurn {
public:
    static constexpr const char* kSound = "Assets/Audio/Effect/Plant/Jalapeno/Jalapeno.ogg";

    // A pooled fire at `first`, then one on each other cell of `row`, from the burner's column
    // leftwards to column 0, then rightwards to the last; then the events of `effect` on the
    // row's enemies left of the visible field's edge. Returns how many characters they ran on.
    static int Burn(const BattleCharacter& burner, RangeEffectComponent* effect, int row,
                    engine::Vector2 first);

private:
    static void FiresCreate(int column, int row, engine::Vector2 first);
    // Empty for a lane without characters: an empty list handed to the target filter would
    // stand for the whole field.
    static std::vector<BattleCharacter*> Targets(const BattleCharacter& burner, int row);
};
