/*
 * Fires into the plant's own lane and its two neighbours. PlantReady picks up the side shapes of
 * the reach, and each KindStep then places them and moves the side shots in flight.
 * ProjectileCreate adds a slide per side shot; a slide leaves the list when it is over or its shot
 * has ended.
 */
#include "game/Character/Plant/PlantLaneShooter/PlantLaneShooter.h"

#include <algorithm>

#include "engine/core/TimeTolerance.h"
#include "game/BattleManager/BattleManager.h"

namespace {

// Slides in flight at once for one plant, in the common case; more only grow the list.
constexpr std::size_t kSlidesKept = 8;

void ShapeYSet(engine::CollisionShape* shape, float y) {
    // Moving a shape re-files its area in the query index, so only a real change does it.
    if (shape && shape->GetOffset().y != y)
        shape->SetOffset({shape->GetOffset().x, y});
}

}  // namespace

PlantLaneShooter::PlantLaneShooter(std::string name, const PlantShooterSpec& spec, double slideTime)
    : PlantShooter(std::move(name), spec), slideTime_(slideTime) {}

void PlantLaneShooter::PlantReady() {
    PlantShooter::PlantReady();
    slides_.reserve(kSlidesKept);
    engine::Area2D* reach = fireConponent ? fireConponent->checkArea : nullptr;
    // Shape 0 is the own lane's, so the scene must list the upper shape second and the lower
    // third. With fewer than three shapes both pointers stay null and ShapeYSet skips them.
    if (reach && reach->GetShapeCount() >= 3) {
        upperShape_ = reach->GetShape(1);
        lowerShape_ = reach->GetShape(2);
    }
}

void PlantLaneShooter::KindStep(double delta) {
    PlantShooter::KindStep(delta);
    ReachStep();
    SlideStep(delta);
}

void PlantLaneShooter::ReachStep() {
    const float cell = BattleManager::Get().GetBattleGridSize().y;
    ShapeYSet(upperShape_, -cell);
    ShapeYSet(lowerShape_, cell);
}

void PlantLaneShooter::ProjectileCreate() {
    OwnLaneShots();
    SideShot(-1);
    SideShot(1);
    FireSound();
}

void PlantLaneShooter::OwnLaneShots() {
    for (const PlantShooterSpec::Shot& shot : Spec().call)
        ShotCreate(shot);
}

// With 5 lanes, a plant in row 0 has no lane at -1, and one in row 4 none at +1, because 5 is not
// below 5.
bool PlantLaneShooter::HasLane(int lineOffset) const {
    const int lane = gridPos.y + lineOffset;
    return lane >= 0 && lane < BattleManager::Get().GetBattleGridNum().y;
}

void PlantLaneShooter::SideShot(int lineOffset) {
    if (!HasLane(lineOffset))
        return;
    BattleProjectile* shot = Shoot(fireConponent, kShotVelocity, {}, lineOffset);
    if (!shot)
        return;
    const float cell = BattleManager::Get().GetBattleGridSize().y;
    // Stores the start height and the whole distance, so every step computes the height from the
    // start and rounding does not add up. The flight number tells this flight from a later one of
    // the same pooled shot.
    slides_.push_back({engine::NodeRef<BattleProjectile>(shot), shot->Flight(),
                       shot->GetGlobalPosition().y, static_cast<float>(lineOffset) * cell, 0.0});
}

void PlantLaneShooter::SlideStep(double delta) {
    std::erase_if(slides_, [this, delta](Slide& slide) { return !SlideOn(slide, delta); });
}

bool PlantLaneShooter::SlideOn(Slide& slide, double delta) const {
    BattleProjectile* shot = slide.shot.Get();
    if (!shot || shot->hitOver || shot->Flight() != slide.flight)
        return false;
    slide.elapsed += delta;
    // A slide time of 0 is over at the first step, so the division below is not reached.
    // Otherwise, at 0.125 of 0.25 the shot is halfway, and the last step uses exactly 1.0 to land
    // on the lane.
    const bool over = slide.elapsed >= slideTime_ - engine::kTimeTolerance;
    const double done = over ? 1.0 : slide.elapsed / slideTime_;
    shot->SetGlobalPosition(
        {shot->GetGlobalPosition().x, slide.fromY + static_cast<float>(done) * slide.byY});
    return !over;
}
