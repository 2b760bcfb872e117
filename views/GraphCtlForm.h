#pragma once
// "Graph Controls (Classic)": the modal dialog in which the user sets everything the
// classic graph draws — type, range part, magnification, title and its colour, the shown
// traces with their legends and colours, crosshair, symbols, grid and the axis, grid and
// legend colours. Changed legends are also offered to the trace database. The settings
// change only when Apply is pressed.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TViewHost;

class TGraphCtlForm : public QDialog {
    Q_OBJECT

public:
    TGraphCtlForm(TViewHost& host, QWidget* parent);

    // Fills every control from its setting; called before the dialog is shown.
    void LoadControls();
    void ApplyBtnClick();
    void CancelBtnClick();
    void ComboBox1Change();
    void TraceBoxClick(int trace);
    void UseTraceNameClick(int trace);

private:
    QComboBox* ComboBox1 = nullptr; // graph type
    QComboBox* ComboBox2 = nullptr; // range part
    QComboBox* ComboBox3 = nullptr; // magnification
    QLineEdit* Edit1 = nullptr;     // title
    QComboBox* ComboBox4 = nullptr; // title colour
    std::array<QCheckBox*, 4> TraceBox{};        // [1..3]
    std::array<QLineEdit*, 4> LegendEdit{};      // [1..3] Edit2..Edit4
    std::array<QToolButton*, 4> SpeedButton{};   // [1..3] "Use trace name"
    std::array<QComboBox*, 4> TraceColorBox{};   // [1..3] ComboBox5..ComboBox7
    QCheckBox* CrossHairCheckBox = nullptr;
    QCheckBox* SymbolsCheckBox = nullptr;
    QComboBox* ComboBox8 = nullptr; // axis lines
    QCheckBox* GridCheckBox = nullptr;
    QComboBox* ComboBox9 = nullptr;  // grid
    QComboBox* ComboBox10 = nullptr; // axis labels
    QComboBox* ComboBox11 = nullptr; // legends
    QPushButton* ApplyBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    TViewHost& host_;
};

// A colour list's choice for a colour setting: the selected colour, or the setting as it
// was when the list shows no selection (a colour the list does not offer).
int ColorListChoice(const QComboBox* list, int stored);
