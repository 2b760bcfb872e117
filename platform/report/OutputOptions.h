#pragma once
// The output-options dialog of a print job: where the job goes (printer, preview or a
// PDF file) and, as the job's set-up allows, copies, collation, duplex and the printer's
// own set-up. Destinations the set-up does not allow are disabled.
#include "ReportSystem.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TOutputOptionsForm : public QDialog {
    Q_OBJECT

public:
    TOutputOptionsForm(const TReportSystem& system, TOutputChoice& choice, QWidget* parent = nullptr);

    // Takes the choices into the job; refuses a file destination without a file name.
    void accept() override;

private:
    QRadioButton* DestPrinter = nullptr;
    QRadioButton* DestPreview = nullptr;
    QRadioButton* DestFile = nullptr;
    QComboBox* FileFormat = nullptr;
    QLineEdit* FileName = nullptr;
    QPushButton* BrowseBtn = nullptr;
    QSpinBox* Copies = nullptr;
    QCheckBox* Collate = nullptr;
    QCheckBox* Duplex = nullptr;
    QPushButton* PrinterSetupBtn = nullptr;
    QPushButton* OKBtn = nullptr;

    void EnableFileControls();
    void BrowseClick();

    TOutputChoice& choice_;
};
