#pragma once
// A trace window's commands on the trace database: the File menu (loading a trace through
// the catalog, saving it, the default trace) and the category list, which offers the
// categories of the database's records for the trace's category.
#include <string>

class QListWidget;
class QMenu;
class QWidget;
class TTraceForm;
struct TTraceCatalogResult;

class TTraceFileCommands {
public:
    explicit TTraceFileCommands(TTraceForm& form) : form_(form) {}

    // The File menu "PopupMenu1" on the window.
    void BuildMenu();
    QMenu* Menu() const { return FileMenu; }
    // The category button "SpeedButton4" on the parameter panel, and the list "ListBox2"
    // on the window, hidden until the button opens it.
    void BuildCategoryButton(QWidget* panel);
    void BuildCategoryListBox(QWidget* window);

    bool CategoryListOpen() const { return categoryListOpen_; }
    // The category field is committed: the list closes.
    void HideCategoryList();
    // Leaving the list in any way closes it and commits the category.
    void ListBox2Exit();

private:
    void Load1Click();
    void Save1Click();
    void NewtraceClick();
    void SettraceClick();
    // The catalog, opened to load a record into this trace.
    TTraceCatalogResult ShowCatalogDialog(const std::string& caption);
    void SpeedButton4Click();
    void ListBox2Click();

    TTraceForm& form_;
    QMenu* FileMenu = nullptr;
    QListWidget* ListBox2 = nullptr;
    bool categoryListOpen_ = false;
};
