// Choosing the current trace database.
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceFileChoice.h"

#include "core/SharedState.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Runs SetTraceFilePath in a temporary folder where an empty database is already current. The
// three refused choices below must leave TraceFilePath at that database.
class TraceFileChoice : public ::testing::Test {
protected:
    void SetUp() override {
        previous = dir.folder() + "TraceDB.Dat";
        std::ofstream(previous, std::ios::binary).close(); // an empty database is a valid one
        TraceFileState.TraceFilePath = previous;
        TraceFileState.PrevTraceFilePath = previous;
        CheckTraceFile();
        // Drops whatever the check above reported, so the tests see only the messages of their own
        // SetTraceFilePath call.
        host.clear();
    }
    TempFolder dir;
    RecordingHost host;
    std::string previous;
};

TEST_F(TraceFileChoice, MissingFileIsCreatedEmptyAndUsed) {
    const std::string chosen = dir.folder() + "Loads.dat";
    SetTraceFilePath(chosen);
    EXPECT_EQ(TraceFileState.TraceFilePath.str(), chosen);
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_EQ(std::filesystem::file_size(chosen), 0u);
    EXPECT_EQ(TraceFileState.TraceFileRecordCount, 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TraceFileChoice, TooLongPathKeepsThePreviousFile) {
    // 130 letters and ".dat" make 134 characters, over the limit of 124 however short the
    // temporary folder's path is.
    const std::string chosen = dir.folder() + std::string(130, 'x') + ".dat";
    SetTraceFilePath(chosen);
    EXPECT_EQ(TraceFileState.TraceFilePath.str(), previous);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.lastText(), "Drive:\\Path\\File name length is " + std::to_string(chosen.size()) +
                                   " characters, which\r\nis too long.  The maximum length is 124 characters.");
    // The refusal must come before a missing file is created, or an empty one would be left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(chosen));
}

TEST_F(TraceFileChoice, DamagedFileBringsThePreviousBack) {
    const std::string chosen = dir.folder() + "Damaged.dat";
    // 18 bytes cannot hold even one record of 1024 bytes, so the file exists and opens but fails
    // the format check.
    std::ofstream(chosen, std::ios::binary) << "not a trace record";
    SetTraceFilePath(chosen);
    EXPECT_EQ(TraceFileState.TraceFilePath.str(), previous);
    EXPECT_FALSE(host.messages.empty()); // the format message of the check
}

TEST_F(TraceFileChoice, UncreatableFileIsReported) {
    // The folder "no" does not exist, and opening a file for writing does not create folders.
    const std::string chosen = dir.folder() + "no/such/folder/Loads.dat";
    SetTraceFilePath(chosen);
    EXPECT_EQ(TraceFileState.TraceFilePath.str(), previous);
    EXPECT_EQ(host.lastText(), "Could not create " + chosen);
}

} // namespace
