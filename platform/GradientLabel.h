#pragma once
// A label on a colour gradient whose text may be turned to read upward, as the zero
// chart's "Zero Range" caption down its left edge.
#include <QColor>
#include <QString>
#include <QWidget>

class TGradientLabel : public QWidget {
    Q_OBJECT

  public:
    explicit TGradientLabel(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    // The gradient runs from the start colour at the left to the end colour at the right.
    void SetColors(const QColor& start, const QColor& end);
    // The text reads upward when set.
    void SetVertical(bool vertical);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    QColor start_, end_;
    bool vertical_ = false;
};
