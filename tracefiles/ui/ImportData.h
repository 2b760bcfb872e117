#pragma once
// The import choice: what to import into the current trace database (another database of
// this version, a version 4 trace file or the chronograph system's export). The first two
// imports run here; for the chronograph export the opener shows its own dialog next.
#include <QDialog>
#include <functional>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmImportData : public QDialog {
    Q_OBJECT

  public:
    // `chooseTraceFile` is the main window's command that chooses the current trace
    // database; the folder button runs it.
    explicit TfrmImportData(std::function<void()> chooseTraceFile, QWidget* owner = nullptr);

    void bbnOKClick();
    void sbSelectCurrTraceFileClick();
    int ItemIndex() const; // the chosen source, -1 none
    // The dialog was left with the chronograph export chosen.
    bool ChronographWasChosen() const { return ChronographChosen; }

  private:
    bool ChronographChosen = false;

    QButtonGroup* RadioGroup1 = nullptr;
    QLineEdit* EditCurrentFile = nullptr;
    QToolButton* sbSelectCurrTraceFile = nullptr;
    QPushButton* bbnOK = nullptr;
    QPushButton* bbnClose = nullptr;

    void ImportFile(int item, const std::string& path);
    std::function<void()> chooseTraceFile_;
};
