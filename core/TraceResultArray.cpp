// The shared result rows: written by the engine, shared by the records until the next write.
#include "TraceResultArray.h"

#include <algorithm>

namespace {

// Created writable, but never written: this holder shares it with every slot that uses it.
const std::shared_ptr<TTraceResultRow>& Zeros() {
    static const auto zeros = std::make_shared<TTraceResultRow>();
    return zeros;
}

} // namespace

TSharedResultRow ZeroResultRow() { return Zeros(); }

TTraceResultArray::TTraceResultArray() { rows_.fill(Zeros()); }

TTraceResultRow& TTraceResultArray::Edit(std::size_t slot) {
    std::shared_ptr<TTraceResultRow>& row = rows_[slot];
    if (row.use_count() > 1) row = std::make_shared<TTraceResultRow>(*row);
    return *row;
}

TTraceResultRow& TTraceResultArray::Overwrite(std::size_t slot, int count) {
    std::shared_ptr<TTraceResultRow>& row = rows_[slot];
    if (row.use_count() > 1) {
        auto fresh = std::make_shared_for_overwrite<TTraceResultRow>();
        const auto kept = std::clamp(count, 0, ResultStepCount);
        std::copy(row->begin() + kept, row->end(), fresh->begin() + kept);
        row = std::move(fresh);
    }
    return *row;
}

void TTraceResultArray::Restore(std::size_t slot, const TSharedResultRow& row) {
    // Every row was made writable (Zeros, Edit); while it is shared, Edit copies before writing.
    rows_[slot] = std::const_pointer_cast<TTraceResultRow>(row);
}

bool TTraceResultArray::operator==(const TTraceResultArray& other) const {
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        if (rows_[slot] != other.rows_[slot] && *rows_[slot] != *other.rows_[slot]) return false;
    return true;
}
