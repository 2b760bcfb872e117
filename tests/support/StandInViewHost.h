#pragma once
// A view host with no main window: it answers the record in force from a record the test
// sets, runs no recalculation (one asked for leaves the results fresh) and logs what the
// view asked of it.
#include "shell/ViewForm.h"

#include <string>
#include <vector>

class TStandInViewHost : public TViewHost {
public:
    void RecalcTraces(const TTraceFindModes&) override {
        log.push_back("RecalcTraces");
        stale = false;
    }
    bool RecalcIfStale() override {
        log.push_back("RecalcIfStale");
        if (!stale) return false;
        RecalcTraces(SharedState.TraceFindModes);
        return true;
    }
    bool StaleResults() const override { return stale; }
    void FocusTmpPanel() override { log.push_back("FocusTmpPanel"); }
    void BeginBusy(const std::string&) override { log.push_back("BeginBusy"); }
    void EndBusy(double) override { log.push_back("EndBusy"); }
    QMenu* SharedPopupMenu() const override { return nullptr; }
    TRecalcMenuItems RecalcMenuItems() const override { return {}; }
    QRect FrameRect() const override { return {100, 50, 800, 600}; }
    QWidget* DialogOwner() override { return nullptr; }
    void ShowHelp(THelpContext context) override { log.push_back("ShowHelp " + std::to_string(context.Value())); }
    void ViewClosed(TViewForm&) override { log.push_back("ViewClosed"); }
    TResultData ResultRecord() const override { return record; }
    void RunPrintJob(int kind, const std::string&) override { log.push_back("RunPrintJob " + std::to_string(kind)); }
    void PrintTracePage(TBaseReport&, int, const TPrintArea&, const TTraceBlockParts&) override { log.push_back("PrintTracePage"); }
    void PopupSaveMenu(int source, const QPoint&) override { log.push_back("PopupSaveMenu " + std::to_string(source)); }
    std::string AskExcelFileName(const std::string&) override { return excelName; }
    void WriteTraceSheetHeader(TXlsWorkbook&, int, int) override { log.push_back("WriteTraceSheetHeader"); }
    void PrinterSetup() override { log.push_back("PrinterSetup"); }

    // The record in force when the host is built (a fixture that resets the program state
    // takes it again after the reset); the results record of the program until a test
    // sets its own.
    TResultData record = CurrentResultData();
    bool stale = false; // the results must be recalculated
    std::vector<std::string> log;
    std::string excelName; // the workbook name the user gives; empty: cancelled
};
