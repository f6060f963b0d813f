#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/RecordingAudioBackend.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/LevelEventConfig/LevelEventConfig.h"
#include "game/GameScenes/BattleScenes/MainBattleScene/MainBattleScene.h"
#include "game/GameScenes/GameScenes.h"
#include "game/Global/Global.h"
#include "game/GUI/BattleControl/BattleControl.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "tests/game/Character/TestCharacterKinds.h"
#include "tests/game/Services/ServicesFixture.h"

// A level event that writes its tag to a shared log when it runs.
class LogLevelEventConfig : public LevelEventConfig {
public:
    LogLevelEventConfig(std::string newTag, std::vector<std::string>* sharedLog)
        : tag(std::move(newTag)), log(sharedLog) {}

    std::string tag;
    std::vector<std::string>* log;
    std::function<void()> onExecute;

    std::string_view TypeName() const override { return "LogLevelEventConfig"; }
    void Fields(engine::FieldVisitor& /*visit*/) override {}
    void Execute() override {
        log->push_back(tag);
        if (onExecute)
            onExecute();
    }

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<LogLevelEventConfig>(*this);
    }
};

// The battle scene as the game builds it, on a level made in code whose zombie kinds are
// test kinds registered as "Test/Zombie/Kind0" and on.
class BattleSceneFixture : public ServicesFixture {
protected:
    static constexpr int kTestKinds = 6;
    static constexpr const char* kScenePath = "Scene/MainBattle/MainBattle";

    BattleSceneFixture() {
        RegisterGameScenes(tree.GetScenes());
        for (int i = 0; i < kTestKinds; ++i)
            tree.GetScenes().Register(KindScene(i), [i] {
                return std::make_unique<TestZombie>("Kind" + std::to_string(i));
            });
        // No user music unless a test puts one there.
        Global::Get().gamePath = userDir.Path().string();
        // The scene's pictures, without a drawing back end.
        services->Textures().SetLoader([](const std::string& path) {
            return std::make_shared<engine::Texture>(path, engine::Vector2i{16, 16});
        });
    }

    static std::string KindScene(int kind) { return "Test/Zombie/Kind" + std::to_string(kind); }
    static BattleManager& Battle() { return BattleManager::Get(); }

    static std::shared_ptr<SpawnConfig> MakeSpawn(int kind) {
        auto spawn = std::make_shared<SpawnConfig>();
        spawn->characterSpawnName = "Kind" + std::to_string(kind);
        spawn->characterSpawnScene = KindScene(kind);
        return spawn;
    }

    // One big round of two small rounds sharing the kinds 0 .. kinds - 1 (kind 0 twice).
    static std::shared_ptr<BattleConfig> MakeBattle(int kinds = 1) {
        auto battle = std::make_shared<BattleConfig>();
        battle->saveKey = "SceneTestLevel";
        LevelConfig& level = *battle->level;
        level.name = "Scene Test";
        level.startRoundTime = 10.0f;
        auto first = std::make_shared<SmallRoundConfig>();
        auto second = std::make_shared<SmallRoundConfig>();
        for (int kind = 0; kind < kinds; ++kind)
            (kind % 2 == 0 ? first : second)->spawn.push_back(MakeSpawn(kind));
        second->spawn.push_back(MakeSpawn(0));
        auto bigRound = std::make_shared<BigRoundConfig>();
        bigRound->smallRound = {first, second};
        level.bigRound = {bigRound};
        return battle;
    }

    void StartBattle(std::shared_ptr<BattleConfig> battle) {
        Battle().currentBattleConfig = std::move(battle);
        tree.SetCurrentSceneNow(tree.GetScenes().Instantiate(kScenePath), kScenePath);
        battleStartTime = tree.GetTime();
    }

    BattleControl* Control() const { return dynamic_cast<BattleControl*>(tree.GetCurrentScene()); }
    LevelControl* Level() const { return Control()->levelControl.Get(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            tree.Step(kFrame);
    }
    // Steps until the game time has reached `time` (to the frame that ends there or after).
    void StepTo(double time) {
        while (tree.GetTime() < time - 1e-6)
            tree.Step(kFrame);
    }
    // Through the opening into the running battle.
    void SkipOpening() { StepTo(battleStartTime + 8.1); }

    int Plays(const std::string& dataPath) {
        const std::string file = std::string(kDataRoot) + "/" + dataPath;
        int count = 0;
        for (const auto& entry : Recording().GetLog()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play && entry.file == file)
                ++count;
        }
        return count;
    }

    // A left click at a screen point, pressed in one frame and released in the next.
    void Click(engine::Vector2 screen) {
        tree.PushInputEvent(engine::InputEvent::Motion(screen));
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, true, screen));
        Step();
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, false, screen));
        Step();
    }
    // Every seed packet below `node`, in tree order.
    static void PacketsBelow(const engine::Node& node, std::vector<BattlePacket*>& found) {
        node.ForEachChild([&found](engine::Node* child) {
            if (auto* packet = dynamic_cast<BattlePacket*>(child))
                found.push_back(packet);
            else
                PacketsBelow(*child, found);
        });
    }

    double battleStartTime = 0.0;

    template <class T = TestZombie>
    T* AddCharacter(engine::Vector2 pos) {
        auto character = std::make_unique<T>();
        T* raw = character.release();
        Control()->CharcterAdd(raw, pos);
        return raw;
    }
};
