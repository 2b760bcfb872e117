#pragma once
// One result quantity's rows of the five trace slots, by engine range step. The rows exist
// once: a results record built from them shares them (Share), and the engine's first write
// into a row that a record still shares gives the slot a copy of its own (Edit), so a
// record keeps what it was built from while the engine computes the next run.
#include <array>
#include <cstddef>
#include <memory>

inline constexpr int ResultStepCount = 2503;
using TTraceResultRow = std::array<double, ResultStepCount>;
using TSharedResultRow = std::shared_ptr<const TTraceResultRow>;

// The row of zeros every slot starts from.
TSharedResultRow ZeroResultRow();

class TTraceResultArray {
public:
    static constexpr std::size_t SlotCount = 5;

    TTraceResultArray();

    // The row of a slot, to read.
    const TTraceResultRow& operator[](std::size_t slot) const { return *rows_[slot]; }
    // The row of a slot, to write: a copy of its own first while anything else shares it.
    TTraceResultRow& Edit(std::size_t slot);
    // The row of a slot whose first `count` values the caller writes anew, every one of
    // them: while it is shared, a row of its own that copies only the values after those.
    TTraceResultRow& Overwrite(std::size_t slot, int count);
    // The row as it stands, shared: a record's row, or a snapshot to put back.
    TSharedResultRow Share(std::size_t slot) const { return rows_[slot]; }
    // Puts back a row shared before; the next write copies it again while it is shared.
    void Restore(std::size_t slot, const TSharedResultRow& row);

    // Equal values in every row.
    bool operator==(const TTraceResultArray& other) const;

private:
    // Written only through Edit, and only while nothing else shares the row.
    std::array<std::shared_ptr<TTraceResultRow>, SlotCount> rows_;
};
