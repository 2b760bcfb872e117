// Registers the four calculators with the trace windows' dialog table.
#include "CalculatorDialogs.h"

#include "CalcBCForm.h"
#include "CalcMVForm.h"
#include "RelHmdtyForm.h"
#include "RptPressForm.h"
#include "TraceDialog.h"

namespace {

// A calculator's factory: its dialog type and its set-up routine.
template <class TForm> TTraceDialogFactory Factory() {
    return {[](QWidget* owner) -> QDialog* { return new TForm(owner); },
            [](QDialog& dialog) { static_cast<TForm&>(dialog).LoadFields(); }};
}

} // namespace

void RegisterCalculatorDialogs() {
    RegisterTraceCalculator(TTraceCalculator::BallisticCoef, Factory<TCalcBCForm>());
    RegisterTraceCalculator(TTraceCalculator::MuzzleVelocity, Factory<TCalcMVForm>());
    RegisterTraceCalculator(TTraceCalculator::ReportedPressure, Factory<TRptPressForm>());
    RegisterTraceCalculator(TTraceCalculator::RelativeHumidity, Factory<TRelHmdtyForm>());
}
