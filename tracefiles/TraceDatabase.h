#pragma once
// Trace database files: a sequence of stored trace records with no header. Live
// records come first; removed records (status 5) can only lie at the end. Every
// routine opens the file exclusively for its own work and closes it before it returns.
#include "core/ShortString.h"

#include <cstdint>
#include <string>
#include <vector>

enum TTraceSaveMode : std::uint8_t { smWrite = 0, smAsk = 1, smNewOnly = 2 };

// The current trace database and what the program knows of it.
struct TTraceFileState {
    ShortString<124> TraceFilePath;     // the current database
    ShortString<124> PrevTraceFilePath; // the database in use before the last choice
    int TraceFileRecordCount = 0;       // live records, as last counted
    // " *All Categories*" and every distinct category (" *Blank*" for an empty one),
    // sorted without regard to case, without duplicates.
    std::vector<std::string> TraceCategoryList;
    // Category and name of each record in record order, while the database holds at
    // most 500 records; empty otherwise.
    std::vector<std::string> TraceRecordCategories, TraceRecordNames;
    // Record numbers to delete or print, as texts.
    std::vector<std::string> MarkedTraceRecords;
    bool TraceWasNew = false; // the last SaveTrace appended a new name
    int TracesSaved = 0;      // records written by SaveTrace since it was reset
};
extern TTraceFileState TraceFileState;

inline constexpr const char* BlankCategoryText = " *Blank*";
inline constexpr const char* TraceDatabaseFileName = "TraceDB.Dat";

// Checks the database at TraceFilePath: sets TraceFileRecordCount and ErrorCode and
// shows the missing-file or format message.
void CheckTraceFile();
// The same check of any file; returns its record count.
int CountTraceRecordsIn(const std::string& path);
// Saves trace slot 0..3 under its name: smWrite writes over a record of that name,
// smAsk asks first (and makes a new name the trace's legend), smNewOnly adds new names only.
void SaveTrace(int slot, TTraceSaveMode mode = smWrite);
// Loads record recno (1-based) into trace slot 0..3.
void LoadTrace(int slot, int recno);
// Adds every record of another database to the current one; true when it reported
// its summary.
bool ImportTraceFile(const std::string& path);
void BuildCategoryList();
void BuildRecordLists();
// Both of the above from one check of the database, so that a damaged file is reported
// once.
void BuildTraceLists();
// Start-up: the lists of the current database.
void OpenTraceCatalog();
// Deletes the records listed in MarkedTraceRecords.
void DeleteMarkedTraces();
// Changes a category in every record.
void RenameTraceCategory(const std::string& oldCategory, const std::string& newCategory);
// True when a record of the database has that name (trimmed, without regard to case).
bool TraceNameExists(const std::string& name);
// Writes a new name, blank-padded to 20 characters, into record recNo (1-based).
bool RenameTraceRecord(int recNo, const std::string& name);
// Makes sure a database exists: when the file at TraceFilePath is missing, the
// default database in the program folder is used and created when needed. False (with
// a message) when the default path is too long for TraceFilePath or the database
// cannot be created there (the message names the path and the reason).
bool EnsureTraceFile();
