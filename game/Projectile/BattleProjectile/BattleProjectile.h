#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "engine/core/RectangleShape.h"
#include "engine/core/Sprite2D.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "game/Character/BattleCharacter/BattleCharacter.h"
#include "game/Config/ProjectileSingleConfig/ProjectileSingleConfig.h"
#include "game/Projectile/ProjectileShadow/ProjectileShadow.h"

// The one projectile of the battle, pooled and driven entirely by a ProjectileSingleConfig:
// straight, piercing, rolling between the edge lanes, boomerang, homing, lobbed or spinning;
// it strikes one character or an area, runs the config's events, splashes and goes back to
// the pool.
//
// Creators pop it, set missileTarget (lobs), the global position, fireEveryLine, rememberPos
// and gridPos.y, then call Init. Every flight starts from nothing: Init resets all that an
// earlier flight of the same object left (lists, homing, boomerang, height, shadow, lob aim),
// and the delayed push of an ended flight never reaches a later one.
//
// Deviations that keep every flight finite: a piercing or rolling shot that strikes the ground
// ends there; a lob aims by the direction it flies (x 0 when it flies left), lands at once
// when its target is not ahead of it, and lands where it leaves the bounds or after
// kMissileLifeTime s at the latest; a lob strikes its target in the target's lane, the one it
// was aimed at, not only in the lane it was fired from.
class BattleProjectile : public engine::Node2D {
public:
    using CAMP = BattleCharacter::CAMP;
    using CHECKMODE = ProjectileSingleConfig::CHECKMODE;

    static constexpr std::string_view kScenePath = "Prefab/Projectile/BattleProjectile";
    static constexpr float kBoundLeft = 0.0f;
    static constexpr float kBoundRight = 1200.0f;
    static constexpr float kBoundTop = -200.0f;
    static constexpr float kBoundBottom = 800.0f;
    static constexpr double kOverDelay = 0.1;
    static constexpr int kUnlimitedPenetrate = 1000000;
    static constexpr float kMissileAimOffset = 10.0f;
    static constexpr double kMissileLifeTime = 10.0;
    static constexpr float kTrackAimLift = 20.0f;
    static constexpr float kShadowBelow = 10.0f;
    static constexpr float kMinAoeHeight = 20.0f;
    static constexpr float kMaxAoeSize = 1000000.0f;
    static constexpr engine::Vector2 kHitSize{24.0f, 24.0f};
    // Projectile areas sit on a layer of their own and look only for characters' areas, so
    // shots never test one another.
    static constexpr std::uint32_t kCollisionLayer = 1u << 1;

    explicit BattleProjectile(std::string name = "BattleProjectile");

    std::shared_ptr<ProjectileSingleConfig> config;
    engine::NodeRef<BattleCharacter> fireCharacter;
    CAMP camp = CAMP::PLANT;
    engine::Vector2 velocity;
    float speed = 0.0f;
    float z = 0.0f;
    // x: the column under the shot (-1 off the lawn); y: the lane it hits, set by the creator.
    engine::Vector2i gridPos{-1, -1};
    bool fireEveryLine = false;
    engine::Vector2 rememberPos;
    int penetrateNum = 0;
    std::vector<engine::NodeRef<BattleCharacter>> penetrateList;
    bool trackReady = false;
    engine::NodeRef<BattleCharacter> trackTarget;
    engine::NodeRef<BattleCharacter> missileTarget;
    engine::Vector2 missileTargePos;
    float missileLong = 0.0f;
    int bowlingSaveLine = -1;
    std::vector<engine::NodeRef<BattleCharacter>> bowlingList;
    std::vector<engine::NodeRef<engine::Node>> changeNodeList;
    bool hitOver = false;
    engine::NodeRef<engine::Node> spriteScene;

    engine::Sprite2D* projectileSprite = nullptr;
    ProjectileShadow* shadowSprite = nullptr;
    engine::Node2D* followNode = nullptr;
    engine::Area2D* hitArea = nullptr;
    engine::Area2D* aoeArea = nullptr;

    // height and shadowHeight: -1 when not given.
    void Init(BattleCharacter* fireCharacter, CAMP camp,
              std::shared_ptr<ProjectileSingleConfig> config, engine::Vector2 velocity,
              float height = -1.0f, float shadowHeight = -1.0f);
    void Set(BattleCharacter* fireCharacter, CAMP camp,
             std::shared_ptr<ProjectileSingleConfig> config, engine::Vector2 velocity,
             float height = -1.0f, float shadowHeight = -1.0f);
    // Converts the flight once per converter node.
    void Change(std::shared_ptr<ProjectileSingleConfig> config, engine::Node* changeNode);
    // Ends the flight: inert and hidden at (0, 0), back in the pool kOverDelay s later.
    void Over();
    void CheckCollection(engine::Area2D* area) { Collection(area, false); }
    void Collection(engine::Area2D* area, bool isAoeCheck = false);
    // A null character is a ground strike.
    void Hit(BattleCharacter* character, bool isAoeCheck = false);
    void EventExecute(BattleCharacter* target, bool isAoe);
    void ParticlesCreate();
    // Changes with every Init, so whoever acts on a flight later can tell it is still the same.
    std::uint64_t Flight() const { return flight_; }

protected:
    void Ready() override;
    void ExitTree() override;
    void Process(double delta) override;

private:
    bool GroundStep();
    void TrackStep(double delta, engine::Vector2 origin);
    void TrackLockOn(BattleCharacter* target);
    void RotateStep(double delta);
    bool BoundsStep(engine::Vector2 pos);
    bool MissileStep(double delta, engine::Vector2 origin);
    void BowlingStep();
    void GroundStrike();
    bool CandidateMatches(BattleCharacter* candidate, bool isAoeCheck) const;
    bool CampMatches(CAMP other) const;
    void PenetrateHit(BattleCharacter* character, bool isAoeCheck);
    void BowlingHit(BattleCharacter* character, bool isAoeCheck);
    void BowlingDeflect();
    void PlainHit(BattleCharacter* character, bool isAoeCheck);
    // Strikes every area overlapping AoeArea as an area victim, but `skip`'s.
    void AoeHit(const BattleCharacter* skip);
    void SplashSound();
    void SplashSceneCreate();
    void SceneClear();
    void SceneCreate();
    void BoomerangStart();
    void BoomerangStop();
    void TrackStart();
    void MissileAim();
    void AoeResize();
    void ShadowSize();
    bool FliesLeft() const { return velocity.x <= 0.0f; }
    BattleCharacter* Firer() const { return fireCharacter.Get(); }

    engine::RectangleShape* aoeShape_ = nullptr;
    std::shared_ptr<engine::Tween> boomerangTween_;
    // Seconds until homing arms; below 0 while no delay runs.
    double trackDelayLeft_ = -1.0;
    double missileTime_ = 0.0;
    bool missileFalling_ = false;
    // Tells apart the flights of this object, so a delayed push acts only on its own.
    std::uint64_t flight_ = 0;
    std::vector<engine::Area2D*> overlapBuffer_;
};
