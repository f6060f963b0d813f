/*
 * Flies one pooled shot from Init to Over. Init wipes the previous flight and lets Set apply a
 * config, and Change reuses Set to swap the config in mid-air. Process runs the ground, homing,
 * spin, lob, bounds and bowling steps before it moves the node. Collection filters an overlapping
 * area and gives its character to Hit, which chooses a piercing, bowling or plain strike; these
 * run the config's events and may strike again over an area. Over hides the shot and returns it to
 * the pool after a delay, with hitOver blocking further strikes meanwhile.
 */
#include "game/Projectile/BattleProjectile/BattleProjectile.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <utility>

#include "engine/core/SceneTree.h"
#include "engine/core/TimeTolerance.h"
#include "game/AudioManager/AudioManager.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Character/BattleZombie/BattleZombie.h"
#include "game/GameServices/GameServices.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Projectile/ProjectileSplash/ProjectileSplash.h"

namespace {

// Set compares with this exactly, so a height of -1 cannot be asked for; it leaves the present
// value alone.
constexpr float kNotGiven = -1.0f;
constexpr float kPi = std::numbers::pi_v<float>;
// Texture width at which the shadow has scale 0.4.
constexpr float kShadowTextureWidth = 30.0f;
constexpr float kShadowTextureScale = 0.4f;
// A lob's fall after the arc, per frame, as a share of its arc height.
constexpr float kMissileFallShare = 1.0f / 20.0f;

// Pass no null character: an entry whose Get() gives null would count as a match. Both callers
// rule null out first.
bool Holds(const std::vector<engine::NodeRef<BattleCharacter>>& list,
           const BattleCharacter* character) {
    return std::any_of(list.begin(), list.end(),
                       [character](const auto& entry) { return entry.Get() == character; });
}

engine::Random& GameRandom() {
    return GameServices::Get().GetTree().GetRandom();
}

}  // namespace

BattleProjectile::BattleProjectile(std::string name) : engine::Node2D(std::move(name)) {
    shadowSprite = CreateChild<ProjectileShadow>("ShadowSprite");
    projectileSprite = CreateChild<engine::Sprite2D>("ProjectileSprite");
    followNode = CreateChild<engine::Node2D>("FollowNode");
    hitArea = CreateChild<engine::Area2D>("HitArea");
    hitArea->CreateShape<engine::RectangleShape>(kHitSize);
    aoeArea = CreateChild<engine::Area2D>("AoeArea");
    aoeShape_ = aoeArea->CreateShape<engine::RectangleShape>(kHitSize);
    for (engine::Area2D* area : {hitArea, aoeArea}) {
        area->SetCollisionLayer(kCollisionLayer);
        area->SetCollisionMask(BattleCharacter::kCharacterLayer);
    }
    // The area splash is asked for its overlaps only at a strike, so the physics step need
    // not track it; converters still see it.
    aoeArea->SetMonitoring(false);
    shadowSprite->SetPosition({0.0f, kShadowBelow});
}

void BattleProjectile::Ready() {
    hitArea->areaEntered.Connect(this, &BattleProjectile::CheckCollection);
}

void BattleProjectile::ExitTree() {
    engine::Node2D::ExitTree();
    // What creators set before Init belongs to one flight only.
    missileTarget.Reset();
    fireEveryLine = false;
    // Row -1 makes GroundStep skip the cell lookup until a creator sets the lane.
    gridPos = {-1, -1};
}

void BattleProjectile::Init(BattleCharacter* fireCharacter_, CAMP camp_,
                            std::shared_ptr<ProjectileSingleConfig> config_,
                            engine::Vector2 velocity_, float height, float shadowHeight) {
    // A new number per flight lets a delayed push left over from an earlier flight see that the
    // shot is in use again.
    ++flight_;
    projectileSprite->SetRotation(0.0f);
    projectileSprite->SetPosition({});
    shadowSprite->SetPosition({0.0f, kShadowBelow});
    shadowSprite->SetScale({1.0f, 1.0f});
    z = 0.0f;
    penetrateNum = 0;
    penetrateList.clear();
    bowlingList.clear();
    changeNodeList.clear();
    bowlingSaveLine = -1;
    trackReady = false;
    trackTarget.Reset();
    trackDelayLeft_ = -1.0;
    BoomerangStop();
    missileTargePos = {};
    missileLong = 0.0f;
    // Must be cleared before Set: with a null config Set calls Over, which would return at once if
    // the flag were still up.
    hitOver = false;
    hitArea->SetMonitoring(true);
    Show();
    Set(fireCharacter_, camp_, std::move(config_), velocity_, height, shadowHeight);
}

void BattleProjectile::Set(BattleCharacter* fireCharacter_, CAMP camp_,
                           std::shared_ptr<ProjectileSingleConfig> config_,
                           engine::Vector2 velocity_, float height, float shadowHeight) {
    fireCharacter = fireCharacter_;
    camp = camp_;
    config = std::move(config_);
    velocity = velocity_;
    // Kept apart because homing rebuilds the velocity from a direction and needs the original
    // length.
    speed = velocity.Length();
    shadowSprite->Show();
    SceneClear();
    if (!config) {
        std::cerr << "BattleProjectile: no projectile config; the shot ends at once\n";
        Over();
        return;
    }
    SceneCreate();
    shadowSprite->SetVisible(!config->onGround);
    if (config->bowling)
        bowlingSaveLine = -1;
    // A config value of 0 means no limit on the number of characters pierced.
    penetrateNum = config->penetrateNum == 0 ? kUnlimitedPenetrate : config->penetrateNum;
    // After a Change the old tween may still run and would go on overwriting the new velocity.
    BoomerangStop();
    if (config->boomerang)
        BoomerangStart();
    TrackStart();
    if (shadowHeight != kNotGiven)
        shadowSprite->SetPosition({0.0f, shadowHeight + kShadowBelow});
    // Needs the texture that SceneCreate has just set.
    ShadowSize();
    // Mirrors the whole node for leftward flight; a shot with no horizontal speed counts as
    // leftward too.
    SetScale({velocity.x > 0.0f ? 1.0f : -1.0f, 1.0f});
    if (height != kNotGiven)
        z = -height;
    if (config->missile)
        MissileAim();
    if (config->aoe)
        AoeResize();
}

// Swaps the config but keeps firer, camp and velocity. Each converter node acts once per flight,
// so a shot that stays in its area is not converted again and again. The lists of characters
// already struck survive, so those stay exempt under the new config.
void BattleProjectile::Change(std::shared_ptr<ProjectileSingleConfig> config_,
                              engine::Node* changeNode) {
    if (hitOver || !config_)
        return;
    const bool converted =
        std::any_of(changeNodeList.begin(), changeNodeList.end(),
                    [changeNode](const auto& n) { return n.Get() == changeNode; });
    if (converted)
        return;
    Set(Firer(), camp, std::move(config_), velocity);
    changeNodeList.emplace_back(changeNode);
}

void BattleProjectile::Over() {
    if (hitOver)
        return;
    hitOver = true;
    // An ended shot strikes nothing more: while it waits for the pool, the physics step
    // leaves it out instead of sorting it in with the flying ones.
    hitArea->SetMonitoring(false);
    Hide();
    // The position is lost here, so whatever needs the place of impact has to run before Over.
    SetPosition({});
    BoomerangStop();
    trackDelayLeft_ = -1.0;
    // Without a tree there is no timer to wait on, so the shot goes back at once.
    if (!GetTree()) {
        ObjectManager::Get().PoolPush(this);
        return;
    }
    const std::uint64_t flight = flight_;
    // If the shot is already flying again when the timer fires, flight_ is, say, 8 against a
    // captured 7, and the push is skipped; otherwise it would pull a live shot out of play.
    GetTree()->CreateTimer(kOverDelay)->timeout.Connect(this, [this, flight] {
        if (flight_ == flight && hitOver)
            ObjectManager::Get().PoolPush(this);
    });
}

void BattleProjectile::Process(double delta) {
    if (hitOver || !config)
        return;
    // The sprite keeps the origin's x (a lob moves it only up and down), so one transform
    // serves the whole step.
    const engine::Vector2 origin = GetGlobalPosition();
    // Only the column follows the flight; the row stays as the creator set it, and the lane check
    // relies on that.
    gridPos.x = static_cast<int>(BattleManager::Get().GetGridX(origin.x));
    // A step that returns true has ended the shot and reset its position, so the rest of the frame
    // must not move it.
    if (GroundStep())
        return;
    TrackStep(delta, origin);
    RotateStep(delta);
    if (config->missile && MissileStep(delta, origin))
        return;
    if (BoundsStep(origin))
        return;
    BowlingStep();
    SetPosition(GetPosition() + velocity * static_cast<float>(delta));
}

bool BattleProjectile::GroundStep() {
    BattleManager& battle = BattleManager::Get();
    const engine::Vector2i gridNum = battle.GetBattleGridNum();
    if (gridPos.x < 0 || gridPos.y < 0 || gridPos.y >= gridNum.y)
        return false;
    if (z >= battle.GetGridCell(gridPos).z)
        return false;
    GroundStrike();
    return true;
}

// Hit(nullptr) means a strike with no direct target: splash and area damage still happen, except
// for a bowling shot, which ignores it. A plain shot has already ended inside Hit, so the second
// Over does nothing; a piercing one is ended by it.
void BattleProjectile::GroundStrike() {
    Hit(nullptr);
    Over();
}

// Goes through three stages: wait out the delay, pick a target, then steer at it. The frame that
// picks a target does not steer yet.
void BattleProjectile::TrackStep(double delta, engine::Vector2 origin) {
    if (!config->track)
        return;
    if (trackDelayLeft_ >= 0.0) {
        trackDelayLeft_ -= delta;
        if (trackDelayLeft_ > engine::kTimeTolerance)
            return;
        trackDelayLeft_ = -1.0;
        trackReady = true;
    }
    if (!trackReady)
        return;
    BattleCharacter* target = trackTarget.Get();
    if (!target) {
        TrackLockOn(BattleManager::Get().GetNearTargetCharacter(camp));
        return;
    }
    auto* zombie = dynamic_cast<BattleZombie*>(target);
    // A charmed or nearly dead zombie is let go, and the next frame looks for another target.
    if (zombie && (zombie->charm || (zombie->instance && zombie->instance->nearDie))) {
        trackTarget.Reset();
        return;
    }
    const engine::Vector2 aim = target->GetGlobalPosition() - engine::Vector2{0.0f, kTrackAimLift};
    const engine::Vector2 direction = (aim - origin).Normalized();
    velocity = direction * speed;
    // The node may be mirrored, so x is taken in its own space: flying straight left, direction
    // (-1, 0) and scale -1 give atan2(0, 1) = 0, as the mirror already turns the sprite.
    projectileSprite->SetRotation(std::atan2(direction.y, direction.x * GetScale().x));
}

void BattleProjectile::TrackLockOn(BattleCharacter* target) {
    trackTarget = target;
    if (!target)
        return;
    // Entering is told once; a target the shot already overlaps would otherwise be missed.
    hitArea->GetOverlappingAreas(overlapBuffer_);
    for (engine::Area2D* area : overlapBuffer_) {
        if (area->GetParent() != target)
            continue;
        Collection(area);
        // Leaves at once because an area strike inside Collection refills overlapBuffer_, the list
        // being walked.
        return;
    }
}

void BattleProjectile::RotateStep(double delta) {
    if (!config->rotate)
        return;
    // The angle is in radians, and the factor GetScale().x cancels the mirroring, so shots spin
    // the same way on screen in both directions.
    projectileSprite->SetRotation(projectileSprite->GetRotation() +
                                  config->rotateScale * GetScale().x * static_cast<float>(delta));
}

bool BattleProjectile::BoundsStep(engine::Vector2 pos) {
    if (pos.x >= kBoundLeft && pos.x <= kBoundRight && pos.y >= kBoundTop && pos.y <= kBoundBottom)
        return false;
    // A lob that leaves the field still lands with its splash and area strike; other shots just
    // vanish.
    if (config->missile)
        GroundStrike();
    else
        Over();
    return true;
}

bool BattleProjectile::MissileStep(double delta, engine::Vector2 origin) {
    missileTime_ += delta;
    // A length of 0 or less means there is no arc to fly, and leaving here also keeps the division
    // below from dividing by zero.
    if (missileLong <= 0.0f || missileTime_ >= kMissileLifeTime) {
        GroundStrike();
        return true;
    }
    const float direction = FliesLeft() ? -1.0f : 1.0f;
    const float remaining = (missileTargePos.x - origin.x) * direction;
    // With 200 px to fly and 150 left, progress is 0.25. At 0.5 the sine is 1 and the sprite is
    // missileMaxHigh above rememberPos.y; at 1 it is back at that height.
    const float progress = (missileLong - remaining) / missileLong;
    engine::Vector2 spritePos = projectileSprite->GetGlobalPosition();
    if (!missileFalling_ && progress <= 1.0f) {
        spritePos.y = rememberPos.y - std::sin(progress * kPi) * config->missileMaxHigh;
    } else {
        // Once past the aim point the lob keeps falling, even if a later progress value were below
        // 1 again.
        missileFalling_ = true;
        spritePos.y += config->missileMaxHigh * kMissileFallShare;
    }
    projectileSprite->SetGlobalPosition(spritePos);
    // y grows downwards, so the lob has landed when the sprite reaches its shadow.
    if (spritePos.y < shadowSprite->GetGlobalPosition().y)
        return false;
    GroundStrike();
    return true;
}

void BattleProjectile::BowlingStep() {
    if (!config->bowling)
        return;
    BattleManager& battle = BattleManager::Get();
    const int lastLine = battle.GetBattleGridNum().y - 1;
    const float y = GetGlobalPosition().y;
    if (y <= battle.GetLineHeight(0)) {
        // Sets the sign rather than flipping it, so a shot that is beyond the edge for several
        // frames does not jitter back and forth.
        velocity.y = std::fabs(velocity.y);
        if (bowlingSaveLine != 0)
            bowlingSaveLine = -1;
    } else if (y >= battle.GetLineHeight(lastLine)) {
        velocity.y = -std::fabs(velocity.y);
        if (bowlingSaveLine != lastLine)
            bowlingSaveLine = -1;
    }
}

void BattleProjectile::Collection(engine::Area2D* area, bool isAoeCheck) {
    if (hitOver || !config || !area)
        return;
    auto* candidate = dynamic_cast<BattleCharacter*>(area->GetParent());
    if (!CandidateMatches(candidate, isAoeCheck))
        return;
    Hit(candidate, isAoeCheck);
}

// Decides whether a shot may strike a character. An area strike skips the checks for target and
// lane, but the firer, invincible characters and the wrong camp are still refused.
bool BattleProjectile::CandidateMatches(BattleCharacter* candidate, bool isAoeCheck) const {
    if (!isAoeCheck) {
        // Without a target a homing shot refuses real characters here; a null candidate equals the
        // null target and is caught by the next check.
        if (config->track && candidate != trackTarget.Get())
            return false;
        if (config->missile && candidate != missileTarget.Get())
            return false;
    }
    if (!candidate || candidate == Firer() || candidate->IsDestroyed())
        return false;
    // A homing shot and a lob strike only the target they were given, in whatever lane.
    const bool laneFree = isAoeCheck || config->track || config->missile || fireEveryLine;
    if (!laneFree && candidate->gridPos.y != gridPos.y)
        return false;
    if (candidate->processMode == BattleCharacter::PROCESS::INVINCIBLE)
        return false;
    return CampMatches(candidate->camp);
}

bool BattleProjectile::CampMatches(CAMP other) const {
    switch (config->checkMode) {
        case CHECKMODE::OTHERCAMP:
            return other != camp;
        case CHECKMODE::SELFCAMP:
            return other == camp;
        case CHECKMODE::ALLCAMP:
            return true;
    }
    return false;
}

void BattleProjectile::Hit(BattleCharacter* character, bool isAoeCheck) {
    if (hitOver || !config)
        return;
    // Piercing wins when a config asks for both piercing and bowling.
    if (config->penetrate)
        PenetrateHit(character, isAoeCheck);
    else if (config->bowling)
        BowlingHit(character, isAoeCheck);
    else
        PlainHit(character, isAoeCheck);
}

void BattleProjectile::PenetrateHit(BattleCharacter* character, bool isAoeCheck) {
    if (character && Holds(penetrateList, character))
        return;
    EventExecute(character, isAoeCheck);
    ParticlesCreate();
    // Area strikes stop here: they neither use up a pierce nor start another area strike, which
    // would recurse.
    if (isAoeCheck)
        return;
    if (config->aoe)
        AoeHit(nullptr);
    if (!character)
        return;
    penetrateList.emplace_back(character);
    --penetrateNum;
    // With a count of 3 the third character ends the shot.
    if (penetrateNum <= 0) {
        Over();
        return;
    }
    const float keep = config->penetratePercentage;
    // penetratePercentage is the chance to fly on after a hit: at 0.75 a draw of 0.8 ends the shot
    // and a draw of 0.5 does not.
    if (keep != 1.0f && GameRandom().Randf() > keep)
        Over();
}

void BattleProjectile::BowlingHit(BattleCharacter* character, bool isAoeCheck) {
    if (!character || Holds(bowlingList, character) || character->gridPos.y == bowlingSaveLine)
        return;
    EventExecute(character, isAoeCheck);
    // Has to run before bowlingSaveLine is overwritten, since the deflection depends on the line
    // struck before this one.
    BowlingDeflect();
    // Stored before the area strike, so characters in this line are refused by the check above for
    // as long as it stays stored.
    bowlingSaveLine = character->gridPos.y;
    if (isAoeCheck)
        return;
    if (config->aoe)
        AoeHit(nullptr);
    ParticlesCreate();
    bowlingList.emplace_back(character);
}

void BattleProjectile::BowlingDeflect() {
    const int lastLine = BattleManager::Get().GetBattleGridNum().y - 1;
    if (velocity.y == 0.0f) {
        const float ySpeed = config->bowlingYSpeed;
        velocity.y = GameRandom().Randf() >= 0.5 ? ySpeed : -ySpeed;
    } else if (bowlingSaveLine == lastLine) {
        velocity.y = -std::fabs(velocity.y);
    } else if (bowlingSaveLine != 0) {
        velocity.y = std::fabs(velocity.y);
    } else {
        velocity.y = -velocity.y;
    }
}

void BattleProjectile::PlainHit(BattleCharacter* character, bool isAoeCheck) {
    if (character)
        EventExecute(character, isAoeCheck);
    // Characters caught by the area strike get the events only; the direct hit makes the splash
    // and ends the shot.
    if (isAoeCheck)
        return;
    if (config->aoe)
        AoeHit(character);
    // Comes before Over, which resets the position where the splash is placed.
    ParticlesCreate();
    Over();
}

void BattleProjectile::AoeHit(const BattleCharacter* skip) {
    aoeArea->SetMonitoring(true);
    aoeArea->GetOverlappingAreas(overlapBuffer_);
    aoeArea->SetMonitoring(false);
    // Strikes may run events that query areas again; the list is taken whole first.
    std::vector<engine::Area2D*> areas;
    areas.swap(overlapBuffer_);
    for (engine::Area2D* area : areas) {
        if (skip && area->GetParent() == skip)
            continue;
        Collection(area, true);
    }
    // Hands the emptied storage back to the member so that the next query can reuse it.
    areas.clear();
    overlapBuffer_.swap(areas);
}

void BattleProjectile::EventExecute(BattleCharacter* target, bool isAoe) {
    // An event may call Change and replace config; this copy keeps the event list alive while the
    // loop walks it.
    const std::shared_ptr<ProjectileSingleConfig> current = config;
    for (const std::shared_ptr<ProjectileEventConfig>& event : current->event) {
        if (event)
            event->Execute(this, Firer(), target, isAoe);
    }
}

void BattleProjectile::ParticlesCreate() {
    SplashSound();
    SplashSceneCreate();
}

void BattleProjectile::SplashSound() {
    if (config->splashAudio.empty())
        return;
    AudioManager& audio = AudioManager::Get();
    // Keeps one registered player per config name: the earlier one is removed before the new sound
    // is added.
    if (audio.MemberCheck(config->name))
        audio.MemberDelete(audio.MemberCheckGet(config->name));
    AudioStreamPlayerMember player = audio.AudioPlay(config->splashAudio, AudioManager::kSfxBus);
    if (!player.IsNull())
        audio.MemberCheckAdd(player, config->name);
}

void BattleProjectile::SplashSceneCreate() {
    if (config->splashScene.empty())
        return;
    // The splash goes under the object manager, not under the shot, so hiding the shot does not
    // hide it. With a null node both casts give null and nothing happens.
    engine::Node* node = ObjectManager::Get().PoolPop(config->splashScene);
    if (auto* splash = dynamic_cast<ProjectileSplash*>(node))
        splash->Init();
    if (auto* placed = dynamic_cast<engine::Node2D*>(node))
        placed->SetGlobalPosition(GetGlobalPosition());
}

void BattleProjectile::SceneClear() {
    if (engine::Node* scene = spriteScene.Get())
        scene->QueueFree();
    // QueueFree only schedules the removal, so the reference is dropped now, before SceneCreate
    // stores a new one.
    spriteScene.Reset();
    projectileSprite->SetTexture(nullptr);
    followNode->ForEachChild([](engine::Node* child) { child->QueueFree(); });
}

// A scene that cannot be made is reported and left out, and the shot flies on without it. Outside
// the tree nothing is built.
void BattleProjectile::SceneCreate() {
    engine::SceneTree* tree = GetTree();
    if (!tree)
        return;
    if (!config->projectileScene.empty()) {
        if (std::unique_ptr<engine::Node> scene =
                tree->GetScenes().Instantiate(config->projectileScene))
            spriteScene = AddChild(std::move(scene));
        else
            std::cerr << "BattleProjectile: no scene '" << config->projectileScene << "'\n";
    }
    for (const std::string& path : config->followScene) {
        if (std::unique_ptr<engine::Node> follower = tree->GetScenes().Instantiate(path))
            followNode->AddChild(std::move(follower));
        else
            std::cerr << "BattleProjectile: no follow scene '" << path << "'\n";
    }
    if (!config->projectileTexture.empty())
        projectileSprite->SetTexture(
            GameServices::Get().Textures().Load(config->projectileTexture));
}

void BattleProjectile::ShadowSize() {
    const std::shared_ptr<const engine::Texture>& texture = projectileSprite->GetTexture();
    if (!texture)
        return;
    // A texture 60 px wide gives a scale of 0.8; without a texture the shadow keeps its present
    // size.
    const float scale =
        static_cast<float>(texture->Size().x) / kShadowTextureWidth * kShadowTextureScale;
    shadowSprite->SetScale({scale, scale});
}

void BattleProjectile::BoomerangStart() {
    boomerangTween_ = CreateTween();
    // Swings the velocity to its opposite: 300 px/s slows to 0 at half of boomerangTime and ends
    // at -300, so the shot comes back.
    boomerangTween_
        ->TweenMethod<engine::Vector2>([this](engine::Vector2 v) { velocity = v; }, velocity,
                                       -velocity, config->boomerangTime)
        .SetTransition(engine::Transition::Sine)
        .SetEase(engine::Ease::InOut);
}

void BattleProjectile::BoomerangStop() {
    if (boomerangTween_)
        boomerangTween_->Kill();
    boomerangTween_.reset();
}

void BattleProjectile::TrackStart() {
    trackDelayLeft_ = -1.0;
    if (!config->track) {
        trackReady = false;
        trackTarget.Reset();
        return;
    }
    // A shot that was already homing before a Change goes on without a new delay. A negative delay
    // is raised to 0, because below 0 the counter means that no countdown runs.
    if (!trackReady)
        trackDelayLeft_ = std::max(0.0, static_cast<double>(config->trackDelay));
}

// Lays out the lob from the shot's current position, so the shot has to be in place before this
// runs. Without a target it aims at the edge of the field at its own height.
void BattleProjectile::MissileAim() {
    missileTime_ = 0.0;
    missileFalling_ = false;
    const float direction = FliesLeft() ? -1.0f : 1.0f;
    const engine::Vector2 own = GetGlobalPosition();
    missileTargePos = {direction > 0.0f ? kBoundRight : kBoundLeft, own.y};
    BattleCharacter* target = missileTarget.Get();
    if (target)
        missileTargePos =
            target->GetGlobalPosition() - engine::Vector2{kMissileAimOffset * direction, 0.0f};
    // Measured along the flight, so a target behind the shot gives a negative length, and
    // MissileStep then strikes at once.
    missileLong = velocity.x == 0.0f ? 0.0f : (missileTargePos.x - own.x) * direction;
    if (!target || missileLong <= 0.0f)
        return;
    const BattleCharacter* firer = Firer();
    const float startY = firer ? firer->GetGlobalPosition().y : own.y;
    // With 400 px to go at 200 px/s the flight takes 2 s; a target 100 px lower than startY then
    // needs a vertical speed of 50 px/s.
    const float flightTime = missileLong / std::fabs(velocity.x);
    velocity.y = (target->GetGlobalPosition().y - startY) / flightTime;
}

void BattleProjectile::AoeResize() {
    const engine::Vector2 cell = BattleManager::Get().GetBattleGridSize();
    const engine::Vector2 spread = config->aoeSpread;
    // The spread counts cells beyond the first: 0 covers one cell, and 2 with cells 80 px wide
    // gives 240 px before the clamp.
    const float width = std::clamp((spread.x + 1.0f) * cell.x, 0.0f, kMaxAoeSize);
    const float height = std::clamp((spread.y + 1.0f) * cell.y, kMinAoeHeight, kMaxAoeSize);
    aoeShape_->SetSize({width, height});
}
