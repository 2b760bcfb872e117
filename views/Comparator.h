#pragma once
// The "Trace Comparator" box: which two traces were compared and the largest difference
// between them of the quantity the Examine view shows. It stays on top while it is shown;
// its caller fills the four texts, runs ShowTexts and shows it modally.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class TfrmComparator : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmComparator(QWidget* parent = nullptr);

    QString TraceAText, TraceBText, DiffTitleText, DiffValueText;
    // Puts the four texts into their labels.
    void ShowTexts();

    QLabel* lblTraceA = nullptr;
    QLabel* lblCompared = nullptr; // "---- compared to ----"
    QLabel* lblTraceB = nullptr;
    QLabel* lblDiffUnit = nullptr;
    QLabel* lblDiffValue = nullptr;
    QPushButton* btnOK = nullptr;
};
