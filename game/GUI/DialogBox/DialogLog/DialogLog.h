#pragma once

#include "engine/core/Node.h"

// Writes a dialog's opening and closing to the run's log as "dialog" events with its name.
class DialogLog {
public:
    static void Opened(const engine::Node& dialog);
    static void Closed(const engine::Node& dialog);

private:
    static void Write(const engine::Node& dialog, const char* state);
};
