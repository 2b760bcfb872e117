// What the table views' exports share: the save dialog and the failure message.
#include "ViewExports.h"

#include "FrozenGrid.h"
#include "core/Constants.h"
#include "core/Host.h"
#include "platform/Messages.h"

#include "core/ExportText.h"
#include "core/GenRtn.h"
#include "platform/ShowModal.h"
#include "platform/xls/XlsWorkbook.h"
#include "shell/ViewForm.h"

#include <QFileDialog>

std::string AskTextExportName(TViewHost& host, const char* title, const char* viewFiles,
                              const std::string& base) {
    QFileDialog SaveDialog1(host.DialogOwner(), title);
    SaveDialog1.setObjectName("SaveDialog1");
    SaveDialog1.setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1.setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1.setFileMode(QFileDialog::AnyFile);
    const QString ownFiles = QString::fromLatin1(viewFiles);
    SaveDialog1.setNameFilters({"Text Files (*.txt)", ownFiles, "All Files (*)"});
    SaveDialog1.setFilter(SaveDialog1.filter() & ~QDir::CaseSensitive);
    SaveDialog1.selectNameFilter(ownFiles);
    SaveDialog1.selectFile(QString::fromStdString(FreeExportName(host.ProgramFolder(), base)));
    if (ShowModal(SaveDialog1) != QDialog::Accepted || SaveDialog1.selectedFiles().isEmpty()) return {};
    return SaveDialog1.selectedFiles().first().toStdString();
}

void SetShownNumber(TXlsCell& cell, const TShownNumber& shown) {
    if (double value; shown.NumberValue(value))
        cell.SetNumber(value, shown.Decimals);
    else
        cell.SetText(shown.Text);
}

void AppendGridLines(std::string& file, const TFrozenGrid& grid) {
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c)
            file += std::string(ExportFieldSep) + ToAnsi(grid.Cell(c, r));
        file += CrLf;
    }
}

void ShowExportFailure(const std::string& text) {
    Host().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}
