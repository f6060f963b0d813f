/*
 * Plays a two-clip ash effect and returns the node to the object pool afterwards. Init() starts
 * each use, the completed signal reports the end of a clip, and a timed coroutine then calls
 * Over(). The counter use_ ties each wait to the use that started it.
 */
#include "game/Character/Zombie/ZombieAsh/ZombieAsh.h"

#include "engine/core/SceneTree.h"
#include "game/GameServices/GameServices.h"
#include "game/ObjectManager/ObjectManager.h"

ZombieAsh::ZombieAsh(std::string name) : engine::Node2D(std::move(name)) {
    auto* sprite = CreateChild<skeleton::SkeletonSprite>("AshSprite");
    sprite->SetUniqueName(true);
    sprite->SetSkeletonData(GameServices::Get().Skeletons().Load(kSkeletonPath));
    if (const skeleton::Skin* skin = sprite->FindSkin("Ash"))
        sprite->SetSkin(*skin);
    sprite->animationCompleted.Connect(
        this, [this](skeleton::TrackEntry& entry) { AnimeCompleted(entry); });
    ashSprite_ = sprite;
}

void ZombieAsh::Ready() {
    Init();
}

void ZombieAsh::Init() {
    // Counted before the early return, so even a use without an animation state makes older waits
    // stale.
    ++use_;
    skeleton::SkeletonSprite* sprite = ashSprite_.Get();
    skeleton::AnimationState* state = sprite ? sprite->GetAnimationState() : nullptr;
    if (!state)
        return;
    state->SetAnimation(0, "Blink", false);
    state->AddAnimation(0, "Ash", false, 0.0f);
    state->timeScale = static_cast<float>(GetTree()->GetRandom().RandfRange(kMinSpeed, kMaxSpeed));
}

void ZombieAsh::AnimeCompleted(skeleton::TrackEntry& /*entry*/) {
    skeleton::AnimationState* state = ashSprite_->GetAnimationState();
    const skeleton::TrackEntry* current = state->GetCurrent(0);
    // The signal covers both clips; only a completion with "Ash" current on track 0 starts the
    // wait.
    if (current && current->AnimationName() == "Ash")
        StartCoroutine(OverLater(use_));
}

void ZombieAsh::Over() {
    ObjectManager::Get().PoolPush(this);
}

engine::Task ZombieAsh::OverLater(unsigned use) {
    co_await GetTree()->CreateTimer(kOverDelay);
    // If Init() ran during the wait, say use is 1 and use_ is 2, this wait ends without pushing
    // the node.
    if (use == use_)
        Over();
}
