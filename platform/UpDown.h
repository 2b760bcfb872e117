#pragma once
// An up-down control: two small arrow buttons that step a position inside Min..Max and
// report each step, for a read-only text beside it that shows what the position means.
#include <QWidget>

class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent = nullptr);

    void SetRange(int min, int max);
    int Min() const { return min_; }
    int Max() const { return max_; }
    // Set by the program: kept inside the range, no Clicked signal.
    void SetPosition(int position);
    int Position() const { return position_; }
    // One step up (+1) or down (-1), as a click on an arrow does.
    void Step(int direction);
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    // The user moved the position.
    void Clicked();

private:
    int min_ = 0, max_ = 100, position_ = 0;
    QToolButton* up_;
    QToolButton* down_;
};
