#pragma once
// What the trace catalog lists of a trace database: one row per record, read from the
// whole stored record and shown in the current unit system, the keys its columns sort
// by, and the texts of the record numbers it marks for deletion or printing.
#include "TraceDatabase.h"

#include <string>
#include <vector>

// One record as the catalog shows it; the numbers are in the current unit system.
struct TCatalogRow {
    int RecNo = 0; // 1-based
    std::string Name, Category, MV, BC, Wgt;
    std::string Caliber, LoadName, GunName, BulletStyle, Powder;
};

// The optional columns, in the order they are added after the five fixed ones.
enum TCatalogOptional : int { coCaliber = 0, coLoadName, coGunName, coBulletStyle, coPowder };
inline constexpr int CatalogOptionalCount = 5;
// The optional column's text of a row.
const std::string& OptionalText(const TCatalogRow& row, int optional);

// The row of the record held in TraceRecordBuf; sets TextDecimalSep to the record's.
TCatalogRow CatalogRowFromRecord(int recNo);
// Every record of the current database, and what its check (CheckTraceFile, with its
// message) found; no rows when the file is missing, invalid or holds no records.
struct TCatalogRows {
    TTraceFileStatus Status = TTraceFileStatus::Sound;
    std::vector<TCatalogRow> Rows;
};
TCatalogRows ReadCatalogRows();

// The text a list column sorts by: column 0 name, 1 category, 2 MV, 3 B.C., 4 Wgt.,
// 5 and above the optional columns. `name` is the row's trace name.
std::string CatalogSortKey(int column, const std::string& text, const std::string& name);
// The record number as a deletion mark: six digits with zeros in front, so that the
// sorted marks run in record order.
std::string DeleteMarkText(int recNo);
