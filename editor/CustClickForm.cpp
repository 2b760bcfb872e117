// The custom sight-adjust units dialog over the user's unit list in "ClickUnits.ini".
#include "CustClickForm.h"

#include "CalcSightUnitsForm.h"
#include "DialogControls.h"

#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/SightUnitInputs.h"
#include "platform/DialogFlags.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "core/DesktopSettings.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

QLineEdit* LabelledEdit(QWidget* parent, const char* name, const char* caption, int top, int width, int maxLength) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(12, top, 92, 22);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(110, top, width, 22);
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

TCustSightUnitsRec& Unit(int i) {
    return ClickUnitsIni.CustSightUnits[static_cast<std::size_t>(i)];
}

} // namespace

TfrmCustClick::TfrmCustClick(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmCustClick"));
    setWindowTitle(QStringLiteral("Custom Sight Adjust Units Dialog"));
    // No border icons: the dialog is left through its own buttons.
    setWindowFlags(NoBorderIconsDialog);
    setMinimumSize(500, 438);
    setMaximumSize(1000, 500);
    resize(640, 450);
    SetHelpContext(this, 139_help);

    auto* heading = new QLabel(QStringLiteral("Manage Custom Sight Adjustment Units"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    heading->setGeometry(12, 6, 500, 24);

    ListView1 = new QTableWidget(0, 4, this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(12, 34, 490, 168);
    ListView1->setHorizontalHeaderLabels({QStringLiteral("Show"), QStringLiteral("Symbol"), QStringLiteral("Menu Name"),
                                          QStringLiteral("Description")});
    ListView1->verticalHeader()->hide();
    // Headings start at the left of their column, as in a report list view: the
    // description column is wider than the part of it in sight, and a centred heading
    // would be drawn out of sight.
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListView1->setShowGrid(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setColumnWidth(0, 44);
    ListView1->setColumnWidth(1, 60);
    ListView1->setColumnWidth(2, 200);
    ListView1->setColumnWidth(3, 500);
    ListView1->setToolTip(QStringLiteral("Click to check or select a custom Sight Adjutment unit"));
    connect(ListView1, &QTableWidget::itemSelectionChanged, this, [this] { ListView1SelectItem(); });
    connect(ListView1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 0) ListView1ItemChecked(item->row());
    });

    bbnNew = DialogButton(this, "bbnNew", "&New...", QRect(514, 34, 112, 28));
    bbnEdit = DialogButton(this, "bbnEdit", "&Edit...", QRect(514, 68, 112, 28));
    bbnDelete = DialogButton(this, "bbnDelete", "&Delete...", QRect(514, 102, 112, 28));
    bbnMoveUp = DialogButton(this, "bbnMoveUp", "Move &up    ", QRect(514, 140, 112, 28));
    bbnMoveDown = DialogButton(this, "bbnMoveDown", "Move &down", QRect(514, 174, 112, 28));
    connect(bbnNew, &QPushButton::clicked, this, [this] { bbnNewClick(); });
    connect(bbnEdit, &QPushButton::clicked, this, [this] { bbnEditClick(); });
    connect(bbnDelete, &QPushButton::clicked, this, [this] { bbnDeleteClick(); });
    connect(bbnMoveUp, &QPushButton::clicked, this, [this] { bbnMoveUpClick(); });
    connect(bbnMoveDown, &QPushButton::clicked, this, [this] { bbnMoveDownClick(); });

    BuildEditArea();

    bbnSaveAll = DialogButton(this, "bbnSaveAll", "&Save all changes", QRect(150, 410, 160, 30));
    bbnCancelChanges = DialogButton(this, "bbnCancelChanges", "Ca&ncel all changes", QRect(330, 410, 160, 30));
    connect(bbnSaveAll, &QPushButton::clicked, this, [this] { bbnSaveAllClick(); });
    connect(bbnCancelChanges, &QPushButton::clicked, this, [this] { bbnCancelChangesClick(); });

    // FormCreate
    SetEditMode(false);
    bbnSaveAll->setEnabled(false);
}

void TfrmCustClick::BuildEditArea() {
    lblEditNew = new QLabel(this);
    lblEditNew->setObjectName(QStringLiteral("lblEditNew"));
    lblEditNew->setGeometry(12, 210, 300, 20);
    EditUnitSymbol = LabelledEdit(this, "EditUnitSymbol", "Unit Symbol:", 234, 60, 4);
    EditMenuName = LabelledEdit(this, "EditMenuName", "Menu Name:", 262, 330, 60);
    EditDescription = LabelledEdit(this, "EditDescription", "Description:", 290, 516, 80);
    EditUnitsPerMOA = LabelledEdit(this, "EditUnitsPerMOA", "Unit Value:", 318, 130, 0);
    EditUnitsPerMOA->setReadOnly(true);
    EditUnitsPerMOA->setEnabled(false);
    for (QLineEdit* e : {EditUnitSymbol, EditMenuName, EditDescription})
        connect(e, &QLineEdit::textChanged, this, [this] { EditUnitSymbolChange(); });

    bbnCalculate = DialogButton(this, "bbnCalculate", "&Calculate Unit Value...", QRect(250, 315, 190, 28));
    bbnSaveEditNew = DialogButton(this, "bbnSaveEditNew", "&OK", QRect(110, 356, 100, 28));
    bbnCancelEditNew = DialogButton(this, "bbnCancelEditNew", "C&ancel", QRect(220, 356, 100, 28));
    bbnHelp = DialogButton(this, "bbnHelp", "&Help", QRect(330, 356, 100, 28));
    connect(bbnCalculate, &QPushButton::clicked, this, [this] { bbnCalculateClick(); });
    connect(bbnSaveEditNew, &QPushButton::clicked, this, [this] { bbnSaveEditNewClick(); });
    connect(bbnCancelEditNew, &QPushButton::clicked, this, [this] { bbnCancelEditNewClick(); });
    connect(bbnHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(139_help); });
}

void TfrmCustClick::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!activated_) FormActivate();
}

void TfrmCustClick::FormActivate() {
    activated_ = true;
    FillList(ClickUnitsIni.CustSightUnitLast >= 0 ? 0 : -1);
    ListView1->setFocus(Qt::OtherFocusReason);
    UpdateMoveButtons();
    UpdateEditButtons();
}

void TfrmCustClick::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TfrmCustClick::FormClose() { ReadClickUnits(); }

void TfrmCustClick::closeEvent(QCloseEvent* event) {
    done(QDialog::Rejected);
    event->accept();
}

void TfrmCustClick::reject() {
    if (bbnCancelEditNew->isEnabled()) bbnCancelEditNewClick();
}

// ---- The list and its buttons ---------------------------------------------------------------------

void TfrmCustClick::FillList(int selected) {
    rebuilding_ = selectionSuppressed_ = true;
    ListView1->clearContents();
    ListView1->setRowCount(ClickUnitsIni.CustSightUnitLast + 1);
    for (int i = 0; i <= ClickUnitsIni.CustSightUnitLast; ++i) {
        const TCustSightUnitsRec& u = Unit(i);
        auto* show = new QTableWidgetItem();
        show->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        show->setCheckState(u.Show ? Qt::Checked : Qt::Unchecked);
        ListView1->setItem(i, 0, show);
        auto* symbol = new QTableWidgetItem(FromAnsi(u.Symbol));
        symbol->setData(Qt::UserRole, i);
        ListView1->setItem(i, 1, symbol);
        ListView1->setItem(i, 2, new QTableWidgetItem(FromAnsi(u.MenuName)));
        ListView1->setItem(i, 3, new QTableWidgetItem(FromAnsi(u.Description)));
    }
    ListView1->clearSelection();
    if (selected >= 0 && selected <= ClickUnitsIni.CustSightUnitLast) ListView1->selectRow(selected);
    rebuilding_ = selectionSuppressed_ = false;
}

int TfrmCustClick::SelectedIndex() const {
    const QList<QTableWidgetSelectionRange> ranges = ListView1->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void TfrmCustClick::ListView1SelectItem() {
    if (selectionSuppressed_) return;
    UpdateMoveButtons();
    UpdateEditButtons();
}

void TfrmCustClick::ListView1ItemChecked(int row) {
    if (rebuilding_ || row < 0 || row > ClickUnitsIni.CustSightUnitLast) return;
    Unit(row).Show = ListView1->item(row, 0)->checkState() == Qt::Checked;
    bbnSaveAll->setEnabled(true);
}

void TfrmCustClick::UpdateMoveButtons() {
    const int i = SelectedIndex();
    bbnMoveDown->setEnabled(i >= 0 && i < ListView1->rowCount() - 1);
    bbnMoveUp->setEnabled(i > 0);
}

void TfrmCustClick::UpdateEditButtons() {
    const bool room = ListView1->rowCount() <= 9;
    bbnNew->setEnabled(room);
    bbnNew->setText(room ? QStringLiteral("&New...") : QStringLiteral("At Max"));
    const bool selected = SelectedIndex() >= 0;
    bbnEdit->setEnabled(selected);
    bbnDelete->setEnabled(selected);
}

void TfrmCustClick::SetEditMode(bool on) {
    ListView1->setEnabled(!on);
    for (QPushButton* b : {bbnNew, bbnEdit, bbnDelete, bbnMoveUp, bbnMoveDown}) b->setEnabled(!on);
    for (QWidget* w : {static_cast<QWidget*>(EditUnitSymbol), static_cast<QWidget*>(EditMenuName),
                       static_cast<QWidget*>(EditDescription), static_cast<QWidget*>(bbnCalculate),
                       static_cast<QWidget*>(bbnCancelEditNew)})
        w->setEnabled(on);
    if (!on) {
        lblEditNew->clear();
        // The list's buttons follow its selection again, not all at once.
        UpdateEditButtons();
        UpdateMoveButtons();
    }
    bbnSaveEditNew->setEnabled(false);
    trackChanges_ = false;
}

void TfrmCustClick::SwapUnits(int a, int b) {
    std::swap(Unit(a), Unit(b));
    bbnSaveAll->setEnabled(true);
}

// ---- Moving, adding, editing and deleting ------------------------------------------------------------

void TfrmCustClick::bbnMoveUpClick() {
    const int i = SelectedIndex();
    bbnMoveUp->setEnabled(false);
    Host().ProcessMessages();
    if (i <= 0) return;
    SwapUnits(i, i - 1);
    FillList(i - 1);
    ListView1->setFocus(Qt::OtherFocusReason);
    UpdateMoveButtons();
}

void TfrmCustClick::bbnMoveDownClick() {
    const int i = SelectedIndex();
    bbnMoveDown->setEnabled(false);
    Host().ProcessMessages();
    if (i < 0 || i >= ClickUnitsIni.CustSightUnitLast) return;
    SwapUnits(i, i + 1);
    FillList(i + 1);
    ListView1->setFocus(Qt::OtherFocusReason);
    UpdateMoveButtons();
}

void TfrmCustClick::bbnNewClick() {
    lblEditNew->setText(QStringLiteral("Create New Unit"));
    editIndex_ = -1;
    StartNewUnit();
}

void TfrmCustClick::StartNewUnit() {
    newMode_ = true;
    SetEditMode(true);
    for (QLineEdit* e : {EditUnitSymbol, EditMenuName, EditDescription}) e->clear();
    EditUnitsPerMOA->setText(QStringLiteral("0"));
    EditUnitSymbol->setFocus(Qt::OtherFocusReason);
    trackChanges_ = true;
}

void TfrmCustClick::bbnEditClick() {
    const int i = SelectedIndex();
    if (i < 0) return;
    lblEditNew->setText(QStringLiteral("Edit Existing Unit"));
    editIndex_ = i;
    StartEditUnit();
}

void TfrmCustClick::StartEditUnit() {
    newMode_ = false;
    SetEditMode(true);
    const TCustSightUnitsRec& u = Unit(editIndex_);
    EditUnitSymbol->setText(FromAnsi(u.Symbol));
    EditMenuName->setText(FromAnsi(u.MenuName));
    EditDescription->setText(FromAnsi(u.Description));
    EditUnitsPerMOA->setText(FromAnsi(FormatFixed(u.PerMOA, 15, 8)));
    EditUnitSymbol->setFocus(Qt::OtherFocusReason);
    trackChanges_ = true;
}

void TfrmCustClick::EditUnitSymbolChange() {
    if (!trackChanges_) return;
    bbnSaveEditNew->setEnabled(true);
    bbnSaveAll->setEnabled(true);
}

bool TfrmCustClick::CheckUnitInputs(bool forCalculation) {
    const TUnitInputCheck c =
        ::CheckUnitInputs({ToAnsi(EditUnitSymbol->text()), ToAnsi(EditMenuName->text()),
                           ToAnsi(EditDescription->text()), ToAnsi(EditUnitsPerMOA->text())},
                          forCalculation, newMode_ ? -1 : editIndex_);
    if (!c.Failed) return false;
    Host().MessageDlg(c.Message, TMsgDlgType::mtError, mbOK);
    switch (c.Focus) {
    case TUnitInputField::Symbol: EditUnitSymbol->setFocus(Qt::OtherFocusReason); break;
    case TUnitInputField::MenuName: EditMenuName->setFocus(Qt::OtherFocusReason); break;
    case TUnitInputField::Description: EditDescription->setFocus(Qt::OtherFocusReason); break;
    default: break;
    }
    return true;
}

void TfrmCustClick::bbnSaveEditNewClick() {
    if (CheckUnitInputs(false)) return;
    const double v = TrimTextToFloat(ToAnsi(EditUnitsPerMOA->text()), 1);
    auto store = [&](TCustSightUnitsRec& u) {
        u.Symbol = TrimBlanks(ToAnsi(EditUnitSymbol->text()));
        u.MenuName = TrimBlanks(ToAnsi(EditMenuName->text()));
        u.Description = TrimBlanks(ToAnsi(EditDescription->text()));
        u.PerMOA = v;
        u.DP = SharedState.DecimalSep;
    };
    int entry = editIndex_;
    if (!newMode_) {
        store(Unit(editIndex_));
    } else if (ClickUnitsIni.CustSightUnitLast < 9) {
        entry = ++ClickUnitsIni.CustSightUnitLast;
        store(Unit(entry));
        Unit(entry).Order = ClickUnitsIni.CustSightUnitLast * 5 + 10;
        Unit(entry).Show = true;
    }
    SetEditMode(false);
    FillList(entry);
    UpdateEditButtons();
    UpdateMoveButtons();
    ListView1->setFocus(Qt::OtherFocusReason);
    bbnSaveAll->setEnabled(true);
}

void TfrmCustClick::bbnCancelEditNewClick() {
    if (bbnSaveEditNew->isEnabled() &&
        Host().MessageDlg("Cancel adding or editing unit?", TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrNo)
        return;
    SetEditMode(false);
    ListView1->setFocus(Qt::OtherFocusReason);
}

void TfrmCustClick::bbnDeleteClick() {
    const int i = SelectedIndex();
    if (i < 0) return;
    for (int k = i; k < ClickUnitsIni.CustSightUnitLast; ++k)
        Unit(k) = Unit(k + 1);
    TCustSightUnitsRec& last = Unit(ClickUnitsIni.CustSightUnitLast);
    last = TCustSightUnitsRec();
    last.DP = ' ';
    last.Order = 0;
    --ClickUnitsIni.CustSightUnitLast;
    FillList();
    bbnSaveAll->setEnabled(true);
    UpdateEditButtons();
    UpdateMoveButtons();
}

// ---- The unit value calculator -----------------------------------------------------------------------

void TfrmCustClick::bbnCalculateClick() {
    if (CheckUnitInputs(true)) return;
    TfrmCalcSightUnits calc(this);
    calc.move(x() + 20, y() + 20);
    SetShowHint(&calc, DesktopSettings.ShowHints);
    calc.SetSymbol(TrimBlanks(ToAnsi(EditUnitSymbol->text())));
    calc.SetUnitValue(TrimTextToFloat(ToAnsi(EditUnitsPerMOA->text()), 1));
    ShowModal(calc);
    if (calc.Cancelled() != 0) return;
    EditUnitsPerMOA->setText(FromAnsi(FormatFixed(calc.GetUnitValue(), 15, 8)));
    bbnSaveEditNew->setEnabled(true);
}

// ---- Saving or dropping all changes ------------------------------------------------------------------

void TfrmCustClick::bbnSaveAllClick() {
    for (int i = 0; i <= ClickUnitsIni.CustSightUnitLast && i < ListView1->rowCount(); ++i) {
        Unit(i).Show = ListView1->item(i, 0)->checkState() == Qt::Checked;
        Unit(i).Order = i * 5 + 10;
    }
    // A file that could not be written has been reported; closing now would read the old
    // file back and drop every change, so the dialog stays open with them.
    if (WriteClickUnits()) done(QDialog::Accepted);
}

void TfrmCustClick::bbnCancelChangesClick() {
    if (bbnSaveAll->isEnabled() &&
        Host().MessageDlg("Do you want to cancel saving all changes?", TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrNo)
        return;
    done(QDialog::Rejected);
}
