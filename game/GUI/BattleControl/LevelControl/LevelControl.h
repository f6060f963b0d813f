#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Camera2D.h"
#include "engine/core/Label.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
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
// events, plays the opening, watches every frame for the debug keys, an empty field and the
// end, and on victory drops the award and writes the save.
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

    // The award never falls further than this from the camera's centre; without a last seen
    // target it falls this far above the centre.
    static constexpr float kAwardMaxOffsetX = 525.0f;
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

    void NextRound();
    void TargetEmpty();
    void HugeWave();

    const std::vector<engine::NodeRef<BattleZombie>>& GetPreviews() const { return previews_; }

protected:
    void Ready() override;
    void Process(double delta) override;

private:
    struct PreviewKind {
        std::string name;
        std::string scene;
    };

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

    std::vector<engine::NodeRef<BattleZombie>> previews_;
};
