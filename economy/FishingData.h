// FishingData: one fishing attempt of one citizen: the fish that bites, drawn once from his bait, the place and the time, and whether he lands it.
#pragma once

#include <cstdint>
#include <memory>

namespace kingdom {

class HumanData;
class MasterFish;

class FishingData {
public:
    enum class Result : int32_t { None = 0, Success = 1, Failed = 2 };

    explicit FishingData(const std::shared_ptr<class HumanData>& man) : humanData(man) {}

    // The fisher; none once his record is gone.
    std::shared_ptr<class HumanData> HumanData() const { return humanData.lock(); }
    // The fish of this attempt, drawn at the first call; none without bait or when nothing bites.
    const MasterFish* LotteryFish();
    Result GetResult();
    void SetResult(Result result_2) { result = result_2; }

private:
    // Weak: the attempt lives in the fisher's own working-motion record, which would otherwise keep
    // both alive when a game ends mid-cast.
    std::weak_ptr<class HumanData> humanData;
    const MasterFish* lotteryFish = nullptr;
    bool drawn = false;
    Result result = Result::None;
};

} // namespace kingdom
