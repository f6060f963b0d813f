/*
 * Lets a test act on a scene tree frame by frame and look up what happened. The constructor
 * registers the scenes before a test can open them by path and connects to the audio signal, which
 * fills the list that CountSounds and FindSound read. Input is queued and needs a frame to arrive,
 * so Click steps one itself. Find starts from the current scene by default, so its results change
 * with the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Control.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Node2D.h"
#include "game/GameScenes/GameScenes.h"
#include "tests/game/Services/ServicesFixture.h"

// The game's scenes on the services fixture, with a stand-in battle scene, the sounds played
// with their game time, and clicks on controls through the GUI as a player makes them.
class MenuFixture : public ServicesFixture {
protected:
    static constexpr const char* kBattleScene = "Scene/MainBattle/MainBattle";

    struct Sound {
        std::string file;
        double time;
    };

    MenuFixture() {
        RegisterGameScenes(tree.GetScenes());
        // An empty node stands under the battle path, so changing to it builds no battle.
        tree.GetScenes().Register(kBattleScene, [] { return std::make_unique<engine::Node2D>(); });
        audio.played.Connect([this](const std::string& file, const std::string&) {
            sounds.push_back({file, tree.GetTime()});
        });
    }

    engine::Node* Open(std::string_view path) {
        // The swap has to be immediate, as the new scene is read back on the next line.
        tree.SetCurrentSceneNow(tree.GetScenes().Instantiate(path), std::string(path));
        return tree.GetCurrentScene();
    }
    void Open(std::unique_ptr<engine::Node> scene, std::string path) {
        tree.SetCurrentSceneNow(std::move(scene), std::move(path));
    }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            tree.Step(kFrame);
    }
    // Rounds because the division can land just beside a whole number; 0.2 s at 60 frames a second
    // must give 12 steps, not 11.
    void Step(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    // Queues a press and release at a point of the canvas; they reach the GUI next frame.
    void QueueClick(engine::Vector2 at) {
        // The motion goes first so that the pointer is already there when the press arrives.
        tree.PushInputEvent(engine::InputEvent::Motion(at));
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, true, at));
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, false, at));
    }
    void Click(const engine::Control& control) {
        QueueClick(control.GetGlobalRect().Center());
        StepFrames(1);
    }

    // Null when nothing has the name, when there is no scene, or when the first node of that name
    // is not a T; the search does not go on to a later namesake.
    template <class T = engine::Node>
    T* Find(std::string_view name, engine::Node* from = nullptr) {
        engine::Node* start = from ? from : tree.GetCurrentScene();
        return start ? dynamic_cast<T*>(FindBelow(start, name)) : nullptr;
    }

    int CountSounds(std::string_view file) const {
        int count = 0;
        for (const Sound& sound : sounds)
            count += sound.file == file;
        return count;
    }
    // Gives the first play of the file. The pointer goes into the vector, so do not keep it across
    // steps that may add sounds.
    const Sound* FindSound(std::string_view file) const {
        for (const Sound& sound : sounds) {
            if (sound.file == file)
                return &sound;
        }
        return nullptr;
    }

    std::vector<Sound> sounds;

private:
    // Depth first, parent before children, with the starting node itself included.
    static engine::Node* FindBelow(engine::Node* node, std::string_view name) {
        if (node->GetName() == name)
            return node;
        for (std::size_t i = 0; i < node->GetChildCount(); ++i) {
            if (engine::Node* found = FindBelow(node->GetChild(i), name))
                return found;
        }
        return nullptr;
    }
};
