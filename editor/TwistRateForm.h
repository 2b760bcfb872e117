#pragma once
// "Twist Rate": the gyroscopic stability of the trace's bullet at its twist, shown on a
// scale with a comment, and the slowest twist that stabilises it, which Apply hands back
// to the trace window.
#include "TraceEstimator.h"

class QFrame;
class QLabel;
class QPushButton;

// The texts the opener hands over (the trace's spin-drift inputs and atmosphere).
struct TTwistRateInputs {
    std::string Twist, BulletDiameter, BulletLength, BulletWeight, MuzzleVelocity;
    std::string Altitude, Temperature, Pressure, Humidity;
    std::string TwistUnit; // the caption of the trace window's twist-unit button
};

class TfrmTwistRate : public TTraceEstimator {
    Q_OBJECT

public:
    explicit TfrmTwistRate(QWidget* owner = nullptr);
    void SetInputs(const TTwistRateInputs& inputs) { inputs_ = inputs; }

    // ---- Event handlers ----
    void btnCalcTwistRateClick();
    void btnApplyClick();
    void ShowStability(double sg);
    void ShowTwist(bool own, double twist);
    double DensityRatio() const { return densityRatio_; }

protected:
    void SetUp() override;

private:
    QLabel* lblTwistRateSource = nullptr;
    QLabel* lblTwistRate = nullptr;
    QFrame* pnlSGscale = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* ShapeSGpointer = nullptr;
    QLabel* lblSGvalue = nullptr;
    QLabel* lblComments = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnCalcTwistRate = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancle = nullptr;

    double SuggestedTwist() const;
    std::string TwistText(double twist) const;

    TTwistRateInputs inputs_;
    int twistDecimals_ = 2;
    double velocity_ = 0, diameter_ = 0, length_ = 0, weight_ = 0, twist_ = 0, densityRatio_ = 1;
};
