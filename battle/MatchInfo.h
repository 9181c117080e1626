// MatchInfo: a read-only summary of one contest match (day, the two fighters, the winner) for the screens.
#pragma once

#include <cstdint>
#include <memory>

namespace kingdom {

class HumanData;

class MatchInfo {
public:
    MatchInfo() = default;
    MatchInfo(int32_t day, std::shared_ptr<HumanData> left, std::shared_ptr<HumanData> right,
              std::shared_ptr<HumanData> win)
        : day(day), left(std::move(left)), right(std::move(right)), win(std::move(win))
    {
    }

    int32_t Day() const { return day; }
    const std::shared_ptr<HumanData>& Left() const { return left; }
    const std::shared_ptr<HumanData>& Right() const { return right; }
    const std::shared_ptr<HumanData>& Win() const { return win; }
    // The match day is today's day of the year; false without a world.
    bool IsToday() const;
    bool IsWinLeft() const { return win && win == left; }
    bool IsWinRight() const { return win && win == right; }

private:
    int32_t day = 0;
    std::shared_ptr<HumanData> left;
    std::shared_ptr<HumanData> right;
    std::shared_ptr<HumanData> win;
};

} // namespace kingdom
