#pragma once
// The trace-file items of the main window's Tools menu: choosing the current trace
// database, deleting or printing records of it through the catalog, changing a category
// and importing.
#include <functional>

class TMainForm;

class TMainTraceFileMenu {
public:
    explicit TMainTraceFileMenu(TMainForm& form) : form_(form) {}

    // Gives the items their commands.
    void ConnectItems();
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
};
