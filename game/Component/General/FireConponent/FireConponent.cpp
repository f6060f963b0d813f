/*
 * Process counts the owner's time and emits fireReady; it makes no projectile itself. Whoever
 * handles the signal calls ProjectileCreate or ProjectileCreatePos, which share ProjectilePrepare
 * for taking a shot from the pool and placing it, then differ in how they set its height. Both
 * return null on failure, so callers must check.
 */
#include "game/Component/General/FireConponent/FireConponent.h"

#include <iostream>

#include "engine/core/SceneTree.h"
#include "game/BattleManager/BattleManager.h"
#include "game/ObjectManager/ObjectManager.h"
#include "game/Projectile/BattleProjectile/BattleProjectile.h"

FireConponent::FireConponent(std::string name) : Component(std::move(name)) {}

void FireConponent::ComponentReady() {
    owner = GetOwnerCharacter();
    if (!owner)
        std::cerr << "FireConponent '" << GetName() << "': its parent is no character\n";
}

void FireConponent::Process(double delta) {
    if (!owner || (!checkArea && !checkGround))
        return;
    // Time is added in the frame that reaches the interval too, so shots come every interval
    // and not one frame later each time.
    if (!IsDue())
        timer += static_cast<float>(delta) * owner->animeScale;
    // The timer is checked before the target, so the battle field is searched only while a shot is
    // due.
    if (!IsDue() || !HasTarget())
        return;
    fireReady.Emit();
    // Subtracting keeps the rhythm: at interval 1.5 a timer of 1.52 restarts at 0.02, and one
    // accepted slightly short restarts slightly below 0. This runs after the listeners, so an
    // interval they change is the one subtracted.
    timer = fireInterval > 0.0f ? timer - fireInterval : 0.0f;
}

bool FireConponent::IsDue() const {
    return timer >= fireInterval - kDueTolerance;
}

bool FireConponent::HasTarget() const {
    BattleManager& battle = BattleManager::Get();
    // The nearest target exists exactly when the field has one, and asking for it builds no
    // list every frame a due shot waits.
    if (checkGround)
        return battle.GetNearTargetCharacter(owner->camp) != nullptr;
    return !battle.GetTargetCharacterFromArea(owner->camp, checkArea).empty();
}

// For factor 0.5, interval 1.5 and animeScale 2 the wait is 0.5 * 1.5 / 2 = 0.375 s.
double FireConponent::FireWaitTime(double factor) const {
    const double scale = owner && owner->animeScale > 0.0f ? owner->animeScale : 1.0;
    return factor * fireInterval / scale;
}

engine::Vector2 FireConponent::FirePoint() const {
    if (firePosMarker)
        return firePosMarker->GetGlobalPosition();
    return owner ? owner->GetGlobalPosition() : GetGlobalPosition();
}

// Fills `config` for the caller's later Init call; a null return means there is nothing to
// initialise or give back.
BattleProjectile* FireConponent::ProjectilePrepare(
    engine::Vector2 pos, int lineOffset, std::shared_ptr<ProjectileSingleConfig>& config) {
    if (!owner)
        return nullptr;
    auto* projectile = ObjectManager::Get().PoolPop<BattleProjectile>(BattleProjectile::kScenePath);
    if (!projectile)
        return nullptr;
    config = projectileConfig ? projectileConfig->GetProjectile() : nullptr;
    if (!config) {
        std::cerr << "FireConponent '" << GetName() << "': no projectile to fire\n";
        // The shot has already left the pool, so it must be pushed back here or it would be lost
        // to later shots.
        ObjectManager::Get().PoolPush(projectile);
        return nullptr;
    }
    // Only a missile config looks up a target; other shots leave missileTarget untouched here.
    if (config->missile)
        projectile->missileTarget =
            BattleManager::Get().GetNearTargetCharacterFromArea(owner->camp, checkArea);
    projectile->SetGlobalPosition(pos);
    projectile->fireEveryLine = fireEveryLine;
    projectile->rememberPos = pos;
    // The lane comes from the owner's row, not from pos: row 2 with lineOffset -1 flies in lane 1,
    // wherever it was placed.
    projectile->gridPos.y = owner->gridPos.y + lineOffset;
    return projectile;
}

BattleProjectile* FireConponent::ProjectileCreate(engine::Vector2 velocity, CAMP camp,
                                                  engine::Vector2 posOffset, int lineOffset) {
    std::shared_ptr<ProjectileSingleConfig> config;
    const engine::Vector2 firePoint = FirePoint();
    BattleProjectile* projectile = ProjectilePrepare(firePoint + posOffset, lineOffset, config);
    if (!projectile)
        return nullptr;
    // Ground is taken from the sprite group when there is one, else from the owner's position.
    const float groundY = owner->spriteGroup ? owner->spriteGroup->GetGlobalPosition().y
                                             : owner->GetGlobalPosition().y;
    const float lift = owner->z + owner->zCell;
    // With the fire point at y 300, ground at 360 and a lift of 20, height is 300 - 360 - 20 = -80
    // and shadowHeight is 360 - 300 - 20 = 40. The lift is subtracted from both, so they are exact
    // opposites only at lift 0. posOffset moves the shot but enters neither value.
    const float height = firePoint.y - groundY - lift;
    const float shadowHeight = groundY - firePoint.y - lift;
    // The config is moved away here, so the local must not be read afterwards; ShotLog reads the
    // projectile's own.
    projectile->Init(owner, camp, std::move(config), velocity, height, shadowHeight);
    ShotLog(*projectile);
    return projectile;
}

BattleProjectile* FireConponent::ProjectileCreatePos(engine::Vector2 pos, engine::Vector2 velocity,
                                                     CAMP camp, engine::Vector2 /*posOffset*/,
                                                     int lineOffset) {
    std::shared_ptr<ProjectileSingleConfig> config;
    BattleProjectile* projectile = ProjectilePrepare(pos, lineOffset, config);
    if (!projectile)
        return nullptr;
    projectile->Init(owner, camp, std::move(config), velocity);
    // No height is given, so the shot flies at its lane's ground: a pooled shot must not keep
    // the height of its last flight, nor strike raised ground the moment it starts.
    projectile->z = LaneGroundHeight(pos.x, projectile->gridPos.y);
    ShotLog(*projectile);
    return projectile;
}

// Dereferences the owner unchecked: both callers get here only after ProjectilePrepare has found
// one.
void FireConponent::ShotLog(const BattleProjectile& projectile) const {
    engine::SceneTree* tree = GetTree();
    if (!tree || !tree->IsLogging() || !projectile.config)
        return;
    const engine::Vector2 pos = projectile.GetGlobalPosition();
    tree->Log("shot", {{"kind", owner->GetName()},
                       {"projectile", projectile.config->name},
                       {"lane", projectile.gridPos.y},
                       {"x", pos.x},
                       {"y", pos.y},
                       {"vx", projectile.velocity.x},
                       {"vy", projectile.velocity.y}});
}

float FireConponent::LaneGroundHeight(float x, int lane) {
    BattleManager& battle = BattleManager::Get();
    const int column = static_cast<int>(battle.GetGridX(x));
    // Checked before the cell lookup, because a lineOffset can leave the field: an owner in row 0
    // with offset -1 asks for lane -1 and gets 0.
    if (column < 0 || lane < 0 || lane >= battle.GetBattleGridNum().y)
        return 0.0f;
    return battle.GetGridCell(engine::Vector2i{column, lane}).z;
}
