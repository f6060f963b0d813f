#pragma once

#include <memory>

#include "engine/core/Label.h"
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"
#include "game/GUI/Button/ParseTextureButton/ParseTextureButton.h"

// A slot of the level options that holds one chosen debuff; pressing it empties it. An empty
// slot is disabled and shows the slot picture.
class ContainDebuffButton : public ParseTextureButton {
public:
    static constexpr const char* kSlotTexture = "Assets/Texture/GUI/LevelChoose/DebuffSlot.png";

    explicit ContainDebuffButton(std::string name);

    // Null while the slot is empty.
    std::shared_ptr<LevelDebuffConfig> config;

    void Init(std::shared_ptr<LevelDebuffConfig> newConfig);
    void Clear();
    void Choose();
    bool IsEmpty() const { return config == nullptr; }

private:
    engine::Label* debuffLabel_ = nullptr;
};
