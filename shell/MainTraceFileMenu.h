#pragma once
// The trace-file items of the main window's Tools menu: choosing the current trace
// database, deleting or printing records of it through the catalog, changing a category
// and importing.
#include <functional>

class QAction;
class TMainForm;

// The trace-file items of the Tools menu, as the main window's menu tree made them.
struct TTraceFileMenuItems {
    QAction* ChangeTraceCategoy1 = nullptr;
    QAction* DeleteTracesInFile1 = nullptr;
    QAction* importTraceData1 = nullptr;
    QAction* Printtracesintracefile1 = nullptr;
    QAction* SetTraceFilesPathName1 = nullptr;
};

class TMainTraceFileMenu {
public:
    explicit TMainTraceFileMenu(TMainForm& form) : form_(form) {}

    // Keeps the items and gives them their commands.
    void ConnectItems(const TTraceFileMenuItems& items);
    void SetTraceFilesPathName1Click();
    void ChangeTraceCategoy1Click();
    void importTraceData1Click();
    void DeleteTracesInFile1Click();
    void Printtracesintracefile1Click();
    // The printing layer's printer of the records marked in the catalog; "&Print traces in
    // trace file..." is enabled once it is installed.
    void SetTraceFilePrinter(std::function<void()> print);

private:
    TMainForm& form_;
    TTraceFileMenuItems items_;
};
