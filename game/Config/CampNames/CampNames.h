#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "game/Character/BattleCharacter/BattleCharacter.h"

// How data files name a camp.
inline constexpr std::array<std::pair<std::string_view, BattleCharacter::CAMP>, 2> kCampNames{{
    {"PLANT", BattleCharacter::CAMP::PLANT},
    {"ZOMBIE", BattleCharacter::CAMP::ZOMBIE},
}};
