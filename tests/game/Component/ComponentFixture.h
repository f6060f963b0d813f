#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Area2D.h"
#include "engine/core/RectangleShape.h"
#include "game/Character/CharacterEventConfig/CharacterEventConfig.h"
#include "tests/game/BattleManager/BattleFixture.h"

// A running battle with helpers to give characters areas and to count sounds.
class ComponentFixture : public BattleFixture {
protected:
    // A rectangle area of `size` centred `offset` from the node, as a direct child of it.
    static engine::Area2D* AddArea(engine::Node2D* node, engine::Vector2 size,
                                   engine::Vector2 offset = {}, const std::string& name = "Area") {
        auto* area = node->CreateChild<engine::Area2D>(name);
        area->CreateShape<engine::RectangleShape>(size, offset);
        return area;
    }

    int Plays(const std::string& file) {
        int count = 0;
        for (const auto& entry : Recording().GetLog()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play &&
                entry.file.find(file) != std::string::npos)
                ++count;
        }
        return count;
    }
};

// Writes "event:target" for every run, in order.
class RecordingEvent : public CharacterEventConfig {
public:
    RecordingEvent(std::string eventName, std::vector<std::string>* sharedLog)
        : name_(std::move(eventName)), log_(sharedLog) {}

    std::string_view TypeName() const override { return kTypeName; }
    void Execute(BattleCharacter* character) override {
        log_->push_back(name_ + ":" + (character ? character->GetName() : "null"));
    }
    void Fields(engine::FieldVisitor& /*visit*/) override {}

protected:
    std::shared_ptr<engine::Resource> Clone() const override {
        return std::make_shared<RecordingEvent>(*this);
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
};
