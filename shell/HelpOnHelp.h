#pragma once
// The tips on opening web and help pages: how to make a browser the default one, on
// three pages chosen by the tabs at the bottom.
#include <QDialog>

class QScrollArea;
class QStackedWidget;
class QTabBar;
class QPushButton;

class TfrmHelpOnHelp : public QDialog {
    Q_OBJECT

public:
    explicit TfrmHelpOnHelp(QWidget* parent = nullptr);

    void FormActivate();
    // On a screen of at least 596 pixels the dialog is 595 high and centred vertically;
    // on a smaller one it keeps its size and place.
    void FitToScreen(int screenHeight);
    void TabSet1Click();
    void bbnOKClick() { close(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStackedWidget* Notebook1 = nullptr;
    QTabBar* TabSet1 = nullptr;
    QPushButton* bbnOK = nullptr;
    bool activated_ = false;
};
