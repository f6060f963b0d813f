/*
 * Adds three states to the base body chart for placing the ladder and for going on without it.
 * Ladder() sends Walk or Eat into the Ladder state, and the end of that clip leads to WalkLadder;
 * breaking the ladder skips the placing and goes straight to the ladderless state. From then on
 * WalkLadder and EatLadder alternate until death. FindKindParts has to fill the two node refs
 * before ArmorBreak or FrontShake can use them.
 */
#include "game/Character/Zombie/Normal/ZombieLadder/ZombieLadder.h"

namespace {

constexpr std::array<ZombieKindScene::BoneNode, 1> kDrops{{{"LadderBoneNode", "Front"}}};
constexpr std::array<ZombieKindScene::BoneNode, 1> kShakes{{{"LadderBoneNodeShake", "Front"}}};
constexpr ZombieKindScene::Layout kLayout{
    .scenePath = ZombieLadder::kScenePath,
    .characterName = "ZombieLadder",
    .presetFolder = "Preset/Character/Zombie/Normal/ZombieLadder",
    .skeletonPath = "Assets/Skeleton/Zombie/ZombieLadder/ZombieLadder.json",
    .drops = kDrops,
    .shakes = kShakes,
};
// One event for each state the zombie can start from, so Ladder() need not ask whether it is
// walking or eating.
constexpr std::array<std::string_view, 2> kLadderEvents{"WalkToLadder", "EatToLadder"};
// The activity is kept: a walking zombie goes to WalkLadder and an eating one to EatLadder.
// Neither event has a transition out of the Ladder state, which is left at the end of its clip.
constexpr std::array<std::string_view, 2> kLadderBreakEvents{"WalkToWalkLadder", "EatToEatLadder"};

}  // namespace

ZombieLadder::ZombieLadder() : BattleZombieKind("ZombieLadder", kClips) {
    PlainLookUse(ZombieSkinSet::kPlainBodySets, kPieceSkins);
    bodyChart.AddState(
        "Ladder", [this] { LadderEntered(); }, [this](double delta) { LadderProcessing(delta); });
    bodyChart.AddState(
        "WalkLadder", [this] { WalkLadderEntered(); },
        [this](double delta) { WalkLadderProcessing(delta); }, [this] { WalkLadderExited(); });
    bodyChart.AddState(
        "EatLadder", [this] { EatLadderEntered(); },
        [this](double delta) { EatLadderProcessing(delta); }, [this] { EatLadderExited(); });
    bodyChart.AddTransition("WalkToLadder", "Walk", "Ladder");
    bodyChart.AddTransition("EatToLadder", "Eat", "Ladder");
    // The only way on from placing besides death, so a zombie that was eating first walks again
    // and reaches EatLadder from there.
    bodyChart.AddTransition("LadderToWalkLadder", "Ladder", "WalkLadder");
    bodyChart.AddTransition("WalkToWalkLadder", "Walk", "WalkLadder");
    bodyChart.AddTransition("EatToEatLadder", "Eat", "EatLadder");
    bodyChart.AddTransition("WalkLadderToEatLadder", "WalkLadder", "EatLadder");
    bodyChart.AddTransition("EatLadderToWalkLadder", "EatLadder", "WalkLadder");
    // These names must match the entries in kDieEvents. A new state needs both a transition here
    // and an event there, or death could not take the zombie out of it.
    bodyChart.AddTransition("LadderToDie", "Ladder", "Die");
    bodyChart.AddTransition("WalkLadderToDie", "WalkLadder", "Die");
    bodyChart.AddTransition("EatLadderToDie", "EatLadder", "Die");
}

const ZombieKindScene::Layout& ZombieLadder::SceneLayout() {
    return kLayout;
}

void ZombieLadder::Ladder() {
    SendEvents(kLadderEvents);
}

void ZombieLadder::LadderBreak() {
    SendEvents(kLadderBreakEvents);
}

void ZombieLadder::ArmorBreak(const std::string& name) {
    if (name != "Ladder") {
        SkinRefresh();
        return;
    }
    LadderBreak();
    // The shake node goes along with the drop node because the ladder has both on the Front bone.
    LosePiece(ladderBoneNode_.Get(), PiecePlace::FRONT, {}, ladderBoneNodeShake_.Get());
}

void ZombieLadder::LadderEntered() {
    LoopEnter("Ladder", false);
}

void ZombieLadder::LadderProcessing(double /*delta*/) {
    // Applied on each processing step rather than once on entry.
    SetClipSpeed(kLadderFactor);
}

void ZombieLadder::WalkLadderEntered() {
    WalkStateEnter("Walk");
}

void ZombieLadder::WalkLadderProcessing(double /*delta*/) {
    // The event name is passed in so that the shared helper leads to the ladderless eating state
    // instead of the base Eat.
    StayUntilEat(kWalkLadderFactor, "WalkLadderToEatLadder");
}

void ZombieLadder::WalkLadderExited() {
    WalkStateExit();
}

void ZombieLadder::EatLadderEntered() {
    EatStateEnter("Eat");
}

void ZombieLadder::EatLadderProcessing(double /*delta*/) {
    EatUntilDone(kEatLadderFactor, "EatLadderToWalkLadder");
}

void ZombieLadder::EatLadderExited() {
    EatStateExit();
}

void ZombieLadder::AnimeCompleted(skeleton::TrackEntry& entry) {
    // Tests the clip, not the state. LadderEntered is what plays "Ladder", while "Walk" and "Eat"
    // from the ladderless states fall through to the base handling.
    if (entry.AnimationName() == "Ladder")
        bodyChart.SendEvent("LadderToWalkLadder");
    else
        BattleZombieKind::AnimeCompleted(entry);
}

void ZombieLadder::FindKindParts() {
    ladderBoneNode_ = FindPart<BoneNodeArmorDrop>("LadderBoneNode");
    ladderBoneNodeShake_ = FindPart<BoneNodeShake>("LadderBoneNodeShake");
}

BoneNodeShake* ZombieLadder::FrontShake(const std::string& name) const {
    return name == "Ladder" ? ladderBoneNodeShake_.Get() : nullptr;
}
