#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "game/Battle/PropPicture/PropPicture.h"

// A gravestone on a lawn cell, in the battle's tombstone layer. Its position is the cell's
// ground point; it stands on it until something destroys it. Cells keep only a weak link, so
// a destroyed tombstone reads as none.
class Tombstone : public engine::Node2D {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Tombstone/Tombstone";
    static constexpr engine::Vector2 kSize{50.0f, 64.0f};

    explicit Tombstone(std::string name = "Tombstone") : engine::Node2D(std::move(name)) {}

    // (column, row) of its cell, set once it is in the tree; (-1, -1) before.
    engine::Vector2i gridPos{-1, -1};

    // Frees it at the end of the frame; later calls change nothing.
    void Destroy();
    bool IsDestroyed() const { return IsQueuedForDeletion(); }

    void Draw(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

private:
    PropPicture picture_{"Assets/Skeleton/Prop/Tombstone/Tombstone.json", "Tombstone"};
};
