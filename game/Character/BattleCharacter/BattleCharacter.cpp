/*
 * Drives a plant or zombie through its setup, frame step and removal, calling the hooks of its
 * kind and side between the base's own work. Stop and Back set timers that the frame step counts
 * down, and animeScale is recomputed from them each time, never adjusted in place. Separate flags
 * let removal and the death log happen once each, whichever comes first.
 */
#include "game/Character/BattleCharacter/BattleCharacter.h"

#include <algorithm>
#include <iostream>

#include "engine/core/Area2D.h"
#include "engine/core/SceneTree.h"
#include "statechart/StateChart.h"

namespace {

constexpr engine::Color kBrightColor{1.0f, 0.85f, 0.85f};

}  // namespace

BattleCharacter::BattleCharacter(std::string name) : engine::Node2D(std::move(name)) {
    spriteGroup = CreateChild<engine::Node2D>("SpriteGroup");
}

BattleCharacter::~BattleCharacter() = default;

void BattleCharacter::Destroy() {
    if (destroyed_)
        return;
    // Set before the hooks run, so a Destroy() called from inside one returns at once.
    destroyed_ = true;
    if (instance)
        instance->die = true;
    DeathLog();
    DestroyEffect();
    SideDestroy();
    QueueFree();
}

// A character dies when its health runs out (a zombie then still plays its fall) or when it is
// destroyed, whichever comes first.
void BattleCharacter::DeathLog() {
    if (deathLogged_)
        return;
    deathLogged_ = true;
    if (engine::SceneTree* tree = GetTree())
        tree->Log("death",
                  {{"kind", GetName()}, {"lane", gridPos.y}, {"x", GetGlobalPosition().x}});
}

void BattleCharacter::Bright() {
    // A second bite during a flash only renews the time; saving the tint again would store the
    // pale colour as the one to restore.
    if (brightTime_ <= 0.0) {
        brightRestore_ = spriteGroup->GetModulate();
        spriteGroup->SetModulate(kBrightColor);
    }
    brightTime_ = kBrightTime;
}

void BattleCharacter::Stop(float seconds) {
    // The longer time wins and times don't add up: Stop(3) with 5 seconds left keeps 5, with 1
    // second left it gives 3.
    stopTime_ = std::max(stopTime_, static_cast<double>(seconds));
    AnimeScaleUpdate();
}

void BattleCharacter::Back(float seconds) {
    backTime_ = std::max(backTime_, static_cast<double>(seconds));
    AnimeScaleUpdate();
}

void BattleCharacter::EnterTree() {
    CampLayerRefresh();
}

void BattleCharacter::Ready() {
    KindPreReady();
    BaseReady();
    SideReady();
    KindReady();
    if (chart_)
        chart_->Start();
}

void BattleCharacter::CampLayerRefresh() {
    ForEachChild([this](engine::Node* child) { CampLayerSet(*child); });
}

void BattleCharacter::ChildAdded(engine::Node& child) {
    CampLayerSet(child);
}

void BattleCharacter::CampLayerSet(engine::Node& child) const {
    constexpr std::uint32_t kCampLayers = CampLayer(CAMP::PLANT) | CampLayer(CAMP::ZOMBIE);
    auto* area = dynamic_cast<engine::Area2D*>(&child);
    if (!area || (area->GetCollisionLayer() & kCharacterLayer) == 0)
        return;
    // Swaps only the camp bit: a plant's area on layers 1 | 16 = 17 becomes 1 | 32 = 33 once camp
    // is ZOMBIE, and other bits stay.
    const std::uint32_t layer = (area->GetCollisionLayer() & ~kCampLayers) | CampLayer(camp);
    if (layer != area->GetCollisionLayer())
        area->SetCollisionLayer(layer);
}

void BattleCharacter::Process(double delta) {
    if (destroyed_)
        return;
    BaseStep(delta);
    SideStep(delta);
    KindStep(delta);
    if (chart_)
        chart_->Process(delta);
}

void BattleCharacter::BaseReady() {
    if (!config) {
        std::cerr << "BattleCharacter '" << GetName()
                  << "': no character preset (config); using 100 hp and no armour\n";
        // An empty preset stands in, so the instance is built in any case and later steps can rely
        // on it.
        config = std::make_shared<CharacterPresetConfig>();
    }
    instance = std::make_unique<CharacterInstance>(*config, HpScaleModifier(), HpAddModifier());
    instance->hpEmpty.Connect(this, [this] { DeathLog(); });
    AnimeScaleUpdate();
    SpriteGroupPlace();
}

void BattleCharacter::BaseStep(double delta) {
    // The timers come before AnimeScaleUpdate(), so a Stop() that runs out frees the character in
    // the same frame.
    EffectTimersStep(delta);
    BrightStep(delta);
    AnimeScaleUpdate();
    SpriteGroupPlace();
}

void BattleCharacter::EffectTimersStep(double delta) {
    // Runs down during a stop too: Stop(2) and Back(3) given together leave 1 second at half
    // speed.
    backTime_ = std::max(backTime_ - delta, 0.0);
    if (stopTime_ <= 0.0)
        return;
    stopTime_ -= delta;
    if (stopTime_ <= 0.0) {
        // Cleared before the hook, so a new Stop() made there is not wiped out.
        stopTime_ = 0.0;
        SideStopFinished();
    }
}

void BattleCharacter::BrightStep(double delta) {
    if (brightTime_ <= 0.0)
        return;
    brightTime_ -= delta;
    if (brightTime_ <= 0.0)
        spriteGroup->SetModulate(brightRestore_);
}

void BattleCharacter::AnimeScaleUpdate() {
    float effect = 1.0f;
    if (stopTime_ > 0.0)
        effect = 0.0f;
    else if (backTime_ > 0.0)
        effect = kBackFactor;
    animeScale = AnimeScaleModifier() * animeScaleFactor * effect;
}

void BattleCharacter::SpriteGroupPlace() {
    spriteGroup->SetPosition({0.0f, -(z + zCell)});
}
