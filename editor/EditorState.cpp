// The trace windows' and trace dialogs' shared record, defined once with its reset.
#include "EditorState.h"

#include "core/ProgramState.h"

TEditorState EditorState;

namespace {

const TStateReset resetEditorState{[] { EditorState = {}; }};

} // namespace
