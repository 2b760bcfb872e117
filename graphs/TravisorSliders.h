#pragma once
// The Explore window's sliders: velocity (a hundreds and a units bar), ballistic
// coefficient, temperature and altitude in the left column, and the zeroed-range bar
// with its padlock and the target-range bar above the display tabs. Each bar loads from
// the explored trace and, once the user moves it, writes its value as text into the trace.
#include "TravisorRules.h"

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QMenu;
class QScrollArea;
class QSlider;
class QToolButton;
class QWidget;
class TTravisorForm;
struct TResultData;

class TTravisorSliders {
public:
    explicit TTravisorSliders(TTravisorForm& form);

    // The scroll box of the four slider groups, and the panel of the two range bars.
    QWidget* BuildSliderBox(QWidget* parent);
    QWidget* BuildRangeBars(QWidget* parent);
    // The right-click menus of the two range bars.
    void BuildPopups();
    void ApplyColors();

    // A rebuild starts: no trace has its drag table's velocity range yet.
    void BeginRebuild();
    void SetVelocityLimits(int t, float velMin, float velMax);
    // Loads every bar from trace t, each on its own (a failure leaves the others loaded).
    void Load(int t);
    // The captions show the loaded trace's own values; the trace is left as it is (only
    // the locked-zeros question, answered Yes, gives the other traces its zeroed range).
    void ShowLoaded();

    // The padlock shows the lock setting (with its hint).
    void ShowLockState();
    void ShowLockHint();
    // The range bars a display page shows.
    void ShowRangeBars(bool zeroed, bool targetBar);
    // The target page's range bar and caption.
    void ShowTargetRange(const TResultData& data);
    // The target range is kept within the zeroed-range bar.
    void ClampTargetRange();
    // Both range bars reach the scale's greatest range (the zeroed range where it is more).
    void FitRangesToScale(int scaleMax);
    // Whether the zeroed range moved since the last recalculation.
    bool ZeroChanged() const { return zeroChanged_; }
    void ClearZeroChanged() { zeroChanged_ = false; }

private:
    void LoadVelocity(int t);
    void LoadBC(int t);
    void LoadTemperature(int t);
    void LoadAltitude(int t);
    void LoadZeroedRange(int t);
    void VelocityChange();
    void BCChange();
    void TemperatureChange();
    void AltitudeChange();
    void ZeroedRangeChange();
    // The captions of the loaded values.
    void ShowVelocity(const std::string& text);
    void ShowBC(const std::string& text);
    void ShowTemperature(const std::string& text);
    void ShowAltitude(const std::string& text);
    void ShowZeroedRange();
    void TargetRangeChange();
    void LockClick();
    // The zeroed range in force is written into every open tab trace (a lock's copy).
    void StoreLockedZeros();
    // Asks once whether the tab traces whose zeroed ranges differ from the one in force
    // are to get it; true when they are.
    bool CheckLockedZeros();

    TTravisorForm& form_;
    QScrollArea* ScrollBoxCntr = nullptr;
    QGroupBox* GroupBoxVelocity = nullptr;
    QSlider* TrackBarVelx100 = nullptr;
    QSlider* TrackBarVelx1 = nullptr;
    QLabel* GradientLabelVelocity = nullptr;
    QGroupBox* GroupBoxBC = nullptr;
    QSlider* TrackBarBC = nullptr;
    QLabel* GradientLabelBC = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QSlider* TrackBarTemp = nullptr;
    QLabel* GradientLabelTemp = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QSlider* TrackBarAltitude = nullptr;
    QLabel* GradientLabelAltitude = nullptr;
    QWidget* pnlZeroedRangeBase = nullptr;
    QSlider* TrackBarZeroedRange = nullptr;
    QLabel* lblZeroedRange = nullptr;
    QToolButton* sbnLockZeroRange = nullptr;
    QSlider* TrackBarTargetRange = nullptr;
    QLabel* lblTargetRange = nullptr;

    // The drag tables' velocity ranges of the traces [1..3].
    std::array<float, 4> velMin_{}, velMax_{};
    bool ready_ = false; // the bars are loaded: their handlers write into the trace
    // Velocity bars.
    int velMin100_ = 2, velMax100_ = 2;
    // Coefficient bar.
    TBCBar bc_;
    std::array<double, 4> bandBCs_{}; // fields 19, 21, 23, 25
    std::string dragName_;
    // The explored trace's zeroed range: its own text until the bar is moved.
    std::string zeroText_;
    bool lockNoticePending_ = false;
    bool zeroChanged_ = false;
};
