// The trace catalog's rename dialog.
#include "RenameTrace.h"

#include "core/GenRtn.h"
#include "core/Host.h"
#include "platform/DialogFlags.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "tracefiles/TraceDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmRename::TfrmRename(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmRename"));
    setWindowTitle(QStringLiteral("Rename Trace"));
    setWindowFlags(NoBorderIconsDialog);
    setFixedSize(328, 92);
    auto* label = new QLabel(QStringLiteral("Enter new trace name:"), this);
    label->setGeometry(12, 10, 200, 18);
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(20);
    EditName->setToolTip(QStringLiteral("Enter new name for trace"));
    EditName->setGeometry(12, 30, 304, 24);
    bbnCancle = new QPushButton(QStringLiteral("Cancel"), this);
    bbnCancle->setObjectName(QStringLiteral("bbnCancle"));
    bbnCancle->setGeometry(150, 60, 80, 26);
    bbnOK = new QPushButton(QStringLiteral("OK"), this);
    bbnOK->setObjectName(QStringLiteral("bbnOK"));
    bbnOK->setGeometry(236, 60, 80, 26);
    bbnOK->setDefault(true);
    // Escape rejects the dialog, which leaves it cancelled.
    connect(bbnCancle, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbnOK, &QPushButton::clicked, this, [this] { bbnOKClick(); });
}

void TfrmRename::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Activated) return;
    Activated = true;
    move(FormLeft, FormTop);
}

void TfrmRename::SetOldName(const std::string& name) {
    EditName->setText(FromAnsi(name));
}

std::string TfrmRename::GetNewName() const {
    return TrimBlanks(ToAnsi(EditName->text()));
}

void TfrmRename::SetControlsEnabled(bool enabled) {
    for (QWidget* w :
         {static_cast<QWidget*>(bbnOK), static_cast<QWidget*>(bbnCancle), static_cast<QWidget*>(EditName)})
        w->setEnabled(enabled);
}

void TfrmRename::bbnOKClick() {
    SetControlsEnabled(false);
    Host().ProcessMessages();
    const std::string name = GetNewName();
    std::string error;
    if (name.empty())
        error = "Trace names cannot be blank.";
    else if (TraceNameExists(name))
        error = "Trace name is already in use.";
    if (error.empty()) {
        Cancelled = false;
        accept();
        return;
    }
    Host().MessageDlg(error, TMsgDlgType::mtError, mbOK);
    SetControlsEnabled(true);
    EditName->setFocus();
}

bool AskNewTraceName(QWidget* catalog, std::string& name) {
    TfrmRename dialog(catalog);
    const QRect frame = catalog->frameGeometry();
    dialog.PlaceAt(frame.top() + 40, frame.left() + 10);
    SetShowHint(&dialog, ShowHintOf(catalog));
    dialog.SetOldName(name);
    ShowModal(dialog);
    if (dialog.WasCancelled()) return false;
    name = dialog.GetNewName();
    return true;
}
