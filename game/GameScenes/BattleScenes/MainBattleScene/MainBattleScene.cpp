/*
 * Assembles the battle scene in code, in three steps under one BattleControl: the world, the level
 * controller, then the front UI. Nodes get fixed unique names, positions and layers, and the
 * buttons and the fail area are connected to the battle's handlers. The clips hold plain pointers
 * to the nodes they animate, so those nodes are made first and must live as long as the clips.
 * Nothing is played or started here; the clips and timers are only made ready.
 */
#include "game/GameScenes/BattleScenes/MainBattleScene/MainBattleScene.h"

#include <string>

#include "engine/core/Animation.h"
#include "engine/core/RectangleShape.h"
#include "game/GUI/BattleControl/BattleControl.h"

namespace {

constexpr engine::Vector2 kCameraStart{LevelControl::kCameraHomeX, 300.0f};
// Of the background picture left of world x 0.
constexpr float kBackgroundMargin = 100.0f;
// Just left of the lawn, the whole height of its lanes.
constexpr engine::Vector2 kFailAreaCentre{200.0f, 317.0f};
// Around its centre at 200, 317 this covers x 170 to 230 and y 79.5 to 554.5.
constexpr engine::Vector2 kFailAreaSize{60.0f, 475.0f};
constexpr engine::Vector2 kMenuButtonPos{940.0f, 6.0f};
constexpr engine::Vector2 kMenuButtonSize{100.0f, 36.0f};
constexpr engine::Vector2 kSpeedUpPos{940.0f, 50.0f};
constexpr engine::Vector2 kSpeedUpSize{100.0f, 24.0f};
constexpr engine::Vector2 kPlayerNamePos{0.0f, 260.0f};
// As wide as the screen: the camera rests at x 510 and sees from -15, which is half a width of
// 525, so 1050 in all. Text centred in it is centred on the screen.
constexpr engine::Vector2 kWideLabelSize{1050.0f, 60.0f};
constexpr engine::Vector2 kLevelNamePos{800.0f, 565.0f};
constexpr engine::Vector2 kLevelNameSize{240.0f, 30.0f};
constexpr engine::Vector2 kFlagMeterPos{900.0f, 562.0f};
constexpr int kBigFontSize = 40;
constexpr double kHugeWaveTipsTime = 3.0;
constexpr double kFinalWaveTipsTime = 3.0;
constexpr int kLevelNameFontSize = 20;
constexpr double kBattleStartFadeTime = 0.3;

// Creates a child, passing the extra arguments to its constructor, and gives it a unique name. The
// parent holds the node; the returned pointer is only for further setup.
template <class T, class... Args>
T* AddUnique(engine::Node& parent, const std::string& name, Args&&... args) {
    T* node = parent.CreateChild<T>(std::forward<Args>(args)...);
    node->SetName(name);
    node->SetUniqueName(true);
    return node;
}

engine::Label* AddLabel(engine::Node& parent, const std::string& name, engine::Vector2 pos,
                        engine::Vector2 size, int fontSize) {
    auto* label = AddUnique<engine::Label>(parent, name);
    label->SetPosition(pos);
    label->SetSize(size);
    label->SetFontSize(fontSize);
    label->SetHorizontalAlignment(engine::Label::HorizontalAlignment::Center);
    label->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    return label;
}

// "Ready... Set... Plant!", one word after the other, then gone.
engine::Animation ReadySetPlantClip(engine::Label* label) {
    engine::Animation clip(LevelControl::kReadySetPlantTime);
    // Keeps the pointer to the text, not a copy, so the text has to be a literal or outlive the
    // clip.
    const auto say = [label](const char* text) {
        return [label, text] {
            label->SetText(text);
            label->Show();
        };
    };
    // The words share one label, so each replaces the one before: "Ready..." stands for 0.6
    // seconds, "Set..." for another 0.6, and "Plant!" from 1.2 until the label hides at the end of
    // the clip.
    clip.AddCall(0.0, say("Ready..."));
    clip.AddCall(0.6, say("Set..."));
    clip.AddCall(1.2, say("Plant!"));
    clip.AddCall(LevelControl::kReadySetPlantTime, [label] { label->Hide(); });
    return clip;
}

// A line of text across the lawn for that long, then gone.
engine::Animation TipsClip(engine::Label* label, const char* text, double length) {
    engine::Animation clip(length);
    clip.AddCall(0.0, [label, text] {
        label->SetText(text);
        label->Show();
    });
    // The hide sits at the very end of the clip, so a tip of 3 seconds is on screen for all of
    // them. A clip stopped earlier would leave the label showing.
    clip.AddCall(length, [label] { label->Hide(); });
    return clip;
}

// The seed bank and the menu button fade in as they show.
engine::Animation BattleStartClip(engine::CanvasItem* seedBank, engine::CanvasItem* menuButton) {
    engine::Animation clip(kBattleStartFadeTime);
    for (engine::CanvasItem* item : {seedBank, menuButton}) {
        // Only the alpha is replaced; the rest of the item's modulate is read back at each step
        // and so survives the fade.
        clip.AddTrack<float>(item, [item](float alpha) {
                item->SetModulate(item->GetModulate().WithAlpha(alpha));
            })
            .AddKey(0.0, 0.0f)
            .AddKey(kBattleStartFadeTime, 1.0f);
    }
    return clip;
}

void BuildWorld(BattleControl& battle) {
    auto* background = AddUnique<engine::Sprite2D>(battle, "backgroundSprite");
    // Not centred, so the position set below is that of the picture's top left corner.
    background->SetCentered(false);
    // The camera rests at x 510, so the screen's left edge is world x -15: the picture starts
    // further left, and its lawn sits at the lawn's world place.
    background->SetPosition({-kBackgroundMargin, 0.0f});
    // The lawn updates before the seed bank in every frame.
    AddUnique<PlantControl>(battle, "plantControl")
        ->cursorLayer->SetLayer(BattleControl::kFrontUILayer);
    AddUnique<engine::Node2D>(battle, "tombstoneNode");
    AddUnique<engine::Node2D>(battle, "characterNode");
    AddUnique<SunControl>(battle, "sunControl");
    auto* failArea = AddUnique<engine::Area2D>(battle, "failCheckArea");
    // The area watches for others entering it but is not itself reported to other areas.
    failArea->SetMonitorable(false);
    failArea->CreateShape<engine::RectangleShape>(kFailAreaSize, kFailAreaCentre);
    failArea->areaEntered.Connect(&battle, &BattleControl::FailCheck);
}

void BuildLevelControl(BattleControl& battle) {
    auto* level = AddUnique<LevelControl>(battle, "levelControl");
    // Both the battle and the level hold a node named "animationPlayer". As a scene root of its
    // own, the level keeps its unique names apart from the battle's.
    level->SetSceneRoot(true);
    auto* camera = AddUnique<engine::Camera2D>(*level, "camera");
    camera->SetPosition(kCameraStart);
    camera->MakeCurrent();
    AddUnique<engine::Node2D>(*level, "zombiePreviewNode");
    // A canvas layer is placed on the screen, not in the world, so the labels stay put while the
    // camera moves.
    auto* ui = level->CreateChild<engine::CanvasLayer>("LevelUILayer");
    ui->SetLayer(BattleControl::kLevelUILayer);
    // Empty until the game has a player's name to show.
    AddLabel(*ui, "playerNameLabel", kPlayerNamePos, kWideLabelSize, kBigFontSize)->Hide();
    AddLabel(*ui, "levelNameLabel", kLevelNamePos, kLevelNameSize, kLevelNameFontSize);
    engine::Label* readySetPlant =
        AddLabel(*ui, "readySetPlantLabel", kPlayerNamePos, kWideLabelSize, kBigFontSize);
    // Hidden until its clip shows it. The player name, this label and the tips share the same
    // band, y 260 to 320, so they would overlap if shown together.
    readySetPlant->Hide();
    engine::Label* tips = AddLabel(*ui, "tipsLabel", kPlayerNamePos, kWideLabelSize, kBigFontSize);
    tips->Hide();
    AddUnique<FlagMeter>(*ui, "flagMeter")->SetPosition(kFlagMeterPos);
    auto* animation = AddUnique<engine::AnimationPlayer>(*level, "animationPlayer");
    animation->AddAnimation(LevelControl::kReadySetPlantAnimation, ReadySetPlantClip(readySetPlant));
    // Both tips write to one label, so they share a player, apart from the one that holds the
    // ready clip.
    auto* tipsPlayer = AddUnique<engine::AnimationPlayer>(*level, "tipsAnimationPlayer");
    tipsPlayer->AddAnimation(
        LevelControl::kHugeWaveTipsAnimation,
        TipsClip(tips, "A huge wave of zombies is approaching!", kHugeWaveTipsTime));
    tipsPlayer->AddAnimation(LevelControl::kFinalWaveTipsAnimation,
                             TipsClip(tips, "Final wave!", kFinalWaveTipsTime));
    // One-shot timers stop after firing, so each further round or wave needs a new start.
    AddUnique<engine::Timer>(*level, "nextRoundTimer")->SetOneShot(true);
    AddUnique<engine::Timer>(*level, "hugWaveTimer")->SetOneShot(true);
}

void BuildFrontUI(BattleControl& battle) {
    auto* front = AddUnique<engine::CanvasLayer>(battle, "frontUILayer");
    front->SetLayer(BattleControl::kFrontUILayer);
    // The seed bank and the menu button are kept in variables because the fade-in clip below needs
    // both.
    auto* seedBank = AddUnique<BattleSeedBank>(*front, "seedBank");
    auto* menuButton = AddUnique<MainButton>(*front, "menuButton");
    menuButton->text = "Menu";
    menuButton->SetPosition(kMenuButtonPos);
    menuButton->SetSize(kMenuButtonSize);
    menuButton->pressed.Connect(&battle, &BattleControl::MenuButtonPressed);
    auto* speedUp = AddUnique<engine::CheckBox>(*front, "speedUpCheckBox");
    speedUp->SetText("x1.5");
    speedUp->SetPosition(kSpeedUpPos);
    speedUp->SetSize(kSpeedUpSize);
    speedUp->pressed.Connect(&battle, &BattleControl::SpeedUpCheckBoxPressed);
    // Added empty, on a layer of its own.
    AddUnique<engine::CanvasLayer>(battle, "dialogLayer")->SetLayer(BattleControl::kDialogLayer);
    auto* animation = AddUnique<engine::AnimationPlayer>(battle, "animationPlayer");
    animation->AddAnimation(BattleControl::kBattleStartAnimation,
                            BattleStartClip(seedBank, menuButton));
}

}  // namespace

std::unique_ptr<engine::Node> MainBattleScene::Build() {
    auto battle = std::make_unique<BattleControl>();
    battle->SetSceneRoot(true);
    // The order of these calls counts: the lawn is made in BuildWorld and the seed bank in
    // BuildFrontUI, which is what lets the lawn update first.
    BuildWorld(*battle);
    BuildLevelControl(*battle);
    BuildFrontUI(*battle);
    // Ownership of the whole tree passes to the caller as a plain Node.
    return battle;
}
