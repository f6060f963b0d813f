/*
 * Keeps the stored count in range by clamping on assignment: 5 is stored as 3 and reported.
 */
#include "game/Global/PlayerNum/PlayerNum.h"

#include <algorithm>
#include <iostream>

PlayerNum& PlayerNum::operator=(int value) {
    value_ = std::clamp(value, kMin, kMax);
    if (value_ != value)
        std::cerr << "Global: playerNum " << value << " is out of range " << kMin << ".." << kMax
                  << ", using " << value_ << '\n';
    return *this;
}
