#include "game/GUI/BattleControl/LevelControl/LevelControl.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Area2D.h"
#include "engine/core/Easing.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "game/AudioManager/AudioManager.h"
#include "game/Battle/BattleAward/BattleAward.h"
#include "game/BattleManager/BattleManager.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "game/Global/Global.h"

LevelControl::LevelControl(std::string name)
    : engine::Node2D(std::move(name)), battleMusicPath(Global::Get().gamePath + kUserMusicFile) {}

void LevelControl::Ready() {
    FindParts();
    bgmAudioStreamPlayer = AudioManager::Get().AudioPlay(kOpeningMusic, AudioManager::kMusicBus);
    if (nextRoundTimer)
        nextRoundTimer->timeout.Connect(this, &LevelControl::NextRound);
    if (hugWaveTimer)
        hugWaveTimer->timeout.Connect(this, &LevelControl::HugeWave);
}

void LevelControl::FindParts() {
    camera = FindUnique<engine::Camera2D>("camera");
    playerNameLabel = FindUnique<engine::Label>("playerNameLabel");
    levelNameLabel = FindUnique<engine::Label>("levelNameLabel");
    flagMeter = FindUnique<FlagMeter>("flagMeter");
    zombiePreviewNode = FindUnique<engine::Node2D>("zombiePreviewNode");
    animationPlayer = FindUnique<engine::AnimationPlayer>("animationPlayer");
    tipsAnimationPlayer = FindUnique<engine::AnimationPlayer>("tipsAnimationPlayer");
    nextRoundTimer = FindUnique<engine::Timer>("nextRoundTimer");
    hugWaveTimer = FindUnique<engine::Timer>("hugWaveTimer");
}

void LevelControl::Init(std::shared_ptr<LevelConfig> levelConfig) {
    config = std::move(levelConfig);
    if (!config) {
        std::cerr << "LevelControl: no level to play\n";
        return;
    }
    BattleManager& battle = BattleManager::Get();
    battle.sunAutomaticCollect = config->sunAutomaticCollect;
    for (const std::shared_ptr<LevelLimitConfig>& limit : config->limit) {
        if (limit)
            battle.limit.push_back(limit->DuplicateAs<LevelLimitConfig>());
    }
    if (levelNameLabel)
        levelNameLabel->SetText(config->name);
    if (flagMeter)
        flagMeter->Init(config);
    EventExcute();
    StartCoroutine(LevelBegin());
}

void LevelControl::EventExcute() {
    for (const std::shared_ptr<LevelEventConfig>& event : config->event) {
        if (event)
            event->Execute();
    }
    for (const std::shared_ptr<LevelDebuffConfig>& debuff : BattleManager::Get().debuff) {
        if (!debuff)
            continue;
        for (const std::shared_ptr<LevelEventConfig>& event : debuff->levelEvent) {
            if (event)
                event->Execute();
        }
    }
}

engine::Task LevelControl::LevelBegin() {
    if (!camera || !playerNameLabel || !flagMeter || !zombiePreviewNode || !animationPlayer ||
        !nextRoundTimer) {
        std::cerr << "LevelControl: the battle scene lacks a part of the opening; it is skipped\n";
        co_return;
    }
    playerNameLabel->Show();
    flagMeter->Hide();
    StartCoroutine(ZombiePreviewCreate());

    // One tween from the scene's first frame holds the name, pans out and back: each wait
    // then ends on its exact frame, where a tween started by a timer would run one frame early.
    std::shared_ptr<engine::Tween> pan = CreateTween();
    const auto cameraX = [this] { return camera ? camera->GetGlobalPosition().x : 0.0f; };
    const auto setCameraX = [this](float x) {
        if (camera)
            camera->SetGlobalPosition({x, camera->GetGlobalPosition().y});
    };
    pan->TweenInterval(kPlayerNameTime);
    pan->TweenCallback([this] {
        if (playerNameLabel)
            playerNameLabel->Hide();
    });
    pan->TweenProperty<float>(camera.Get(), cameraX, setCameraX, kCameraFarX, kCameraPanTime)
        .SetTransition(engine::Transition::Quad)
        .SetEase(engine::Ease::InOut);
    pan->TweenInterval(kCameraHoldTime);
    pan->TweenProperty<float>(camera.Get(), cameraX, setCameraX, kCameraHomeX, kCameraPanTime)
        .SetTransition(engine::Transition::Quad)
        .SetEase(engine::Ease::InOut);
    co_await pan->Finished();

    co_await GetTree()->CreateTimer(kBeforeReadyTime);
    bgmAudioStreamPlayer.Destroy();
    readySetPlantAudioStreamPlayer =
        AudioManager::Get().AudioPlay(kReadySetPlantSound, AudioManager::kSfxBus);
    animationPlayer->Play(kReadySetPlantAnimation);

    co_await GetTree()->CreateTimer(kReadySetPlantTime);
    BattleManager::Get().battleStart = true;
    GetTree()->Log("battleStart");
    ZombiePreviewDelete();
    BattleMusicPlay();
    battleStart.Emit();
    nextRoundTimer->Start(config->startRoundTime);
}

void LevelControl::BattleMusicPlay() {
    AudioManager& audio = AudioManager::Get();
    std::error_code ec;
    if (std::filesystem::exists(battleMusicPath, ec))
        bgmAudioStreamPlayer =
            audio.AudioPlay(Global::Get().LoadMP3(battleMusicPath, true), AudioManager::kMusicBus);
    else
        bgmAudioStreamPlayer = audio.AudioPlay(kBattleMusic, AudioManager::kMusicBus);
}

engine::Task LevelControl::ZombiePreviewCreate() {
    const std::vector<PreviewKind> kinds = PreviewKinds();
    if (kinds.empty()) {
        std::cerr << "LevelControl: the level brings no zombie kind to preview\n";
        co_return;
    }
    for (const PreviewKind& kind : kinds)
        ZombiePreviewAdd(kind);
    engine::Random& random = GetTree()->GetRandom();
    const int last = static_cast<int>(kinds.size()) - 1;
    for (std::size_t i = kinds.size(); i < kPreviewMin; ++i)
        ZombiePreviewAdd(kinds[static_cast<std::size_t>(random.RandiRange(0, last))]);

    co_await GetTree()->CreateTimer(kPreviewIdleTime);
    for (const engine::NodeRef<BattleZombie>& preview : previews_) {
        if (preview)
            preview->Idle();
    }
}

std::vector<LevelControl::PreviewKind> LevelControl::PreviewKinds() const {
    std::vector<PreviewKind> kinds;
    for (const std::shared_ptr<BigRoundConfig>& bigRound : config->bigRound) {
        if (!bigRound)
            continue;
        for (const std::shared_ptr<SmallRoundConfig>& smallRound : bigRound->smallRound) {
            if (!smallRound)
                continue;
            for (const std::shared_ptr<SpawnConfig>& spawn : smallRound->spawn) {
                if (spawn)
                    AddPreviewKind(kinds, *spawn);
            }
        }
    }
    for (const std::shared_ptr<SpawnConfig>& spawn : BattleManager::Get().addSpawn) {
        if (spawn)
            AddPreviewKind(kinds, *spawn);
    }
    return kinds;
}

void LevelControl::AddPreviewKind(std::vector<PreviewKind>& kinds,
                                  const SpawnConfig& spawn) const {
    const bool known = std::any_of(kinds.begin(), kinds.end(), [&spawn](const PreviewKind& kind) {
        return kind.name == spawn.characterSpawnName;
    });
    if (known)
        return;
    if (!GetTree()->GetScenes().Has(spawn.characterSpawnScene)) {
        std::cerr << "LevelControl: no scene '" << spawn.characterSpawnScene << "' for "
                  << spawn.characterSpawnName << "; it is not previewed\n";
        return;
    }
    kinds.push_back({spawn.characterSpawnName, spawn.characterSpawnScene});
}

void LevelControl::ZombiePreviewAdd(const PreviewKind& kind) {
    std::unique_ptr<engine::Node> node = GetTree()->GetScenes().Instantiate(kind.scene);
    auto* zombie = dynamic_cast<BattleZombie*>(node.get());
    if (!zombie) {
        std::cerr << "LevelControl: the scene '" << kind.scene << "' of " << kind.name
                  << " is no zombie; it is not previewed\n";
        return;
    }
    // A preview takes part in no overlap, so nothing finds it through an area.
    zombie->ForEachChild([](engine::Node* child) {
        if (auto* area = dynamic_cast<engine::Area2D*>(child)) {
            area->SetMonitoring(false);
            area->SetMonitorable(false);
        }
    });
    zombiePreviewNode->AddChild(std::move(node));
    engine::Random& random = GetTree()->GetRandom();
    const auto x = static_cast<float>(random.RandfRange(kPreviewMinX, kPreviewMaxX));
    const auto y = static_cast<float>(random.RandfRange(kPreviewMinY, kPreviewMaxY));
    zombie->SetGlobalPosition({x, y});
    previews_.emplace_back(zombie);
}

void LevelControl::ZombiePreviewDelete() {
    for (const engine::NodeRef<BattleZombie>& preview : previews_) {
        if (preview)
            preview->QueueFree();
    }
    previews_.clear();
}

void LevelControl::Process(double /*delta*/) {
    if (!config)
        return;
    if (Global::Get().debug)
        DebugStep();
    BattleManager& battle = BattleManager::Get();
    if (battle.GetTargetCharacter(config->camp, true).empty())
        TargetEmpty();
    if (finalCheck && !arwardCreate)
        FinalCheck();
}

void LevelControl::DebugStep() {
    BattleManager& battle = BattleManager::Get();
    const engine::Input& input = GetTree()->GetInput();
    if (input.IsActionJustPressed("Debug") && battle.battleStart)
        NextRound();
    if (input.IsActionJustPressed("DebugClear"))
        battle.ClearZombie();
}

void LevelControl::FinalCheck() {
    const std::vector<BattleCharacter*> targets =
        BattleManager::Get().GetTargetCharacter(config->camp, true);
    if (targets.empty())
        AwardCreate();
    else
        awardCreatePos = targets.front()->GetGlobalPosition();
}

void LevelControl::AwardCreate() {
    BattleManager::Get().ClearZombie();
    std::unique_ptr<engine::Node> node = GetTree()->GetScenes().Instantiate(BattleAward::kScenePath);
    auto* award = dynamic_cast<BattleAward*>(node.get());
    awardCreatePos = AwardPosition();
    if (award) {
        AddChild(std::move(node));
        award->SetGlobalPosition(awardCreatePos);
    } else {
        std::cerr << "LevelControl: no award scene '" << BattleAward::kScenePath
                  << "'; the win is saved without one\n";
    }
    SaveWin(award);
    arwardCreate = true;
}

engine::Vector2 LevelControl::AwardPosition() const {
    const engine::Vector2 centre =
        camera ? camera->ScreenToWorld(engine::Camera2D::kCanvasSize * 0.5f)
               : engine::Camera2D::kCanvasSize * 0.5f;
    engine::Vector2 pos = awardCreatePos;
    if (pos == engine::Vector2{})
        pos = centre + kAwardCentreOffset;
    pos.x = std::clamp(pos.x, centre.x - kAwardMaxOffsetX, centre.x + kAwardMaxOffsetX);
    return pos;
}

void LevelControl::SaveWin(BattleAward* award) {
    BattleManager& battle = BattleManager::Get();
    if (!battle.currentBattleConfig) {
        std::cerr << "LevelControl: the battle has no level config; the win is not saved\n";
        return;
    }
    GameSaveManager& save = GameSaveManager::Get();
    GameSaveManager::SaveLevel& level = save.GetSaveLevel(battle.currentBattleConfig->saveKey);
    const std::string* awards[] = {&config->difficult1Award, &config->difficult2Award,
                                   &config->difficult3Award};
    const int difficult = battle.battleDifficult;
    if (difficult >= 1 && difficult <= 3) {
        const auto index = static_cast<std::size_t>(difficult - 1);
        level[std::string(GameSaveManager::kDifficultKeys[index])] = true;
        if (award)
            award->Init(*awards[index]);
    } else {
        std::cerr << "LevelControl: difficulty " << difficult
                  << " is none of 1 to 3; no difficulty flag is set\n";
    }
    nlohmann::json debuffKeys = nlohmann::json::array();
    for (const std::shared_ptr<LevelDebuffConfig>& debuff : battle.debuff) {
        if (!debuff)
            continue;
        GameSaveManager::SetDebuffFlag(level, debuff->saveKey);
        debuffKeys.push_back(debuff->saveKey);
    }
    GetTree()->Log("win", {{"difficulty", difficult}, {"debuffs", debuffKeys}});
    save.SaveGame();
}

void LevelControl::NextRound() {
    if (!firstRoundSpawn)
        FirstRoundBegin();
}

void LevelControl::FirstRoundBegin() {
    firstRound.Emit();
    AudioManager::Get().AudioPlay(kZombieCommingFirstSound, AudioManager::kSfxBus);
    if (levelNameLabel)
        levelNameLabel->SetPosition({kLevelNameWaveX, levelNameLabel->GetPosition().y});
    if (flagMeter)
        flagMeter->Show();
    firstRoundSpawn = true;
}

void LevelControl::TargetEmpty() {}

void LevelControl::HugeWave() {
    if (tipsAnimationPlayer)
        tipsAnimationPlayer->Play(kHugeWaveTipsAnimation);
    if (hugWaveTimer)
        hugWaveTimer->Stop();
}
