#pragma once
// The main window's Project submenu: saving the working state (traces, settings and the
// open desktop) to a project file, loading one as if the program were starting, and
// forgetting the current one.
#include <string>

class QAction;
class QMenu;
class TMainForm;

// The Project submenu and its items, as the main window's menu tree made them.
struct TProjectMenuItems {
    QMenu* Project1 = nullptr;
    QAction* Load1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Saveas1 = nullptr;
    QAction* Clear1 = nullptr;
};

class TMainProjectFiles {
public:
    explicit TMainProjectFiles(TMainForm& form) : form_(form) {}

    // Keeps the submenu's items and gives them their commands and their first state.
    void ConnectItems(const TProjectMenuItems& items);
    // The submenu opens: Save and Clear only while the current project file exists.
    void Project1Click();
    void Load1Click();
    void Save1Click();
    void Saveas1Click();
    void Clear1Click();
    // Records the desktop and writes the project file; false with the message on failure.
    bool SaveProject(const std::string& path, std::string& message);

private:
    // The folder the project dialogs open on, and the file they propose.
    std::string ProjectDialogFolder() const;
    // The project file chosen in the open dialog, or empty.
    std::string AskProjectToLoad();
    void SaveProjectAs(const std::string& path);

    TMainForm& form_;
    TProjectMenuItems items_;
};
