#pragma once
// Sine and cosine of an angle close to one whose sine and cosine are already known.
// The point-mass integration needs both for every derivative evaluation, at angles that
// move by a few millionths of a radian per time step; a full sine and cosine on each
// evaluation is the longest wait of the step. Rotating a known pair by the small
// difference d costs a few multiplications:
//   sin(a + d) = sin a + cos a sin d + sin a (cos d - 1),
//   cos(a + d) = cos a - sin a sin d + cos a (cos d - 1),
// with sin d and cos d - 1 as short series. The anchor's pair comes from the library and
// each result is rotated from it directly, never from an earlier result, so no error
// builds up: a result lies within a few units in the last place of the anchor's sine
// and cosine of the library's value.
#include <cmath>

class TAngleAnchor {
public:
    // The farthest angle served, and the distance up to which the short form serves.
    // The series terms left out (d^7 / 7! and d^6 / 6! within Reach; d^5 / 5! and
    // d^4 / 4! within ShortReach) are below 1e-19 and 1e-20.
    static constexpr double Reach = 1.0 / 512.0;
    static constexpr double ShortReach = 1.0 / 65536.0;

    TAngleAnchor() { Set(0.0); }
    // Makes `angle` the anchor, computing its sine and cosine.
    void Set(double angle) {
        angle_ = angle;
        sin_ = std::sin(angle);
        cos_ = std::cos(angle);
        constexpr double sixth = 1.0 / 6.0, twentyFourth = 1.0 / 24.0, hundredTwentieth = 1.0 / 120.0;
        // The coefficients of the series multiplied by the anchor's pair, once per anchor.
        sinHalf_ = -0.5 * sin_, cosHalf_ = -0.5 * cos_;
        sinSixth_ = sixth * sin_, cosSixth_ = -sixth * cos_;
        sin24th_ = twentyFourth * sin_, cos24th_ = twentyFourth * cos_;
        sin120th_ = -hundredTwentieth * sin_, cos120th_ = hundredTwentieth * cos_;
    }
    bool Serves(double angle) const { return std::fabs(angle - angle_) <= Reach; }
    // Only for an angle the anchor serves. The terms are formed side by side and the
    // largest ones added first, so that the sums wait for as little as possible.
    void SinCos(double angle, double& s, double& c) const {
        const double d = angle - angle_;
        const double z = d * d, dz = d * z;
        const double s1 = (sin_ + cos_ * d) + sinHalf_ * z;
        const double c1 = (cos_ - sin_ * d) + cosHalf_ * z;
        if (std::fabs(d) <= ShortReach) {
            s = s1 + cosSixth_ * dz;
            c = c1 + sinSixth_ * dz;
            return;
        }
        const double z2 = z * z, dz2 = dz * z;
        s = s1 + ((sin24th_ * z2 + cosSixth_ * dz) + cos120th_ * dz2);
        c = c1 + ((cos24th_ * z2 + sinSixth_ * dz) + sin120th_ * dz2);
    }

private:
    double angle_, sin_, cos_;
    double sinHalf_, cosHalf_, sinSixth_, cosSixth_, sin24th_, cos24th_, sin120th_, cos120th_;
};
