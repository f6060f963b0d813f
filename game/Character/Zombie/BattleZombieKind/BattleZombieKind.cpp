/*
 * Drives a zombie through Walk, Idle, Eat and Die, and turns its instance's signals into looks,
 * thrown parts and death. KindReady gathers the parts before it connects the signals, because the
 * handlers use them. While a state lasts, its Processing method sets the clip speed and, except in
 * Die, looks for food; entering and leaving states switches walking and biting. An empty hp leads
 * through DieSet to Die, whose finished clip starts the fade that ends in FadeEnd. Coroutines
 * carry the waits for walking, the falling sound and dropped pieces.
 */
#include "game/Character/Zombie/BattleZombieKind/BattleZombieKind.h"

#include <iostream>
#include <utility>

#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "game/AudioManager/AudioManager.h"

namespace {

constexpr int kBodyStageArmOff = 0;
constexpr int kBodyStageHeadOff = 1;
// One event for each state that can be left. All are sent, and only the one whose transition
// starts at the current state applies.
constexpr std::array<std::string_view, 2> kIdleEvents{"WalkToIdle", "EatToIdle"};
constexpr std::array<std::string_view, 2> kWalkEvents{"IdleToWalk", "EatToWalk"};

float Uniform(engine::Random& random, double from, double to) {
    return static_cast<float>(random.RandfRange(from, to));
}

}  // namespace

// The clip table is copied, but its names are string views, so their text must outlive the zombie.
BattleZombieKind::BattleZombieKind(std::string name, const Clips& clips)
    : BattleZombie(std::move(name)), clips_(clips) {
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
    // No transition added here leaves Die, so later Idle or Walk calls cannot revive the zombie.
    bodyChart.AddTransition("IdleToDie", "Idle", "Die");
    bodyChart.AddTransition("WalkToDie", "Walk", "Die");
    bodyChart.AddTransition("EatToDie", "Eat", "Die");
    UseStateChart(&bodyChart);
}

void BattleZombieKind::Idle() {
    SendEvents(kIdleEvents);
}

void BattleZombieKind::Walk() {
    SendEvents(kWalkEvents);
}

void BattleZombieKind::DieSet() {
    SendEvents(DieEvents());
    if (engine::Area2D* area = collectionArea_.Get())
        area->QueueFree();
    // QueueFree acts only at the end of the frame; clearing the link makes GetCollectionArea
    // return null at once.
    collectionArea_ = nullptr;
}

// The skin is refreshed at any stage, while only stages 0 and 1 also throw a part.
void BattleZombieKind::BreakPoint(int stage) {
    SkinRefresh();
    if (stage == kBodyStageArmOff)
        BreakPartCreate("Arm", armFrom_.Get());
    else if (stage == kBodyStageHeadOff)
        HeadBreak();
}

void BattleZombieKind::HeadBreak() {
    instance->ArmorClear();
    engine::Random& random = GetTree()->GetRandom();
    const float x = Uniform(random, -20.0, 120.0);
    const float y = Uniform(random, -370.0, -330.0);
    BreakPartCreate("Head", headFrom_.Get(), {x, y});
}

void BattleZombieKind::ArmorBreakPoint(const std::string& /*name*/, int /*stage*/) {
    SkinRefresh();
}

// Without PlainLookUse there are no sets to build and the piece list is empty, so a kind with
// other looks overrides this together with SkinRefresh.
void BattleZombieKind::SkinInit() {
    if (plainSets_)
        plainLook_.Build(bodySprite_.Get(), *plainSets_, MissingSkinReport());
    ZombieSkinSet::Check(bodySprite_.Get(), plainPieces_, MissingSkinReport());
    SkinRefresh();
}

void BattleZombieKind::SkinRefresh() {
    if (instance)
        plainLook_.Show(bodySprite_.Get(), instance->breakPointStage, instance->armorList,
                        plainPieces_);
}

void BattleZombieKind::ArmorHurt(const std::string& name, float /*num*/) {
    if (BoneNodeShake* shake = FrontShake(name))
        shake->Shake(kShakeAmplitude);
}

void BattleZombieKind::IdleEntered() {
    // Only 1 picks the second clip, so the unpicked -1 falls to the first and never indexes
    // outside the array.
    LoopEnter(clips_.idle[idleAnime == 1 ? 1 : 0], true);
}

void BattleZombieKind::IdleProcessing(double /*delta*/) {
    StayUntilEat(clips_.idleFactor, "IdleToEat");
}

void BattleZombieKind::WalkEntered() {
    WalkStateEnter(clips_.walk[walkAnime == 1 ? 1 : 0]);
}

void BattleZombieKind::WalkProcessing(double /*delta*/) {
    StayUntilEat(clips_.walkFactor, "WalkToEat");
}

void BattleZombieKind::WalkExited() {
    WalkStateExit();
}

void BattleZombieKind::EatEntered() {
    EatStateEnter(clips_.eat);
    if (BoneNodeShake* shake = eatStillShake_.Get())
        shake->enabled = false;
}

void BattleZombieKind::EatProcessing(double /*delta*/) {
    EatUntilDone(clips_.eatFactor, "EatToWalk");
}

void BattleZombieKind::EatExited() {
    EatStateExit();
    if (BoneNodeShake* shake = eatStillShake_.Get())
        shake->enabled = true;
}

void BattleZombieKind::DieEntered() {
    if (animeState_)
        animeState_->SetAnimation(0, "Die", false);
    StartCoroutine(FallingSound(kFallingSoundDelay * animeScale));
}

void BattleZombieKind::DieProcessing(double /*delta*/) {
    SetClipSpeed(clips_.dieFactor);
}

// Looping clips may complete too; only the end of "Die" starts the fade.
void BattleZombieKind::AnimeCompleted(skeleton::TrackEntry& entry) {
    if (entry.AnimationName() == "Die")
        Fade();
}

// The order matters: picks come before any clip is chosen, and the kind's nodes are found before a
// signal or the first look can need them.
void BattleZombieKind::KindReady() {
    KindPicks();
    FindSceneParts();
    FindKindParts();
    ConnectInstance();
    SkinInit();
}

void BattleZombieKind::KindStep(double /*delta*/) {
    if (!instance->nearDie)
        return;
    if (engine::Node2D* head = headSlotNode_.Get())
        head->Hide();
}

int BattleZombieKind::RandomPick() {
    return GetTree()->GetRandom().RandiRange(0, 1);
}

void BattleZombieKind::ReportMissing(std::string_view what, std::string_view name) const {
    std::cerr << KindName() << ": no " << what << " '" << name << "'; it is left out\n";
}

// The callback holds this, so it must not be kept longer than the zombie.
ZombieSkinSet::MissingReport BattleZombieKind::MissingSkinReport() const {
    return [this](std::string_view name) { ReportMissing("skin", name); };
}

// Only a pointer and a span are kept, so both tables must outlive the zombie.
void BattleZombieKind::PlainLookUse(const ZombieSkinSet::Recipes& recipes,
                                    std::span<const ZombieSkinSet::PieceSkins> pieces) {
    plainSets_ = &recipes;
    plainPieces_ = pieces;
}

const std::string& BattleZombieKind::KindName() const {
    return characterName.empty() ? GetName() : characterName;
}

void BattleZombieKind::LoopEnter(std::string_view clip, bool randomPhase) {
    if (!animeState_)
        return;
    skeleton::TrackEntry* entry = animeState_->SetAnimation(0, clip, true);
    // The start point may lie far past the clip's end, where looping wraps it: 37.5 s into a 2 s
    // clip shows it at 1.5 s.
    if (entry && randomPhase)
        entry->SetTrackTime(Uniform(GetTree()->GetRandom(), 0.0, kRandomPhase));
}

void BattleZombieKind::WalkStateEnter(std::string_view clip) {
    LoopEnter(clip, true);
    // The entry number and state name are taken now, so WalkStart can later tell whether this stay
    // still lasts.
    StartCoroutine(WalkStart(++walkEntry_, bodyChart.CurrentState()));
}

void BattleZombieKind::StayUntilEat(float factor, std::string_view eatEvent) {
    // Set again on each call, so a changed animeScale takes effect while the state lasts.
    SetClipSpeed(factor);
    if (CheckEat())
        bodyChart.SendEvent(eatEvent);
}

void BattleZombieKind::WalkStateExit() {
    if (GroundMoveComponent* move = groundMoveComponent_.Get())
        move->alive = false;
}

void BattleZombieKind::EatStateEnter(std::string_view clip) {
    if (DpsEatComponent* eat = dpsEatComponent_.Get())
        eat->alive = true;
    LoopEnter(clip, false);
}

// Eating ends only when no food is found and the character being bitten is gone too; either one
// alone keeps the state.
void BattleZombieKind::EatUntilDone(float factor, std::string_view walkEvent) {
    SetClipSpeed(factor);
    DpsEatComponent* eat = dpsEatComponent_.Get();
    const bool biting = eat && eat->eatCharacter.IsValid();
    if (!CheckEat() && !biting)
        bodyChart.SendEvent(walkEvent);
}

void BattleZombieKind::EatStateExit() {
    if (DpsEatComponent* eat = dpsEatComponent_.Get())
        eat->alive = false;
}

void BattleZombieKind::SetClipSpeed(float factor) {
    // With a factor of 3 and an animeScale of 0.5 the clip runs at 1.5.
    if (animeState_)
        animeState_->timeScale = factor * animeScale;
}

void BattleZombieKind::SendEvents(std::span<const std::string_view> events) {
    for (std::string_view event : events)
        bodyChart.SendEvent(event);
}

void BattleZombieKind::LosePiece(BoneNodeArmorDrop* drop, PiecePlace place,
                                 std::function<void()> landed, BoneNodeShake* shake) {
    if (shake)
        shake->Hide();
    StartCoroutine(PieceDrop(drop, place, std::move(landed)));
}

void BattleZombieKind::FindSceneParts() {
    bodySprite_ = FindPart<skeleton::SkeletonSprite>("BodySprite");
    // Stays null without a sprite, which is why the clip helpers test it before use.
    animeState_ = bodySprite_ ? bodySprite_->GetAnimationState() : nullptr;
    collectionArea_ = FindPart<engine::Area2D>("CollectionArea");
    groundMoveComponent_ = FindPart<GroundMoveComponent>("GroundMoveComponent");
    dpsEatComponent_ = FindPart<DpsEatComponent>("DpsEatComponent");
    headSlotNode_ = FindPart<engine::Node2D>("HeadSlotNode");
    armSlotNode_ = FindPart<engine::Node2D>("ArmSlotNode");
    headFrom_ = FindPart<engine::Node2D>("HeadMarker");
    armFrom_ = FindPart<engine::Node2D>("ArmMarker");
}

void BattleZombieKind::ConnectInstance() {
    instance->breakPointConvert.Connect(this, [this](int stage) { BreakPoint(stage); });
    instance->armorBreakPointConvert.Connect(
        this, [this](const std::string& name, int stage) { ArmorBreakPoint(name, stage); });
    // The kind reacts first and may change state or look; the log follows.
    instance->armorHpEmpty.Connect(this, [this](const std::string& name) {
        ArmorBreak(name);
        ArmorBreakLog(name);
    });
    instance->armorHurt.Connect(
        this, [this](const std::string& name, float num) { ArmorHurt(name, num); });
    instance->hpEmpty.Connect(this, [this] { DieSet(); });
}

// After the kind's own reaction, so the state logged is the one the loss led to.
void BattleZombieKind::ArmorBreakLog(const std::string& name) {
    GetTree()->Log("armorBreak", {{"kind", KindName()},
                                  {"armor", name},
                                  {"lane", gridPos.y},
                                  {"x", GetGlobalPosition().x},
                                  {"state", bodyChart.CurrentState()}});
}

bool BattleZombieKind::CheckEat() {
    DpsEatComponent* eat = dpsEatComponent_.Get();
    return eat && eat->CheckEat(collectionArea_.Get());
}

// The state name is passed by value, so the coroutine keeps its own copy across the wait.
engine::Task BattleZombieKind::WalkStart(unsigned walkEntry, std::string state) {
    co_await GetTree()->CreateTimer(kWalkStartDelay);
    // Both tests are needed. Walk, Eat, Walk within 0.2 s raises the counter from 4 to 5, which
    // stops the first timer; Walk to Idle leaves it at 4, and there the state test stops it.
    if (walkEntry != walkEntry_ || !bodyChart.IsInState(state))
        co_return;
    if (GroundMoveComponent* move = groundMoveComponent_.Get())
        move->alive = true;
}

engine::Task BattleZombieKind::FallingSound(double seconds) {
    if (seconds > 0.0)
        co_await GetTree()->CreateTimer(seconds);
    AudioManager::Get().AudioPlay(kFallingSound, AudioManager::kSfxBus);
}

engine::Task BattleZombieKind::PieceDrop(BoneNodeArmorDrop* drop, PiecePlace place,
                                         std::function<void()> landed) {
    // A drop already under way is joined rather than thrown again, so several pieces on one node
    // finish together.
    if (drop && drop->IsDropping()) {
        co_await drop->finished;
    } else if (drop && drop->IsVisible()) {
        engine::Random& random = GetTree()->GetRandom();
        const bool head = place == PiecePlace::HEAD;
        // A head piece flies off sideways at 55 to 75 with a strong spin, while a front piece
        // mostly falls, drifting back by 5 to 10.
        const engine::Vector2 velocity{
            head ? Uniform(random, 55.0, 75.0) : Uniform(random, -10.0, -5.0),
            head ? 70.0f : 20.0f};
        const float spin = head ? Uniform(random, 50.0, 90.0) : Uniform(random, -20.0, 10.0);
        drop->Drop(velocity, spin);
        co_await drop->finished;
    }
    // A given callback replaces the skin refresh, so it must refresh the look itself if that is
    // wanted.
    if (landed)
        landed();
    else
        SkinRefresh();
}

void BattleZombieKind::Fade() {
    // The flag lets only one tween run, so FadeEnd is not reached twice if "Die" completes again.
    if (fading_)
        return;
    fading_ = true;
    std::shared_ptr<engine::Tween> tween = CreateTween();
    tween->TweenAlpha(this, 0.0f, kFadeTime);
    // Tween steps run one after another, so this comes once the alpha has reached 0.
    tween->TweenCallback([this] { FadeEnd(); });
}
