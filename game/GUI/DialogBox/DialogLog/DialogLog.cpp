/*
 * Both public calls go through one writer, which differs only in the state it records.
 */
#include "game/GUI/DialogBox/DialogLog/DialogLog.h"

#include "engine/core/SceneTree.h"

void DialogLog::Opened(const engine::Node& dialog) {
    Write(dialog, "opened");
}

void DialogLog::Closed(const engine::Node& dialog) {
    Write(dialog, "closed");
}

void DialogLog::Write(const engine::Node& dialog, const char* state) {
    // Without a tree there is no log to write to, so the event is dropped.
    if (engine::SceneTree* tree = dialog.GetTree())
        tree->Log("dialog", {{"name", dialog.GetName()}, {"state", state}});
}
