#pragma once
// The about box, which is also the splash shown at start-up: as a splash it closes
// itself a quarter of a second after it is first shown, or at "Start".
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

class TAboutBoxForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBoxForm(QWidget* parent = nullptr);

    // 0: shown from Help/About, stays until "Close"; 1: the start-up splash.
    void SetMode(int mode);
    void SetStartButton(bool about);
    void FormActivate();
    void CloseTimerTimer() { close(); }
    void sbtnStartClick() { close(); }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool AboutMode = false;
    bool Activated = false;
    QPushButton* sbtnStart = nullptr;
    QTimer* CloseTimer = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblVersion2 = nullptr;

    QLabel* lblBottomLine = nullptr;
};
