/*
 * Gives the trace-file tests a known starting state and sample data in the shared program records.
 * SetUp points the program at a temporary folder and selects English units, and a test may then
 * call SetUnits to change them. FillTrace writes the sample trace into a slot in the units and
 * separator in force at that moment, so SetUnits has to come first. WriteDatabase builds a file by
 * filling and packing slot 1 once for each name, and the byte helpers read or write files in the
 * same folder.
 */
#include "TraceFilesFixture.h"

#include "core/GenRtn.h"
#include "core/ProgramState.h"

#include <fstream>

void TraceFilesTest::SetUp() {
    // The reset comes first, because the folder, the path and the units set below belong to the
    // shared state and have to outlast it.
    ResetProgramState();
    SharedState.ProgramFolder = dir.folder();
    TraceFileState.TraceFilePath = DatabasePath();
    SetUnits(false, false);
}

void TraceFilesTest::SetUnits(bool metric, bool rangeInMeters, char sep) {
    SharedState.MetricUnits = metric;
    SharedState.RangeInMeters = rangeInMeters;
    SharedState.DecimalSep = sep;
    // Derives the formats and limits from the shared settings, so it must follow the three
    // assignments above.
    SetFieldFormatsAndLimits();
    SelectSightUnit();
}

// Replaces each point in the text, so it suits numbers only. The note in FillTrace is assigned
// without it and keeps its "1.5" under a comma too.
std::string TraceFilesTest::N(std::string text) {
    for (char& c : text)
        if (c == '.') c = SharedState.DecimalSep;
    return text;
}

std::vector<int> TraceFilesTest::StoredFields() {
    std::vector<int> fields;
    // Leaves out FindText and the range Spare27 to Spare31, which PackTraceRecord does not carry,
    // so a round trip cannot be expected to return them.
    for (int f = 0; f < 52; ++f)
        if (f != tf::FindText && (f < tf::Spare27 || f > tf::Spare31)) fields.push_back(f);
    return fields;
}

void TraceFilesTest::FillTrace(int slot, const std::string& name) {
    const auto s = static_cast<std::size_t>(slot);
    TTraceInputRec& t = SharedState.TraceInputs[s];
    const bool m = SharedState.MetricUnits;
    // The choice follows MetricUnits alone. With English units and ranges in meters the zero range
    // is still filled as "250", not "229".
    const auto set = [&](int field, const char* english, const char* metric) { t[field] = N(m ? metric : english); };
    t[tf::TraceName] = name;
    set(tf::BC, "0.475", "0.475");
    set(tf::MuzzleVel, "2850", "869");
    set(tf::SightAdj, "2.125", "2.125");
    set(tf::ZeroRange, "250", "229");
    set(tf::VitalZone, "5.5", "14.0");
    set(tf::BulletWgt, "168.0", "10.89");
    set(tf::Altitude, "1500", "457");
    set(tf::Temperature, "72", "22.2");
    set(tf::Pressure, "29.92", "760.0");
    set(tf::Humidity, "45", "45");
    set(tf::WindSpeed, "10", "4");
    set(tf::WindClock, "09:00", "09:00");
    set(tf::RangeSlope, "5", "5");
    set(tf::SightHeight, "1.75", "4.45");
    t[tf::Category] = "Hunting";
    set(tf::ZeroOffset, "1.5 in", "3.8 cm");
    set(tf::BandVel1, "2500", "762");
    set(tf::BandBC2, "0.450", "0.450");
    set(tf::BandVel2, "2000", "610");
    set(tf::BandBC3, "0.425", "0.425");
    set(tf::BandVel3, "1500", "457");
    set(tf::BandBC4, "0.400", "0.400");
    set(tf::BandVel4, "1000", "305");
    set(tf::BandBC5, "0.375", "0.375");
    t[tf::DragTableName] = "G7";
    t[tf::Caliber] = ".308 Winchester";
    t[tf::LoadName] = "Load A";
    t[tf::GunName] = "Rifle X";
    set(tf::BarrelLen, "24.0", "61.0");
    t[tf::BulletMfg] = "Sierra";
    t[tf::CatalogNo] = "2200";
    t[tf::BulletStyle] = "SBT";
    t[tf::Powder] = "IMR4350";
    set(tf::PowderWgt, "55.5", "3.60");
    t[tf::LotNumber] = "LOT42";
    t[tf::Primer] = "CCI200";
    t[tf::Brass] = "Lapua";
    set(tf::LoadOAL, "3.250", "8.26");
    set(tf::VelocitySD, "12.5", "3.8");
    set(tf::PeakPress, "55000", "3792");
    set(tf::GroupSize, "1.2", "3.0");
    set(tf::GroupRSD, "0.4", "1.0");
    t[tf::Source] = "Handload";
    set(tf::GunWgt, "8.50", "3.86");
    set(tf::TrimLen, "2.484", "6.31");

    SharedState.TraceFindModes[s] = fmMuzzleVel;
    SharedState.TraceLegends[s] = "Legend of " + name;
    SharedState.TraceNotes[s] = "A note, with punctuation. 1.5 stays as written.";
    SharedState.SpinDriftOn[s] = true;
    SharedState.CoriolisOn[s] = true;
    // Left twist is the opposite of what a blank record holds, so a test can tell a value that
    // travelled from a default.
    SharedState.TwistRight[s] = false;
    auto& spin = SharedState.SpinDriftInputs[s];
    spin[1] = N(m ? "30.5" : "12.00");
    spin[2] = N(m ? "31.75" : "1.250");
    spin[3] = N(m ? "7.82" : "0.308");
    spin[4] = N("90.0");
    spin[5] = N("45.5");
    // Steps of 1.5 from -18.5 are whole numbers of tenths (-185, -170, ...), so they pass through
    // the record's integer tenths without loss.
    for (std::size_t i = 1; i <= LegacyValueCount; ++i)
        TraceRecordState.TraceLegacyValues[s][i] = static_cast<float>(i) * 1.5f - 20.0f;
}

void TraceFilesTest::WriteDatabase(const std::vector<std::string>& names) {
    std::vector<std::uint8_t> bytes;
    for (const auto& name : names) {
        // Slot 1 is overwritten for each record and afterwards holds the trace of the last name.
        FillTrace(1, name);
        PackTraceRecord(1);
        bytes.insert(bytes.end(), TraceRecordState.TraceRecordBuf.begin(), TraceRecordState.TraceRecordBuf.end());
    }
    WriteBytes("TraceDB.Dat", bytes);
}

std::vector<std::uint8_t> TraceFilesTest::ReadBytes(const std::string& name) const {
    const std::string bytes = dir.read(name);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void TraceFilesTest::WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    // Truncation removes the tail of a longer earlier file. The stream is flushed and closed when
    // it goes out of scope.
    std::ofstream out(dir.file(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

