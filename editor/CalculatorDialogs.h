#pragma once
// Makes the four calculators of the trace window's Options menu part of the program.
void RegisterCalculatorDialogs();
