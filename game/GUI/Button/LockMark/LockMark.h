#pragma once

#include <string>

#include "engine/core/BaseButton.h"
#include "engine/core/Control.h"

// The locked look of a choice, added to its button: while locked the button is disabled and
// dimmed, a padlock shows in its corner, and the hint says what unlocks it.
class LockMark : public engine::Control {
public:
    static constexpr engine::Vector2 kSize{20.0f, 24.0f};

    // Adds one to `button`, unlocked, at its top-right corner.
    static LockMark* Add(engine::BaseButton& button, std::string hint);

    LockMark(engine::BaseButton& button, std::string hint);

    void SetLocked(bool locked);
    bool IsLocked() const { return locked_; }
    const std::string& GetHint() const { return hint_; }

    void DrawControl(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

private:
    engine::BaseButton& button_;
    std::string hint_;
    bool locked_ = false;
};
