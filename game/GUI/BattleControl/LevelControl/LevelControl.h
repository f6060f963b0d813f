#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Camera2D.h"
#include "engine/core/Label.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Timer.h"
#include "engine/core/Vector2.h"
#include "game/AudioManager/AudioStreamPlayerMember/AudioStreamPlayerMember.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/Config/LevelConfig/LevelConfig.h"
#include "game/Config/SpawnConfig/SpawnConfig.h"
#include "game/GUI/BattleControl/FlagMeter/FlagMeter.h"

class BattleAward;

// Runs the level: copies its settings into the battle, runs the level's and the debuffs'
// events, plays the opening, spawns the waves on its two timers, watches every frame for the
// debug keys, an empty field and the end, and on victory drops the award and writes the save.
//
// A wave adds its small round's points to the budget, which buys zombies from the round's
// spawns and the battle's added spawns by weighted draw; what is left carries over. The last
// small round of a big round is the huge wave. With the battle's bungee rule each new zombie
// is lowered onto a random cell; with the tombstone rule tombstones appear on the lawn and
// every tombstone raises a zombie 1.0 s after each wave. Neither of those extras costs points.
//
// Its scene parts are found by unique name inside its own scene when it is ready. Every wait
// is a coroutine of this node, so a restart or a change of scene in the middle of one ends it
// with the node.
class LevelControl : public engine::Node2D {
public:
    static constexpr const char* kZombieCommingSound =
        "Assets/Audio/Effect/GUI/BattleWord/ZombieComming.ogg";
    static constexpr const char* kZombieCommingFirstSound =
        "Assets/Audio/Effect/GUI/BattleWord/ZombieCommingFirst.ogg";
    static constexpr const char* kReadySetPlantSound =
        "Assets/Audio/Effect/GUI/BattleWord/ReadySetPlant.ogg";
    static constexpr const char* kBattleMusic = "Assets/Audio/BGM/Battle.ogg";
    static constexpr const char* kOpeningMusic = "Assets/Audio/BGM/ChooseYourSeeds.ogg";
    static constexpr const char* kUserMusicFile = "/Music/BattleMusic.mp3";
    static constexpr const char* kReadySetPlantAnimation = "ReadySetPlant";
    static constexpr const char* kHugeWaveTipsAnimation = "HugeWaveTips";
    static constexpr const char* kFinalWaveTipsAnimation = "FinalWaveTips";

    // The k-th zombie of a lane (from 0) stands at kSpawnX + kSpawnGapX * k, give or take
    // kSpawnJitterX.
    static constexpr float kSpawnX = 1100.0f;
    static constexpr float kSpawnGapX = 20.0f;
    static constexpr int kSpawnJitterX = 10;
    // The search for the cheapest weight starts here; an empty pool never reaches the draw.
    static constexpr int kWeightMinStart = 1000000;
    static constexpr double kTombstoneRiseDelay = 1.0;
    static constexpr float kTombstoneRiseTime = 0.5;

    // The opening, in seconds and world x.
    static constexpr double kPlayerNameTime = 1.5;
    static constexpr double kCameraPanTime = 1.5;
    static constexpr double kCameraHoldTime = 1.0;
    static constexpr double kBeforeReadyTime = 0.5;
    static constexpr double kReadySetPlantTime = 2.0;
    static constexpr float kCameraFarX = 890.0f;
    static constexpr float kCameraHomeX = 510.0f;

    // The preview zombies stand off the field, at least kPreviewMin of them.
    static constexpr std::size_t kPreviewMin = 4;
    static constexpr double kPreviewIdleTime = 0.5;
    static constexpr float kPreviewMinX = 1150.0f;
    static constexpr float kPreviewMaxX = 1320.0f;
    static constexpr float kPreviewMinY = 160.0f;
    static constexpr float kPreviewMaxY = 530.0f;

    // The whole award, glow and bob included, stays this far inside the screen; without a last
    // seen target it falls this far above the centre.
    static constexpr float kAwardScreenMargin = 10.0f;
    static constexpr engine::Vector2 kAwardCentreOffset{0.0f, -50.0f};

    // Where the level name stands once the flag meter shows.
    static constexpr float kLevelNameWaveX = 544.0f;

    explicit LevelControl(std::string name = "LevelControl");

    std::string battleMusicPath;

    engine::NodeRef<engine::Camera2D> camera;
    engine::NodeRef<engine::Label> playerNameLabel;
    engine::NodeRef<engine::Label> levelNameLabel;
    engine::NodeRef<FlagMeter> flagMeter;
    engine::NodeRef<engine::Node2D> zombiePreviewNode;
    engine::NodeRef<engine::AnimationPlayer> animationPlayer;
    engine::NodeRef<engine::AnimationPlayer> tipsAnimationPlayer;
    engine::NodeRef<engine::Timer> nextRoundTimer;
    engine::NodeRef<engine::Timer> hugWaveTimer;

    AudioStreamPlayerMember bgmAudioStreamPlayer;
    AudioStreamPlayerMember readySetPlantAudioStreamPlayer;

    std::shared_ptr<LevelConfig> config;
    int bigRoundNow = 0;
    int smallRoundNow = 0;
    int point = 0;
    bool firstRoundSpawn = false;
    // The last wave has been spawned.
    bool finalCheck = false;
    // The award has been made: the battle is won.
    bool arwardCreate = false;
    // Where the award will fall; (0, 0) while no target has been seen in the final check.
    engine::Vector2 awardCreatePos{};

    engine::Signal<> battleStart;
    engine::Signal<> firstRound;
    engine::Signal<BattleCharacter*, engine::Vector2> characterAdd;

    // Takes the level into the battle and starts the opening.
    void Init(std::shared_ptr<LevelConfig> levelConfig);
    void EventExcute();
    engine::Task LevelBegin();
    engine::Task ZombiePreviewCreate();
    void ZombiePreviewDelete();
    void FinalCheck();
    void AwardCreate();

    // Spawns the next small round and arms the wait for the one after.
    void NextRound();
    // Called every frame while the field holds no target: cuts the wait to its shortest.
    void TargetEmpty();
    void HugeWave();
    void ShowHugeWaveTips();
    void ShowFinalWaveTips();
    // Adds the small round's points to the budget and spends it on its spawns.
    void SpawnCharater(int bigRoundId, int smallRoundId);
    // Buys zombies from the pool (spawnArr, then the battle's added spawns) while the budget
    // reaches the cheapest, emits them lane by lane, and adds the bungee and tombstone extras.
    void WeightCharacterPick(const std::vector<std::shared_ptr<SpawnConfig>>& spawnArr);

    // The entry that the draw r (0 to the pool's total weight) picks: the first whose weight r
    // does not pass, r lowered by each weight passed. The first entry thus takes one value more.
    static std::size_t WeightDrawIndex(const std::vector<std::shared_ptr<SpawnConfig>>& pool,
                                       int r);
    // The lane of a zombie without one, from the counts this draw has put in each lane: any
    // lane at random while every count lies within 1 of lane 0's, else the emptiest, the
    // lowest on a tie.
    static int SpawnLane(const std::vector<int>& laneCounts, engine::Random& random);
    // A weight below 1 counts as 1: it is both the chance and the price.
    static int SpawnWeight(const SpawnConfig& spawn);

    const std::vector<engine::NodeRef<BattleZombie>>& GetPreviews() const { return previews_; }

protected:
    void Ready() override;
    void Process(double delta) override;

private:
    struct PreviewKind {
        std::string name;
        std::string scene;
    };

    using SpawnPool = std::vector<std::shared_ptr<SpawnConfig>>;

    void FindParts();
    // The first wave's announcement: the meter shows and the level name moves aside for it.
    void FirstRoundBegin();
    void DebugStep();
    // The distinct zombie kinds of the level's spawns and the battle's added spawns, in the
    // order met, leaving out (after a message) those without a zombie scene.
    std::vector<PreviewKind> PreviewKinds() const;
    void AddPreviewKind(std::vector<PreviewKind>& kinds, const SpawnConfig& spawn) const;
    void ZombiePreviewAdd(const PreviewKind& kind);
    void BattleMusicPlay();
    engine::Vector2 AwardPosition() const;
    // The difficulty and debuff flags into the save; the award gets its prize.
    void SaveWin(BattleAward* award);

    const BigRoundConfig& BigRoundAt(int bigRoundId) const;
    const SmallRoundConfig& SmallRoundAt(int bigRoundId, int smallRoundId) const;
    int BigRoundCount() const;
    int SmallRoundCount(int bigRoundId) const;
    bool IsHugeWave(int bigRoundId, int smallRoundId) const;
    void RoundAdvance();
    void NextWaitStart();
    // The spawns that can be made, in pool order; the others are reported once.
    SpawnPool SpawnPoolBuild(const SpawnPool& spawnArr);
    void SpawnPoolAdd(SpawnPool& pool, const std::shared_ptr<SpawnConfig>& spawn);
    // Lane by lane, what the budget buys.
    std::vector<SpawnPool> SpawnBuy(const SpawnPool& pool, int lineNum);
    void SpawnEmit(const std::vector<SpawnPool>& lanes);
    // The zombie of the spawn, parked outside the tree until it is handed over; null (reported
    // once) when the scene makes no zombie.
    BattleZombie* ZombieMake(const SpawnConfig& spawn);
    // Emits characterAdd; null when nobody took the zombie (it is then freed).
    BattleZombie* ZombieHandOver(BattleZombie* zombie, engine::Vector2 pos);
    // Hands the zombie to a bungee dropper over a random cell of the bungee columns; false
    // when the battle's bungee rule is off (or there is no dropper).
    bool BungiPutZombie(BattleZombie* zombie);
    void TombstoneRoundCreate(const SpawnPool& pool);
    engine::Task TombstoneRise(SpawnPool pool, int bigRoundId, int smallRoundId);
    void SpawnLog(const BattleZombie& zombie, const SpawnConfig& spawn, const char* source,
                  int bigRoundId, int smallRoundId);
    // The column on the lawn nearest to a range bound.
    static int LawnColumn(float bound, int columns);
    void ReportOnce(const std::string& message);

    std::vector<engine::NodeRef<BattleZombie>> previews_;
    // New zombies wait here, outside the tree, until characterAdd's receiver takes them.
    std::unique_ptr<engine::Node> nursery_;
    // The round whose zombies are being bought, for the log.
    int spawnBigRound_ = 0;
    int spawnSmallRound_ = 0;
    std::set<std::string> reported_;
};
