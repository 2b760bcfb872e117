// The output-options dialog of a print job.
#include "OutputOptions.h"

#include "platform/Messages.h"
#include "platform/ShowModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TOutputOptionsForm::TOutputOptionsForm(const TReportSystem& system, TOutputChoice& choice, QWidget* parent)
    : QDialog(parent), choice_(choice) {
    setObjectName("OutputOptionsForm");
    setWindowTitle(FromAnsi(system.TitleSetup));
    const unsigned setups = system.SystemSetups;

    auto* destination = new QGroupBox("Report Destination", this);
    DestPrinter = new QRadioButton("&Printer", destination);
    DestPrinter->setObjectName("DestPrinter");
    DestPreview = new QRadioButton("Pre&view", destination);
    DestPreview->setObjectName("DestPreview");
    DestFile = new QRadioButton("&File", destination);
    DestFile->setObjectName("DestFile");
    DestPrinter->setEnabled(setups & ssAllowDestPrinter);
    DestPreview->setEnabled(setups & ssAllowDestPreview);
    DestFile->setEnabled(setups & ssAllowDestFile);
    FileFormat = new QComboBox(destination);
    FileFormat->setObjectName("FileFormat");
    if (system.RenderObject) FileFormat->addItem(FromAnsi(system.RenderObject->DisplayName));
    FileName = new QLineEdit(destination);
    FileName->setObjectName("FileName");
    FileName->setText(QString::fromStdString(choice.FileName));
    BrowseBtn = new QPushButton("...", destination);
    BrowseBtn->setObjectName("BrowseBtn");
    connect(BrowseBtn, &QPushButton::clicked, this, [this] { BrowseClick(); });
    auto* destLayout = new QGridLayout(destination);
    destLayout->addWidget(DestPrinter, 0, 0, 1, 3);
    destLayout->addWidget(DestPreview, 1, 0, 1, 3);
    destLayout->addWidget(DestFile, 2, 0);
    destLayout->addWidget(FileFormat, 2, 1, 1, 2);
    destLayout->addWidget(FileName, 3, 1);
    destLayout->addWidget(BrowseBtn, 3, 2);

    auto* printer = new QGroupBox("Printer", this);
    Copies = new QSpinBox(printer);
    Copies->setObjectName("Copies");
    Copies->setRange(1, 999);
    Copies->setValue(choice.Copies);
    Copies->setEnabled(setups & ssAllowCopies);
    Collate = new QCheckBox("&Collate", printer);
    Collate->setObjectName("Collate");
    Collate->setChecked(choice.Collate);
    Collate->setEnabled(setups & ssAllowCollate);
    Duplex = new QCheckBox("&Duplex", printer);
    Duplex->setObjectName("Duplex");
    Duplex->setChecked(choice.Duplex);
    Duplex->setEnabled(setups & ssAllowDuplex);
    PrinterSetupBtn = new QPushButton("Printer &Setup...", printer);
    PrinterSetupBtn->setObjectName("PrinterSetupBtn");
    PrinterSetupBtn->setEnabled(setups & ssAllowPrinterSetup);
    connect(PrinterSetupBtn, &QPushButton::clicked, this, [this] {
        QPageSetupDialog dialog(&ProgramPrinter(), this);
        ShowModal(dialog);
    });
    auto* printerLayout = new QGridLayout(printer);
    printerLayout->addWidget(new QLabel("Copies:", printer), 0, 0);
    printerLayout->addWidget(Copies, 0, 1);
    printerLayout->addWidget(Collate, 1, 0, 1, 2);
    printerLayout->addWidget(Duplex, 2, 0, 1, 2);
    printerLayout->addWidget(PrinterSetupBtn, 3, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OKBtn = buttons->button(QDialogButtonBox::Ok);
    OKBtn->setObjectName("OKBtn");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(destination, 1);
    row->addWidget(printer);
    auto* form = new QVBoxLayout(this);
    form->addLayout(row);
    form->addWidget(buttons);

    // The job's default destination, or the first one allowed when that one is not.
    QRadioButton* start = choice.Dest == TReportDest::rdPrinter ? DestPrinter
                          : choice.Dest == TReportDest::rdFile  ? DestFile
                                                                : DestPreview;
    if (!start->isEnabled())
        for (QRadioButton* b : {DestPrinter, DestPreview, DestFile})
            if (b->isEnabled()) {
                start = b;
                break;
            }
    start->setChecked(true);
    for (QRadioButton* b : {DestPrinter, DestPreview, DestFile})
        connect(b, &QRadioButton::toggled, this, [this] { EnableFileControls(); });
    EnableFileControls();
}

void TOutputOptionsForm::EnableFileControls() {
    const bool file = DestFile->isChecked();
    FileFormat->setEnabled(file);
    FileName->setEnabled(file);
    BrowseBtn->setEnabled(file);
}

void TOutputOptionsForm::BrowseClick() {
    QFileDialog dialog(this, "Save As", FileName->text());
    dialog.setObjectName("OutputFileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({FileFormat->currentText() + " (*.pdf)", "All Files (*)"});
    dialog.setDefaultSuffix("pdf");
    if (ShowModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        FileName->setText(dialog.selectedFiles().first());
}

void TOutputOptionsForm::accept() {
    if (DestFile->isChecked() && FileName->text().trimmed().isEmpty()) {
        BrowseClick();
        if (FileName->text().trimmed().isEmpty()) return;
    }
    choice_.Dest = DestPrinter->isChecked() ? TReportDest::rdPrinter
                   : DestFile->isChecked()  ? TReportDest::rdFile
                                            : TReportDest::rdPreview;
    choice_.FileName = FileName->text().trimmed().toStdString();
    choice_.Copies = Copies->value();
    choice_.Collate = Collate->isChecked();
    choice_.Duplex = Duplex->isChecked();
    QDialog::accept();
}
