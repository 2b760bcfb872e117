#pragma once
// The program started on a temporary program folder with the trace windows and the
// Graph Traces view installed, the typical trace in slots 1..3, every box and dialog
// answered by script; and synthetic result rows for the cases the engine does not make.
#include "graphs/GraphPlusForm.h"
#include "shell/MainForm.h"
#include "support/TempFolder.h"

#include <QDialog>
#include <QPointF>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class TChart;
class TChartSeries;
class TFrozenGrid;

class GraphTest : public ::testing::Test {
protected:
    GraphTest();
    void SetUp() override;
    void TearDown() override;

    // Starts the program (in metric units when asked) and opens the windows of the
    // given traces.
    void StartWithTraces(std::initializer_list<int> open, bool metric = false);
    // Opens the view through its View-menu item and activates it once.
    TfrmGraphPlus* OpenGraph();
    // Selects a tab as a click does.
    void SelectKind(int kind);
    // The view's control of that object name; its chart and its data grid.
    template <class T>
    T* Control(const char* name) const {
        return graph->findChild<T*>(name);
    }
    TChart* Chart() const;
    TFrozenGrid* Grid() const;
    // The points of a trace's series.
    QList<QPointF> PointsOf(int trace) const;
    std::vector<std::string> Shown();
    // Fills trace t's rows 0..rows with a straight descent: range step r, time 0.001 * r,
    // velocity 3000 - r, path and drop -r / 10; the rows from `failedFrom` carry the
    // engine's failure marks.
    static void FillSyntheticRows(int t, int rows, int failedFrom = -1);

    TempFolder folder;
    std::unique_ptr<TMainForm> form;
    TfrmGraphPlus* graph = nullptr;
    std::function<int(QDialog&)> answerDialog;
};
