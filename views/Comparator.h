#pragma once
// The "Trace Comparator" box: which two traces were compared and the largest difference
// between them of the quantity the Examine view shows. It stays on top while it is shown;
// its caller hands it the four texts and shows it modally.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class TfrmComparator : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmComparator(QWidget* parent = nullptr);

    // Puts the texts into their labels: the two traces, and the title and value of the
    // largest difference.
    void ShowTexts(const QString& traceA, const QString& traceB, const QString& diffTitle, const QString& diffValue);

  private:
    QLabel* lblTraceA = nullptr;
    QLabel* lblCompared = nullptr; // "---- compared to ----"
    QLabel* lblTraceB = nullptr;
    QLabel* lblDiffUnit = nullptr;
    QLabel* lblDiffValue = nullptr;
    QPushButton* btnOK = nullptr;
};
