#pragma once

#include <string>

#include "engine/core/Control.h"
#include "engine/core/Signal.h"

// A dialog that the game opens over a paused scene: it keeps processing while the tree is
// paused, and Close tells its opener once, then frees it.
class DialogBox : public engine::Control {
public:
    explicit DialogBox(std::string name);

    void Close();
    bool IsClosing() const { return closing_; }

    engine::Signal<> close;

protected:
    void Ready() override;

private:
    bool closing_ = false;
};
