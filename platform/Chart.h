#pragma once
// The line chart of the graph views, over Qt Charts, with what Qt Charts lacks: axes
// fitted to the shown points with 1-2-5 ticks (or set by the view), inverted axes,
// pixel and value conversions that hold right after a rebuild, a legend whose check box
// switches a series on and off while its entry stays, series kept out of the legend,
// dashed pens, and the chart drawn into a picture on white.
//
// A view adds points to its series, then reads the axes (any read lays the chart out
// first) or calls Refresh. Pixels are those of PlotWidget(), the part under the legend
// that shows axes and series; its mouse clicks arrive there too.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QChart;
class QChartView;
class QValueAxis;
class TChart;
class TChartLegend;
class TChartLine;
struct TLineFrame;

enum class TChartAxis { Bottom = 0, Left = 1 };

// One line series of a chart; made and freed by its chart.
class TChartSeries {
public:
    void Clear();
    void Add(double x, double y);
    // Replaces every point at once (faster than adding them one by one).
    void SetPoints(QList<QPointF> points);
    const QList<QPointF>& Points() const { return points_; }
    int Count() const { return static_cast<int>(points_.size()); }

    void SetColor(const QColor& colour);
    QColor Color() const { return colour_; }
    void SetWidth(int width);
    int Width() const { return width_; }
    void SetDashed(bool dashed);
    bool Dashed() const { return dashed_; }
    void SetTitle(const QString& title);
    QString Title() const { return title_; }
    // Listed in the legend with a check box.
    void SetInLegend(bool inLegend);
    bool InLegend() const { return inLegend_; }
    // Drawn (and counted by the axis fitting); a series switched off keeps its points
    // and its legend entry.
    void SetActive(bool active);
    bool Active() const { return active_; }
    // Whether its points widen the fitted axes (a cursor line or a marker drawn into the
    // axes as they are does not).
    void SetAutoscaled(bool autoscaled);
    bool Autoscaled() const { return autoscaled_; }

private:
    friend class TChart;
    explicit TChartSeries(TChart* chart) : chart_(chart) {}
    void ApplyPen();

    TChart* chart_;
    TChartLine* line_ = nullptr;
    QList<QPointF> points_;
    QColor colour_ = Qt::black;
    QString title_;
    int width_ = 1;
    bool dashed_ = false;
    bool inLegend_ = true;
    bool active_ = true;
    bool autoscaled_ = true;
    bool pointsChanged_ = false;
};

class TChart : public QWidget {
    Q_OBJECT

public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // ---- Series ----
    TChartSeries* AddSeries();
    void RemoveSeries(TChartSeries* series);
    void RemoveAllSeries();
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    TChartSeries* Series(int index) const { return series_[static_cast<std::size_t>(index)].get(); }

    // ---- Titles, colours, legend ----
    void SetTitle(const QString& title);
    QString Title() const;
    void SetTitleFont(const QFont& font);
    void SetTitleColor(const QColor& colour);
    void SetBackground(const QColor& colour);
    QColor Background() const { return background_; }
    void SetLegendVisible(bool visible);
    void SetLegendBackground(const QColor& colour);
    // The font of the legend's titles (the chart's own font until set).
    void SetLegendFont(const QFont& font);
    // The legend's check box of a series (nullptr when the series is not listed).
    QWidget* LegendBox(const TChartSeries* series) const;

    // ---- Axes ----
    void SetAxisTitle(TChartAxis axis, const QString& title);
    QString AxisTitle(TChartAxis axis) const;
    void SetAxisTitleFont(TChartAxis axis, const QFont& font);
    void SetAxisTitleColor(TChartAxis axis, const QColor& colour);
    void SetAxisLineColor(TChartAxis axis, const QColor& colour);
    void SetAxisLabelColor(TChartAxis axis, const QColor& colour);
    void SetGridVisible(TChartAxis axis, bool visible);
    void SetGridColor(TChartAxis axis, const QColor& colour);
    // Fixed ends instead of fitted ones, until SetAxisAutomatic.
    void SetAxisLimits(TChartAxis axis, double min, double max);
    void SetAxisAutomatic(TChartAxis axis);
    // Fitted ends move out to whole ticks (the default for the left axis) or stay at the
    // outermost points (the default for the bottom axis).
    void SetAxisRoundEnds(TChartAxis axis, bool round);
    // The bottom axis runs right to left, the left axis top to bottom.
    void SetAxisInverted(TChartAxis axis, bool inverted);
    // The values at the axis ends, smaller first.
    double AxisMin(TChartAxis axis);
    double AxisMax(TChartAxis axis);
    double AxisStep(TChartAxis axis);

    // ---- Pixels of PlotWidget() ----
    // The axis's first and last pixel: left and right for the bottom axis, top and
    // bottom for the left axis.
    int AxisStartPixel(TChartAxis axis);
    int AxisEndPixel(TChartAxis axis);
    double PixelToValue(TChartAxis axis, double pixel);
    double ValueToPixel(TChartAxis axis, double value);
    QWidget* PlotWidget() const;

    // Pushes the changed points to the screen, fits the axes and lays the chart out, so
    // that the axes and pixels read afterwards are those that will be drawn.
    void Refresh();
    // The chart (legend included, controls placed on it left out) at its screen size,
    // drawn on the background colour given instead of its own.
    QImage ToImage(const QColor& background = Qt::white);

signals:
    // A press on the plot widget, in its pixels.
    void PlotClicked(QPoint pixel);
    // A legend check box switched its series; the chart has been laid out again.
    void LegendClicked(TChartSeries* series);

private:
    friend class TChartSeries;
    struct TAxisState;
    TAxisState& Axis(TChartAxis axis);
    void MarkChanged() { changed_ = true; }
    // The legend is built again before the chart's next layout (or read of a box).
    void MarkLegendChanged();
    void BuildLegend() const;
    void EnsureLaidOut();
    void FitAxes();
    void LegendBoxToggled(TChartSeries* series, bool on);
    // Where the lines go now: the plot area and the axes' ranges and directions.
    TLineFrame LineFrame() const;
    // Maps each line whose points changed, or every line when the plot area or an axis
    // moved, so that the lines follow the axes as they are.
    void MapLines();

    std::vector<std::unique_ptr<TChartSeries>> series_;
    // The frame the lines were last mapped into.
    std::unique_ptr<TLineFrame> lineFrame_;
    std::unique_ptr<TAxisState> axes_[2];
    QChart* chart_;
    QChartView* view_;
    TChartLegend* legend_;
    QColor background_ = Qt::white;
    bool changed_ = true;
    mutable bool legendChanged_ = false;
    // While the chart is refreshed: its plot area moves more than once, and the lines are
    // mapped once, at the end.
    bool refreshing_ = false;
};
