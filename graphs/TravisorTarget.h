#pragma once
// The Explore window's target: the picture of five rings with each plotted trace's strike
// path and strike mark at the target range, the check boxes and up-downs of the target
// page (strike paths, strike areas, strike radius, target size, windage) with their
// right-click menus. The picture is drawn on screen and again at print size.
#include <QImage>
#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QColor;
class QWidget;
class TTravisorForm;
class TUpDown;
struct TResultData;

class TTravisorTarget {
public:
    explicit TTravisorTarget(TTravisorForm& form) : form_(form) {}

    // The picture on the graph area, and the target page of the control area.
    QWidget* BuildPicture(QWidget* parent);
    QWidget* BuildControls(QWidget* parent);
    // The right-click menus of the up-downs.
    void BuildPopups();
    void ApplyColors();

    // The target page's controls show the settings.
    void ShowSettings();
    // Draws the kept record's target at the picture's size (or at print size while one
    // is made) and shows it.
    void Show();
    // Draws the target of the kept record at w x h.
    void Draw(int w, int h);
    // The target drawn again at print size; the next screen drawing makes a screen-size
    // picture again.
    QImage PrintSizePicture();
    // The next drawing makes a new picture; Release also frees the one there is.
    void Invalidate() { bitmapW_ = bitmapH_ = 0; }
    void Release();

    // The up-downs' texts, as the printed settings line repeats them.
    QString ShownWindage() const;
    QString ShownStrikeRadius() const;

    const QImage& Bitmap() const { return bitmap_; }
    const std::array<int, 5>& RingRadius() const { return ringRadius_; }
    double PxPerUnit() const { return pxPerUnit_; }
    int FontSize() const { return fontSize_; }
    // The greatest range of the scale the target size was last chosen for: the size is
    // chosen again when the scale's greatest range differs (0: at the next drawing).
    int SizedForScale() const { return lastScaleMax_; }
    void SetSizedForScale(int scaleMax) { lastScaleMax_ = scaleMax; }

private:
    void ShowTargetTexts();
    void DrawRings();
    void DrawStrike(int radiusPosition, int t, double x);
    void DrawLegendArrow(QPainter& painter, int x, int y, const QColor& colour, int side);
    void AutoTargetSize();
    void AreaSizeClick();
    void TargetSizeClick();
    void WindAdjClick();
    void SetWindage(int position);
    void SetTargetSize(int position);
    void SetStrikeRadius(int position);

    TTravisorForm& form_;
    QLabel* ImageTarget = nullptr;
    QCheckBox* cbPlotPath = nullptr;
    QCheckBox* cbStrikeArea = nullptr;
    TUpDown* UpDownAreaSize = nullptr;
    QLineEdit* EditAreaSize = nullptr;
    TUpDown* UpDownTargetSize = nullptr;
    QLineEdit* EditMagTarget = nullptr;
    TUpDown* UpDownWindAdj = nullptr;
    QLineEdit* EditWindageAdj = nullptr;

    QImage bitmap_;
    int bitmapW_ = 0, bitmapH_ = 0; // 0 forces a new bitmap
    int centreX_ = 0, centreY_ = 0;
    std::array<int, 5> ringRadius_{};
    double pxPerUnit_ = 1.0;
    double unitPerMOA_ = 0.0104719755;
    double windageMOA_ = 0.0;
    int lastScaleMax_ = 0;
    bool hiRes_ = false;
    int hiResW_ = 2400, hiResH_ = 2000;
    int fontSize_ = 7, penWidth_ = 1;
};
