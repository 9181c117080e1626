// WinLossRecord: a fighter's match record: the standing in the current contest and the counts of fights, wins and losses, with its saved record.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

// Counters are 16-bit and wrap at 65535 as the record stores them.
class WinLossRecord {
public:
#define KINGDOM_WIN_LOSS_RESULT_CODE(X)                                                              \
    X(Unknown, 0) X(Entry, 1) X(FirstLose, 2) X(FirstWin, 3) X(SecondLose, 4) X(SecondWin, 5)          \
    X(SemifinalLose, 6) X(SemifinalWin, 7) X(FinishSecond, 8) X(Champion, 9)
    KINGDOM_ENUM_IN_CLASS(ResultCode, uint8_t, KINGDOM_WIN_LOSS_RESULT_CODE)
#undef KINGDOM_WIN_LOSS_RESULT_CODE

    // All zero.
    WinLossRecord() = default;
    // Counts as given (cut to 16 bits), result Unknown.
    WinLossRecord(int32_t iniAll, int32_t iniWin, int32_t iniLoss)
        : all(static_cast<uint16_t>(iniAll)), win(static_cast<uint16_t>(iniWin)), loss(static_cast<uint16_t>(iniLoss))
    {
    }

    // The stored result code (a stored value need not be a known code).
    ResultCode Result() const { return static_cast<ResultCode>(result); }
    void SetResult(ResultCode value) { result = static_cast<uint8_t>(value); }
    int32_t All() const { return all; }
    int32_t Win() const { return win; }
    int32_t Loss() const { return loss; }

    // Every field back to 0.
    void Clear();
    // Entered in a contest.
    void Entry();
    // A seeded entrant starts as if it had won its first match.
    void Seed();
    // Counts a win and moves a winner's standing on one round; returns the new win count.
    int32_t IncWin();
    // Counts a loss and moves a winner's standing to the matching loser code; returns the new loss count.
    int32_t IncLoss();
    // Counts a fight without winner; returns the number of draws.
    int32_t IncDraw();

    // result (1 byte), all, win, loss (uint16 each).
    void Save5792() const;
    static WinLossRecord Load5792();

    bool operator==(const WinLossRecord&) const = default;

private:
    uint8_t result = 0;
    uint16_t all = 0;
    uint16_t win = 0;
    uint16_t loss = 0;
};

} // namespace kingdom
