#include "TraceFilesFixture.h"

#include "core/GenRtn.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/FileHelpers.h"
#include "tracefiles/RecordBytes.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DefaultTraceTest : public TraceFilesTest {
protected:
    std::string DefaultPath() const { return dir.file("DefaultTrace.qkw"); }
};

TEST_F(DefaultTraceTest, SaveCreatesTheFileAndLoadReadsItBack) {
    FillTrace(1, "My default");
    ASSERT_TRUE(SaveDefaultTrace(1));
    EXPECT_EQ(std::filesystem::file_size(DefaultPath()), 1024u);
    ASSERT_TRUE(LoadDefaultTrace(2));
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "My default");
    EXPECT_EQ(SharedState.TraceInputs[2][tf::MuzzleVel].str(), "2850");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DefaultTraceTest, StubOrMissingFileIsNoDefaultTrace) {
    SharedState.TraceInputs[2][tf::TraceName] = "Untouched";
    EXPECT_FALSE(LoadDefaultTrace(2));
    CreateStubFile(DefaultPath());
    EXPECT_EQ(ReadBytes("DefaultTrace.qkw"), (std::vector<std::uint8_t>{0x05, 0x0A}));
    EXPECT_FALSE(LoadDefaultTrace(2));
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "Untouched");
}

TEST_F(DefaultTraceTest, ReadOnlyOrLongerFileIsSaved) {
    WriteBytes("DefaultTrace.qkw", std::vector<std::uint8_t>(1500, 0x77));
    ::chmod(DefaultPath().c_str(), 0444);
    FillTrace(1, "Over read-only");
    ASSERT_TRUE(SaveDefaultTrace(1));
    const auto bytes = ReadBytes("DefaultTrace.qkw");
    ASSERT_EQ(bytes.size(), 1500u);
    EXPECT_EQ(rec::GetText(bytes.data(), trec::Name, 20), "Over read-only");
    EXPECT_EQ(bytes[1024], 0x77);
    struct stat st;
    ::stat(DefaultPath().c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A full disk under the save: the failure is named in a box, and the file stays as it
// was, also when there was none (no stub is left behind).
TEST_F(DefaultTraceTest, AFailedSaveNamesTheFailureAndKeepsTheOldFile) {
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "a default trace was set" : "no default trace yet");
        std::filesystem::remove(DefaultPath());
        if (existed) {
            FillTrace(1, "Old default");
            ASSERT_TRUE(SaveDefaultTrace(1));
        }
        const bool before = std::filesystem::exists(DefaultPath());
        const auto bytes = before ? ReadBytes("DefaultTrace.qkw") : std::vector<std::uint8_t>{};
        host.clear();
        FillTrace(1, "New default");
        {
            FileSizeLimit full(512);
            EXPECT_FALSE(SaveDefaultTrace(1));
        }
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.lastText(), "Unable to write the file " + DefaultPath() + "\r\nFile too large");
        EXPECT_EQ(host.messages[0].type, TMsgDlgType::mtError);
        ASSERT_EQ(std::filesystem::exists(DefaultPath()), existed);
        if (!existed) continue;
        EXPECT_EQ(ReadBytes("DefaultTrace.qkw"), bytes);
        ASSERT_TRUE(LoadDefaultTrace(2));
        EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "Old default");
    }
}

// A default trace grown far past its record (64 GiB, sparse, so that it costs no disk):
// saved over without reading the file into memory, its bytes after the record kept.
TEST_F(DefaultTraceTest, AHugeFileIsSavedWithoutBeingReadWhole) {
    constexpr off_t Huge = off_t{64} << 30;
    FillTrace(1, "Before");
    ASSERT_TRUE(SaveDefaultTrace(1));
    WriteBytes("DefaultTrace.qkw", [&] {
        auto bytes = ReadBytes("DefaultTrace.qkw");
        bytes.resize(2048, 0x77);
        return bytes;
    }());
    ASSERT_EQ(::truncate(DefaultPath().c_str(), Huge), 0);
    FillTrace(1, "After");
    ASSERT_TRUE(SaveDefaultTrace(1));
    EXPECT_TRUE(host.messages.empty()) << host.lastText();
    EXPECT_EQ(std::filesystem::file_size(DefaultPath()), std::uintmax_t(Huge));
    struct stat st;
    ASSERT_EQ(::stat(DefaultPath().c_str(), &st), 0);
    EXPECT_LT(st.st_blocks * 512, off_t{1} << 20);
    std::vector<std::uint8_t> head(2048);
    std::FILE* f = std::fopen(DefaultPath().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fread(head.data(), 1, head.size(), f), head.size());
    std::fclose(f);
    EXPECT_EQ(head[1024], 0x77);
    EXPECT_EQ(head[2047], 0x77);
    ASSERT_TRUE(LoadDefaultTrace(2));
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "After");
}

// A host that lets the other program close the file when the user is asked.
class ReleasingHost : public RecordingHost {
public:
    HeldFile* held = nullptr;
    int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, const std::string& caption) override {
        const int answer = RecordingHost::MessageDlg(text, type, buttons, caption);
        if (held) held->Release();
        return answer;
    }
};

TEST_F(DefaultTraceTest, HeldFileIsRetriedThenTheUserIsAsked) {
    FillTrace(1, "Held");
    ASSERT_TRUE(SaveDefaultTrace(1));
    const auto before = ReadBytes("DefaultTrace.qkw");
    {
        ReleasingHost asking;
        asking.tickStep = 100;
        HeldFile held(DefaultPath());
        FillTrace(1, "Changed");
        EXPECT_FALSE(SaveDefaultTrace(1)); // the first button, Abort
        ASSERT_EQ(asking.messages.size(), 1u);
        EXPECT_EQ(asking.lastText(), "Unable to open file " + DefaultPath());
        EXPECT_EQ(asking.messages[0].buttons, unsigned(mbAbort | mbRetry));
        EXPECT_EQ(asking.messages[0].type, TMsgDlgType::mtError);
        EXPECT_GT(asking.pumps, 3); // about 3 s of attempts, 300..499 ms apart
        EXPECT_LT(asking.pumps, 11);
        EXPECT_EQ(ReadBytes("DefaultTrace.qkw"), before);

        asking.held = &held;
        asking.answers = {mrRetry};
        EXPECT_TRUE(SaveDefaultTrace(1));
        EXPECT_EQ(asking.messages.size(), 2u);
    }
    ASSERT_TRUE(LoadDefaultTrace(2));
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "Changed");
}

TEST_F(DefaultTraceTest, BulletLengthFactorsAreReadWhole) {
    std::vector<std::uint8_t> bytes(424);
    for (int i = 0; i < 53; ++i) rec::PutDouble(bytes.data(), 8 * i, 0.5 * i + 1);
    WriteBytes("AB_BELF.Qkw", bytes);
    ASSERT_TRUE(ReadBulletLengthFactors(ABBelfFileName));
    EXPECT_EQ(BulletLengthFactors.BodyDensity[0], 1.0);
    EXPECT_EQ(BulletLengthFactors.TipFactor[0], 0.5 * 14 + 1);
    EXPECT_EQ(BulletLengthFactors.BCLowerLimit[9], 0.5 * 52 + 1);

    bytes.resize(100);
    for (int i = 0; i < 12; ++i) rec::PutDouble(bytes.data(), 8 * i, -1);
    WriteBytes("AB_BELF.Qkw", bytes);
    EXPECT_FALSE(ReadBulletLengthFactors(ABBelfFileName));
    EXPECT_EQ(BulletLengthFactors.BodyDensity[0], 1.0);
    EXPECT_FALSE(ReadBulletLengthFactors("missing.Qkw"));
}

TEST(FileHelpers, FileSizeByName) {
    TempFolder dir;
    dir.write("five", "12345");
    EXPECT_EQ(FileSizeByName(dir.file("five")), 5);
    EXPECT_EQ(FileSizeByName(dir.file("none")), 0);
}

} // namespace
