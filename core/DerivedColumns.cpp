#include "DerivedColumns.h"

#include "EngineUnits.h"
#include "GenRtn.h"

#include <cmath>

void CalcEnergy() {
    const int t = CurrentTrace;
    const auto& vel = ResultVelocity[t];
    auto& energy = ResultEnergy[t];
    const double weight = TraceBulletWgt[t];
    for (int k = 0; k <= RangeStepCount; ++k) {
        if (MetricUnits) {
            const double fps = vel[k] * FeetPerMeter;
            energy[k] = weight * GrainPerGram / 450240.0 * JoulePerFtLb * fps * fps;
        } else {
            energy[k] = weight * vel[k] * vel[k] / 450240.0;
        }
    }
}

void CalcMomentum() {
    const int t = CurrentTrace;
    const double perUnit = TraceBulletWgt[t] / (MetricUnits ? 1000.0 : 7000.0);
    for (int k = 0; k <= RangeStepCount; ++k) ResultMomentum[t][k] = perUnit * ResultVelocity[t][k];
}

void CalcZeroAdj() {
    const int t = CurrentTrace;
    const double c = HeightPerFtPerMOA();
    // The muzzle has no zero adjustment; 0 there, as in a fresh run, and never the
    // failure value an earlier failed computation of the slot left.
    ResultZeroAdj[t][0] = 0.0;
    for (int k = 1; k <= RangeStepCount; ++k)
        ResultZeroAdj[t][k] = (TraceSightHeight[t] + ResultDrop[t][k]) / (c * RangeStepFt * k);
}

void CalcCDFC() {
    const int t = CurrentTrace;
    const bool withWind = TraceCrosswind[t] > 0.0;
    for (int k = 0; k <= RangeStepCount; ++k) {
        const double path = ResultPath[t][k];
        ResultCDFC[t][k] = withWind ? std::sqrt(path * path + ResultDrift[t][k] * ResultDrift[t][k]) : std::fabs(path);
    }
}

void CalcFreeRecoil(int trace) {
    const TTraceInputRec& rec = TraceInputs[trace];
    // Singles, as parsed, so that a gun weight of exactly 0.1 lb counts as 0.1.
    float velocity = TextToFloat(rec[tf::MuzzleVel], 0);
    float bullet = TextToFloat(rec[tf::BulletWgt], 0);
    float powder = TextToFloat(rec[tf::PowderWgt], 0);
    float gun = TextToFloat(rec[tf::GunWgt], 0);
    if (MetricUnits) {
        velocity *= FeetPerMeter;
        bullet = static_cast<float>(bullet * GrainPerGram);
        powder = static_cast<float>(powder * GrainPerGram);
        gun *= PoundPerKg;
    }
    TraceRecoilEnergy[trace] = 0.0;
    if (!(bullet > 1.0f && powder > 1.0f && gun > 0.1f)) return;
    const double ejecta = (bullet + 1.75 * powder) / 7000.0; // pounds
    const double momentum = ejecta * velocity;
    const double energy = momentum * momentum / (2.0 * StdGravity * gun);
    TraceRecoilEnergy[trace] = MetricUnits ? energy * JoulePerFtLb : energy;
}
