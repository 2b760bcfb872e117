#pragma once
// "Graph Color Options": the 13 colours of the chart graph, set one item at a time.
// Apply shows a colour on the graph at once, Undo takes the selected item back to the
// colour it had when the dialog opened, OK keeps what was applied, Cancel can take every
// change back.
#include "core/GenRtn.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QColorDialog;

class TfrmGraphPlusOptions : public QDialog {
    Q_OBJECT

public:
    // `repaint` shows the colours as they are set on the graph after Apply, Undo and a
    // cancel that takes the changes back (it may be empty).
    explicit TfrmGraphPlusOptions(std::function<void()> repaint, QWidget* parent = nullptr);

    static std::string ItemName(int item);
    void SaveInitialColors();
    void RestoreAllColors();
    void RestoreItemColor(int item);
    bool ColorsChanged() const;
    void ShowItemColor(int item, bool undoing);
    void ApplyItemColor(int item);

    void FormActivate();
    void ComboBox2Change();
    void ComboBox1Click();
    void btnApplyClick();
    void btnUndoClick();
    void btnCancelClick();

    // Replaces the picker of a colour outside the colour table for the graph background
    // (tests script it): it returns false when the user cancels.
    void SetColorPicker(std::function<bool(TColor& colour)> pick) { PickColor = std::move(pick); }
    // The dialog was cancelled, its changes taken back.
    bool WasCancelled() const { return Cancelled; }

protected:
    void showEvent(QShowEvent* event) override;
    // The title bar's help button opens the dialog's help page.
    bool event(QEvent* event) override;

private:
    // Picks a colour outside the colour table for the graph background; false when the
    // user cancels.
    std::function<bool(TColor& colour)> PickColor;

    bool Activated = false;
    bool Cancelled = false;
    TColor SavedWindowColor = 0;
    std::array<int, 13> SavedColors{};

    QLabel* lblHeading = nullptr;
    QComboBox* ComboBox2 = nullptr; // items
    QComboBox* ComboBox1 = nullptr; // colours
    QLabel* pnlColorSample = nullptr;
    QPushButton* btnUndo = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* bbnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void SetSample(TColor colour);
    void Repaint();
    std::function<void()> repaint_;
    TColor sample_ = 0;
};
