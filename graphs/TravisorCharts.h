#pragma once
// The Explore window's range charts: one page for every quantity the quantity table
// offers Explore, the plotted traces over the scale, a deflection as an angle where its
// check box asks for it, and the line of sight on the Path chart.
#include <QImage>
#include <QStringList>
#include <array>

class QCheckBox;
class QWidget;
class TChart;
class TChartSeries;
class TTravisorForm;
struct TResultData;

// The chart kinds of a page.
enum TTravisorChartKind : int {
    ckVelocity = 1, ckEnergy, ckPath, ckWindDrift, ckCDFC, ckTimeOfFlight, ckDrop, ckMomentum
};
// The captions of the display tabs: a chart page for every quantity the quantity table
// lists for Explore, and the Target page, in alphabetical order.
QStringList ExploreTabCaptions();

class TTravisorCharts {
public:
    explicit TTravisorCharts(TTravisorForm& form) : form_(form) {}

    // The chart on the graph area, and the page of the control area with the angle box.
    QWidget* BuildChart(QWidget* parent);
    QWidget* BuildControls(QWidget* parent);

    // The angle box's caption is the record's sight-adjust unit.
    void ShowSightUnit(const TResultData& data);
    // Draws the chart of display tab `tab` and lays out the control area for it; false
    // when the tab is no chart page.
    bool Show(const TResultData& data, const QString& tab);
    // Takes the series off the chart.
    void Release();
    // The chart's picture on white, for the print and the picture file.
    QImage Picture() const;

    TChart* Chart() const { return Chart1; }
    // 0 the zero line of the Path chart, 1..3 the traces' series (none where not plotted).
    TChartSeries* Series(int k) const { return series_[static_cast<std::size_t>(k)]; }

private:
    void Draw(const TResultData& data, int kind);
    void AngleClick();

    TTravisorForm& form_;
    TChart* Chart1 = nullptr;
    QCheckBox* cbMOA = nullptr;
    std::array<TChartSeries*, 4> series_{};
};
