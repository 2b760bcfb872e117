/*
 * Checks how a trace slot becomes a 1024-byte record and how a record becomes a slot again. A test
 * fills slot 1, PackTraceRecord writes it to the shared TraceRecordBuf, the test inspects or
 * patches bytes there, and UnpackTraceRecord reads the buffer into a slot, often under other
 * units. Both calls depend on the shared unit settings of the moment, so the order of SetUnits,
 * FillTrace, pack and unpack decides which conversion is tested. The first tests pin down the byte
 * layout. The later ones cover conversion, limits, defaults and the extra bytes that keep exact
 * values.
 */
#include "TraceFilesFixture.h"

#include "tracefiles/RecordBytes.h"

#include <algorithm>
#include <cstring>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies count bytes of the record. To compare a whole text the count is its length plus one, as
// the length byte stands first: 7 for "Golden".
Bytes At(int offset, int count) {
    return Bytes(TraceRecordState.TraceRecordBuf.begin() + offset, TraceRecordState.TraceRecordBuf.begin() + offset + count);
}
// Builds the stored form of a text, one length byte followed by the characters, so "G7" gives 2,
// 'G', '7'. A single length byte limits it to 255 characters.
Bytes Text(const std::string& s) {
    Bytes b(s.size() + 1, static_cast<std::uint8_t>(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) b[i + 1] = static_cast<std::uint8_t>(s[i]);
    return b;
}
// Both ends are included, so 916 to 1004 covers 89 bytes.
bool AllEqual(int from, int to, std::uint8_t value) {
    for (int i = from; i <= to; ++i)
        if (TraceRecordState.TraceRecordBuf[static_cast<std::size_t>(i)] != value) return false;
    return true;
}

class TraceRecordTest : public TraceFilesTest {};

TEST_F(TraceRecordTest, BlankRecordFillsEveryTextWithBlanks) {
    BlankTraceRecord();
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::Status], 0);
    EXPECT_EQ(At(trec::Name, 21), Text(std::string(20, ' ')));
    EXPECT_EQ(At(trec::Marker, 5), Text("    "));
    EXPECT_EQ(At(trec::SpinMarker, 6), Text("     "));
    EXPECT_EQ(At(trec::Notes, 256), Text(std::string(255, ' ')));
    EXPECT_EQ(At(1005, 8), Text(std::string(7, ' ')));
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::TwistRight], 1);
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::MetricFlag], 0);
    EXPECT_TRUE(AllEqual(916, 1004, 0));
    // These ten bytes are blanks here but 0 in a packed record, as the next test expects.
    EXPECT_TRUE(AllEqual(1013, 1022, ' '));
}

TEST_F(TraceRecordTest, PackedRecordLayout) {
    SetUnits(false, true, ',');
    FillTrace(1, "Golden");
    SharedState.TraceInputs[1][tf::MuzzleVel] = "2850,5"; // longer than its capacity of 5
    SharedState.TraceInputs[1][tf::Category] = "A category too long";
    // In tenths these are 2.5, 7.5 and -2.5. Rounding halves to the even integer gives 2, 8 and
    // -2, where rounding away from zero would give 3, 8 and -3.
    TraceRecordState.TraceLegacyValues[1][1] = 0.25f;
    TraceRecordState.TraceLegacyValues[1][2] = 0.75f;
    TraceRecordState.TraceLegacyValues[1][3] = -0.25f;
    TraceRecordState.TraceLegacyValues[1][40] = -123.4f;
    TraceRecordState.TraceLegacyValues[1][41] = 4000.0f; // beyond 16 bits once in tenths
    PackTraceRecord(1);

    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::Status], 0);
    EXPECT_EQ(At(trec::Name, 7), Text("Golden"));
    // A text shorter than its field is followed by blanks, not zeros. "Golden" fills six of the 20
    // characters, and this is the byte right after it.
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::Name + 7], ' ');
    EXPECT_EQ(At(trec::Category, 13), Text("A category t"));
    EXPECT_EQ(At(trec::Marker, 5), Text("QKW1"));
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::FindMode], fmMuzzleVel);
    EXPECT_EQ(At(47, 6), Text("2850,"));
    EXPECT_EQ(At(60, 4), Text("250"));
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[64], ' ');
    EXPECT_EQ(At(124, 7), Text("1,5 in"));
    EXPECT_EQ(At(181, 3), Text("G7"));
    EXPECT_EQ(At(trec::Legend, 17), Text("Legend of Golden"));
    EXPECT_EQ(At(820, 5), Text("8,50"));
    EXPECT_EQ(At(909, 6), Text("2,484"));
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::MetricFlag], 0);
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::RangeFlag], 1);
    EXPECT_EQ(At(trec::SpinMarker, 6), Text("V65OK"));
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::SpinDriftOn], 1);
    EXPECT_EQ(At(786, 6), Text("12,00"));
    EXPECT_EQ(At(794, 6), Text("1,250"));
    EXPECT_EQ(At(1005, 6), Text("0,308"));
    EXPECT_EQ(At(804, 5), Text("90,0"));
    EXPECT_EQ(At(812, 5), Text("45,5"));
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::TwistRight], 0);
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::CoriolisOn], 1);
    // Carried values in tenths, exact halves to the even integer.
    const auto value = [](int i) { return rec::GetInt16(TraceRecordState.TraceRecordBuf.data(), 825 + 2 * i); };
    EXPECT_EQ(value(1), 2);
    EXPECT_EQ(value(2), 8);
    EXPECT_EQ(value(3), -2);
    EXPECT_EQ(value(4), -140); // 4 x 1.5 - 20 = -14
    EXPECT_EQ(value(40), -1234);
    // 4000.0 is 40000 tenths, which is held at the largest 16-bit value instead of wrapping to a
    // negative one.
    EXPECT_EQ(value(41), 32767);
    // The "5" cut from "2850,5" is dropped and leaves no trace in the spare bytes, and typed texts
    // leave no exact value either.
    EXPECT_TRUE(AllEqual(916, 1004, 0));
    EXPECT_TRUE(AllEqual(1013, 1022, 0));
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::Separator], ',');
}

// The whole packed record, byte for byte, against an image built from the layout alone.
// Every text is given at least its capacity, so that no byte of the record is left
// undefined and a field at a wrong offset or with a wrong length shows.
TEST_F(TraceRecordTest, EveryFieldAtItsOffsetWithItsLength) {
    // Starts the text with its own tag, so that a field written to another's place differs at
    // once: tag 2 gives "2#ABC" at length 5. A shorter text is the beginning of a longer one with
    // the same tag, which lets a cut text be predicted.
    const auto longText = [](int tag, std::size_t length) {
        std::string s = std::to_string(tag) + "#";
        for (char c = 'A'; s.size() < length; c = c == 'Z' ? 'A' : char(c + 1)) s += c;
        return s.substr(0, length);
    };
    struct Text { int offset, capacity, field; }; // field of the trace input record
    // Offset and capacity follow the record, field follows the input array, and the two orders
    // differ: field 16 stands at offset 22, ahead of field 2 at 41.
    const Text texts[] = {
        {1, 20, 0},    {22, 12, 16},  {41, 5, 2},    {47, 5, 3},    {53, 6, 4},    {60, 5, 5},    {66, 5, 6},
        {72, 5, 7},    {78, 5, 8},    {84, 5, 9},    {90, 5, 10},   {96, 3, 11},   {100, 5, 12},  {106, 5, 13},
        {112, 5, 14},  {118, 5, 15},  {124, 8, 17},  {133, 5, 18},  {139, 5, 19},  {145, 5, 20},  {151, 5, 21},
        {157, 5, 22},  {163, 5, 23},  {169, 5, 24},  {175, 5, 25},  {181, 8, 26},  {241, 20, 32}, {262, 20, 33},
        {283, 20, 34}, {304, 6, 35},  {311, 20, 36}, {332, 20, 37}, {353, 20, 38}, {374, 20, 39}, {395, 6, 40},
        {402, 20, 41}, {423, 20, 42}, {444, 20, 43}, {465, 6, 44},  {472, 6, 45},  {479, 6, 46},  {486, 6, 47},
        {493, 6, 48},  {500, 20, 49}, {820, 6, 50},  {909, 6, 51},
    };
    struct SpinText { int offset, index; }; // capacity 7
    // The third text lies at 1005, away from the other four, so the offsets do not rise with the
    // index.
    const SpinText spinTexts[] = {{786, 1}, {794, 2}, {1005, 3}, {804, 4}, {812, 5}};

    SetUnits(true, false, ',');
    // Starting from zeros covers whatever is not put in below: the status byte, the yards flag,
    // the left twist, and the ranges that must stay 0.
    Bytes image(1024, 0);
    const auto put = [&image](int offset, const std::string& text) {
        image[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(text.size());
        std::copy(text.begin(), text.end(), image.begin() + offset + 1);
    };
    for (const auto& t : texts) {
        // The slot gets 20 characters while the image gets only the capacity, so the shorter
        // fields also show that packing cuts a text at the end of its own field.
        SharedState.TraceInputs[1][t.field] = longText(t.field, 20);
        put(t.offset, longText(t.field, static_cast<std::size_t>(t.capacity)));
    }
    for (const auto& t : spinTexts) {
        // Tags from 101 up cannot be confused with the field numbers 0 to 51.
        SharedState.SpinDriftInputs[1][static_cast<std::size_t>(t.index)] = longText(100 + t.index, 7);
        put(t.offset, longText(100 + t.index, 7));
    }
    SharedState.TraceLegends[1] = longText(190, 50);
    put(190, longText(190, 50));
    SharedState.TraceNotes[1] = longText(521, 255);
    put(521, longText(521, 255));
    put(35, "QKW1");
    put(779, "V65OK");
    SharedState.TraceFindModes[1] = fmPointBlank;
    image[40] = 3;
    image[777] = 1; // metric texts, ranges in yards
    SharedState.SpinDriftOn[1] = true;
    image[785] = 1;
    SharedState.TwistRight[1] = false;
    SharedState.CoriolisOn[1] = true;
    image[803] = 1;
    for (int i = 1; i <= 41; ++i) {
        TraceRecordState.TraceLegacyValues[1][static_cast<std::size_t>(i)] = static_cast<float>(i);
        // Value 41 is 410 tenths, stored as 154 and then 1, since 410 = 1 x 256 + 154.
        image[static_cast<std::size_t>(825 + 2 * i)] = static_cast<std::uint8_t>(10 * i % 256); // tenths, low byte first
        image[static_cast<std::size_t>(826 + 2 * i)] = static_cast<std::uint8_t>(10 * i / 256);
    }
    image[1023] = ',';

    PackTraceRecord(1);
    // Collects every differing offset, so one run shows whether a single field or everything after
    // some point has moved.
    std::string wrong;
    for (std::size_t i = 0; i < image.size(); ++i)
        if (TraceRecordState.TraceRecordBuf[i] != image[i]) wrong += " " + std::to_string(i);
    EXPECT_EQ(wrong, "") << "offsets that differ from the layout";
}

class TraceRecordRoundTrip : public TraceRecordTest, public ::testing::WithParamInterface<TUnitCase> {};

// Writer and reader share the same units here, so the texts must come back character for
// character. Unpacking into slot 2 keeps slot 1 as the reference.
TEST_P(TraceRecordRoundTrip, EveryStoredFieldSurvives) {
    SetUnits(GetParam().metric, GetParam().metric, GetParam().sep);
    FillTrace(1, "Round Trip");
    PackTraceRecord(1);
    UnpackTraceRecord(2);
    for (int f : StoredFields())
        EXPECT_EQ(SharedState.TraceInputs[2][f].str(), SharedState.TraceInputs[1][f].str()) << "field " << f;
    EXPECT_EQ(SharedState.TraceFindModes[2], SharedState.TraceFindModes[1]);
    EXPECT_EQ(SharedState.TraceLegends[2].str(), SharedState.TraceLegends[1].str());
    EXPECT_EQ(SharedState.TraceNotes[2].str(), SharedState.TraceNotes[1].str());
    EXPECT_EQ(SharedState.SpinDriftOn[2], true);
    EXPECT_EQ(SharedState.CoriolisOn[2], true);
    EXPECT_EQ(SharedState.TwistRight[2], false);
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(SharedState.SpinDriftInputs[2][i].str(), SharedState.SpinDriftInputs[1][i].str()) << i;
    EXPECT_EQ(TraceRecordState.TraceLegacyValues[2], TraceRecordState.TraceLegacyValues[1]);
}

INSTANTIATE_TEST_SUITE_P(UnitsAndSeparators, TraceRecordRoundTrip, EveryUnitCase(), UnitCaseName);

TEST_F(TraceRecordTest, RecordWrittenWithOtherSeparatorIsRepaired) {
    // Both directions are needed: a point record read under a comma and a comma record read under
    // a point.
    for (const auto& [written, read] : {std::pair{'.', ','}, std::pair{',', '.'}}) {
        SetUnits(false, false, written);
        FillTrace(1, "Separator");
        PackTraceRecord(1);
        SetUnits(false, false, read);
        UnpackTraceRecord(2);
        // Filled only after the switch to the reading separator, so slot 3 holds the texts that
        // slot 2 should show after the repair.
        FillTrace(3, "Separator");
        for (int f : StoredFields())
            EXPECT_EQ(SharedState.TraceInputs[2][f].str(), SharedState.TraceInputs[3][f].str())
                << "field " << f;
        for (std::size_t i = 1; i <= 5; ++i)
            EXPECT_EQ(SharedState.SpinDriftInputs[2][i].str(), SharedState.SpinDriftInputs[3][i].str());
        // TextDecimalSep reports the separator found in the record, not the one the program now
        // uses.
        EXPECT_EQ(SharedState.TextDecimalSep, written);
    }
}

TEST_F(TraceRecordTest, SeparatorByteEReadsAsPoint) {
    SetUnits(false, false, ',');
    FillTrace(1, "E");
    PackTraceRecord(1);
    TraceRecordState.TraceRecordBuf[trec::Separator] = 'E';
    // Puts a point into the BC text, which was packed as "0,475", to match the replaced separator
    // byte. The literal is split because "\x050" would be read as one longer hex escape.
    std::memcpy(TraceRecordState.TraceRecordBuf.data() + 41, "\x05" "0.475", 6);
    UnpackTraceRecord(2);
    // Unpacking corrects the separator byte in the shared buffer itself, so the buffer is not
    // read-only input.
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::Separator], '.');
    EXPECT_EQ(SharedState.TraceInputs[2][tf::BC].str(), "0,475");
}

// One trace in English units and its texts in metric units, each as the other unit
// system reads the record of the first.
struct ConvertedField {
    int field;
    const char* english;
    const char* metric;
};
// Here the English column is packed and the metric one expected. For example 2850 f/s x 0.3048 =
// 868.68, shown as "869", and 10 mph is 4.47 m/s, shown as "4.5".
const ConvertedField EnglishToMetric[] = {
    {tf::MuzzleVel, "2850", "869"}, {tf::VitalZone, "6.0", "15.2"},   {tf::BulletWgt, "168.0", "10.89"},
    {tf::Altitude, "1500", "457"},  {tf::Temperature, "72", "22.2"},  {tf::Pressure, "29.92", "760.0"},
    {tf::WindSpeed, "10", "4.5"},   {tf::SightHeight, "1.5", "3.81"}, {tf::ZeroOffset, "0.5 in", "1.3 cm"},
    {tf::BandVel1, "2500", "762"},  {tf::BarrelLen, "24.0", "61.0"},  {tf::PowderWgt, "55.5", "3.60"},
    {tf::LoadOAL, "3.000", "7.62"}, {tf::VelocitySD, "12.5", "3.8"},  {tf::PeakPress, "55000", "3792"},
    {tf::GroupSize, "1.2", "3.0"},  {tf::GroupRSD, "0.4", "1.0"},     {tf::GunWgt, "8.50", "3.86"},
    {tf::TrimLen, "2.000", "5.08"}, {tf::ZeroRange, "250", "229"},    {tf::BC, "0.475", "0.475"},
    {tf::Humidity, "45", "45"},
};
const ConvertedField MetricToEnglish[] = {
    {tf::MuzzleVel, "2851", "869"},  {tf::VitalZone, "6.0", "15.2"},     {tf::BulletWgt, "168.1", "10.89"},
    {tf::Altitude, "1499", "457"},   {tf::Temperature, "72", "22.2"},    {tf::Pressure, "29.92", "760.0"},
    {tf::WindSpeed, "9", "4"},       {tf::SightHeight, "1.50", "3.81"},  {tf::ZeroOffset, "0.5 in", "1.3 cm"},
    {tf::BandVel1, "2500", "762"},   {tf::BarrelLen, "24.0", "61.0"},    {tf::PowderWgt, "55.6", "3.60"},
    {tf::LoadOAL, "3.000", "7.62"},  {tf::VelocitySD, "12.5", "3.8"},    {tf::PeakPress, "54998", "3792"},
    {tf::GroupSize, "1.2", "3.0"},   {tf::GroupRSD, "0.4", "1.0"},       {tf::GunWgt, "8.51", "3.86"},
    {tf::TrimLen, "2.000", "5.08"},  {tf::ZeroRange, "250", "229"},      {tf::BC, "0.475", "0.475"},
    {tf::Humidity, "45", "45"},
};

TEST_F(TraceRecordTest, EnglishRecordReadByMetricProgram) {
    SetUnits(false, false);
    FillTrace(1, "English");
    // Replaces part of the FillTrace values. The spin texts are left alone and checked separately
    // below.
    for (const auto& c : EnglishToMetric)
        SharedState.TraceInputs[1][c.field] = c.english;
    PackTraceRecord(1);
    SetUnits(true, true);
    UnpackTraceRecord(2);
    for (const auto& c : EnglishToMetric)
        EXPECT_EQ(SharedState.TraceInputs[2][c.field].str(), c.metric) << "field " << c.field;
    // 12.00 in is 30.48 cm and is shown with one decimal. The next two texts turn into millimeters
    // instead: 1.250 x 25.4 = 31.75.
    EXPECT_EQ(SharedState.SpinDriftInputs[2][1].str(), "30.5");
    EXPECT_EQ(SharedState.SpinDriftInputs[2][2].str(), "31.75");
    EXPECT_EQ(SharedState.SpinDriftInputs[2][3].str(), "7.82");
    // The fourth text has no unit to convert and must stay as it was.
    EXPECT_EQ(SharedState.SpinDriftInputs[2][4].str(), "90.0");
}

TEST_F(TraceRecordTest, MetricRecordReadByEnglishProgram) {
    SetUnits(true, true);
    FillTrace(1, "Metric");
    for (const auto& c : MetricToEnglish)
        SharedState.TraceInputs[1][c.field] = c.metric;
    PackTraceRecord(1);
    SetUnits(false, false);
    UnpackTraceRecord(2);
    for (const auto& c : MetricToEnglish)
        EXPECT_EQ(SharedState.TraceInputs[2][c.field].str(), c.english) << "field " << c.field;
    // 30.5 / 2.54 = 12.008, so a typed metric text does not lead back to the 12.00 that FillTrace
    // uses in English units.
    EXPECT_EQ(SharedState.SpinDriftInputs[2][1].str(), "12.01");
    EXPECT_EQ(SharedState.SpinDriftInputs[2][2].str(), "1.250");
    EXPECT_EQ(SharedState.SpinDriftInputs[2][3].str(), "0.308");
}

// The first four flags describe the units when the record is packed and when it is read. Range
// units are separate from the rest, so an English record can hold its zero range in meters.
struct ZeroRangeCase {
    bool recordMetric, recordMeters, programMetric, programMeters;
    const char* stored;
    const char* read;
};

TEST_F(TraceRecordTest, ZeroRangeFollowsTheRangeUnits) {
    // Conversion comes first and the limits after it: 2400 m is 2624.7 yd and is held at 2500,
    // while 5 yd is 4.6 m and is raised to 10. The lower limit also applies when nothing is
    // converted, as the first and last cases show.
    const ZeroRangeCase cases[] = {
        {false, false, false, false, "5", "10"},     {false, false, false, true, "250", "229"},
        {false, false, false, true, "5", "10"},      {false, true, false, false, "2400", "2500"},
        {false, true, false, true, "229", "229"},    {false, false, true, true, "250", "229"},
        {false, true, true, true, "229", "229"},     {true, true, false, false, "2600", "2500"},
        {true, true, false, false, "229", "250"},    {true, true, false, true, "229", "229"},
        {true, true, true, true, "5", "10"},
    };
    for (const auto& c : cases) {
        // The units are set twice per case, once for packing and once for reading, because each
        // call uses those in force.
        SetUnits(c.recordMetric, c.recordMeters);
        FillTrace(1, "Zero");
        SharedState.TraceInputs[1][tf::ZeroRange] = c.stored;
        PackTraceRecord(1);
        SetUnits(c.programMetric, c.programMeters);
        UnpackTraceRecord(2);
        EXPECT_EQ(SharedState.TraceInputs[2][tf::ZeroRange].str(), c.read)
            << c.recordMetric << c.recordMeters << c.programMetric << c.programMeters << " " << c.stored;
    }
}

// Only the two flags are checked. For slot 0 ScratchUnitsMetric sets the metric flag, where the
// other slots take the program's own units.
TEST_F(TraceRecordTest, ScratchSlotIsLabelledWithTheUnitsOfItsTexts) {
    SetUnits(false, true);
    FillTrace(0, "Scratch");
    TraceRecordState.ScratchUnitsMetric = false; // texts in the program's units, ranges in meters
    PackTraceRecord(0);
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::MetricFlag], 0);
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::RangeFlag], 1);
    TraceRecordState.ScratchUnitsMetric = true; // texts in metric units left by an import
    PackTraceRecord(0);
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::MetricFlag], 1);
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::RangeFlag], 1);
    SetUnits(true, true);
    TraceRecordState.ScratchUnitsMetric = false;
    PackTraceRecord(0);
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::MetricFlag], 0);
    // English texts in a metric program are labelled with yards, although the program itself shows
    // ranges in meters.
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[trec::RangeFlag], 0);
}

TEST_F(TraceRecordTest, ZeroOffsetAndEmptyTextsAreRebuilt) {
    SetUnits(false, false);
    FillTrace(1, "Offset");
    // An offset this small, about 0.08 cm, is expected to read as "Zeroed" once it is converted.
    SharedState.TraceInputs[1][tf::ZeroOffset] = "0.03 in";
    SharedState.TraceInputs[1][tf::GunWgt] = "";
    SharedState.TraceInputs[1][tf::TrimLen] = "";
    SharedState.TraceInputs[1][tf::BarrelLen] = "";
    PackTraceRecord(1);
    // A record of a version before the gun weight and trim length holds no text for
    // them: they read as 0 in the same unit system.
    SetUnits(false, false, ',');
    UnpackTraceRecord(2);
    EXPECT_EQ(SharedState.TraceInputs[2][tf::GunWgt].str(), "0,00");
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TrimLen].str(), "0,000");
    // The barrel length has no such default, so its empty text stays empty even in the same unit
    // system.
    EXPECT_EQ(SharedState.TraceInputs[2][tf::BarrelLen].str(), "");
    // Converted into the other unit system, an empty field stays empty.
    SetUnits(true, true, ',');
    // Reads the same buffer a second time, now as a metric program, without packing again.
    UnpackTraceRecord(2);
    EXPECT_EQ(SharedState.TraceInputs[2][tf::ZeroOffset].str(), "Zeroed");
    EXPECT_EQ(SharedState.TraceInputs[2][tf::GunWgt].str(), "");
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TrimLen].str(), "");
    EXPECT_EQ(SharedState.TraceInputs[2][tf::BarrelLen].str(), "");
    // In metric units they read as 0 with the metric decimals.
    SetUnits(true, true, ',');
    PackTraceRecord(2);
    UnpackTraceRecord(3);
    EXPECT_EQ(SharedState.TraceInputs[3][tf::GunWgt].str(), "0,00");
    // The trim length has three decimals in inches but two in centimeters, so its zero is "0,00"
    // here and "0,000" above.
    EXPECT_EQ(SharedState.TraceInputs[3][tf::TrimLen].str(), "0,00");
    SetUnits(false, false);
    SharedState.TraceInputs[1][tf::ZeroOffset] = "Zeroed";
    PackTraceRecord(1);
    UnpackTraceRecord(2);
    EXPECT_EQ(SharedState.TraceInputs[2][tf::ZeroOffset].str(), "Zeroed");
}

// A converted text keeps the exact value behind it in the record: what the text leaves
// off, in thousandths of its last decimal, at 920 + 2 x its place. A typed text, and a
// text changed since its conversion, leave their place 0.
TEST_F(TraceRecordTest, ConvertedTextsKeepTheirExactValue) {
    SetUnits(false, false);
    FillTrace(1, "Exact");
    SharedState.TraceInputs[1][tf::MuzzleVel] = "2650";
    SharedState.TraceInputs[1][tf::BulletWgt] = "168.0";
    PackTraceRecord(1);
    EXPECT_TRUE(AllEqual(916, 1004, 0));
    SetUnits(true, true, ',');
    // Unpacks over slot 1 on purpose: the slot now holds converted texts with exact values behind
    // them, which the next pack has to write out.
    UnpackTraceRecord(1);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::MuzzleVel].str(), "808");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::BulletWgt].str(), "10,89");
    // 2650 f/s is 807.72 m/s, shown as "808". Typing another text over it must make the kept value
    // void.
    SharedState.TraceInputs[1][tf::MuzzleVel] = "810";
    PackTraceRecord(1);
    // The text says 10.89, which is 0.00378 g too much. One thousandth of its last decimal is
    // 0.00001 g, hence -378.
    EXPECT_EQ(rec::GetInt16(TraceRecordState.TraceRecordBuf.data(), 920 + 2 * 3), -378); // 10.88622 g
    EXPECT_EQ(rec::GetInt16(TraceRecordState.TraceRecordBuf.data(), 920 + 2 * 0), 0);
    EXPECT_TRUE(AllEqual(972, 1004, 0));
    SetUnits(false, false);
    UnpackTraceRecord(2);
    // The exact value brings back 168.0. From the text "10.89" alone the result would be 168.1, as
    // the end of this test shows.
    EXPECT_EQ(SharedState.TraceInputs[2][tf::BulletWgt].str(), "168.0");
    // The typed 810 has no exact value, so it is converted from the text: 810 / 0.3048 = 2657.5,
    // which lies just below the half.
    EXPECT_EQ(SharedState.TraceInputs[2][tf::MuzzleVel].str(), "2657");
    // A place that does not give back its text (no writer of ours leaves one) is ignored.
    SetUnits(true, true);
    SharedState.TraceInputs[1][tf::BulletWgt] = "10.89";
    PackTraceRecord(1);
    // 30000 thousandths of 0.01 g are 0.30 g, so the exact value would be 11.19 g. That does not
    // round to the stored "10.89", so the text is used.
    rec::PutInt16(TraceRecordState.TraceRecordBuf.data(), 920 + 2 * 3, 30000);
    SetUnits(false, false);
    UnpackTraceRecord(2);
    EXPECT_EQ(SharedState.TraceInputs[2][tf::BulletWgt].str(), "168.1");
}

// What the record's fields cannot hold goes to its spare bytes: the part of an exact value
// beyond 16 bits (in units of 65536 thousandths, the band velocities' beyond 24 bits too),
// and the last character of a text one longer than its field. A record without them, as
// earlier versions wrote it, reads as it did.
TEST_F(TraceRecordTest, WhatTheFieldsCannotHoldGoesToSpareBytes) {
    const auto int16At = [](int offset) { return rec::GetInt16(TraceRecordState.TraceRecordBuf.data(), offset); };
    const auto int8At = [](int offset) {
        return static_cast<std::int8_t>(TraceRecordState.TraceRecordBuf[static_cast<std::size_t>(offset)]);
    };
    SetUnits(true, true);
    FillTrace(1, "Spare");
    // The first two values exceed the English limits once converted, and the other two texts have
    // six characters for fields of five.
    const std::pair<int, const char*> metric[] = {
        {tf::ZeroRange, "6000"}, {tf::BandVel1, "6000"}, {tf::SightHeight, "-12.34"}, {tf::BulletWgt, "129.60"}};
    for (const auto& [field, text] : metric) SharedState.TraceInputs[1][field] = text;
    PackTraceRecord(1);
    EXPECT_EQ(At(118, 6), Text("-12.3"));
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[1003], '4');
    EXPECT_EQ(At(72, 6), Text("129.6"));
    EXPECT_EQ(TraceRecordState.TraceRecordBuf[1002], '0');
    SetUnits(false, false);
    UnpackTraceRecord(1);
    // The limits shorten three of these texts: 129.60 g is 2000.03 grains but reads as "1999".
    // Only the sight height, -12.34 / 2.54 = -4.858, is merely rounded.
    const std::pair<int, const char*> english[] = {
        {tf::ZeroRange, "2500"}, {tf::BandVel1, "6000"}, {tf::SightHeight, "-4.86"}, {tf::BulletWgt, "1999"}};
    for (const auto& [field, text] : english) EXPECT_EQ(SharedState.TraceInputs[1][field].str(), text) << field;
    // Packs the limited English texts again, which is where the large differences to their exact
    // values have to be stored.
    PackTraceRecord(1);
    // 6561.68 yd behind "2500": 4061680 thousandths, 62 x 65536 - 1552.
    EXPECT_EQ(int16At(920 + 2 * 1), -1552);
    // The high part stands at 972 plus the same place number as the low part. The low part is
    // signed, so the high part is rounded up to 62 to make up for the -1552.
    EXPECT_EQ(int8At(972 + 1), 62);
    // 19685.039 f/s behind "6000": 13685039 thousandths, (1 x 256 - 47) x 65536 - 11985.
    EXPECT_EQ(int16At(920 + 2 * 10), -11985);
    EXPECT_EQ(int8At(972 + 10), -47);
    EXPECT_EQ(int8At(998), 1);
    // This range includes 1002 and 1003, which must be cleared again because the English texts now
    // fit their fields.
    EXPECT_TRUE(AllEqual(999, 1004, 0));
    SetUnits(true, true);
    UnpackTraceRecord(2);
    // All four original texts return, including the two that were longer than their fields,
    // although the English texts alone could not give them back.
    for (const auto& [field, text] : metric) EXPECT_EQ(SharedState.TraceInputs[2][field].str(), text) << field;

    // As an earlier version wrote them: the parts that did not fit were not kept.
    SetUnits(true, true);
    PackTraceRecord(2);
    // 33 bytes from 972 end at 1004. One more would overwrite the length byte of the spin text at
    // 1005.
    std::memset(TraceRecordState.TraceRecordBuf.data() + 972, 0, 33);
    UnpackTraceRecord(3);
    EXPECT_EQ(SharedState.TraceInputs[3][tf::SightHeight].str(), "-12.3");
    EXPECT_EQ(SharedState.TraceInputs[3][tf::BulletWgt].str(), "129.6");
    SetUnits(false, false);
    PackTraceRecord(1);
    // The 16-bit parts have to go too. Left alone, -1552 would still count as a small difference
    // to the text.
    rec::PutInt16(TraceRecordState.TraceRecordBuf.data(), 920 + 2 * 1, 0);
    rec::PutInt16(TraceRecordState.TraceRecordBuf.data(), 920 + 2 * 10, 0);
    std::memset(TraceRecordState.TraceRecordBuf.data() + 972, 0, 33);
    SetUnits(true, true);
    UnpackTraceRecord(3);
    // With nothing but the limited text to go by, 2500 yd gives 2286 m, and 6000 f/s gives 1828.8,
    // shown as "1829".
    EXPECT_EQ(SharedState.TraceInputs[3][tf::ZeroRange].str(), "2286");
    EXPECT_EQ(SharedState.TraceInputs[3][tf::BandVel1].str(), "1829");
}

TEST_F(TraceRecordTest, SpinBlockDefaults) {
    for (bool metric : {false, true}) {
        SetUnits(metric, metric);
        FillTrace(1, "Spin");
        PackTraceRecord(1);
        // Blanks the five characters of the marker and keeps its length byte. The packed spin
        // values remain in the record but must be ignored in favor of the defaults.
        std::memset(TraceRecordState.TraceRecordBuf.data() + trec::SpinMarker + 1, ' ', 5); // written before the block existed
        UnpackTraceRecord(2);
        EXPECT_FALSE(SharedState.SpinDriftOn[2]);
        EXPECT_FALSE(SharedState.CoriolisOn[2]);
        EXPECT_TRUE(SharedState.TwistRight[2]);
        // Index 0 is a filler, as the spin texts count from 1. The two lists describe the same
        // defaults, for example 10.00 in and 25.4 cm.
        const char* english[] = {"", "10.00", "1.000", "0.308", "0.0", "40.0"};
        const char* metricTexts[] = {"", "25.4", "25.40", "7.82", "0.0", "40.0"};
        for (std::size_t i = 1; i <= 5; ++i)
            EXPECT_EQ(SharedState.SpinDriftInputs[2][i].str(), metric ? metricTexts[i] : english[i])
                << metric << i;

        // A stored twist outside the current limits becomes the unit system's default.
        SharedState.SpinDriftInputs[1][1] = metric ? "300.0" : "150.00";
        // Packing writes the marker again, so this time the block is read and only the twist
        // outside the limits is replaced.
        PackTraceRecord(1);
        UnpackTraceRecord(2);
        EXPECT_EQ(SharedState.SpinDriftInputs[2][1].str(), metric ? "25.4" : "10.00");
    }
}

TEST_F(TraceRecordTest, LengthBytesBeyondCapacityAreLimited) {
    FillTrace(1, "Long");
    PackTraceRecord(1);
    // A length of 200 would run far into the following fields, so the name must stop at its 20
    // characters.
    TraceRecordState.TraceRecordBuf[trec::Name] = 200;
    // 255 is exactly the capacity of the notes. The text is read in full, with the blanks behind
    // the original note included.
    TraceRecordState.TraceRecordBuf[trec::Notes] = 255;
    // An unknown find mode falls back to fmSightAdj instead of being kept as 9.
    TraceRecordState.TraceRecordBuf[trec::FindMode] = 9;
    UnpackTraceRecord(2);
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].size(), 20u);
    EXPECT_EQ(SharedState.TraceNotes[2].size(), 255u);
    EXPECT_EQ(SharedState.TraceFindModes[2], fmSightAdj);
}

} // namespace
