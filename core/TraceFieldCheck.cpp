// Holds a trace from a file to the limits a typed entry meets, so that no stored value gets
// past what the user could type.
#include "TraceFieldCheck.h"

#include "Constants.h"
#include "DragTables.h"
#include "ExtDataCommit.h"
#include "FieldCommit.h"
#include "FieldLimits.h"
#include "GenRtn.h"
#include "Host.h"
#include "SharedState.h"

namespace {

// The trace window's numeric fields (index n) with their captions; the zero offset has
// no caption of its own and is named after what it is.
struct TCheckedField {
    int index;
    const char* caption;
};
const TCheckedField WindowFields[] = {
    {fn::BC, "BC:"},
    {fn::MuzzleVel, "Muzzle Vel:"},
    {fn::SightAdj, "Sight Adj:"},
    {fn::ZeroRange, "Rng:"},
    {fn::VitalZone, "Vital Zone:"},
    {fn::BulletWgt, "Bullet Wgt:"},
    {fn::Altitude, "Altitude:"},
    {fn::Temperature, "Temperature:"},
    {fn::Pressure, "Pressure:"},
    {fn::Humidity, "Humidity:"},
    {fn::WindSpeed, "Wind Speed:"},
    {fn::WindClock, "Wind Dir:"},
    {fn::RangeSlope, "Range Slope:"},
    {fn::SightHeight, "Sight Height:"},
    {fn::ZeroOffset, "Zero Offset:"},
    {fn::BarrelTwist, "Barrel Twist:"},
    {fn::BulletLength, "Bullet Len:"},
    {fn::BulletDiameter, "Bullet Dia:"},
    {fn::ShootingDir, "Shooting Dir:"},
    {fn::Latitude, "Latitude:"},
};
// The coefficient bands of the multiple-coefficient dialog, by field index.
const TCheckedField BandFields[] = {
    {tf::BandVel1 + 1, "V1:"}, {tf::BandBC2 + 1, "BC2:"}, {tf::BandVel2 + 1, "V2:"}, {tf::BandBC3 + 1, "BC3:"},
    {tf::BandVel3 + 1, "V3:"}, {tf::BandBC4 + 1, "BC4:"}, {tf::BandVel4 + 1, "V4:"}, {tf::BandBC5 + 1, "BC5:"},
};
// The numeric load-data fields of the extended-data dialog, by field index.
const TCheckedField ExtDataFields[] = {
    {tf::BarrelLen + 1, "Barrel Len:"}, {tf::PowderWgt + 1, "Powder Wgt:"}, {tf::LoadOAL + 1, "Load OAL:"},
    {tf::VelocitySD + 1, "Velocity SD:"}, {tf::PeakPress + 1, "Peak Press:"}, {tf::GroupSize + 1, "Group Size:"},
    {tf::GroupRSD + 1, "Group RSD:"},   {tf::GunWgt + 1, "Gun Weight:"},   {tf::TrimLen + 1, "Trim Len:"},
};

// The text a typed entry of window field n would start from: the sight adjustment is
// stored in MOA and typed in the selected unit.
std::string TypedText(int t, int n) {
    const auto s = static_cast<std::size_t>(t);
    if (n >= fn::FirstSpinField)
        return SharedState.SpinDriftInputs[s][static_cast<std::size_t>(n - fn::FirstSpinField + 1)].str();
    const std::string stored = SharedState.TraceInputs[s][n - 1].str();
    if (n == fn::SightAdj)
        return FormatAdaptive(static_cast<float>(TextToFloat(stored, 0) * SharedState.SightUnitFactor));
    return stored;
}

std::string WindowDefault(int n) {
    if (n >= fn::FirstSpinField) {
        const int j = n - fn::FirstSpinField + 1;
        return FormatSpinField(SharedState.SpinFieldDefault[static_cast<std::size_t>(j)], j);
    }
    if (n == fn::WindClock) return "3:00";
    if (n == fn::ZeroOffset) return "Zeroed";
    return FormatTraceField(SharedState.TraceFieldDefault[static_cast<std::size_t>(n)], n);
}

bool DragTableRegistered(int t) {
    return FindDragTable(SharedState.TraceInputs[static_cast<std::size_t>(t)][tf::DragTableName].str()) >= 0;
}

} // namespace

std::vector<TFieldFault> RepairTraceFields(int t) {
    std::vector<TFieldFault> faults;
    TTraceInputRec& rec = SharedState.TraceInputs[static_cast<std::size_t>(t)];
    const int savedError = SharedState.ErrorCode; // the wind clock's check sets it
    for (const auto& f : WindowFields) {
        if (f.index == fn::MuzzleVel && !DragTableRegistered(t)) continue;
        const TFieldCommit c = CommitTraceField(t, f.index, TypedText(t, f.index));
        if (!c.Refused) continue;
        faults.push_back({f.caption, c.Message});
        StoreTraceField(t, f.index, WindowDefault(f.index));
    }
    SharedState.ErrorCode = savedError;
    // A band or load-data field left empty holds no value: the default trace leaves its
    // bands so, and its load data are optional.
    const auto checkNumbers = [&](const auto& fields, auto commit) {
        for (const auto& f : fields) {
            if (TrimBlanks(rec[f.index - 1].str()).empty()) continue;
            const TFieldCommit c = commit(f.index, rec[f.index - 1].str());
            if (!c.Refused) continue;
            faults.push_back({f.caption, c.Message});
            rec[f.index - 1] =
                FormatTraceField(SharedState.TraceFieldDefault[static_cast<std::size_t>(f.index)], f.index);
        }
    };
    checkNumbers(BandFields, CommitNumberField);
    checkNumbers(ExtDataFields, CommitExtDataField);
    return faults;
}

std::string FieldFaultText(const std::vector<TFieldFault>& faults) {
    const std::string crlf(CrLf);
    std::string text;
    for (const auto& f : faults) text += (text.empty() ? "" : crlf + crlf) + f.Caption + crlf + f.Message;
    return text;
}

bool CheckLoadedTrace(int t) {
    const std::vector<TFieldFault> faults = RepairTraceFields(t);
    if (faults.empty()) return true;
    const std::string crlf(CrLf);
    Host().MessageDlg(
        "The trace \"" +
            TrimBlanks(SharedState.TraceInputs[static_cast<std::size_t>(t)][tf::TraceName].str()) +
            "\" holds values outside their fields' limits; they were set to their defaults." + crlf + crlf +
            FieldFaultText(faults),
        TMsgDlgType::mtWarning, mbOK);
    return false;
}
