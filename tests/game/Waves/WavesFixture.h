#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/InputEvent.h"
#include "tests/game/BattleScene/BattleSceneFixture.h"

// The battle scene on levels built round by round, with the run log read back and the debug
// key at hand. The zombies are the test walkers of BattleSceneFixture ("Test/Zombie/KindN").
class WavesFixture : public BattleSceneFixture {
protected:
    WavesFixture() {
        runLog.Open(logFile);
        tree.SetEventLog(&runLog);
    }
    ~WavesFixture() override { tree.SetEventLog(nullptr); }

    static std::shared_ptr<SpawnConfig> Spawn(int kind, int weight, int line = -1) {
        std::shared_ptr<SpawnConfig> spawn = MakeSpawn(kind);
        spawn->weight = weight;
        spawn->line = line;
        return spawn;
    }
    static std::shared_ptr<SmallRoundConfig> Small(
        float minTime, float maxTime, int point = 0,
        std::vector<std::shared_ptr<SpawnConfig>> spawn = {}) {
        auto small = std::make_shared<SmallRoundConfig>();
        small->minTime = minTime;
        small->maxTime = maxTime;
        small->point = point;
        small->spawn = std::move(spawn);
        return small;
    }
    static std::shared_ptr<BigRoundConfig> Big(
        float minTime, float maxTime, std::vector<std::shared_ptr<SmallRoundConfig>> small) {
        auto big = std::make_shared<BigRoundConfig>();
        big->minTime = minTime;
        big->maxTime = maxTime;
        big->smallRound = std::move(small);
        return big;
    }
    // A 9 x 5 lawn from (256, 80) with 80 x 95 px cells; the first wave 10 s after the opening.
    static std::shared_ptr<BattleConfig> MakeLevel(
        std::vector<std::shared_ptr<BigRoundConfig>> big) {
        std::shared_ptr<BattleConfig> battle = MakeBattle();
        battle->level->background->gridNum = {9, 5};
        battle->level->bigRound = std::move(big);
        return battle;
    }
    // Two big rounds of two small rounds, without points: waves at 18, 30, 36 and 51 s while
    // the field holds a target; huge-wave tips at 26 and 46 s.
    static std::shared_ptr<BattleConfig> TwoBigRounds() {
        return MakeLevel({Big(4.0f, 12.0f, {Small(3.0f, 8.0f), Small(3.0f, 9.0f)}),
                          Big(5.0f, 15.0f, {Small(2.0f, 6.0f), Small(2.0f, 7.0f)})});
    }

    void StartRunning(std::shared_ptr<BattleConfig> battle) {
        StartBattle(std::move(battle));
        SkipOpening();
    }
    // A zombie that stands still at the right of the lawn, so the field is never empty.
    TestZombie* AddBlocker() { return AddCharacter(engine::Vector2{900.0f, 270.0f}); }
    void PressDebug() {
        tree.PushInputEvent(engine::InputEvent::KeyEvent("F1", true));
        Step();
        tree.PushInputEvent(engine::InputEvent::KeyEvent("F1", false));
        Step();
    }

    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::ifstream in(logFile);
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(in, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["event"] == event)
                events.push_back(std::move(entry));
        }
        return events;
    }
    // The waves of the battle started last, in seconds from its start.
    std::vector<double> WaveTimes() const {
        std::vector<double> times;
        for (const nlohmann::json& wave : Events("wave")) {
            const double time = wave["time"].get<double>() - battleStartTime;
            if (time >= 0.0)
                times.push_back(time);
        }
        return times;
    }
    // The zombies of the character layer, in its order.
    std::vector<BattleZombie*> Zombies() const { return Battle().GetZombie(true); }

    const std::string logFile = userDir.File("run.jsonl");
    engine::EventLog runLog;
};
