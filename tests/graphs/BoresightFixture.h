#pragma once
// The program with the trace windows, the Graph Traces view and the laser boresight view
// installed, and the boresight view opened through its Tools-menu item; plus the laser
// solution a case asks for, set straight into the state the view reads.
#include "GraphFixture.h"
#include "graphs/BoresightForm.h"
#include "support/ControlByName.h"

#include <string>

class BoresightTest : public GraphTest {
protected:
    void TearDown() override;
    // Starts the program with the given trace windows open and registers the view.
    void StartBoresight(std::initializer_list<int> open, bool metric = false);
    // Opens the view through its menu item and runs its first activation.
    TfrmBoresight* OpenBoresight();
    // Moves the shown trace's bars as the user does: the graph range (range units) first,
    // then the printed-target range (hundredths of a range unit) within it.
    void MoveBars(int graphRange, int targetHundredths);
    // The view's control of that object name.
    template <class T> T* Control(const char* name) const { return ::Control<T>(*view, name); }
    // The trace's sight adjustment (MOA) that puts the laser `offset` (display units)
    // from the line of sight at `range` (range units), with that sight height.
    static void SetLaserSolution(int trace, double range, double offset, double sightHeight);
    // Prints the target to a PDF file through the print button; the paper as given.
    void PrintToPdf(const std::string& pdf, const QPageSize& paper);

    TfrmBoresight* view = nullptr;
};
