// The trace window's commands other than its dialogs' own work: the File and Options
// buttons and their menus, the calculations and atmosphere settings of the Options menu,
// the category list, copying a field from another trace and the help buttons.
#include "EditorState.h"
#include "TraceDialog.h"
#include "TraceForm.h"
#include "TraceWindows.h"

#include "core/Constants.h"
#include "core/DerivedColumns.h"
#include "core/DesktopSettings.h"
#include "core/EngineState.h"
#include "core/FieldCommit.h"
#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/RecalcState.h"
#include "core/SharedState.h"
#include "core/TextCompare.h"
#include "platform/Colors.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "tracefiles/TraceDatabase.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

namespace {

std::string Crlf() { return std::string(CrLf); }

// Leaving the category list in any way closes it and commits the category.
class TCategoryListExit : public QObject {
public:
    explicit TCategoryListExit(TTraceForm* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && form_->CategoryListOpen) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) form_->ListBox2Exit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TTraceForm* form_;
};

QAction* MenuItem(QMenu* menu, const char* name, const char* caption, THelpContext help) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    if (help.Value() > 0) SetHelpContext(item, help);
    return item;
}

} // namespace

void TTraceForm::BuildCommands() {
    auto button = [this](const char* name) { return findChild<QToolButton*>(QString::fromLatin1(name)); };
    auto wire = [](QToolButton* b, auto command) {
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, b, command);
    };

    FileMenu = new QMenu(this);
    FileMenu->setObjectName(QStringLiteral("PopupMenu1"));
    connect(MenuItem(FileMenu, "Load1", "&Load", 45_help), &QAction::triggered, this, [this] { Load1Click(); });
    connect(MenuItem(FileMenu, "Save1", "&Save", 46_help), &QAction::triggered, this, [this] { Save1Click(); });
    FileMenu->addSeparator();
    connect(MenuItem(FileMenu, "Newtrace", "&New (load default trace)", THelpContext()), &QAction::triggered, this,
            [this] { NewtraceClick(); });
    connect(MenuItem(FileMenu, "Settrace", "Se&t current trace as default", THelpContext()), &QAction::triggered, this,
            [this] { SettraceClick(); });

    OptionsMenu = new QMenu(this);
    OptionsMenu->setObjectName(QStringLiteral("PopupMenu2"));
    const struct {
        const char* name;
        const char* caption;
        THelpContext help;
        TTraceCalculator calculator;
    } Calculators[] = {
        {"CalcBallisticCoef1", "Calc &Ballistic Coefficient...", 37_help, TTraceCalculator::BallisticCoef},
        {"CalcMuzzleVelocity1", "Calc &Muzzle Velocity...", 38_help, TTraceCalculator::MuzzleVelocity},
        {"CalcReportedPress1", "Calc &Reported Pressure...", 39_help, TTraceCalculator::ReportedPressure},
        {"CalcRelativeHmdty1", "Calc Relative &Humidity...", 40_help, TTraceCalculator::RelativeHumidity},
    };
    for (const auto& c : Calculators) {
        QAction* item = MenuItem(OptionsMenu, c.name, c.caption, c.help);
        connect(item, &QAction::triggered, this, [this, k = c.calculator] { CalculatorClick(k); });
    }
    // A calculator's item is enabled once its dialog is part of the program.
    connect(OptionsMenu, &QMenu::aboutToShow, this, [this, Calculators] {
        for (const auto& c : Calculators)
            findChild<QAction*>(QString::fromLatin1(c.name))->setEnabled(TraceCalculatorFactory(c.calculator) != nullptr);
    });
    OptionsMenu->addSeparator();
    connect(MenuItem(OptionsMenu, "CalcTraceValues1", "Calc &Trace Values", 41_help), &QAction::triggered, this,
            [this] { CalcTraceValues1Click(); });
    connect(MenuItem(OptionsMenu, "SetStdAtmosphere1", "Set &Standard Atmosphere", 42_help), &QAction::triggered, this,
            [this] { SetStdAtmosphere1Click(); });
    connect(MenuItem(OptionsMenu, "TempForAltitude1", "T&emperature For Altitude", 56_help), &QAction::triggered, this,
            [this] { TempForAltitude1Click(); });

    wire(button("btnFile"), [this] { btnFileClick(); });
    wire(button("btnOptions"), [this] { btnOptionsClick(); });
    wire(button("btnData"), [this] { btnDataClick(); });
    wire(bulletLenUnitButton_, [this] { sbtnBulletLenUnitsClick(); });
    wire(twistUnitButton_, [this] { sbtnTwistUnitsClick(); });
    wire(button("SpeedButton4"), [this] { SpeedButton4Click(); });
    wire(button("SpeedButton2"), [this] { SpeedButton2Click(); });
    wire(SpeedButton3, [this] { SpeedButton3Click(); });
    wire(spinHelpButton_, [this] { btnHelpSpinDriftClick(); });
    wire(coriolisHelpButton_, [this] { btnHelpCoriolisClick(); });

    connect(findChild<QAction*>(QStringLiteral("FromTraceA")), &QAction::triggered, this, [this] { FromTraceAClick(); });
    connect(findChild<QAction*>(QStringLiteral("FromTraceB")), &QAction::triggered, this, [this] { FromTraceBClick(); });

    ListBox2->installEventFilter(new TCategoryListExit(this));
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
    connect(ListBox2, &QListWidget::itemActivated, this, [this] { ListBox2Click(); });
}

// ---- The bar and its menus -------------------------------------------------------------

void TTraceForm::PopupBarMenu(QMenu* menu) {
    if (!CommitFirst()) return;
    EditedField = -1;
    SharedState.ResultsStale = 1;
    const TTraceWindowHost* host = TraceWindowHost();
    const QRect main = host ? host->FrameRect() : window()->frameGeometry();
    const QWidget* child = parentWidget() ? parentWidget() : this;
    menu->popup(QPoint(main.left() + child->x() + 10, main.top() + child->y() + 66));
}

void TTraceForm::btnFileClick() { PopupBarMenu(FileMenu); }
void TTraceForm::btnOptionsClick() { PopupBarMenu(OptionsMenu); }

void TTraceForm::CalculatorClick(TTraceCalculator calculator) {
    if (const TTraceDialogFactory* factory = TraceCalculatorFactory(calculator))
        OpenTraceDialog(*this, TraceCalculatorSpec(calculator), *factory);
}

// ---- Calculations and atmosphere ---------------------------------------------------------

void TTraceForm::CalcTraceValues1Click() {
    if (!CommitFirst()) return;
    const int t = TraceNo;
    RequestSingleTrace(t, TSingleTracePurpose::TraceWindow);
    if (TTraceWindowHost* host = TraceWindowHost()) host->RecalcTraces();
    const std::string range = " " + SharedState.LblRange.str() + ".";
    std::string text = "          Values Calculated" + Crlf() + Crlf();
    // The trace's own results: a view's scratch computation after the recalculation
    // (the classic graph's) solves again in another slot.
    const double closeZero = EngineState.TraceCloseZero[t];
    if (closeZero > 0.5)
        text += "Close " + SharedState.TraceInputs[t][tf::ZeroOffset].str() +
                " Range:  " + FormatFixed(closeZero, 5, 1) + range;
    if (SharedState.TraceFindModes[t] == fmPointBlank)
        text += Crlf() + Crlf() + "Max Pnt Blk Rng:  " + FormatFixed(EngineState.TraceMPBR[t], 5, 1) + range;
    CalcFreeRecoil(t);
    if (EngineState.TraceRecoilEnergy[t] > 0.01)
        text += Crlf() + Crlf() +
                "Free Recoil:  " + FormatInRange(EngineState.TraceRecoilEnergy[t], 5, 2, 0.01f, 999.9f) +
                " " + SharedState.LblEnergy.str() + ".";
    if (SharedState.CalcErrorCode == 0) Host().MessageDlg(text, TMsgDlgType::mtInformation, mbOK);
}

void TTraceForm::SetStdAtmosphere1Click() {
    TTraceInputRec& rec = SharedState.TraceInputs[TraceNo];
    rec[tf::Altitude] = std::string(StdAtmosphereInputs[2]);
    rec[tf::Humidity] = std::string(StdAtmosphereInputs[1]);
    if (SharedState.MetricUnits) {
        rec[tf::Temperature] = SharedState.StdAtmosphereTexts.Temperature.str();
        rec[tf::Pressure] = SharedState.StdAtmosphereTexts.PressureMm.str();
    } else {
        rec[tf::Temperature] = std::string(StdAtmosphereInputs[0]);
        rec[tf::Pressure] = SharedState.StdAtmosphereTexts.Pressure.str();
    }
    for (int n = fn::Altitude; n <= fn::Humidity; ++n) ShowFieldText(n, rec[n - 1].str());
}

void TTraceForm::TempForAltitude1Click() {
    const int t = TraceNo;
    double h = TextToFloat(SharedState.TraceInputs[t][tf::Altitude].str(), 0);
    if (SharedState.MetricUnits) h *= FeetPerMeter;
    double temperature = StdTemperature - 0.003573 * h;
    if (SharedState.MetricUnits) temperature = (temperature - 32) * 5 / 9;
    // The result goes through the temperature field's own check, as if it were typed.
    const TFieldCommit c = CommitTraceField(t, fn::Temperature, FormatTraceField(temperature, fn::Temperature));
    EditorState.FieldCheckFailed = c.Refused ? 1 : 0;
    if (c.Refused) {
        Host().MessageDlg(c.Message, TMsgDlgType::mtWarning, mbOK);
        return;
    }
    StoreTraceField(t, fn::Temperature, c.Stored);
    ShowFieldText(fn::Temperature, SharedState.TraceInputs[t][tf::Temperature].str());
}

// ---- The category list ---------------------------------------------------------------------

void TTraceForm::SpeedButton4Click() {
    SharedState.ResultsStale = 1;
    if (!CommitFirst()) return;
    BeginFieldEdit(fn::Category);
    Host().BeginBusy(std::string());
    BuildCategoryList();
    ListBox2->clear();
    std::size_t first = 1;
    if (TraceFileState.TraceCategoryList.size() > 1 && SameTextNoCase(TraceFileState.TraceCategoryList[1], BlankCategoryText)) first = 2;
    for (std::size_t i = first; i < TraceFileState.TraceCategoryList.size(); ++i) ListBox2->addItem(FromAnsi(TraceFileState.TraceCategoryList[i]));
    if (ListBox2->count() > 0) {
        CategoryListOpen = true;
        const int rowHeight = ListBox2->sizeHintForRow(0) > 0 ? ListBox2->sizeHintForRow(0) : 16;
        ListBox2->resize(ListBox2->width(), std::clamp(ListBox2->count() * rowHeight + 10, 80, 300));
        SetEditColor(ListBox2, DesktopSettings.ActiveEditColor);
        ListBox2->show();
        ListBox2->raise();
        ListBox2->setCurrentRow(0);
        ListBox2->setFocus(Qt::OtherFocusReason);
    }
    Host().EndBusy(0);
}

void TTraceForm::ListBox2Click() {
    if (const QListWidgetItem* item = ListBox2->currentItem()) Edit(fn::Category)->setText(item->text());
    ListBox2Exit();
    BeginFieldEdit(fn::Category);
}

void TTraceForm::ListBox2Exit() {
    if (!CategoryListOpen) return;
    HideList(ListBox2, fn::Category, CategoryListOpen);
    CategoryListOpen = false;
    CommitField(fn::Category);
}

// ---- Copying a field from another trace ------------------------------------------------------

void TTraceForm::FromTraceAClick() { CopyFromTrace(TraceNo == 1 ? 2 : 1); }
void TTraceForm::FromTraceBClick() { CopyFromTrace(TraceNo == 3 ? 2 : 3); }

void TTraceForm::CopyFromTrace(int s) {
    const int t = TraceNo, n = EditedField;
    if (n < 0 || !Editing) {
        Host().MessageDlg("Select the parameter to copy to before" + Crlf() + "clicking with the right mouse button.",
                          TMsgDlgType::mtCustom, mbOK);
        return;
    }
    const TTraceWindow* source = SharedState.TraceActive[s] ? TraceForms[s].data() : nullptr;
    if (!source) {
        Host().MessageDlg("Source Trace is not active.", TMsgDlgType::mtCustom, mbOK);
        return;
    }
    if (n == fn::FindText) {
        SharedState.TraceFindModes[t] = SharedState.TraceFindModes[s];
        Edit(n)->setText(ListBox1->item(SharedState.TraceFindModes[t])->text());
        ApplyFindMode();
        return;
    }
    Edit(n)->setText(FromAnsi(source->FieldText(n)));
    if (n == fn::BC) {
        // The coefficient travels with its velocity bands and its drag table.
        for (int f = tf::BandVel1; f <= tf::DragTableName; ++f)
            SharedState.TraceInputs[t][f] = SharedState.TraceInputs[s][f];
        ShowBCAndDragTable();
        SpeedButton3->setText(
            FromAnsi(FitDragTableCaption(SharedState.TraceInputs[t][tf::DragTableName].str())));
    }
}

// ---- Help ------------------------------------------------------------------------------------------

void TTraceForm::btnHelpSpinDriftClick() { ApplicationHelpContext(141_help); }
void TTraceForm::btnHelpCoriolisClick() { ApplicationHelpContext(142_help); }
