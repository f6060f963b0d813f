/*
 * Gives sprite tests a scene tree that they drive by hand in fixed frames of 1/60 s, so expected
 * times can be computed exactly from frame counts. Sprites are added below a parent node and share
 * the skeleton data passed in.
 */
#pragma once

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonSprite.h"

// A running scene tree with a 2D scene root, for sprites and their followers.
class SpriteTestScene : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    SpriteTestScene() {
        auto root = std::make_unique<engine::Node2D>("Scene");
        // Taken before the move, which hands the node to the tree and leaves root null.
        scene = root.get();
        tree.SetCurrentSceneNow(std::move(root));
    }

    skeleton::SkeletonSprite* AddSprite(engine::Node* parent,
                                        std::shared_ptr<const skeleton::SkeletonData> data) {
        auto* sprite = parent->CreateChild<skeleton::SkeletonSprite>("Sprite");
        sprite->SetSkeletonData(std::move(data));
        return sprite;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            tree.Step(kFrame);
    }

    engine::SceneTree tree;
    engine::Node2D* scene = nullptr;
};
