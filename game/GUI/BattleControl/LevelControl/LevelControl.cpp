/*
 * Runs a battle from its opening to the saved win. Init takes the level and starts LevelBegin,
 * which pans over the zombie previews and then starts nextRoundTimer; from there every timeout
 * runs NextRound, which spawns a wave, moves the round indices on and starts the next wait.
 * Process shortens that wait when no target is left and, once the last wave is out, waits for the
 * field to empty before it creates the award. bigRoundNow and smallRoundNow name the wave still to
 * come, and point carries unspent spawn points between waves. Ready has to run before Init, which
 * uses the nodes looked up there.
 */
#include "game/GUI/BattleControl/LevelControl/LevelControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
#include "game/Character/Tombstone/Tombstone.h"
#include "game/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie/ZombieBungiPutZombie.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "game/Global/Global.h"

LevelControl::LevelControl(std::string name)
    : engine::Node2D(std::move(name)),
      battleMusicPath(Global::Get().gamePath + kUserMusicFile),
      nursery_(std::make_unique<engine::Node>("Nursery")) {}

void LevelControl::Ready() {
    FindParts();
    bgmAudioStreamPlayer = AudioManager::Get().AudioPlay(kOpeningMusic, AudioManager::kMusicBus);
    // A timeout of nextRoundTimer brings the wave itself, while hugWaveTimer brings just the tip
    // ahead of a huge one.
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

// A null level leaves config empty, and Process then returns at once. The limits are duplicated
// and appended to what the battle already holds, so a second call would add them again.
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
    // The events run before LevelBegin, so a change they make to BattleManager's addSpawn is in
    // place when the previews are chosen.
    EventExcute();
    StartCoroutine(LevelBegin());
}

// The level's own events run first, then those of the active debuffs, so a debuff's event meets
// the state the level has set up.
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
    // These parts are used below without a further test, so one missing ends the coroutine before
    // the battle or the wave timer starts. The tips player, hugWaveTimer and levelNameLabel are
    // left out because their users test them.
    if (!camera || !playerNameLabel || !flagMeter || !zombiePreviewNode || !animationPlayer ||
        !nextRoundTimer) {
        std::cerr << "LevelControl: the battle scene lacks a part of the opening; it is skipped\n";
        co_return;
    }
    // Without a name there is nothing to show, not even a placeholder.
    playerNameLabel->SetVisible(!playerNameLabel->GetText().empty());
    flagMeter->Hide();
    // The previews run as a coroutine of their own, so their idle delay does not hold up the
    // camera pan.
    StartCoroutine(ZombiePreviewCreate());

    // One tween from the scene's first frame holds the name, pans out and back: each wait
    // then ends on its exact frame, where a tween started by a timer would run one frame early.
    std::shared_ptr<engine::Tween> pan = CreateTween();
    // Both lambdas test camera again on every call, because the node can go away while the tween
    // is still running.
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
    // The opening music ends before the ready sound starts; BattleMusicPlay later puts the battle
    // track into the same reference.
    bgmAudioStreamPlayer.Destroy();
    readySetPlantAudioStreamPlayer =
        AudioManager::Get().AudioPlay(kReadySetPlantSound, AudioManager::kSfxBus);
    animationPlayer->Play(kReadySetPlantAnimation);

    co_await GetTree()->CreateTimer(kReadySetPlantTime);
    // The flag is set before the signal of the same name is emitted, so listeners already find the
    // battle started. The wave timer starts last, once the previews are gone and the listeners
    // have run.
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
    // With the error_code overload a failed lookup counts as no file instead of throwing, and the
    // built-in track plays. A file at battleMusicPath takes precedence over that track.
    if (std::filesystem::exists(battleMusicPath, ec))
        bgmAudioStreamPlayer =
            audio.AudioPlay(Global::Get().LoadMP3(battleMusicPath, true), AudioManager::kMusicBus);
    else
        bgmAudioStreamPlayer = audio.AudioPlay(kBattleMusic, AudioManager::kMusicBus);
}

// Shows every kind from PreviewKinds once, then fills up with random repeats. With 3 kinds, last
// is 2 and the second loop starts at 3, so it adds kPreviewMin - 3 more, or none if kPreviewMin is
// 3 or less. The empty case has to leave early, as last would be -1.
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
    // The previews may have been deleted during the wait. ZombiePreviewDelete empties the list,
    // and the reference test covers a single one freed elsewhere.
    for (const engine::NodeRef<BattleZombie>& preview : previews_) {
        if (preview)
            preview->Idle();
    }
}

// Collects the kinds in order of first appearance: the level's rounds first, then the battle's
// extra spawns. Null entries are skipped at every depth, so a gap in the level data does not stop
// the walk.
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
    // Kinds are told apart by name alone, so a second scene under a known name is not shown. A
    // name whose scene is missing is not recorded, and a later entry with the same name and a
    // scene that exists can still get in.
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

// A scene that is no BattleZombie is freed with the unique_ptr on return. Otherwise
// zombiePreviewNode takes ownership and previews_ just refers to the zombie.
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
    // The global position is set after AddChild, because it depends on the parent the zombie hangs
    // under.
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

// TargetEmpty acts while waves are left and FinalCheck after the last one, so the same empty field
// first hurries the next wave and later ends the battle. Both depend on the targets as seen from
// the level's camp.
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
    // The battleStart test keeps the key from bringing a wave during the opening, before
    // LevelBegin has removed the previews and started the timer.
    if (input.IsActionJustPressed("Debug") && battle.battleStart)
        NextRound();
    if (input.IsActionJustPressed("DebugClear"))
        battle.ClearZombie();
}

// While targets remain, the position of the first is stored on every frame. When the list turns up
// empty, awardCreatePos still holds the place from the last frame that had one, and the award
// appears there.
void LevelControl::FinalCheck() {
    const std::vector<BattleCharacter*> targets =
        BattleManager::Get().GetTargetCharacter(config->camp, true);
    if (targets.empty())
        AwardCreate();
    else
        awardCreatePos = targets.front()->GetGlobalPosition();
}

// Setting arwardCreate at the end stops Process from coming here again. A missing award scene does
// not cost the player the win, as SaveWin accepts a null award.
void LevelControl::AwardCreate() {
    BattleManager::Get().ClearZombie();
    std::unique_ptr<engine::Node> node = GetTree()->GetScenes().Instantiate(BattleAward::kScenePath);
    auto* award = dynamic_cast<BattleAward*>(node.get());
    awardCreatePos = AwardPosition();
    if (award) {
        // The tree takes ownership of the node here; award stays usable as a plain pointer to it.
        AddChild(std::move(node));
        award->SetGlobalPosition(awardCreatePos);
    } else {
        std::cerr << "LevelControl: no award scene '" << BattleAward::kScenePath
                  << "'; the win is saved without one\n";
    }
    SaveWin(award);
    arwardCreate = true;
}

// The position (0, 0) stands for none recorded, as when the last wave left no target to follow,
// and is replaced by a point near the screen's centre. The centre goes through the camera, so the
// result is in world coordinates.
engine::Vector2 LevelControl::AwardPosition() const {
    const engine::Vector2 centre =
        camera ? camera->ScreenToWorld(engine::Camera2D::kCanvasSize * 0.5f)
               : engine::Camera2D::kCanvasSize * 0.5f;
    engine::Vector2 pos = awardCreatePos;
    if (pos == engine::Vector2{})
        pos = centre + kAwardCentreOffset;
    // Clamping only the centre to the screen would leave half the award off it.
    const engine::Vector2 reach =
        engine::Camera2D::kCanvasSize * 0.5f - BattleAward::ReachHalfSize() -
        engine::Vector2{kAwardScreenMargin, kAwardScreenMargin};
    pos.x = std::clamp(pos.x, centre.x - reach.x, centre.x + reach.x);
    pos.y = std::clamp(pos.y, centre.y - reach.y, centre.y + reach.y);
    return pos;
}

// Marks the level as won in the save data, hands the award its content and writes the save.
// Without a battle config there is no key to save under, so it returns before touching anything.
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
        // Difficulties count from 1 and both arrays from 0: difficulty 2 gives index 1, which
        // picks difficult2Award and the second key. The two arrays must keep the same order.
        const auto index = static_cast<std::size_t>(difficult - 1);
        level[std::string(GameSaveManager::kDifficultKeys[index])] = true;
        if (award)
            award->Init(*awards[index]);
    } else {
        std::cerr << "LevelControl: difficulty " << difficult
                  << " is none of 1 to 3; no difficulty flag is set\n";
    }
    // The debuff flags are set whatever the difficulty was, so a value outside 1 to 3 costs just
    // the difficulty flag and the award's Init.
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

// Spawns the wave the indices name and prepares the one after it. Log and spawn need the old
// indices, while the wait and the flag meter need those set by RoundAdvance. If a big round has 3
// small rounds, the third call spawns (0, 2) and leaves (1, 0).
void LevelControl::NextRound() {
    if (!firstRoundSpawn)
        FirstRoundBegin();
    if (!config || bigRoundNow >= BigRoundCount())
        return;
    GetTree()->Log("wave", {{"bigRound", bigRoundNow},
                            {"smallRound", smallRoundNow},
                            {"huge", IsHugeWave(bigRoundNow, smallRoundNow)}});
    SpawnCharater(bigRoundNow, smallRoundNow);
    // The stop has to come before NextWaitStart, which starts the timer again. After the last wave
    // nothing restarts it, so no further timeout follows.
    if (nextRoundTimer)
        nextRoundTimer->Stop();
    // A huge wave brought early (by "Debug") must not have its tip shown after it.
    if (hugWaveTimer)
        hugWaveTimer->Stop();
    RoundAdvance();
    const bool bigRoundsLeft = bigRoundNow < BigRoundCount();
    if (bigRoundsLeft)
        NextWaitStart();
    if (flagMeter)
        flagMeter->SetProgress(bigRoundNow, smallRoundNow);
    if (!bigRoundsLeft) {
        ShowFinalWaveTips();
        // From now on Process looks for the end of the battle; set earlier, a cleared field
        // between two waves would already count as the win.
        finalCheck = true;
    }
}

// Runs once, guarded by firstRoundSpawn, which also lets TargetEmpty begin to shorten waits.
void LevelControl::FirstRoundBegin() {
    firstRound.Emit();
    AudioManager::Get().AudioPlay(kZombieCommingFirstSound, AudioManager::kSfxBus);
    if (levelNameLabel)
        levelNameLabel->SetPosition({kLevelNameWaveX, levelNameLabel->GetPosition().y});
    if (flagMeter)
        flagMeter->Show();
    firstRoundSpawn = true;
}

void LevelControl::RoundAdvance() {
    // With 2 small rounds, 0 < 1 moves on to small round 1, and then 1 < 1 fails and the big round
    // ends. A big round without small rounds compares 0 < -1 and ends after a single call.
    if (smallRoundNow < SmallRoundCount(bigRoundNow) - 1) {
        ++smallRoundNow;
        return;
    }
    AudioManager::Get().AudioPlay(kZombieCommingSound, AudioManager::kSfxBus);
    ++bigRoundNow;
    // The index has already been raised, so it equals the number of big rounds finished: 1 after
    // the first, as FlagUp expects.
    if (flagMeter)
        flagMeter->FlagUp(bigRoundNow);
    smallRoundNow = 0;
}

// A huge wave takes its wait from the big round, any other wave from its small round. With maxTime
// 60 and minTime 15 the tip timer runs 45 seconds, so the tip shows when 15 seconds are left
// before the wave.
void LevelControl::NextWaitStart() {
    if (!nextRoundTimer)
        return;
    if (IsHugeWave(bigRoundNow, smallRoundNow)) {
        const BigRoundConfig& bigRound = BigRoundAt(bigRoundNow);
        nextRoundTimer->Start(bigRound.maxTime);
        if (hugWaveTimer)
            hugWaveTimer->Start(bigRound.maxTime - bigRound.minTime);
        return;
    }
    nextRoundTimer->Start(SmallRoundAt(bigRoundNow, smallRoundNow).maxTime);
}

void LevelControl::TargetEmpty() {
    // Before the first wave the field is empty too, so without the firstRoundSpawn test the
    // level's startRoundTime would be cut short.
    if (!firstRoundSpawn || !config || bigRoundNow >= BigRoundCount() || !nextRoundTimer)
        return;
    const double timeLeft = nextRoundTimer->TimeLeft();
    if (IsHugeWave(bigRoundNow, smallRoundNow)) {
        const double minTime = BigRoundAt(bigRoundNow).minTime;
        // The wait is cut down but not lengthened: with 30 seconds left and a minTime of 5 it
        // restarts at 5. On the next frames the time left is no longer above 5, so an empty field
        // does not keep restarting the timer.
        if (timeLeft > minTime) {
            nextRoundTimer->Start(minTime);
            // The cut skips the moment the tip timer was waiting for, so the tip is shown here at
            // once.
            HugeWave();
        }
        return;
    }
    const double minTime = SmallRoundAt(bigRoundNow, smallRoundNow).minTime;
    if (timeLeft > minTime)
        nextRoundTimer->Start(minTime);
}

void LevelControl::HugeWave() {
    ShowHugeWaveTips();
}

void LevelControl::ShowHugeWaveTips() {
    if (tipsAnimationPlayer)
        tipsAnimationPlayer->Play(kHugeWaveTipsAnimation);
    // A tip brought forward by TargetEmpty leaves hugWaveTimer running; without this stop the tip
    // would play a second time.
    if (hugWaveTimer)
        hugWaveTimer->Stop();
}

void LevelControl::ShowFinalWaveTips() {
    if (tipsAnimationPlayer)
        tipsAnimationPlayer->Play(kFinalWaveTipsAnimation);
}

const BigRoundConfig& LevelControl::BigRoundAt(int bigRoundId) const {
    // A missing round plays as an empty one.
    static const BigRoundConfig kEmpty;
    if (!config || bigRoundId < 0 || bigRoundId >= BigRoundCount())
        return kEmpty;
    const std::shared_ptr<BigRoundConfig>& bigRound =
        config->bigRound[static_cast<std::size_t>(bigRoundId)];
    return bigRound ? *bigRound : kEmpty;
}

const SmallRoundConfig& LevelControl::SmallRoundAt(int bigRoundId, int smallRoundId) const {
    static const SmallRoundConfig kEmpty;
    const BigRoundConfig& bigRound = BigRoundAt(bigRoundId);
    // SmallRoundCount goes through BigRoundAt as well, so a bad big round index counts 0 small
    // rounds and ends here, before the vector is indexed.
    if (smallRoundId < 0 || smallRoundId >= SmallRoundCount(bigRoundId))
        return kEmpty;
    const std::shared_ptr<SmallRoundConfig>& smallRound =
        bigRound.smallRound[static_cast<std::size_t>(smallRoundId)];
    return smallRound ? *smallRound : kEmpty;
}

int LevelControl::BigRoundCount() const {
    return config ? static_cast<int>(config->bigRound.size()) : 0;
}

int LevelControl::SmallRoundCount(int bigRoundId) const {
    return static_cast<int>(BigRoundAt(bigRoundId).smallRound.size());
}

// The last small round of a big round is its huge wave: of 3, index 2 gives 3 >= 3. A big round
// with none also counts as huge, so its wait comes from the big round's own times.
bool LevelControl::IsHugeWave(int bigRoundId, int smallRoundId) const {
    return smallRoundId + 1 >= SmallRoundCount(bigRoundId);
}

void LevelControl::SpawnCharater(int bigRoundId, int smallRoundId) {
    const SmallRoundConfig& smallRound = SmallRoundAt(bigRoundId, smallRoundId);
    // The wave's points are added to what earlier waves left unspent. The round indices are kept
    // for the spawn log, because NextRound moves bigRoundNow and smallRoundNow on.
    point += smallRound.point;
    spawnBigRound_ = bigRoundId;
    spawnSmallRound_ = smallRoundId;
    WeightCharacterPick(smallRound.spawn);
}

// One pool serves both the bought zombies and those raised from tombstones. Without lawn lines
// nothing is bought, and the points stay for a later wave.
void LevelControl::WeightCharacterPick(const std::vector<std::shared_ptr<SpawnConfig>>& spawnArr) {
    const SpawnPool pool = SpawnPoolBuild(spawnArr);
    const int lineNum = BattleManager::Get().GetBattleGridNum().y;
    if (lineNum > 0)
        SpawnEmit(SpawnBuy(pool, lineNum));
    TombstoneRoundCreate(pool);
}

// The round's spawns and the battle's extra ones go into one list. Duplicates stay, and each copy
// adds its own weight to the draw.
LevelControl::SpawnPool LevelControl::SpawnPoolBuild(const SpawnPool& spawnArr) {
    SpawnPool pool;
    pool.reserve(spawnArr.size() + BattleManager::Get().addSpawn.size());
    for (const std::shared_ptr<SpawnConfig>& spawn : spawnArr)
        SpawnPoolAdd(pool, spawn);
    for (const std::shared_ptr<SpawnConfig>& spawn : BattleManager::Get().addSpawn)
        SpawnPoolAdd(pool, spawn);
    return pool;
}

void LevelControl::SpawnPoolAdd(SpawnPool& pool, const std::shared_ptr<SpawnConfig>& spawn) {
    if (!spawn)
        return;
    if (!GetTree()->GetScenes().Has(spawn->characterSpawnScene)) {
        ReportOnce("LevelControl: no scene '" + spawn->characterSpawnScene + "' for " +
                   spawn->characterSpawnName + "; it is not spawned");
        return;
    }
    // The entry is still added. SpawnWeight raises the value at each use, so the shared config
    // stays as it was loaded.
    if (spawn->weight < 1)
        ReportOnce("LevelControl: " + spawn->characterSpawnName + " has weight " +
                   std::to_string(spawn->weight) + "; it counts as 1");
    pool.push_back(spawn);
}

// The weight is both the chance in the draw and the price in points. A price of 0 would leave
// point unchanged, and the buying loop in SpawnBuy might not end.
int LevelControl::SpawnWeight(const SpawnConfig& spawn) {
    return std::max(spawn.weight, 1);
}

// Walks the pool and takes each weight off r until r fits. With weights 1, 2 and 4, r of 0 or 1
// gives index 0, 2 or 3 gives 1, and 4 to 7 gives 2. An r above the total falls to the last entry;
// for an empty pool the 0 must not be used as an index.
std::size_t LevelControl::WeightDrawIndex(const SpawnPool& pool, int r) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const int weight = SpawnWeight(*pool[i]);
        if (r <= weight)
            return i;
        r -= weight;
    }
    return pool.empty() ? 0 : pool.size() - 1;
}

// Picks a random lane while all counts lie within 1 of the first lane's, otherwise the emptiest,
// the lowest index winning a tie. {1, 2, 0} counts as even, because only the first lane is
// compared; {0, 2, 1} does not and gives lane 0.
int LevelControl::SpawnLane(const std::vector<int>& laneCounts, engine::Random& random) {
    if (laneCounts.empty())
        return -1;
    const int first = laneCounts.front();
    const bool even = std::all_of(laneCounts.begin(), laneCounts.end(),
                                  [first](int count) { return std::abs(count - first) <= 1; });
    if (even)
        return random.RandiRange(0, static_cast<int>(laneCounts.size()) - 1);
    return static_cast<int>(std::min_element(laneCounts.begin(), laneCounts.end()) -
                            laneCounts.begin());
}

// Spends point on random draws and sorts them into lanes. With 6 points and weights 2 and 3,
// buying a 3 and a 2 leaves 1; if weightMin is 2, buying stops and that 1 stays in point for the
// next wave.
std::vector<LevelControl::SpawnPool> LevelControl::SpawnBuy(const SpawnPool& pool, int lineNum) {
    std::vector<SpawnPool> lanes(static_cast<std::size_t>(lineNum));
    if (pool.empty())
        return lanes;
    int weightTotal = 0;
    int weightMin = kWeightMinStart;
    for (const std::shared_ptr<SpawnConfig>& spawn : pool) {
        weightTotal += SpawnWeight(*spawn);
        weightMin = std::min(weightMin, SpawnWeight(*spawn));
    }
    std::vector<int> laneCounts(lanes.size(), 0);
    engine::Random& random = GetTree()->GetRandom();
    while (point >= weightMin && point > 0) {
        const std::shared_ptr<SpawnConfig>& spawn =
            pool[WeightDrawIndex(pool, random.RandiRange(0, weightTotal))];
        const int weight = SpawnWeight(*spawn);
        // A draw that costs too much is dropped and a new one made, so the remaining points can
        // still go to cheaper kinds.
        if (point < weight)
            continue;
        // A lane off the lawn is chosen like a free one.
        int line = spawn->line;
        if (line < 0 || line >= lineNum)
            line = SpawnLane(laneCounts, random);
        lanes[static_cast<std::size_t>(line)].push_back(spawn);
        // A spawn with a fixed line is counted too, so the free ones even out around it.
        ++laneCounts[static_cast<std::size_t>(line)];
        point -= weight;
    }
    return lanes;
}

void LevelControl::SpawnEmit(const std::vector<SpawnPool>& lanes) {
    BattleManager& battle = BattleManager::Get();
    engine::Random& random = GetTree()->GetRandom();
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        const int line = static_cast<int>(lane);
        for (std::size_t k = 0; k < lanes[lane].size(); ++k) {
            const SpawnConfig& spawn = *lanes[lane][k];
            BattleZombie* zombie = ZombieMake(spawn);
            if (!zombie)
                continue;
            // The lane is set before the hand-over, so listeners of characterAdd already find it
            // on the zombie.
            zombie->gridPos.y = line;
            // The k-th zombie of a lane starts k gaps along x, so a lane's zombies do not share
            // one spot; the jitter breaks up the regular spacing.
            const float x = kSpawnX + kSpawnGapX * static_cast<float>(k) +
                            static_cast<float>(random.RandiRange(-kSpawnJitterX, kSpawnJitterX));
            zombie = ZombieHandOver(zombie, {x, battle.GetLineHeight(line)});
            if (!zombie)
                continue;
            // This comes after the hand-over because it overrides the walk-in cell, and before the
            // log, which should report the cell the zombie ends up with.
            const bool dropped = BungiPutZombie(zombie);
            SpawnLog(*zombie, spawn, dropped ? "bungee" : "wave", spawnBigRound_, spawnSmallRound_);
        }
    }
}

// The new zombie is parked in nursery_, which owns it until a listener moves it elsewhere. On a
// wrong scene the node is freed and null returned.
BattleZombie* LevelControl::ZombieMake(const SpawnConfig& spawn) {
    std::unique_ptr<engine::Node> node =
        GetTree()->GetScenes().Instantiate(spawn.characterSpawnScene);
    auto* zombie = dynamic_cast<BattleZombie*>(node.get());
    if (!zombie) {
        ReportOnce("LevelControl: the scene '" + spawn.characterSpawnScene + "' of " +
                   spawn.characterSpawnName + " is no zombie; it is not spawned");
        return nullptr;
    }
    nursery_->AddChild(std::move(node));
    return zombie;
}

// Offers the zombie through characterAdd; a listener takes it by giving it another parent. Callers
// have to go on with the returned pointer, since the zombie may be freed while the signal runs,
// which the NodeRef detects.
BattleZombie* LevelControl::ZombieHandOver(BattleZombie* zombie, engine::Vector2 pos) {
    const engine::NodeRef<BattleZombie> handed(zombie);
    characterAdd.Emit(zombie, pos);
    if (!handed)
        return nullptr;
    // A parent that is still nursery_ means no listener took the zombie, so it is removed there
    // rather than left to pile up.
    if (zombie->GetParent() != nursery_.get())
        return zombie;
    ReportOnce("LevelControl: nobody takes the new zombies; they are dropped");
    nursery_->RemoveChild(zombie);
    return nullptr;
}

// Gives a zombie already handed over to a bungee dropper above a random cell, replacing the lane
// it was bought for. Every check comes before the first change, so on false the zombie keeps its
// lane and walks in.
bool LevelControl::BungiPutZombie(BattleZombie* zombie) {
    BattleManager& battle = BattleManager::Get();
    const engine::Vector2i gridNum = battle.GetBattleGridNum();
    BattleControl* control = battle.currentBattleControl.Get();
    engine::Node2D* layer = control ? control->characterNode.Get() : nullptr;
    if (!battle.bungiPutZombie || gridNum.x <= 0 || gridNum.y <= 0 || !layer)
        return false;
    engine::Random& random = GetTree()->GetRandom();
    const engine::Vector2i cell{
        random.RandiRange(LawnColumn(battle.bungiPutZombieRange.x, gridNum.x),
                          LawnColumn(battle.bungiPutZombieRange.y, gridNum.x)),
        random.RandiRange(0, gridNum.y - 1)};
    std::unique_ptr<engine::Node> node =
        GetTree()->GetScenes().Instantiate(ZombieBungiPutZombie::kScenePath);
    auto* dropper = dynamic_cast<ZombieBungiPutZombie*>(node.get());
    if (!dropper) {
        ReportOnce("LevelControl: no bungee scene '" +
                   std::string(ZombieBungiPutZombie::kScenePath) +
                   "'; zombies walk in from the right");
        return false;
    }
    layer->AddChild(std::move(node));
    dropper->targe = zombie;
    zombie->gridPos = cell;
    zombie->z = ZombieBungiPutZombie::kTopZ;
    // The dropper sits off the cell by its hold offset, so that the point where it holds the
    // zombie lies on the cell.
    dropper->SetGlobalPosition(battle.GetCellPos(cell) - ZombieBungiPutZombie::kHoldOffset);
    return true;
}

// Turns a fractional bound into a valid column: with 9 columns, 4.7 gives 4, -1 gives 0 and 12
// gives 8. At least one column is required, since std::clamp needs its lower limit not above the
// upper; callers check the grid first.
int LevelControl::LawnColumn(float bound, int columns) {
    return std::clamp(static_cast<int>(std::floor(bound)), 0, columns - 1);
}

void LevelControl::TombstoneRoundCreate(const SpawnPool& pool) {
    BattleManager& battle = BattleManager::Get();
    const engine::Vector2i gridNum = battle.GetBattleGridNum();
    PlantControl* plantControl = battle.GetPlantControl();
    if (!battle.tombstoneRoundCreate || gridNum.x <= 0 || gridNum.y <= 0 || !plantControl)
        return;
    engine::Random& random = GetTree()->GetRandom();
    const int tries =
        random.RandiRange(static_cast<int>(std::floor(battle.tombstoneRoundCreateNum.x)),
                          static_cast<int>(std::floor(battle.tombstoneRoundCreateNum.y)));
    const int firstColumn = LawnColumn(battle.tombstoneRoundCreateRange.x, gridNum.x);
    const int lastColumn = LawnColumn(battle.tombstoneRoundCreateRange.y, gridNum.x);
    // The number counts tries, not tombstones: an occupied cell is passed over without a new draw,
    // so a crowded lawn gets fewer.
    for (int i = 0; i < tries; ++i) {
        const engine::Vector2i cell{random.RandiRange(firstColumn, lastColumn),
                                    random.RandiRange(0, gridNum.y - 1)};
        if (battle.GetGridCell(cell).CheckEmpty())
            plantControl->CreateTombstone(
                engine::Vector2{static_cast<float>(cell.x), static_cast<float>(cell.y)});
    }
    // Started even if no try found a free cell, because tombstones from earlier waves raise
    // zombies as well. The indices go along as values, since the members may name a later wave
    // when the delay ends.
    StartCoroutine(TombstoneRise(pool, spawnBigRound_, spawnSmallRound_));
}

// The pool is taken by value, so the coroutine holds its own copy; the caller's pool is gone long
// before the delay is over.
engine::Task LevelControl::TombstoneRise(SpawnPool pool, int bigRoundId, int smallRoundId) {
    co_await GetTree()->CreateTimer(kTombstoneRiseDelay);
    BattleControl* control = BattleManager::Get().currentBattleControl.Get();
    engine::Node2D* layer = control ? control->tombstoneNode.Get() : nullptr;
    if (pool.empty() || !layer)
        co_return;
    // Raising may change the layers; the tombstones are taken first.
    std::vector<engine::NodeRef<Tombstone>> tombstones;
    layer->ForEachChild([&tombstones](engine::Node* child) {
        auto* tombstone = dynamic_cast<Tombstone*>(child);
        if (tombstone && !tombstone->IsDestroyed())
            tombstones.emplace_back(tombstone);
    });
    engine::Random& random = GetTree()->GetRandom();
    for (const engine::NodeRef<Tombstone>& tombstone : tombstones) {
        // Tested again for each one, because raising a zombie from an earlier tombstone may have
        // removed this one.
        if (!tombstone || tombstone->IsDestroyed())
            continue;
        // An even pick from the pool: weights play no part here, and no points are spent.
        const SpawnConfig& spawn = *pool[static_cast<std::size_t>(
            random.RandiRange(0, static_cast<int>(pool.size()) - 1))];
        BattleZombie* zombie = ZombieMake(spawn);
        if (!zombie)
            continue;
        zombie->gridPos = tombstone->gridPos;
        zombie = ZombieHandOver(zombie, tombstone->GetGlobalPosition());
        if (!zombie)
            continue;
        // Rise comes after the hand-over, when the zombie has left nursery_ and has its new
        // parent.
        zombie->Rise(kTombstoneRiseTime);
        SpawnLog(*zombie, spawn, "tombstone", bigRoundId, smallRoundId);
    }
}

// Reads lane, column and x from the zombie itself, so it belongs after all placing; a dropped
// zombie is logged with its bungee cell and not with the lane it was bought for.
void LevelControl::SpawnLog(const BattleZombie& zombie, const SpawnConfig& spawn,
                            const char* source, int bigRoundId, int smallRoundId) {
    GetTree()->Log("spawn", {{"kind", zombie.GetName()},
                             {"scene", spawn.characterSpawnScene},
                             {"lane", zombie.gridPos.y},
                             {"column", zombie.gridPos.x},
                             {"x", zombie.GetGlobalPosition().x},
                             {"bigRound", bigRoundId},
                             {"smallRound", smallRoundId},
                             {"source", source}});
}

void LevelControl::ReportOnce(const std::string& message) {
    // insert reports false for a text already in the set. The whole message is the key, so each
    // scene and name gets its own line, while repeats from wave to wave stay silent.
    if (reported_.insert(message).second)
        std::cerr << message << '\n';
}
