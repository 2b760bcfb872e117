#pragma once
// A scroll bar whose thumb the user can also resize by its ends: it picks a stretch of a
// scale, its position 0..Max and its page (the thumb's width in scale units). The page
// never goes below a smallest page. Every change by the user, and every change the
// program makes through the setters, ends in one Changed signal.
#include <QColor>
#include <QWidget>

class TRangeSlider : public QWidget {
    Q_OBJECT

public:
    explicit TRangeSlider(QWidget* parent = nullptr);

    int Max() const { return max_; }
    int Position() const { return position_; }
    int PageSize() const { return page_; }
    int MinPage() const { return minPage_; }
    // The maximum keeps position and page inside 0..Max.
    void SetMax(int max);
    void SetPosition(int position);
    void SetPageSize(int page);
    // The smallest page the user can make; a page set below it is raised to it.
    void SetMinPage(int minPage);
    void SetThumbColor(const QColor& colour);
    QColor ThumbColor() const { return thumbColor_; }

    // The thumb's rectangle in the widget, and the track's, for drawing and for tests.
    QRect ThumbRect() const;
    QRect TrackRect() const;
    QSize sizeHint() const override { return {200, 17}; }

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class TDrag { None, Thumb, LeftEnd, RightEnd };
    // Sets both and signals once when either changed.
    void Set(int position, int page);
    int Clamped(int page) const;
    // The thumb's left edge in scale units for a position, and back.
    double StartOf(int position, int page) const;
    int PositionOfStart(double start, int page) const;
    double UnitsPerPixel() const;

    int max_ = 100;
    int position_ = 0;
    int page_ = 10;
    int minPage_ = 1;
    QColor thumbColor_ = Qt::green;
    TDrag drag_ = TDrag::None;
    int pressX_ = 0;
    double pressStart_ = 0.0;
    int pressPage_ = 0;
};
