// Writes the seed inputs of the fuzz targets with the program's own writers: small
// valid files of every kind a target reads, in both unit systems and of every restart
// version a migration treats differently. Arguments: the program folder holding the
// generated data files, the folder of the test fixtures, the output folder (one
// sub-folder per target).
#include "FuzzProgram.h"

#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "library/LibraryFiles.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/RecordBytes.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceRecord.h"
#include "tests/support/RepeatedSheetsWorkbook.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TBytes = std::vector<std::uint8_t>;

TBytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& folder, const std::string& name, const TBytes& bytes) {
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TBytes Prefixed(std::uint8_t first, const TBytes& rest) {
    TBytes bytes{first};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

TBytes FuzzFile(const std::string& name) { return ReadAll(FuzzFolder() + name); }

void TraceRecordSeeds(const fs::path& out) {
    int n = 0;
    for (const bool metric : {false, true})
        for (const char sep : {'.', ','}) {
            StartFuzzProgram(metric, metric, sep);
            SetDefaultSettings();
            SharedState.SpinDriftOn[1] = true;
            PackTraceRecord(1);
            const TBytes record(TraceRecordState.TraceRecordBuf.begin(), TraceRecordState.TraceRecordBuf.end());
            // Read by a program of the other unit system and separator, into slot 1.
            const std::uint8_t choice = (metric ? 0 : 3) | (sep == '.' ? 4 : 0) | (1 << 3);
            Write(out, "record-" + std::to_string(++n), Prefixed(choice, record));
        }
}

// Default traces in each Find mode, unit system and separator, read by a program of the
// same ones, with and without the load check; for the computed trace and the analyzer.
void ComputedTraceSeeds(const fs::path& compute, const fs::path& curve) {
    int n = 0;
    for (const bool metric : {false, true})
        for (const char sep : {'.', ','})
            for (int mode = fmSightAdj; mode <= fmPointBlank; ++mode) {
                StartFuzzProgram(metric, metric, sep);
                SetDefaultSettings();
                SharedState.TraceFindModes[1] = static_cast<TFindMode>(mode);
                SharedState.SpinDriftOn[1] = SharedState.CoriolisOn[1] = mode % 2 == 1;
                PackTraceRecord(1);
                const TBytes record(TraceRecordState.TraceRecordBuf.begin(), TraceRecordState.TraceRecordBuf.end());
                const std::uint8_t choice = (metric ? 3 : 0) | (sep == ',' ? 4 : 0) | (mode == fmPointBlank ? 8 : 0) |
                                            static_cast<std::uint8_t>(mode << 4);
                Write(compute, "trace-" + std::to_string(++n), Prefixed(choice, record));
                Write(curve, "trace-" + std::to_string(n), Prefixed(choice, record));
            }
}

void DatabaseSeeds(const fs::path& out) {
    StartFuzzProgram();
    SetDefaultSettings();
    WriteFuzzFile(TraceDatabaseFileName, nullptr, 0);
    Write(out, "empty", {0});
    for (int slot = 1; slot <= 3; ++slot) SaveTrace(slot);
    const TBytes three = FuzzFile(TraceDatabaseFileName);
    Write(out, "three", Prefixed(0x05, three));
    TBytes removed = three;
    removed[2 * TraceRecordSize] = TraceStatusRemoved;
    Write(out, "last-removed", Prefixed(0x01, removed));
}

void RestartSeeds(const fs::path& out) {
    StartFuzzProgram();
    SetDefaultSettings();
    WriteRestartFile(FuzzFolder() + "Restart.Qkw");
    const TBytes current = FuzzFile("Restart.Qkw");
    Write(out, "current", current);
    // One file of each version whose migrations differ.
    const std::pair<const char*, int> versions[] = {{"6.2.9", 2}, {"6.5.0", 2}, {"6.6.5", 2},
                                                    {"6.7.0", 2}, {"6.8.0", 1}, {"", 0}};
    for (const auto& [version, build] : versions) {
        TBytes bytes = current;
        rec::PutText(bytes.data() + RestartSettingsOffset, 243, 7, version);
        rec::PutInt16(bytes.data() + RestartSettingsOffset, 550, build);
        Write(out, std::string("version-") + (*version ? version : "none"), bytes);
    }
    Write(out, "short", TBytes(current.begin(), current.begin() + 3300));
}

void DefaultTraceSeeds(const fs::path& out) {
    StartFuzzProgram();
    SetDefaultSettings();
    SaveDefaultTrace(1);
    Write(out, "default", FuzzFile(DefaultTraceFileName));
    Write(out, "stub", {0x05, 0x0A});
}

void BulletLengthFactorSeeds(const fs::path& out) {
    // Densities of common bullet materials, tip and nose lengths in calibers, and the
    // coefficient limits of each shape.
    TBytes bytes(53 * 8);
    for (int i = 0; i < 14; ++i) rec::PutDouble(bytes.data(), 8 * i, 7.0 + 0.4 * i);
    for (int i = 0; i < 9; ++i) rec::PutDouble(bytes.data(), 112 + 8 * i, 0.1 * i);
    for (int i = 0; i < 10; ++i) {
        rec::PutDouble(bytes.data(), 184 + 8 * i, 1.5 + 0.2 * i);
        rec::PutDouble(bytes.data(), 264 + 8 * i, 0.3 + 0.05 * i);
        rec::PutDouble(bytes.data(), 344 + 8 * i, 0.1 + 0.03 * i);
    }
    Write(out, "factors", bytes);
}

void DragFileSeeds(const fs::path& programFolder, const fs::path& fixtures, const fs::path& dct, const fs::path& drg) {
    for (const char* name : {"G1", "G7", "RA4"}) Write(dct, name, ReadAll(programFolder / (std::string(name) + ".dct")));
    for (const auto& entry : fs::directory_iterator(fixtures))
        if (entry.path().extension() == ".drg") Write(drg, entry.path().filename().string(), ReadAll(entry.path()));
}

void SettingsSeeds(const fs::path& dataFolder, const fs::path& profile, const fs::path& settings) {
    StartFuzzProgram();
    ClickUnitsIni.CustSightUnits[0] = {"Clk", "Clicks", "quarter MOA", 0.25, 4.0, '.', 10, true};
    ClickUnitsIni.CustSightUnits[1] = {"Mil", "Mils", "thousandths", 3.43775, 0.290888, '.', 5, false};
    ClickUnitsIni.CustSightUnitLast = 1;
    ClickUnitsIni.CustSightSymbol = "Clk";
    WriteClickUnits();
    const TBytes click = FuzzFile(std::string(ClickUnitsFileName));
    const TBytes drag = ReadAll(dataFolder / "CustomDragFunctions.ini");
    Write(profile, "click", click);
    Write(profile, "drag", drag);
    TBytes both = click;
    both.push_back(0);
    both.insert(both.end(), drag.begin(), drag.end());
    Write(settings, "both", both);
}

// A workbook stream with one record of every kind the reader takes: number formats of
// the workbook's own and the built-in ones that cells' XFs name (a percentage, an
// exponent, 12-hour times), days counted from 1904, and each kind of cell; and the same
// stream encrypted, which the reader refuses whole.
void RecordKindSeeds(const fs::path& workbooks) {
    using repeated_sheets::Bof, repeated_sheets::Put16, repeated_sheets::Record;
    const auto text = [](std::vector<std::uint8_t> d, const std::string& t, bool shortCount) {
        if (shortCount) d.push_back(static_cast<std::uint8_t>(t.size()));
        else Put16(d, static_cast<unsigned>(t.size()));
        d.push_back(0); // compressed characters
        d.insert(d.end(), t.begin(), t.end());
        return d;
    };
    const auto cell = [](unsigned row, unsigned col, unsigned xf, std::vector<std::uint8_t> rest) {
        std::vector<std::uint8_t> d;
        for (const unsigned v : {row, col, xf}) Put16(d, v);
        d.insert(d.end(), rest.begin(), rest.end());
        return d;
    };
    const auto number = [](double v) {
        std::vector<std::uint8_t> d(8);
        std::memcpy(d.data(), &v, 8); // little-endian, as the stream
        return d;
    };
    for (const bool encrypted : {false, true}) {
        std::vector<std::uint8_t> s;
        Record(s, 0x0809, Bof(0x0005));
        if (encrypted) Record(s, 0x002F, {0, 0});
        Record(s, 0x041E, text({164, 0}, "0.0E+0%", false));
        Record(s, 0x041E, text({165, 0}, "h:mm:ss AM/PM", false));
        for (const unsigned format : {0u, 164u, 165u, 11u, 9u, 19u, 14u}) {
            std::vector<std::uint8_t> xf(20, 0);
            xf[2] = static_cast<std::uint8_t>(format);
            xf[3] = static_cast<std::uint8_t>(format >> 8);
            Record(s, 0x00E0, xf);
        }
        Record(s, 0x0022, {1, 0});
        const std::size_t sheetEntry = s.size() + 4;
        Record(s, 0x0085, text({0, 0, 0, 0, 0, 0}, "Test Setup", true));
        Record(s, 0x00FC, text({1, 0, 0, 0, 1, 0, 0, 0}, "Wind Direction:", false));
        Record(s, 0x000A, {});
        const auto sheet = static_cast<std::uint32_t>(s.size());
        std::memcpy(s.data() + sheetEntry, &sheet, 4);
        Record(s, 0x0809, Bof(0x0010));
        Record(s, 0x00FD, cell(0, 0, 0, {0, 0, 0, 0}));                     // LABELSST
        Record(s, 0x0203, cell(0, 1, 2, number(0.395833333333333)));        // NUMBER, 9:30:00 AM
        Record(s, 0x0204, cell(1, 0, 0, text({}, "Temperature:", false)));  // LABEL
        Record(s, 0x00D6, cell(2, 0, 0, text({}, "Humidity:", false)));     // RSTRING (no runs)
        Record(s, 0x027E, cell(1, 1, 1, {0x12, 0x01, 0, 0}));               // RK: 68, as "0.0E+0%"
        std::vector<std::uint8_t> mulrk = {3, 0, 0, 0};
        for (const unsigned xf : {3u, 4u, 6u}) {
            Put16(mulrk, xf);
            mulrk.insert(mulrk.end(), {0x02, 0x01, 0, 0}); // 64 as an RK integer
        }
        Put16(mulrk, 2);
        Record(s, 0x00BD, mulrk);                                           // MULRK
        Record(s, 0x0205, cell(4, 0, 0, {1, 0}));                           // BOOLERR
        std::vector<std::uint8_t> formula = number(0);
        formula[6] = formula[7] = 0xFF; // a text result, in the STRING that follows
        formula.resize(16);
        Record(s, 0x0006, cell(5, 0, 0, formula));                          // FORMULA
        Record(s, 0x0207, text({}, "Fly-over Target", false));              // STRING
        Record(s, 0x0006, cell(5, 1, 5, [&] {                               // FORMULA, a number
            std::vector<std::uint8_t> d = number(5e-324);
            d.resize(16);
            return d;
        }()));
        Record(s, 0x000A, {});
        Write(workbooks, encrypted ? "record-kinds-encrypted" : "record-kinds",
              Prefixed(0, repeated_sheets::CompoundFile(s)));
    }
}

// The version 4 files of the trace-file tests (written from the version 4 layout by their
// script), the workbooks of the reader's and the import's tests (xlwt and LibreOffice) and
// those of every record kind, each behind its choice byte.
void ImportSeeds(const fs::path& tests, const fs::path& exports, const fs::path& oldFiles, const fs::path& workbooks) {
    for (const char* name : {"Table.QL4", "Three.QL4", "FirstBad.QL4"})
        for (const std::uint8_t choice : {0, 3})
            Write(oldFiles, name + std::to_string(choice),
                  Prefixed(choice, ReadAll(tests / "tracefiles/fixtures" / name)));
    for (const std::uint8_t choice : {0, 1})
        Write(workbooks, "formulas" + std::to_string(choice),
              Prefixed(choice, ReadAll(tests / "xls/fixtures/CachedFormulas.xls")));
    Write(workbooks, "libreoffice", Prefixed(1, ReadAll(tests / "tracefiles/fixtures/LibreOffice export.xls")));
    // The chronograph exports of the import's tests (xlwt): number formats in XF and
    // FORMAT records, wind clocks in every time format, numbers past their formats.
    for (const auto& entry : fs::directory_iterator(exports))
        if (entry.path().extension() == ".xls")
            Write(workbooks, entry.path().filename().string(), Prefixed(1, ReadAll(entry.path())));
    RecordKindSeeds(workbooks);
    // A sheet list that names one sheet a thousand times (23 KB, 250 MB when read entry by entry).
    Write(workbooks, "repeated-sheets",
          Prefixed(0, repeated_sheets::CompoundFile(repeated_sheets::Stream(1000, 500, 500))));
}

// The shipped library files behind the choice byte of each.
void LibrarySeeds(const fs::path& programFolder, const fs::path& out) {
    const char* names[] = {"AB_Amo.Qkw", "AB_Bul.Qkw", "AB_UAN.Qkw", "AB_UBN.Qkw",
                           "AB_CN.qkw",  "AB_CDAT.Qkw", "AB_MBC.Qkw", "AB_Init.Qkw"};
    for (std::uint8_t choice = 0; choice < 8; ++choice)
        Write(out, names[choice], Prefixed(choice, ReadAll(programFolder / names[choice])));
}

// Each of the ten shipped library files behind its choice byte, whole and cut in half.
void LibraryCheckSeeds(const fs::path& programFolder, const fs::path& out) {
    for (std::uint8_t choice = 0; choice < LibraryFileCount; ++choice) {
        const TBytes bytes = ReadAll(programFolder / LibraryFileNames[choice]);
        Write(out, LibraryFileNames[choice], Prefixed(choice, bytes));
        Write(out, std::string(LibraryFileNames[choice]) + ".half",
              Prefixed(choice, TBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2))));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s PROGRAM-FOLDER FIXTURES DATA EXPORTS OUTPUT\n", argv[0]);
        return 2;
    }
    const fs::path programFolder = argv[1], fixtures = argv[2], data = argv[3], exports = argv[4], out = argv[5];
    TraceRecordSeeds(out / "FuzzTraceRecord");
    ComputedTraceSeeds(out / "FuzzTraceCompute", out / "FuzzDragCurve");
    DatabaseSeeds(out / "FuzzTraceDatabase");
    RestartSeeds(out / "FuzzRestartFile");
    DefaultTraceSeeds(out / "FuzzDefaultTrace");
    BulletLengthFactorSeeds(out / "FuzzBulletLengthFactors");
    DragFileSeeds(programFolder, fixtures, out / "FuzzDctTable", out / "FuzzDrgFunction");
    SettingsSeeds(data, out / "FuzzProfileIni", out / "FuzzSettingsIni");
    Write(out / "FuzzWDTable", "table", ReadAll(programFolder / "WDTable.Qkw"));
    ImportSeeds(fixtures.parent_path().parent_path(), exports, out / "FuzzOldTraceFile", out / "FuzzWorkbook");
    LibrarySeeds(programFolder, out / "FuzzLibraryFiles");
    LibraryCheckSeeds(programFolder, out / "FuzzLibraryFileCheck");
    return 0;
}
