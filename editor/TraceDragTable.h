#pragma once
// A trace window's coefficient commands: the multi-coefficient button and its dialog, the
// drag-table button with the choice of a table and the coefficient carried over to it,
// the bullet data a custom drag function brings into the trace, the button's caption and
// the mark of a coefficient with velocity bands.
#include <string>

class QToolButton;
class QWidget;
class TTraceForm;

class TTraceDragTable {
public:
    explicit TTraceDragTable(TTraceForm& form) : form_(form) {}

    // The multi-coefficient button "SpeedButton2" and the drag-table button
    // "SpeedButton3" on the parameter panel.
    void BuildButtons(QWidget* panel);

    // Whether the trace's coefficient has velocity bands.
    bool HasMultiBC() const;
    // The multi-coefficient mark and the drag-table button from the record.
    void ShowBCAndDragTable();
    // The button's font sized for the name; returns the name trimmed, as the button shows it.
    std::string FitDragTableCaption(const std::string& name);
    // The button shows the name as it stands.
    void SetDragTableCaption(const std::string& name);
    // What the drag-table button shows.
    std::string Caption() const;

private:
    void ShowTableName();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void ImportCustomDragData();

    TTraceForm& form_;
    QToolButton* SpeedButton3 = nullptr;
};
