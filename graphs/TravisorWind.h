#pragma once
// The Explore window's wind panel: a cross and a head/tail bar over a picture of the
// firing line, the wind they set written back into the explored trace as speed and
// clock, and which side each trace's cross wind comes from, for the target's legend.
#include "TravisorRules.h"

#include <QImage>
#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QSlider;
class QWidget;
class TTravisorForm;

class TTravisorWind {
public:
    explicit TTravisorWind(TTravisorForm& form) : form_(form) {}

    QWidget* BuildPanel(QWidget* parent);
    // Loads the bars from trace t's wind; its handlers stay quiet meanwhile.
    void Load(int t);
    // Shows trace t's own wind speed and clock beside the loaded bars' picture.
    void ShowLoaded(int t);
    // The user moved a bar: shows and stores the wind the bars set (held at 63 mph).
    void Change();
    // The speed-ring check box shows its setting.
    void ShowScaleSetting();
    // Every trace's cross wind from the right, then trace t's side from its wind clock.
    void ResetSides() { sides_.fill(1); }
    void SetSideFromClock(int t, const std::string& clockText);
    // 1 where trace t's cross wind comes from the left, -1 from the right.
    int Side(int t) const { return sides_[static_cast<std::size_t>(t)]; }
    // The bars' scale: 40 mph over the larger component where it is above 40, else 1.
    double Factor() const { return factor_; }
    // The picture of the firing line as last drawn.
    const QImage& Picture() const { return picture_; }

private:
    // Draws the picture of the bars' wind and shows the speed text and clock angle c
    // (degrees, 0 = 12 o'clock) in the captions; a calm wind gets no arrow.
    void ShowWind(int t, const std::string& speedText, double c, bool calm);
    void DrawPicture();
    void DrawWindGrid();
    void DrawWindArrow(const TBarWind& wind);
    void ScaleClick();
    void BarMoved(bool cross);

    TTravisorForm& form_;
    QWidget* pnlWind = nullptr;
    QSlider* TrackBarCrossWind = nullptr;
    QSlider* TrackBarTailHeadWind = nullptr;
    QLabel* ImageWind = nullptr;
    QLabel* lblWindDir = nullptr;
    QLabel* lblWindSpeed = nullptr;
    QLabel* lblCrossWind = nullptr;
    QLabel* GradientLabelTailHeadWind = nullptr;
    QCheckBox* CheckBoxWindScale = nullptr;

    bool ready_ = false; // the bars are loaded: moving them writes into the trace
    double factor_ = 1.0;
    bool lastBarCross_ = false;
    TBarWind shown_;     // the bars' wind the picture shows
    bool calm_ = true;   // the wind shown is calm: no arrow
    std::array<int, 4> sides_{1, 1, 1, 1};
    QImage picture_;
};
