#pragma once

#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/ObjectPool.h"

// The game's object pool (projectiles, suns, particles, broken parts, ash). It sits under the
// tree's root, beside the current scene, so it outlives scene changes; on each change it takes
// back every instance still out. Other nodes may live under it as plain children.
class ObjectManager : public engine::ObjectPool {
public:
    ObjectManager();

    static ObjectManager& Get();

    // A recycled or new instance of the scene, already in the tree under `parent` (this node
    // when null) and visible; the caller then calls its Init() and places it. Null for a scene
    // that is not registered.
    engine::Node* PoolPop(std::string_view scene, engine::Node* parent = nullptr);
    template <class T>
    T* PoolPop(std::string_view scene, engine::Node* parent = nullptr) {
        return dynamic_cast<T*>(PoolPop(scene, parent));
    }
    // Parks a finished instance; pushing one that is already parked changes nothing.
    void PoolPush(engine::Node* node);
};
