#pragma once

#include <array>
#include <string_view>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/BaseButton.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "game/AudioManager/AudioStreamPlayerMember/AudioStreamPlayerMember.h"
#include "game/Battle/PropPicture/PropPicture.h"
#include "skeleton/SkeletonSprite.h"
#include "skeleton/TrackEntry.h"

// The title screen and the top of every way back: menu music, drifting clouds, swaying grass
// and a zombie hand, the options and quit dialogs, and the start sequence into the level
// choice. Only the start, options and quit buttons act; the others go on and off with them.
class MainMenu : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath = "Scene/MainMenu/MainMenu";
    static constexpr std::string_view kLevelChooseScene = "Scene/LevelChoose/LevelChooseScene";
    static constexpr const char* kMusic = "Assets/Audio/BGM/MainMenu.wav";
    static constexpr const char* kLoseSound = "Assets/Audio/Effect/GUI/BattleWord/Lose.ogg";
    static constexpr const char* kEvilLaughSound = "Assets/Audio/Effect/GUI/MainMenu/EvilLaugh.ogg";
    static constexpr const char* kClickSound = "Assets/Audio/Effect/GUI/Button/ButtonClick.ogg";
    static constexpr const char* kCloudSkeleton = "Assets/Skeleton/MainMenu/Cloud/Cloud.json";
    static constexpr const char* kGrassSkeleton = "Assets/Skeleton/MainMenu/Grass/Grass.json";
    static constexpr const char* kHandSkeleton =
        "Assets/Skeleton/MainMenu/ZombieHand/ZombieHand.json";
    static constexpr double kLaughDelay = 1.5;
    static constexpr double kSceneChangeDelay = 3.0;
    static constexpr float kSceneryTimeScale = 0.1f;
    static constexpr int kCloudCount = 6;
    static constexpr engine::Vector2 kDialogPosition{525.0f, 300.0f};

    MainMenu();

    void FireButtonPressed();
    void OptionButtonPressed();
    void ExitButtonPressed();
    void ButtonUnalive();
    void ButtonAlive();
    // True once the start sequence has begun.
    bool IsChoosing() const { return choose_; }

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

protected:
    void Ready() override;

private:
    // Sky, hills and ground behind the clouds, the hand and the grass.
    PropPicture backdrop_{"Assets/Skeleton/MainMenu/Backdrop/Backdrop.json", "Backdrop"};
    static skeleton::SkeletonSprite* AddSkeletonSprite(engine::Node& parent, std::string name,
                                                       const char* path, std::string_view skin);

    void AddButtons();
    void AddSelectAnimation();
    void PickCloud();
    void CloudAnimationCompleted(skeleton::TrackEntry& entry);
    void OpenDialog(std::string_view scenePath);
    void DialogClosed();
    engine::Task StartSequence();

    std::array<engine::BaseButton*, 7> buttons_{};
    engine::BaseButton* fireNormalButton_ = nullptr;
    skeleton::SkeletonSprite* cloudSprite_ = nullptr;
    skeleton::SkeletonSprite* grassSprite_ = nullptr;
    skeleton::SkeletonSprite* zombieHandSprite_ = nullptr;
    engine::AnimationPlayer* selectAnimationPlayer_ = nullptr;
    AudioStreamPlayerMember music_;
    bool choose_ = false;
};
