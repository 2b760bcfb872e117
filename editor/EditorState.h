#pragma once
// What the trace windows and the trace dialogs share for the whole run.

// The verdict of the last check of a value typed into a trace window or a trace dialog.
// A dialog's OK and a trace window's close and commands stay where they are after a
// refusal; a trace window with no field being edited clears a refusal left by a dialog.
struct TEditorState {
    int FieldCheckFailed = 0; // 1 after a field check failed, 0 after one passed
    bool operator==(const TEditorState&) const = default;
};
extern TEditorState EditorState;
