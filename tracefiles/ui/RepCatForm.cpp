// The trace catalog's category dialog.
#include "RepCatForm.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/TextCompare.h"
#include "platform/DialogFlags.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "tracefiles/TraceDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

QLabel* AddLabel(QWidget* parent, const char* text, int x, int y, int width, const char* hint = nullptr) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(x, y, width, 20);
    if (hint) label->setToolTip(QString::fromLatin1(hint));
    return label;
}

} // namespace

TRepCatForm::TRepCatForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("RepCatForm"));
    setWindowFlags(NoBorderIconsDialog);
    SetHelpContext(this, 95_help);
    QFont heading = font();
    heading.setBold(true);
    AddLabel(this, "Change Category In The Current Trace File", 8, 4, 388, nullptr)->setFont(heading);
    AddLabel(this, "Category To Change:", 20, 26, 150, "This is the current category.");
    AddLabel(this, "New Category:", 20, 64, 150, "This is the category to change to.");
    const auto edit = [this](const char* name, int y) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(12);
        e->setGeometry(176, y, 115, 22);
        connect(e, &QLineEdit::editingFinished, this, [this, e] { TrimEdit(e); });
        return e;
    };
    Edit1 = edit("Edit1", 24);
    Edit2 = edit("Edit2", 62);
    const auto dropButton = [this](const char* name, int y, int target) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setArrowType(Qt::DownArrow);
        b->setGeometry(293, y, 22, 22);
        connect(b, &QToolButton::clicked, this, [this, target] { ShowCategoryList(target); });
        return b;
    };
    SpeedButton1 = dropButton("SpeedButton1", 24, 1);
    SpeedButton2 = dropButton("SpeedButton2", 62, 2);
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(222, 100, 80, 28);
    BtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setGeometry(310, 100, 80, 28);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { PickCategory(item); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject); // also Escape
    Edit1->setFocus();
}

void TRepCatForm::LoadCategories() {
    ListBox1->hide();
    BtnOk->setEnabled(false);
    BtnCancel->setEnabled(false);
    Edit1->clear();
    Edit2->clear();
    ListBox1->setGeometry(176, ListBox1->y(), 115, 87);
    Host().BeginBusy("Loading...");
    BuildCategoryList();
    ListBox1->clear();
    for (const std::string& category : TraceFileState.TraceCategoryList)
        if (category != AllCategoriesText && category != BlankCategoryText)
            ListBox1->addItem(FromAnsi(category));
    Host().EndBusy(0);
    BtnOk->setEnabled(true);
    BtnCancel->setEnabled(true);
}

void TRepCatForm::ShowCategoryList(int target) {
    CategoryPickTarget = target;
    ListBox1->move(176, target == 1 ? 47 : 32);
    ListBox1->show();
    ListBox1->raise();
    if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
}

void TRepCatForm::PickCategory(const QListWidgetItem* item) {
    if (item) (CategoryPickTarget == 1 ? Edit1 : Edit2)->setText(item->text());
    ListBox1->hide();
}

void TRepCatForm::TrimEdit(QLineEdit* edit) {
    edit->setText(FromAnsi(TrimBlanks(ToAnsi(edit->text()))));
}

void TRepCatForm::BtnOkClick() {
    // The edit being typed in is committed first, as leaving it would.
    TrimEdit(Edit1);
    TrimEdit(Edit2);
    const std::string from = ToAnsi(Edit1->text()), to = ToAnsi(Edit2->text());
    if (SameTextNoCase(from, to)) {
        Host().MessageDlg("Both categories are the" + std::string(CrLf) + "same.    Nothing to do.",
                          TMsgDlgType::mtInformation, mbOK);
        return;
    }
    Host().BeginBusy("Changing Categories...");
    try {
        RenameTraceCategory(from, to);
        BuildTraceLists();
    } catch (const std::exception&) {
        // The dialog still closes and the busy state still ends.
    }
    Host().EndBusy(500);
    accept();
}
