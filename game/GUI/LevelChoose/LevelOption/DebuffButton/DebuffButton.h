#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Label.h"
#include "engine/core/Signal.h"
#include "engine/core/TextureRect.h"
#include "game/Config/LevelDebuffConfig/LevelDebuffConfig.h"
#include "game/GUI/Button/LockMark/LockMark.h"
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
    static constexpr const char* kUnlockHint = "Clear Normal to unlock";

    // Disables the button, dims it and shows a padlock, as its picture has no locked look.
    void Lock(bool locked);
    bool IsLocked() const { return lockMark_->IsLocked(); }
    void Finish(bool on);
    bool IsFinishShown() const { return finish_->IsVisible(); }
    void Choose();
    void Enter();

    engine::Signal<std::shared_ptr<LevelDebuffConfig>> choose;
    engine::Signal<std::shared_ptr<LevelDebuffConfig>> enter;

private:
    engine::Label* debuffLabel_ = nullptr;
    engine::TextureRect* finish_ = nullptr;
    LockMark* lockMark_ = nullptr;
};
