/*
 * Gives the engine's pool the game's own entry points; both calls pass their arguments unchanged
 * to the base class.
 */
#include "game/ObjectManager/ObjectManager.h"

#include "game/GameServices/GameServices.h"

ObjectManager::ObjectManager() : engine::ObjectPool("ObjectManager") {}

ObjectManager& ObjectManager::Get() {
    return GameServices::Get().GetObjectManager();
}

engine::Node* ObjectManager::PoolPop(std::string_view scene, engine::Node* parent) {
    return Pop(scene, parent);
}

void ObjectManager::PoolPush(engine::Node* node) {
    Push(node);
}
