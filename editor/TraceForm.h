#pragma once
// The input window of one trace: its edits show the trace's text fields and its
// spin-drift and Coriolis texts, and every keystroke becomes a stored input only through
// the window's commit routine, which formats, checks and stores the field.
#include "core/ShortString.h"
#include "shell/TraceWindow.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class QFrame;
enum class TTraceCalculator : int;

class TTraceForm : public TTraceWindow {
    Q_OBJECT

public:
    // The trace number is taken from DialogTrace, which the opener sets first.
    explicit TTraceForm(QWidget* parent = nullptr);
    ~TTraceForm() override;

    // ---- The window's own state ----
    const int TraceNo;
    int EditedField = -1;         // field being edited or last edited, -1 none
    bool FindListOpen = false;
    bool CategoryListOpen = false;
    bool Editing = false;
    ShortString<20> SavedName;    // the name as it was when its edit began
    bool PanelUpdating = false;   // the panel buttons are being set by code
    bool RangeMessageShown = false;

    // ---- Fields ----
    void BeginFieldEdit(int n);
    void CommitField(int n);
    // Commits the field being edited; false when its check failed, so that the command
    // asking for it stops.
    bool CommitFirst();
    // Commits the edit that has the keyboard focus, as leaving it would.
    void CommitFocusedEdit() override;
    void FormActivate();
    void FormDeactivate();

    // ---- Solve mode, solved values and panels ----
    void RebuildFindList();
    void ApplyFindMode();
    void ShowZeroOffsetInFind();
    void ShowSolvedValues() override;
    void ApplySightUnit() override;
    void ShowBCAndDragTable() override;
    bool HasMultiBC() const;
    std::string FitDragTableCaption(const std::string& name);
    void SetDragTableCaption(const std::string& name) override;
    void ShowSpinDriftPanels() override;

    // ---- What the other windows show and read of the trace window ----
    void ShowFieldText(int n, const std::string& text) override;
    std::string FieldText(int n) const override;
    void RelabelRangeUnit() override;
    void ApplyColors() override;

    // ---- Commands of the bar, the menus, the category list and the edit popup ----
    void btnFileClick();
    void btnOptionsClick();
    void Load1Click();
    void Save1Click();
    void NewtraceClick();
    void SettraceClick();
    void CalculatorClick(TTraceCalculator calculator);
    void CalcTraceValues1Click();
    void SetStdAtmosphere1Click();
    void TempForAltitude1Click();
    void SpeedButton4Click();
    // The multi-coefficient and drag-table buttons, and the bullet a custom drag function
    // brings with it.
    void SpeedButton2Click();
    void SpeedButton3Click();
    void ImportCustomDragData();
    void ListBox2Click();
    void ListBox2Exit();
    void FromTraceAClick();
    void FromTraceBClick();
    void btnHelpSpinDriftClick();
    void btnHelpCoriolisClick();
    // "Data": the extended-data dialog, on the tab of this trace.
    void btnDataClick();
    // The unit buttons beside the bullet length and the twist: their estimators, whose
    // result goes into the edit for the field's own check.
    void sbtnBulletLenUnitsClick();
    void sbtnTwistUnitsClick();
    // The catalog, opened to load a record into this trace.
    void ShowCatalogDialog(const std::string& caption);
    // After a whole trace was loaded into the record: every edit, the Find mode, the
    // panels and the drag table follow, and the trace is marked for recalculation.
    void RefreshFromRecord();
    QMenu* FileMenu = nullptr;    // PopupMenu1
    QMenu* OptionsMenu = nullptr; // PopupMenu2

    // ---- Event handlers ----
    void SpeedButton1Click();
    void ListBox1Click();
    void ListBox1Exit();
    void btnSpinDriftStateClick();
    void btnCoriolisStateClick();
    void btnTwistDirClick();

    // Edit n (1..23) of this window.
    QLineEdit* Edit(int n) const { return edits_[static_cast<std::size_t>(n)]; }
    QLabel* FieldLabel(int n) const { return captions_[static_cast<std::size_t>(n)]; }
    QLabel* FieldUnitLabel(int n) const { return units_[static_cast<std::size_t>(n)]; }
    QListWidget* ListBox1 = nullptr; // the Find list
    QListWidget* ListBox2 = nullptr; // the category list
    QToolButton* SpeedButton3 = nullptr; // drag table
    QPushButton* btnSpinDriftState = nullptr;
    QPushButton* btnCoriolisState = nullptr;
    QPushButton* btnTwistDir = nullptr;
    QFrame* pnlTraceParams = nullptr;
    QFrame* pnlSpinDrift = nullptr;
    QFrame* pnlCoriolis = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void BuildCommands();
    void PopupBarMenu(QMenu* menu);
    void CopyFromTrace(int source);
    void BuildParameterRows();
    void BuildSpinDriftPanel();
    void BuildCoriolisPanel();
    void SetUnitLabelsAndHints();
    void SetIdleLook(QLineEdit* edit);
    void SetActiveLook(QLineEdit* edit);
    void FocusEdit(QLineEdit* edit);
    int FieldOf(QObject* watched) const;
    void EditEnter(int n);
    void EditExit(int n);
    void EditChanged(int n);
    void RefuseField(int n, const std::string& message);
    void SetRowEnabled(int n, bool enabled);
    void TogglePanel(bool& flag, QPushButton* button);
    void HideList(QListWidget* list, int n, bool& openFlag);
    std::string SightText() const;
    std::string FindItemText(int mode) const;
    void SetFindItem(int mode, const std::string& text);
    // Widens the Find edit to the left, over the room its caption leaves, as far as its
    // text needs to show whole beside the Find button.
    void FitFindRow();

    std::array<QLineEdit*, 24> edits_{};  // [1..23]
    std::array<QLabel*, 24> captions_{};  // [1..23], nullptr where a row has none
    std::array<QLabel*, 24> units_{};     // [1..23], nullptr where a row has none
    QToolButton* twistUnitButton_ = nullptr;
    QToolButton* bulletLenUnitButton_ = nullptr;
    QToolButton* spinHelpButton_ = nullptr;
    QToolButton* coriolisHelpButton_ = nullptr;
    QMenu* editPopup_ = nullptr;
    // Focus moves made by the window itself are not entries or exits of the user.
    int focusGuard_ = 0;
    bool committingOnDeactivate_ = false;
};
