/*
 * Composes the walker's look from skin sets and routes each lost piece to the node that throws it.
 * SkinInit builds five body sets once; SkinRefresh then picks one by mode and combines it with the
 * break stage, the tongue and the armor still worn. FindKindParts supplies the nodes that
 * ArmorBreak, FrontShake and SkinRefresh rely on, so it has to run before them. Plant mode takes
 * its own path when the head breaks.
 */
#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"

namespace {

constexpr const char* kTongueSkin = "Dress/Tongue";
constexpr int kBodyStageHeadOff = 1;

// The plant head is drawn by the plant-headed kind itself, so the PLANT sets have no head.
constexpr ZombieSkinSet::Recipes kNormalSets{{
    {"NormalWhole", {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmWholeMode"}},
    {"NormalArmBreak", {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmBreakMode"}},
    {"NormalHeadBreak", {"Mode/NormalMode", "Mode/NormalArmBreakMode"}},
}};
constexpr ZombieSkinSet::Recipes kFlagSets{{
    {"FlagWhole", {"Mode/FlagMode", "Mode/HeadMode", "Mode/FlagArmWholeMode"}},
    {"FlagArmBreak", {"Mode/FlagMode", "Mode/HeadMode", "Mode/FlagArmBreakMode"}},
    {"FlagHeadBreak", {"Mode/FlagMode", "Mode/FlagArmBreakMode"}},
}};
constexpr ZombieSkinSet::Recipes kScreendoorSets{{
    {"ScreendoorWhole", {"Mode/ScreendoorMode", "Mode/HeadMode", "Mode/ScreendoorArmWholeMode"}},
    {"ScreendoorArmBreak", {"Mode/ScreendoorMode", "Mode/HeadMode", "Mode/ScreendoorArmBreakMode"}},
    {"ScreendoorHeadBreakSkin", {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode"}},
}};
// The arm-break and head-break recipes are the same here, so losing the head changes no body skin;
// HeadBreak hides the head's slot node instead.
constexpr ZombieSkinSet::Recipes kPlantSets{{
    {"PlantWholeSkin", {"Mode/NormalMode", "Mode/NormalArmWholeMode"}},
    {"PlantArmBreakSkin", {"Mode/NormalMode", "Mode/NormalArmBreakMode"}},
    {"PlantHeadBreakSkin", {"Mode/NormalMode", "Mode/NormalArmBreakMode"}},
}};
constexpr ZombieSkinSet::Recipes kPlantScreendoorSets{{
    {"PlantScreendoorWholeSkin", {"Mode/ScreendoorMode", "Mode/ScreendoorArmWholeMode"}},
    {"PlantScreendoorArmBreakSkin", {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode"}},
    {"PlantScreendoorHeadBreakSkin", {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode"}},
}};

}  // namespace

ZombieNormal::ZombieNormal(std::string name) : BattleZombieKind(std::move(name), kClips) {}

void ZombieNormal::ArmorBreak(const std::string& name) {
    // Cone and bucket leave from the head, the door from the front together with its shake node.
    // Any other name throws nothing and only refreshes the look.
    if (name == "Cone")
        LosePiece(coneBoneNode_.Get(), PiecePlace::HEAD);
    else if (name == "Bucket")
        LosePiece(bucketBoneNode_.Get(), PiecePlace::HEAD);
    else if (name == "Screendoor")
        LosePiece(screendoorBoneNode_.Get(), PiecePlace::FRONT, {}, screendoorBoneNodeShake_.Get());
    else
        SkinRefresh();
}

void ZombieNormal::SkinInit() {
    const ZombieSkinSet::MissingReport missing = MissingSkinReport();
    skeleton::SkeletonSprite* sprite = bodySprite_.Get();
    normalSkin_.Build(sprite, kNormalSets, missing);
    flagSkin_.Build(sprite, kFlagSets, missing);
    screendoorSkin_.Build(sprite, kScreendoorSets, missing);
    plantSkin_.Build(sprite, kPlantSets, missing);
    plantScreendoorSkin_.Build(sprite, kPlantScreendoorSets, missing);
    // Builds nothing: the piece skins are only checked against the sprite, with gaps going to the
    // same report as the body sets.
    ZombieSkinSet::Check(sprite, kPieceSkins, missing);
    // Comes last because the refresh reads the sets built above.
    SkinRefresh();
}

void ZombieNormal::SkinRefresh() {
    // The break stage and armor list live in the instance, so there is no look to work out without
    // one.
    if (!instance)
        return;
    const int stage = instance->breakPointStage;
    // The tongue needs a head drawn by the body skins. With dressTongue at 1, a NORMAL or FLAG
    // zombie shows it until stage 1, while a PLANT zombie shows it at no stage.
    const bool tongue =
        modeType != ZOMBIETYPE::PLANT && stage != kBodyStageHeadOff && dressTongue == 1;
    // The last argument names the piece that brings its own body set and shake node, used while
    // the door is worn.
    ModeBodySet().ShowRebuilt(bodySprite_.Get(), stage, tongue ? kTongueSkin : "",
                              instance->armorList, kPieceSkins,
                              {"Screendoor", ScreendoorBodySet(), screendoorBoneNodeShake_.Get()});
}

void ZombieNormal::KindPicks() {
    // Three separate picks, so the first idle clip can go with the second walk clip, with or
    // without a tongue.
    idleAnime = RandomPick();
    walkAnime = RandomPick();
    dressTongue = RandomPick();
}

void ZombieNormal::FindKindParts() {
    // The walker throws its arm and head from the slots themselves.
    armFrom_ = armSlotNode_;
    headFrom_ = headSlotNode_;
    coneBoneNode_ = FindPart<BoneNodeArmorDrop>("ConeBoneNode");
    bucketBoneNode_ = FindPart<BoneNodeArmorDrop>("BucketBoneNode");
    screendoorBoneNode_ = FindPart<BoneNodeArmorDrop>("ScreendoorBoneNode");
    screendoorBoneNodeShake_ = FindPart<BoneNodeShake>("ScreendoorBoneNodeShake");
    // Has to follow the lookup above, or it would copy a ref that is still empty.
    eatStillShake_ = screendoorBoneNodeShake_;
}

BoneNodeShake* ZombieNormal::FrontShake(const std::string& name) const {
    return name == "Screendoor" ? screendoorBoneNodeShake_.Get() : nullptr;
}

void ZombieNormal::HeadBreak() {
    if (modeType != ZOMBIETYPE::PLANT) {
        BattleZombieKind::HeadBreak();
        return;
    }
    // The base head break is skipped in this mode. The armor is cleared here and the slot node
    // hidden, provided it still exists.
    instance->ArmorClear();
    if (engine::Node2D* head = headSlotNode_.Get())
        head->Hide();
}

const ZombieSkinSet& ZombieNormal::ModeBodySet() const {
    switch (modeType) {
        case ZOMBIETYPE::FLAG:
            return flagSkin_;
        case ZOMBIETYPE::PLANT:
            return plantSkin_;
        case ZOMBIETYPE::NORMAL:
            // NORMAL leaves the switch for the shared return below, which also gives a value
            // outside the enum a valid set.
            break;
    }
    return normalSkin_;
}

const ZombieSkinSet& ZombieNormal::ScreendoorBodySet() const {
    // A flag-bearer behind a door shows the door-holding body rather than none.
    return modeType == ZOMBIETYPE::PLANT ? plantScreendoorSkin_ : screendoorSkin_;
}
