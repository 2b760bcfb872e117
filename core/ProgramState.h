#pragma once
// One reset of every program-wide record to its start-up value: start-up begins with it
// and so does every test, so that nothing one run or test left behind reaches the next.
// The core resets its own records here. The records of the layers above it (the trace
// files' lists, the views' drawing and picture state), which the core may not name,
// register their reset beside their definition, so that a program that links a record
// also resets it.

// A record's reset, registered for the lifetime of the program by a static instance.
class TStateReset {
public:
    using TReset = void (*)();
    explicit TStateReset(TReset reset);
};

// The shared state, the engine's and the recalculation's state, the view state, the view
// settings, the desktop settings, the print job's state, the drag-table registry and the
// bullet-length factors, then every registered record, at their start-up values. The
// custom drag folders and the sight units, which start-up reads from their files after
// the reset, are not reset.
void ResetProgramState();
