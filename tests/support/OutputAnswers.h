#pragma once
// How the tests of printouts and saved files answer the program where a user would: the
// report system's output dialog choosing a PDF file, and a file dialog in which a name is
// typed.
#include "platform/report/ReportSystem.h"

#include <QDialog>
#include <QFileDialog>
#include <functional>
#include <string>

// Every print job from now on goes to the PDF file at `path`, as if chosen in the output
// dialog; TReportSystem::SetDestinationChooser({}) undoes it.
inline void PrintToPdfFile(const std::string& path) {
    TReportSystem::SetDestinationChooser([path](TReportSystem&, TOutputChoice& choice) {
        choice.Dest = TReportDest::rdFile;
        choice.FileName = path;
        return true;
    });
}

// A dialog answer that notes the file a file dialog proposes and its title, types `name`
// and accepts; any other dialog is rejected.
inline std::function<int(QDialog&)> TypeFileName(const std::string& name, QString& proposed, QString& title) {
    return [name, &proposed, &title](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        if (!dialog) return static_cast<int>(QDialog::Rejected);
        proposed = dialog->selectedFiles().value(0);
        title = dialog->windowTitle();
        dialog->selectFile(QString::fromStdString(name));
        return static_cast<int>(QDialog::Accepted);
    };
}
