#pragma once
// The main window's part of the table views' exports: the save-type menu that hands the
// choice to the view that asked, the workbook file dialog and the trace parameter sheet
// that every workbook export begins with.
#include "TableExport.h"

#include <string>

class QMenu;
class QPoint;
class TMainForm;
class TViewForm;
class TXlsWorkbook;

class TMainExports {
public:
    explicit TMainExports(TMainForm& form) : form_(form) {}

    // Makes the save-type menu.
    void BuildMenu();
    // Pops the save-type menu up for the view (a TSaveFileSource) that asked.
    void PopupSaveMenu(int source, const QPoint& at);
    // The save-type menu's choice: the view it was popped up for writes the format.
    void SaveAs(TExportFormat format);
    // The workbook the user names in the file dialog, or empty.
    std::string AskExcelFileName(const std::string& defaultName);
    // The trace parameters of the slot on the sheet.
    void WriteTraceSheetHeader(TXlsWorkbook& book, int sheetIndex, int slot);
    // The save-type menu of the table views' File buttons.
    QMenu* SaveTypeMenu() const { return PopupMenuSaveToFileType; }
    // The view (a TSaveFileSource) the save-type menu was last popped up for.
    int SaveFileSource() const { return saveFileSource_; }

private:
    // The open view whose writers serve the export the save-type menu was popped up for.
    TViewForm* SaveSourceView() const;

    TMainForm& form_;
    QMenu* PopupMenuSaveToFileType = nullptr;
    int saveFileSource_ = 0;
};
