#pragma once

#include <memory>
#include <string>

#include "engine/core/Control.h"
#include "game/Config/LevelConfig/LevelConfig.h"

// The battle's progress bar with one flag per big round; hidden until the first wave.
class FlagMeter : public engine::Control {
public:
    explicit FlagMeter(std::string name = "FlagMeter") : engine::Control(std::move(name)) {}

    // Lays the meter out for the level's big rounds.
    void Init(const std::shared_ptr<LevelConfig>& /*levelConfig*/) {}
};
