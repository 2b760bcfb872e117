#pragma once
// The chronograph import dialog: the user picks a Veltar 31 "Data Export" workbook,
// chooses one trace (average values) or three (average, high and low), edits the proposed
// name and category and imports into the current trace database.
#include "tracefiles/Vel31Import.h"

#include <QDialog>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TfrmImportVel31 : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmImportVel31(QWidget* owner = nullptr);

    void FormActivate();
    void btnSelectDataFileClick();
    void ProposeTraceName();
    void btnImportDataClick();
    int TraceOption() const; // -1 none, 0 one trace, 1 three
    // Where the file dialog starts.
    const std::string& StartFolder() const { return ExportFolder; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool Activated = false;   // the first activation's set-up has run
    std::string ExportFolder; // where the file dialog starts
    TVel31Import Import;      // the import's work; holds DataFileName

    QPushButton* btnSelectDataFile = nullptr;
    QLineEdit* EditDataFile = nullptr;
    QGroupBox* RadioGroupTraceOptions = nullptr;
    QButtonGroup* TraceOptions = nullptr;
    QLineEdit* EditTraceName = nullptr;
    QLineEdit* EditCategory = nullptr;
    QPushButton* btnImportData = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnClose = nullptr;

    void SetEditsEnabled(bool enabled);
};
