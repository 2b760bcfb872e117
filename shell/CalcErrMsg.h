#pragma once
// The calculation messages: the text of each result code of a trace computation, and
// the message dialog that lets the user silence a code for the rest of the session.
#include <QDialog>
#include <string>

class QCheckBox;
class QPlainTextEdit;

// The message of a calculation result code; empty for 0 and for every code without one.
std::string CalcErrorText(int code);

class TfrmCalcErrMsg : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCalcErrMsg(QWidget* owner);
    void SetMessage(const std::string& text) { MessageText = text; }

    // The check box was ticked when OK closed the box; any other close leaves it off.
    bool DontShowAgainChosen() const { return DontShowAgain; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string MessageText;
    bool DontShowAgain = false;

    void bbnOKClick();

    QPlainTextEdit* memo_;
    QCheckBox* check_;
};

// Shows the message of a code (2..12) unless the user silenced that code in this session.
void ShowCalcError(QWidget* owner, const std::string& text, int code);
