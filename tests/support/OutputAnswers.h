#pragma once
// How the tests of printouts and saved files answer the program where a user would: the
// report system's output dialog choosing a PDF file, and a file dialog in which a name is
// typed.
#include "platform/report/OutputOptions.h"
#include "platform/report/ReportSystem.h"
#include "support/ControlByName.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

// What the output-options dialog offered when the user chose a PDF file in it, and its title.
struct TOfferedOutputs {
    bool shown = false, preview = false, printer = false, file = false;
    std::string title;
};

// A dialog answer that plays the user in the output-options dialog: notes which
// destinations it offers, picks "File", types `path` and presses OK (when the file
// destination is not offered, cancels). Any other dialog goes to `others`.
inline std::function<int(QDialog&)> ChoosePdfFile(const std::string& path, TOfferedOutputs& offered,
                                                  std::function<int(QDialog&)> others = {}) {
    return [path, &offered, others](QDialog& d) {
        auto* form = qobject_cast<TOutputOptionsForm*>(&d);
        if (!form) return others ? others(d) : static_cast<int>(QDialog::Rejected);
        offered = {true, ::Control<QRadioButton>(*form, "DestPreview")->isEnabled(), ::Control<QRadioButton>(*form, "DestPrinter")->isEnabled(), ::Control<QRadioButton>(*form, "DestFile")->isEnabled(),
                   form->windowTitle().toStdString()};
        if (!offered.file) return static_cast<int>(QDialog::Rejected);
        ::Control<QRadioButton>(*form, "DestFile")->click();
        ::Control<QLineEdit>(*form, "FileName")->setText(QString::fromStdString(path));
        ::Control<QPushButton>(*form, "OKBtn")->click();
        return form->result();
    };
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
