// "&Set trace file's path\name...": choosing the current trace database.
#include "MainForm.h"

#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceFileChoice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

void TMainForm::SetTraceFilesPathName1Click() {
    FocusTmpPanelAndWait();
    PrevTraceFilePath = TraceFilePath;
    QFileDialog OpenDialog1(this, QStringLiteral("Select Trace Data Base File"));
    OpenDialog1.setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1.setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1.setNameFilters({QStringLiteral("Data Files (*.dat)"), QStringLiteral("Import (import.*)"),
                                QStringLiteral("All Files (*.*)")});
    OpenDialog1.setFilter(OpenDialog1.filter() & ~QDir::CaseSensitive); // "*.dat" finds "TRACES.DAT" too
    OpenDialog1.setFileMode(QFileDialog::AnyFile); // a file that does not exist yet is created
    const QFileInfo current(FromAnsi(TraceFilePath.str()));
    OpenDialog1.setDirectory(current.absolutePath());
    OpenDialog1.selectFile(current.fileName());
    if (ShowModal(OpenDialog1) != QDialog::Accepted || OpenDialog1.selectedFiles().isEmpty()) return;
    SetTraceFilePath(ToAnsi(OpenDialog1.selectedFiles().first()));
}
