#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Label.h"
#include "engine/core/Signal.h"
#include "engine/core/TextureRect.h"
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"
#include "game/GUI/Button/ParseTextureButton/ParseTextureButton.h"

// One debuff on offer in the level options, with a mark when the level was won with it.
class DebuffButton : public ParseTextureButton {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/GUI/LevelChoose/LevelOption/DebuffButton";
    static constexpr const char* kFinishTexture = "Assets/Texture/GUI/LevelChoose/DebuffFinish.png";
    static constexpr engine::Vector2 kSize{150.0f, 50.0f};

    DebuffButton();

    std::shared_ptr<LevelDebuffConfig> config;

    void Init(std::shared_ptr<LevelDebuffConfig> newConfig);
    // Disables the button and dims it, as its picture has no locked look of its own.
    void Lock(bool locked);
    void Finish(bool on);
    bool IsFinishShown() const { return finish_->IsVisible(); }
    void Choose();
    void Enter();

    engine::Signal<std::shared_ptr<LevelDebuffConfig>> choose;
    engine::Signal<std::shared_ptr<LevelDebuffConfig>> enter;

private:
    engine::Label* debuffLabel_ = nullptr;
    engine::TextureRect* finish_ = nullptr;
};
