#pragma once
// A trace window's Options menu: the calculators, whose items are enabled once their
// dialogs are part of the program, the trace's own values calculated and shown in a box,
// the standard atmosphere and the temperature for the trace's altitude.
class QAction;
class QMenu;
class TTraceForm;
enum class TTraceCalculator : int;

class TTraceOptions {
public:
    explicit TTraceOptions(TTraceForm& form) : form_(form) {}

    // The Options menu "PopupMenu2" on the window.
    void BuildMenu();
    QMenu* Menu() const { return OptionsMenu; }

private:
    void CalculatorClick(TTraceCalculator calculator);
    void CalcTraceValues1Click();
    void SetStdAtmosphere1Click();
    void TempForAltitude1Click();

    TTraceForm& form_;
    QMenu* OptionsMenu = nullptr;
};
