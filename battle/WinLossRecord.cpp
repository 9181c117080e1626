// WinLossRecord: the standing moves of a knock-out contest and the saved record.
#include "battle/WinLossRecord.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

// Moves a contest standing one round up per win and to the matching losing code on a loss. Each
// fight is counted, but the standing moves only from Entry, FirstWin, SecondWin or SemifinalWin,
// so a finished run stays as it is until the result is set again. Draws have no field of their
// own.
void WinLossRecord::Clear()
{
    result = 0;
    all = win = loss = 0;
}

void WinLossRecord::Entry() { SetResult(ResultCode::Entry); }

void WinLossRecord::Seed() { SetResult(ResultCode::FirstWin); }

int32_t WinLossRecord::IncWin()
{
    ++all;
    ++win;
    switch (Result()) {
    case ResultCode::Entry:
        SetResult(ResultCode::FirstWin);
        break;
    case ResultCode::FirstWin:
        SetResult(ResultCode::SecondWin);
        break;
    case ResultCode::SecondWin:
        SetResult(ResultCode::SemifinalWin);
        break;
    case ResultCode::SemifinalWin:
        SetResult(ResultCode::Champion);
        break;
    default:
        break;
    }
    return win;
}

int32_t WinLossRecord::IncLoss()
{
    ++all;
    ++loss;
    switch (Result()) {
    case ResultCode::Entry:
        SetResult(ResultCode::FirstLose);
        break;
    case ResultCode::FirstWin:
        SetResult(ResultCode::SecondLose);
        break;
    case ResultCode::SecondWin:
        SetResult(ResultCode::SemifinalLose);
        break;
    case ResultCode::SemifinalWin:
        SetResult(ResultCode::FinishSecond);
        break;
    default:
        break;
    }
    return loss;
}

int32_t WinLossRecord::IncDraw()
{
    ++all;
    // Derived from the three counts: from 5 fights, 2 wins and 2 losses, one more fight gives 6 -
    // 2 - 2 = 2.
    return int32_t{all} - win - loss;
}

void WinLossRecord::Save5792() const
{
    SaveManager::Write(result);
    SaveManager::Write(all);
    SaveManager::Write(win);
    SaveManager::Write(loss);
}

WinLossRecord WinLossRecord::Load5792()
{
    WinLossRecord record;
    // The record carries no field names, so these reads must keep the order and widths of
    // Save5792.
    record.result = SaveManager::ReadByte();
    record.all = SaveManager::ReadUShort();
    record.win = SaveManager::ReadUShort();
    record.loss = SaveManager::ReadUShort();
    return record;
}

} // namespace kingdom
