#pragma once
// What every fuzz target shares: a program folder of its own (each target runs in its
// own process), writing an input where the program expects its file, and the reset of
// the shared state between inputs so that one input cannot hide a fault of the next.
#include <cstddef>
#include <cstdint>
#include <string>

// The target's program folder, with a trailing "/"; made at the first call and removed
// when the process ends.
const std::string& FuzzFolder();
// Writes the bytes as the file `name` of the program folder, replacing what was there.
void WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// The program state as start-up leaves it (ResetProgramState), in the given unit system, with the program folder
// and its trace database "TraceDB.Dat" current.
void StartFuzzProgram(bool metric = false, bool rangeInMeters = false, char decimalSep = '.');
// Copies the generated "G1.dct" and "G7.dct" into the program folder (once) and
// registers the tables, so that a trace can be computed or analysed with either.
void UseGeneratedDragTables();
// Makes the first registered drag table the working table of trace 1 and looks values
// up across its velocity range, builds the drag analyzer's table and curve of the same
// file, then empties the registry for the next input.
void UseFirstDragTable();
