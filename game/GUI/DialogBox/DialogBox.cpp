#include "game/GUI/DialogBox/DialogBox.h"

#include "game/GUI/DialogBox/DialogLog/DialogLog.h"

DialogBox::DialogBox(std::string name) : engine::Control(std::move(name)) {
    SetProcessMode(engine::ProcessMode::Always);
    SetMouseFilter(MouseFilter::Ignore);
}

void DialogBox::Ready() {
    DialogLog::Opened(*this);
}

void DialogBox::Close() {
    // Two presses in one frame must not unpause the opener twice.
    if (closing_)
        return;
    closing_ = true;
    DialogLog::Closed(*this);
    close.Emit();
    QueueFree();
}
