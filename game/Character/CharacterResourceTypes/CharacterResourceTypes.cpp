/*
 * Enters the character resource classes in the registry it is given, one call a class, and keeps
 * no state of its own. It has to run before a loader meets the first file or embedded object that
 * names one of them. A preset holds ArmorConfig pieces, so presets with armour rely on both
 * entries being there.
 */
#include "game/Character/CharacterResourceTypes/CharacterResourceTypes.h"

#include "game/Character/ArmorConfig/ArmorConfig.h"
#include "game/Character/BreakPartConfig/BreakPartConfig.h"
#include "game/Character/CharacterEventCharmConfig/CharacterEventCharmConfig.h"
#include "game/Character/CharacterEventDestroyConfig/CharacterEventDestroyConfig.h"
#include "game/Character/CharacterEventStopConfig/CharacterEventStopConfig.h"
#include "game/Character/CharacterEventSunConfig/CharacterEventSunConfig.h"
#include "game/Character/CharacterPresetConfig/CharacterPresetConfig.h"
#include "game/Character/Plant/PlantKindConfig/PlantKindConfig.h"

void RegisterCharacterResources(engine::TypeRegistry& types) {
    types.Register<ArmorConfig>();
    types.Register<BreakPartConfig>();
    types.Register<CharacterPresetConfig>();
    types.Register<CharacterEventDestroyConfig>();
    types.Register<CharacterEventStopConfig>();
    types.Register<CharacterEventCharmConfig>();
    types.Register<CharacterEventSunConfig>();
    types.Register<PlantKindConfig>();
}
