// The Scale menu (the range scale and the range unit) and the unit-system items of the
// Options menu.
#include "MainSettingsMenus.h"

#include "MainForm.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "core/DesktopSettings.h"
#include "core/FieldCommit.h"
#include "core/FieldLimits.h"
#include "core/ViewState.h"
#include "platform/Messages.h"
#include "tracefiles/TraceRecord.h"

#include <QMenu>

namespace {

// Converts every trace's zero range to the other range unit, within the bounds that
// unit allows (at least 10 meters, at most 2500 yards), and shows it in the open
// windows. It starts from the exact value behind the text, which the conversion keeps
// beyond those bounds, so that switching back gives the range the user saw. Called while
// the range unit is still the one converted from.
void ConvertZeroRanges(bool toMeters) {
    for (int t = 1; t <= 3; ++t) {
        const TZeroRangeCarry carried = CarryZeroRange(t, toMeters);
        const TFieldCommit commit = CommitTraceField(t, fn::ZeroRange, carried.Text);
        StoreTraceField(t, fn::ZeroRange, commit.Shown);
        KeepExactTraceValue(t, tf::ZeroRange, carried.Value);
    }
}

// The open trace windows show the zero ranges in the range unit now in force.
void ShowZeroRanges() {
    for (int t = 1; t <= 3; ++t) {
        if (!SharedState.TraceActive[t] || !TraceForms[t]) continue;
        TraceForms[t]->RelabelRangeUnit();
        TraceForms[t]->ShowFieldText(fn::ZeroRange, SharedState.TraceInputs[t][tf::ZeroRange].str());
    }
}

} // namespace

void TMainSettingsMenus::ScaleClick(int scale) {
    form_.FocusTmpPanelAndWait();
    SharedState.RangeScale = scale;
    UpdateScaleMenu();
}

void TMainSettingsMenus::ScaleMetersClick() {
    if (!SharedState.RangeInMeters) {
        form_.FocusTmpPanelAndWait();
        ConvertZeroRanges(true);
        SharedState.RangeInMeters = true;
        SharedState.LblRange = "meters";
        ShowZeroRanges();
        if (TViewForm* graph = ViewState.GraphPlusOpen ? form_.View(TViewId::GraphPlus) : nullptr)
            graph->CursorToMeters();
    }
    UpdateScaleMenu();
}

void TMainSettingsMenus::ScaleYardsClick() {
    if (SharedState.RangeInMeters) {
        form_.FocusTmpPanelAndWait();
        ConvertZeroRanges(false);
        SharedState.RangeInMeters = false;
        SharedState.LblRange = "yards";
        ShowZeroRanges();
        if (TViewForm* graph = ViewState.GraphPlusOpen ? form_.View(TViewId::GraphPlus) : nullptr)
            graph->CursorToYards();
    }
    UpdateScaleMenu();
}

namespace {

// Asks whether to end the program so that the other unit system is in use at its next
// start; true on OK.
bool ConfirmUnitSystemChange(const char* system) {
    const std::string crlf(CrLf);
    return Host().MessageDlg(std::string("You have selected to change to the ") + system + " system." + crlf +
                                 "If you click OK, the program exits and will then" + crlf + "be in the " + system +
                                 " system when it is next started.",
                             TMsgDlgType::mtInformation, mbOK | mbCancel) == mrOk;
}

} // namespace

void TMainSettingsMenus::Metricsystem1Click() {
    form_.FocusTmpPanelAndWait();
    if (SharedState.MetricUnits || !ConfirmUnitSystemChange("Metric")) return;
    DesktopSettings.MetricAtNextStart = true;
    DesktopSettings.RangeInMetersAtNextStart = true;
    form_.close();
}

void TMainSettingsMenus::Englishsystem1Click() {
    form_.FocusTmpPanelAndWait();
    if (!SharedState.MetricUnits || !ConfirmUnitSystemChange("English")) return;
    DesktopSettings.MetricAtNextStart = false;
    DesktopSettings.RangeInMetersAtNextStart = false;
    form_.close();
}
