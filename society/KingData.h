// KingData: the monarch's record in the kingdom's progress record: the chain of monarchs, the coronation mark and the cached heir.
#pragma once

#include <cstdint>
#include <memory>

#include "society/GenerationData.h"

namespace kingdom {

class HumanData;

class KingData {
public:
    // The generation number of the first monarch of a new line.
    static constexpr int32_t initGeneration = 6;

    // Not crowned, no heir cached, an empty chain at generation -1.
    KingData();

    // The living monarch's id and record; 0 / null without one.
    uint32_t KingId() const { return kingData->CurrentId(); }
    std::shared_ptr<HumanData> Data() const { return kingData->CurrentHuman(); }
    bool IsKingPC() const;
    int32_t Generation() const { return kingData->CurrentIndex(); }
    uint32_t BeforeId() const { return kingData->BeforeHumanId(); }
    uint32_t FirstKingId() const { return kingData->GetFirstGeneration(); }
    bool IsCoronation() const { return coronation; }
    void SetCoronation(bool value) { coronation = value; }
    const GenerationData& Chain() const { return *kingData; }
    GenerationData& Chain() { return *kingData; }

    // coronation (bool), a chain-present bool and, when 1, the chain's own record.
    void Save5792() const;
    // A record without a chain keeps the empty chain of a new record.
    static std::shared_ptr<KingData> Load5792();

private:
    bool coronation = false;
    std::shared_ptr<GenerationData> kingData;
    std::weak_ptr<HumanData> cachePrince;
};

} // namespace kingdom
