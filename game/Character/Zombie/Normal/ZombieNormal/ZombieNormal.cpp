#include "game/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"

#include <algorithm>
#include <iostream>

#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "game/AudioManager/AudioManager.h"

namespace {

constexpr const char* kTongueSkin = "Dress/Tongue";
constexpr int kBodyStageHeadOff = 1;

// "Cone" at stage 0 is "Cone/Cone2": pieces show skin 1, 2 or 3 for stages -1, 0, 1.
std::string ArmorSkinName(const std::string& armor, int stage) {
    const int number = std::clamp(stage, -1, 1) + 2;
    return armor + "/" + armor + std::to_string(number);
}

bool IsHeadPiece(const std::string& name) {
    return name == "Cone" || name == "Bucket";
}

}  // namespace

ZombieNormal::ZombieNormal(std::string name) : BattleZombie(std::move(name)) {
    bodyChart.AddState(
        "Walk", [this] { WalkEntered(); }, [this](double delta) { WalkProcessing(delta); },
        [this] { WalkExited(); });
    bodyChart.AddState(
        "Idle", [this] { IdleEntered(); }, [this](double delta) { IdleProcessing(delta); });
    bodyChart.AddState(
        "Eat", [this] { EatEntered(); }, [this](double delta) { EatProcessing(delta); },
        [this] { EatExited(); });
    bodyChart.AddState(
        "Die", [this] { DieEntered(); }, [this](double delta) { DieProcessing(delta); });
    bodyChart.AddTransition("WalkToIdle", "Walk", "Idle");
    bodyChart.AddTransition("EatToIdle", "Eat", "Idle");
    bodyChart.AddTransition("IdleToWalk", "Idle", "Walk");
    bodyChart.AddTransition("EatToWalk", "Eat", "Walk");
    bodyChart.AddTransition("IdleToEat", "Idle", "Eat");
    bodyChart.AddTransition("WalkToEat", "Walk", "Eat");
    bodyChart.AddTransition("IdleToDie", "Idle", "Die");
    bodyChart.AddTransition("WalkToDie", "Walk", "Die");
    bodyChart.AddTransition("EatToDie", "Eat", "Die");
    UseStateChart(&bodyChart);
}

void ZombieNormal::Idle() {
    bodyChart.SendEvent("WalkToIdle");
    bodyChart.SendEvent("EatToIdle");
}

void ZombieNormal::Walk() {
    bodyChart.SendEvent("IdleToWalk");
    bodyChart.SendEvent("EatToWalk");
}

void ZombieNormal::DieSet() {
    bodyChart.SendEvent("IdleToDie");
    bodyChart.SendEvent("WalkToDie");
    bodyChart.SendEvent("EatToDie");
    if (engine::Area2D* area = collectionArea_.Get())
        area->QueueFree();
    collectionArea_ = nullptr;
}

void ZombieNormal::BreakPoint(int stage) {
    SkinRefresh();
    if (stage == 0) {
        BreakPartCreate("Arm", armSlotNode_.Get());
        return;
    }
    if (stage != kBodyStageHeadOff)
        return;
    instance->ArmorClear();
    engine::Node2D* head = headSlotNode_.Get();
    if (modeType == ZOMBIETYPE::PLANT) {
        if (head)
            head->Hide();
        return;
    }
    engine::Random& random = GetTree()->GetRandom();
    const auto x = static_cast<float>(random.RandfRange(-20.0, 120.0));
    const auto y = static_cast<float>(random.RandfRange(-370.0, -330.0));
    BreakPartCreate("Head", head, {x, y});
}

void ZombieNormal::ArmorBreakPoint(const std::string& /*name*/, int /*stage*/) {
    SkinRefresh();
}

void ZombieNormal::ArmorBreak(const std::string& name) {
    StartCoroutine(ArmorDrop(name));
}

void ZombieNormal::ArmorHurt(const std::string& name, float /*num*/) {
    if (name != "Screendoor")
        return;
    if (BoneNodeShake* shake = screendoorBoneNodeShake_.Get())
        shake->Shake(kShakeAmplitude);
}

void ZombieNormal::SkinInit() {
    BuildBodySet(normalSkin_, {"NormalWhole", "NormalArmBreak", "NormalHeadBreak"},
                 "Mode/NormalMode", "Mode/NormalArmWholeMode", "Mode/NormalArmBreakMode", true);
    BuildBodySet(flagSkin_, {"FlagWhole", "FlagArmBreak", "FlagHeadBreak"}, "Mode/FlagMode",
                 "Mode/FlagArmWholeMode", "Mode/FlagArmBreakMode", true);
    BuildBodySet(
        screendoorSkin_, {"ScreendoorWhole", "ScreendoorArmBreak", "ScreendoorHeadBreakSkin"},
        "Mode/ScreendoorMode", "Mode/ScreendoorArmWholeMode", "Mode/ScreendoorArmBreakMode", true);
    // The plant head is drawn by the plant-headed kind itself.
    BuildBodySet(plantSkin_, {"PlantWholeSkin", "PlantArmBreakSkin", "PlantHeadBreakSkin"},
                 "Mode/NormalMode", "Mode/NormalArmWholeMode", "Mode/NormalArmBreakMode", false);
    BuildBodySet(
        plantScreendoorSkin_,
        {"PlantScreendoorWholeSkin", "PlantScreendoorArmBreakSkin", "PlantScreendoorHeadBreakSkin"},
        "Mode/ScreendoorMode", "Mode/ScreendoorArmWholeMode", "Mode/ScreendoorArmBreakMode", false);
    SkinRefresh();
}

void ZombieNormal::SkinRefresh() {
    skeleton::SkeletonSprite* sprite = bodySprite_.Get();
    if (!sprite || !instance)
        return;
    const int stage = instance->breakPointStage;
    skeleton::Skin current = skeleton::SkeletonSprite::NewSkin("Current");
    current.CopySkin(ForStage(ModeBodySet(), stage));
    if (modeType != ZOMBIETYPE::PLANT && stage != kBodyStageHeadOff && dressTongue == 1)
        AddNamedSkin(current, kTongueSkin);
    for (const ArmorInstance& piece : instance->armorList) {
        if (IsHeadPiece(piece.name)) {
            AddNamedSkin(current, ArmorSkinName(piece.name, piece.breakPointStage));
        } else if (piece.name == "Screendoor") {
            // A door hides what was built so far: it is drawn on the door's own body.
            current = skeleton::SkeletonSprite::NewSkin("Current");
            if (BoneNodeShake* shake = screendoorBoneNodeShake_.Get())
                shake->Show();
            current.CopySkin(ForStage(ScreendoorBodySet(), stage));
            AddNamedSkin(current, ArmorSkinName(piece.name, piece.breakPointStage));
        }
    }
    sprite->SetSkin(current);
}

void ZombieNormal::IdleEntered() {
    PlayLoop(idleAnime == 1 ? "Idle2" : "Idle1");
}

void ZombieNormal::IdleProcessing(double /*delta*/) {
    SetClipSpeed(kIdleClipFactor);
    if (CheckEat())
        bodyChart.SendEvent("IdleToEat");
}

void ZombieNormal::WalkEntered() {
    PlayLoop(walkAnime == 1 ? "Walk2" : "Walk1");
    StartCoroutine(WalkStart(++walkEntry_));
}

void ZombieNormal::WalkProcessing(double /*delta*/) {
    SetClipSpeed(kWalkClipFactor);
    if (CheckEat())
        bodyChart.SendEvent("WalkToEat");
}

void ZombieNormal::WalkExited() {
    if (GroundMoveComponent* move = groundMoveComponent_.Get())
        move->alive = false;
}

void ZombieNormal::EatEntered() {
    if (DpsEatComponent* eat = dpsEatComponent_.Get())
        eat->alive = true;
    if (animeState_)
        animeState_->SetAnimation(0, "Eat", true);
    if (BoneNodeShake* shake = screendoorBoneNodeShake_.Get())
        shake->enabled = false;
}

void ZombieNormal::EatProcessing(double /*delta*/) {
    SetClipSpeed(kEatClipFactor);
    DpsEatComponent* eat = dpsEatComponent_.Get();
    const bool biting = eat && eat->eatCharacter.IsValid();
    if (!CheckEat() && !biting)
        bodyChart.SendEvent("EatToWalk");
}

void ZombieNormal::EatExited() {
    if (DpsEatComponent* eat = dpsEatComponent_.Get())
        eat->alive = false;
    if (BoneNodeShake* shake = screendoorBoneNodeShake_.Get())
        shake->enabled = true;
}

void ZombieNormal::DieEntered() {
    if (animeState_)
        animeState_->SetAnimation(0, "Die", false);
    StartCoroutine(FallingSound(kFallingSoundDelay * animeScale));
}

void ZombieNormal::DieProcessing(double /*delta*/) {
    SetClipSpeed(kDieClipFactor);
}

void ZombieNormal::AnimeCompleted(skeleton::TrackEntry& entry) {
    if (entry.AnimationName() == "Die")
        Fade();
}

void ZombieNormal::KindReady() {
    engine::Random& random = GetTree()->GetRandom();
    idleAnime = random.RandiRange(0, 1);
    walkAnime = random.RandiRange(0, 1);
    dressTongue = random.RandiRange(0, 1);
    FindSceneParts();
    ConnectInstance();
    SkinInit();
}

void ZombieNormal::KindStep(double /*delta*/) {
    if (!instance->nearDie)
        return;
    if (engine::Node2D* head = headSlotNode_.Get())
        head->Hide();
}

void ZombieNormal::FindSceneParts() {
    bodySprite_ = FindUnique<skeleton::SkeletonSprite>("BodySprite");
    if (!bodySprite_)
        std::cerr << GetName() << ": the scene has no BodySprite; it shows nothing\n";
    animeState_ = bodySprite_ ? bodySprite_->GetAnimationState() : nullptr;
    collectionArea_ = FindUnique<engine::Area2D>("CollectionArea");
    groundMoveComponent_ = FindUnique<GroundMoveComponent>("GroundMoveComponent");
    dpsEatComponent_ = FindUnique<DpsEatComponent>("DpsEatComponent");
    headSlotNode_ = FindUnique<engine::Node2D>("HeadSlotNode");
    armSlotNode_ = FindUnique<engine::Node2D>("ArmSlotNode");
    coneBoneNode_ = FindUnique<BoneNodeArmorDrop>("ConeBoneNode");
    bucketBoneNode_ = FindUnique<BoneNodeArmorDrop>("BucketBoneNode");
    screendoorBoneNode_ = FindUnique<BoneNodeArmorDrop>("ScreendoorBoneNode");
    screendoorBoneNodeShake_ = FindUnique<BoneNodeShake>("ScreendoorBoneNodeShake");
}

void ZombieNormal::ConnectInstance() {
    instance->breakPointConvert.Connect(this, [this](int stage) { BreakPoint(stage); });
    instance->armorBreakPointConvert.Connect(
        this, [this](const std::string& name, int stage) { ArmorBreakPoint(name, stage); });
    instance->armorHpEmpty.Connect(this, [this](const std::string& name) { ArmorBreak(name); });
    instance->armorHurt.Connect(
        this, [this](const std::string& name, float num) { ArmorHurt(name, num); });
    instance->hpEmpty.Connect(this, [this] { DieSet(); });
}

void ZombieNormal::BuildBodySet(BodySet& set, const std::array<std::string_view, 3>& names,
                                std::string_view mode, std::string_view armWhole,
                                std::string_view armBreak, bool head) {
    for (std::size_t i = 0; i < set.size(); ++i) {
        set[i] = skeleton::SkeletonSprite::NewSkin(std::string(names[i]));
        AddNamedSkin(set[i], mode);
        // The head goes with the last stage.
        if (head && i + 1 < set.size())
            AddNamedSkin(set[i], "Mode/HeadMode");
        AddNamedSkin(set[i], i == 0 ? armWhole : armBreak);
    }
}

void ZombieNormal::AddNamedSkin(skeleton::Skin& skin, std::string_view name) const {
    if (const skeleton::Skin* named = bodySprite_ ? bodySprite_->FindSkin(name) : nullptr)
        skin.AddSkin(*named);
}

const ZombieNormal::BodySet& ZombieNormal::ModeBodySet() const {
    switch (modeType) {
        case ZOMBIETYPE::FLAG:
            return flagSkin_;
        case ZOMBIETYPE::PLANT:
            return plantSkin_;
        case ZOMBIETYPE::NORMAL:
            break;
    }
    return normalSkin_;
}

const ZombieNormal::BodySet& ZombieNormal::ScreendoorBodySet() const {
    // A flag-bearer behind a door shows the door-holding body rather than none.
    return modeType == ZOMBIETYPE::PLANT ? plantScreendoorSkin_ : screendoorSkin_;
}

const skeleton::Skin& ZombieNormal::ForStage(const BodySet& set, int stage) {
    if (stage < 0)
        return set[0];
    return stage == 0 ? set[1] : set[2];
}

void ZombieNormal::PlayLoop(std::string_view clip) {
    if (!animeState_)
        return;
    if (skeleton::TrackEntry* entry = animeState_->SetAnimation(0, clip, true))
        entry->SetTrackTime(
            static_cast<float>(GetTree()->GetRandom().RandfRange(0.0, kRandomPhase)));
}

void ZombieNormal::SetClipSpeed(float factor) {
    if (animeState_)
        animeState_->timeScale = factor * animeScale;
}

bool ZombieNormal::CheckEat() {
    DpsEatComponent* eat = dpsEatComponent_.Get();
    return eat && eat->CheckEat(collectionArea_.Get());
}

engine::Task ZombieNormal::WalkStart(unsigned walkEntry) {
    co_await GetTree()->CreateTimer(kWalkStartDelay);
    if (walkEntry != walkEntry_ || !bodyChart.IsInState("Walk"))
        co_return;
    if (GroundMoveComponent* move = groundMoveComponent_.Get())
        move->alive = true;
}

engine::Task ZombieNormal::FallingSound(double seconds) {
    if (seconds > 0.0)
        co_await GetTree()->CreateTimer(seconds);
    AudioManager::Get().AudioPlay(kFallingSound, AudioManager::kSfxBus);
}

engine::Task ZombieNormal::ArmorDrop(std::string name) {
    BoneNodeArmorDrop* drop = nullptr;
    engine::Vector2 velocity;
    float spin = 0.0f;
    engine::Random& random = GetTree()->GetRandom();
    if (IsHeadPiece(name)) {
        drop = (name == "Cone" ? coneBoneNode_ : bucketBoneNode_).Get();
        velocity = {static_cast<float>(random.RandfRange(55.0, 75.0)), 70.0f};
        spin = static_cast<float>(random.RandfRange(50.0, 90.0));
    } else if (name == "Screendoor") {
        if (BoneNodeShake* shake = screendoorBoneNodeShake_.Get())
            shake->Hide();
        drop = screendoorBoneNode_.Get();
        velocity = {static_cast<float>(random.RandfRange(-10.0, -5.0)), 20.0f};
        spin = static_cast<float>(random.RandfRange(-20.0, 10.0));
    }
    // A piece without a drop node of its own, or one already thrown, just goes from the look.
    if (drop && !drop->IsDropping() && drop->IsVisible()) {
        drop->Drop(velocity, spin);
        co_await drop->finished;
    } else if (drop && drop->IsDropping()) {
        co_await drop->finished;
    }
    SkinRefresh();
}

void ZombieNormal::Fade() {
    if (fading_)
        return;
    fading_ = true;
    std::shared_ptr<engine::Tween> tween = CreateTween();
    tween->TweenAlpha(this, 0.0f, kFadeTime);
    tween->TweenCallback([this] { Destroy(); });
}
