#include "ExportText.h"
#include "PrintState.h"

#include "Constants.h"
#include "EngineState.h"
#include "GenRtn.h"
#include "SharedState.h"

#include "TextFiles.h"

int SaveFileSource = 0;
bool ExamineTextExport = false;

std::string FileNameToken(const std::string& text) {
    static const std::pair<char, char> replaced[] = {{' ', '_'}, {'.', 'D'}, {'*', 'A'}, {'\\', 'B'}, {':', 'C'},
                                                     {'?', 'Q'}, {'<', 'L'}, {'>', 'G'}, {'/', 'S'},  {'|', 'P'}};
    std::string token = text;
    for (char& c : token)
        for (auto [from, to] : replaced)
            if (c == from) c = to;
    return token;
}

std::string FreeExportName(const std::string& folder, const std::string& base) {
    std::string name;
    for (int i = 1001; i <= 2000; ++i) {
        name = folder + base + std::to_string(i).substr(1);
        if (!PathExists(name)) break;
    }
    return name;
}

std::string SightAdjText(const std::string& moaText) {
    return FormatAdaptive(static_cast<float>(TextToFloat(moaText, 0) * SightUnitFactor));
}

void WriteExportLine(std::string& file, std::initializer_list<std::string> cells) {
    for (const std::string& cell : cells) {
        file += ExportFieldSep;
        file += cell;
    }
    file += CrLf;
}

void WriteTraceParamsText(int slot, std::string& file) {
    if (slot < 0 || slot > 3) return;
    const std::size_t s = static_cast<std::size_t>(slot);
    const TTraceInputRec& rec = TraceInputs[s];
    auto f = [&rec](int field) { return rec[field].str(); };
    const auto& spin = SpinDriftInputs[s];
    const std::string heading = ExamineTextExport ? "Trace " + std::to_string(slot) + ":" : "Name:";
    const std::string zeroRange = f(tf::ZeroOffset) + " Rng:";

    WriteExportLine(file, {heading, f(tf::TraceName), "", "Altitude:", f(tf::Altitude), LblDistance.str()});
    WriteExportLine(file, {f(tf::DragTableName) + " BC:", f(tf::BC), "", "Temperature:", f(tf::Temperature),
                           LblTemperatureOem.str()});
    WriteExportLine(file, {"Muzzle Vel:", f(tf::MuzzleVel), LblVelocity.str(), "Pressure:", f(tf::Pressure),
                           LblMmOrIn.str() + " Hg"});
    WriteExportLine(file, {"Sight Adj:", SightAdjText(f(tf::SightAdj)), SightUnitSymbol.str(), "Humidity:",
                           f(tf::Humidity), "%"});
    WriteExportLine(file,
                    {zeroRange, f(tf::ZeroRange), LblRange.str(), "Wind Speed:", f(tf::WindSpeed), LblWindSpeed.str()});
    WriteExportLine(file,
                    {"Bullet Wgt:", f(tf::BulletWgt), LblBulletWgt.str(), "Wind Dir:", f(tf::WindClock), "O'clk"});
    WriteExportLine(file, {"Sight Height:", f(tf::SightHeight), LblCmOrIn.str(), "Range Slope:", f(tf::RangeSlope),
                           "deg"});
    WriteExportLine(file, {"Spin Drift:", SpinDriftOn[s] ? "On" : "Off"});
    if (SpinDriftOn[s]) {
        WriteExportLine(file, {"Barrel Twist:", spin[1].str(), LblCmOrIn.str() + "/trn", "Twist Dir:",
                               TwistRight[s] ? "Right" : "Left"});
        WriteExportLine(file,
                        {"Bullet Len:", spin[2].str(), LblCmOrIn.str(), "Bullet Dia:", spin[3].str(), LblCmOrIn.str()});
    }
    WriteExportLine(file, {"Coriolis:", CoriolisOn[s] ? "On" : "Off"});
    if (CoriolisOn[s])
        WriteExportLine(file, {"Shooting Dir:", spin[4].str(), "deg", "Latitude:", spin[5].str(), "deg"});
    if (ReportOutput && TraceCloseZero[s] > 0.5) {
        const std::string closeZero = FormatFixed(TraceCloseZero[s], 15, 1);
        if (TraceFindModes[s] == fmPointBlank)
            WriteExportLine(file, {"Close " + zeroRange, closeZero, LblRange.str(),
                                   f(tf::VitalZone) + " " + LblCmOrIn.str() + " vital zone MPBR:",
                                   FormatFixed(TraceMPBR[s], 15, 0), LblRange.str()});
        else
            WriteExportLine(file, {"Close " + zeroRange, closeZero, LblRange.str()});
    }
}
