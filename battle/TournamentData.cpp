// TournamentData: the fixed bracket and the saved record of a knock-out tournament.
#include "battle/TournamentData.h"

#include <array>

#include "core/storage/SaveManager.h"

namespace kingdom {

namespace {

constexpr std::array<int32_t, 15> matchDays{4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21, 22};

} // namespace

TournamentData::TournamentData()
{
    // Each match sends its winner to a side of the next round; the final keeps its winner.
    struct Row {
        uint8_t cur, next;
        Zone side;
    };
    static constexpr std::array<Row, 15> bracket{{
        {1, 9, Zone::Left}, {2, 9, Zone::Right}, {3, 10, Zone::Left}, {4, 10, Zone::Right},
        {5, 11, Zone::Left}, {6, 11, Zone::Right}, {7, 12, Zone::Left}, {8, 12, Zone::Right},
        {9, 13, Zone::Left}, {10, 13, Zone::Right}, {11, 14, Zone::Left}, {12, 14, Zone::Right},
        {13, 15, Zone::Left}, {14, 15, Zone::Right}, {15, 15, Zone::Win},
    }};
    schedules.reserve(bracket.size());
    for (const Row& row : bracket) {
        tournamentSchedule match;
        match.curGame = static_cast<Index>(row.cur);
        match.nextGame = static_cast<Index>(row.next);
        match.nextSide = row.side;
        schedules.push_back(match);
    }
}

int32_t TournamentData::getIndexDay(Index index)
{
    const auto n = static_cast<int32_t>(index);
    return n >= 1 && n <= 15 ? matchDays[static_cast<size_t>(n - 1)] : -1;
}

void TournamentData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(schedules.size()));
    for (const tournamentSchedule& match : schedules) {
        SaveManager::Write(static_cast<uint8_t>(match.curGame));
        SaveManager::Write(static_cast<uint8_t>(match.nextGame));
        SaveManager::Write(static_cast<uint8_t>(match.nextSide));
        SaveManager::Write(match.left);
        SaveManager::Write(match.right);
        SaveManager::Write(match.win);
    }
}

std::shared_ptr<TournamentData> TournamentData::Load5792()
{
    auto data = std::shared_ptr<TournamentData>(new TournamentData(Loading{}));
    const uint8_t count = SaveManager::ReadByte();
    data->schedules.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        tournamentSchedule match;
        match.curGame = static_cast<Index>(SaveManager::ReadByte());
        match.nextGame = static_cast<Index>(SaveManager::ReadByte());
        match.nextSide = static_cast<Zone>(SaveManager::ReadByte());
        match.left = SaveManager::ReadManID();
        match.right = SaveManager::ReadManID();
        match.win = SaveManager::ReadManID();
        data->schedules.push_back(match);
    }
    return data;
}

} // namespace kingdom
