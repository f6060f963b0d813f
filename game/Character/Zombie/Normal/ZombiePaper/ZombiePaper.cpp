/*
 * Gives the newspaper carrier an angry phase by adding three states to the base body chart. Losing
 * the paper sends Walk or Eat to Angry, and when that clip ends the zombie moves to WalkAngry,
 * then switches between it and EatAngry. The base class does the shared walking and eating work;
 * this code supplies the clip names, speed factors and events. FindKindParts must have filled the
 * node refs before the paper can be thrown.
 */
#include "game/Character/Zombie/Normal/ZombiePaper/ZombiePaper.h"

namespace {

constexpr std::array<ZombieKindScene::BoneNode, 1> kDrops{{{"PaperBoneNode", "Front"}}};
constexpr std::array<ZombieKindScene::BoneNode, 1> kShakes{{{"PaperBoneNodeShake", "Front"}}};
constexpr ZombieKindScene::Layout kLayout{
    .scenePath = ZombiePaper::kScenePath,
    .characterName = "ZombiePaper",
    .presetFolder = "Preset/Character/Zombie/Normal/ZombiePaper",
    .skeletonPath = "Assets/Skeleton/Zombie/ZombiePaper/ZombiePaper.json",
    .drops = kDrops,
    .shakes = kShakes,
};
// Covers both states that can lead to Angry, so the caller need not know the current one.
constexpr std::array<std::string_view, 2> kAngryEvents{"WalkToAngry", "EatToAngry"};

}  // namespace

ZombiePaper::ZombiePaper() : BattleZombieKind("ZombiePaper", kClips) {
    PlainLookUse(ZombieSkinSet::kPlainBodySets, kPieceSkins);
    bodyChart.AddState(
        "Angry", [this] { AngryEntered(); }, [this](double delta) { AngryProcessing(delta); });
    bodyChart.AddState(
        "WalkAngry", [this] { WalkAngryEntered(); },
        [this](double delta) { WalkAngryProcessing(delta); }, [this] { WalkAngryExited(); });
    bodyChart.AddState(
        "EatAngry", [this] { EatAngryEntered(); },
        [this](double delta) { EatAngryProcessing(delta); }, [this] { EatAngryExited(); });
    bodyChart.AddTransition("WalkToAngry", "Walk", "Angry");
    bodyChart.AddTransition("EatToAngry", "Eat", "Angry");
    // Anger is one-way: no transition added here returns to Walk or Eat, so the zombie stays in
    // the angry states until it dies.
    bodyChart.AddTransition("AngryToWalkAngry", "Angry", "WalkAngry");
    bodyChart.AddTransition("WalkAngryToEatAngry", "WalkAngry", "EatAngry");
    bodyChart.AddTransition("EatAngryToWalkAngry", "EatAngry", "WalkAngry");
    // Transitions are listed by source state, so each added state needs its own way to Die.
    bodyChart.AddTransition("AngryToDie", "Angry", "Die");
    bodyChart.AddTransition("WalkAngryToDie", "WalkAngry", "Die");
    bodyChart.AddTransition("EatAngryToDie", "EatAngry", "Die");
}

const ZombieKindScene::Layout& ZombiePaper::SceneLayout() {
    return kLayout;
}

void ZombiePaper::Angry() {
    SendEvents(kAngryEvents);
}

void ZombiePaper::ArmorBreak(const std::string& name) {
    // Losing anything but the paper leaves the mood alone and only refreshes the look.
    if (name != "Paper") {
        SkinRefresh();
        return;
    }
    Angry();
    // No callback is needed after the throw, hence the empty braces; the shake node follows as the
    // last argument.
    LosePiece(paperBoneNode_.Get(), PiecePlace::FRONT, {}, paperBoneNodeShake_.Get());
}

void ZombiePaper::AngryEntered() {
    LoopEnter("Angry", false);
}

void ZombiePaper::AngryProcessing(double /*delta*/) {
    SetClipSpeed(kAngryFactor);
}

void ZombiePaper::WalkAngryEntered() {
    WalkStateEnter("WalkAngry");
}

void ZombiePaper::WalkAngryProcessing(double /*delta*/) {
    // Leads to EatAngry rather than Eat, which keeps the angry clip and speed while eating.
    StayUntilEat(kWalkAngryFactor, "WalkAngryToEatAngry");
}

void ZombiePaper::WalkAngryExited() {
    WalkStateExit();
}

void ZombiePaper::EatAngryEntered() {
    EatStateEnter("EatAngry");
}

void ZombiePaper::EatAngryProcessing(double /*delta*/) {
    EatUntilDone(kEatAngryFactor, "EatAngryToWalkAngry");
}

void ZombiePaper::EatAngryExited() {
    EatStateExit();
}

void ZombiePaper::AnimeCompleted(skeleton::TrackEntry& entry) {
    // "Angry" must match the clip started in AngryEntered, or the zombie would never go on to
    // WalkAngry. The other clips, "WalkAngry" and "EatAngry" among them, go to the base handling.
    if (entry.AnimationName() == "Angry")
        bodyChart.SendEvent("AngryToWalkAngry");
    else
        BattleZombieKind::AnimeCompleted(entry);
}

void ZombiePaper::FindKindParts() {
    paperBoneNode_ = FindPart<BoneNodeArmorDrop>("PaperBoneNode");
    paperBoneNodeShake_ = FindPart<BoneNodeShake>("PaperBoneNodeShake");
}

BoneNodeShake* ZombiePaper::FrontShake(const std::string& name) const {
    // Only the paper has a shake node, so other names give null.
    return name == "Paper" ? paperBoneNodeShake_.Get() : nullptr;
}
