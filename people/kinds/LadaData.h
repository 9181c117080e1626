// LadaData: the record of a lada, a ranch animal that is milked and brushed, the kind of being of tribe Lada.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "economy/ItemData.h"
#include "people/being/AnimalData.h"

namespace kingdom {

class GameDate;

// Keeps up to four relations and refuses love; named from the kind's initial names in turn.
class LadaData : public AnimalData {
public:
    static constexpr uint32_t lotteryMilkMiss = 1200;
    static constexpr uint32_t lotteryMilkHit = 1201;

    // A new being of this kind (through AnimalData::Create) living at home, with the next
    // initial name.
    LadaData(NewId id, const GameDate* today, AreaName home = AreaName::unknown);
    explicit LadaData(Loading);
    ~LadaData() override;

    // Reads the record after its tribe byte: the base record, then home and name.
    static std::shared_ptr<LadaData> LoadLada5792();
    // The base record, then home (2 bytes) and name (a text) when the base was written.
    bool Save5792() override;

    // The number of the next initial name back to 0 (start of the program, tests).
    static void ResetInitCount() { initCount = 0; }

    uint32_t LadaId() const { return AnimalId(); }
    bool IsLiving() const override { return true; }
    ProfileData::SexCode Isei() const { return ProfileData::SexCode::Unknown; }
    int32_t limitFriendCount() const override { return 4; }
    std::optional<std::string> BaseName() const override { return "Lada"; }
    std::optional<std::string> ModelName() const override { return "lada"; }
    ScaleSize GetScaleSize() const override { return ScaleSize::M; }
    float ArrivedGoalDistance() override { return 0.6f; }
    int32_t ActionWaitMin() const override { return 5; }
    int32_t ActionWaitMax() const override { return 10; }
    AreaName HomeArea() const override { return static_cast<AreaName>(homeArea); }
    std::optional<std::string> Name() const override { return name; }
    std::optional<std::string> FullName() const override { return name; }
    void Clean() override;

    // The lada stands at the ranch, where it is milked and brushed.
    bool IsMilkArea() const { return IsArrivedRanch(); }

    // Full again whatever it ate; its action ends. Always true.
    bool EatItem(uint32_t itemId) override;
    // Only when fully fed, by a chance that grows with fullness: fullness falls back, and dung
    // lies at its point (or a random one of its area) in the kingdom's drops. True only when the
    // dung was dropped while the lada stands in the player's area.
    bool DropPoo() override;
    // An adult brushes the lada at the ranch: fatigue for the citizen, happiness and impression
    // for the lada. False when refused.
    bool Brushing(HumanData* man);
    // An adult, or a child in a farmer's costume, milks the lada at the ranch: the milk by the
    // lada's fullness, with whether the player's milk fell to the ground. An empty item and false
    // when refused or when nothing came.
    std::pair<ItemData, bool> Milking(HumanData* man);
    // Hungry in the morning and at night; only nearly empty at other times.
    bool isNeedFood() const;
    // Feed in the cow shed, dung, and the walks between the two ranch areas.
    bool npcSystemThink() override;

private:
    static inline int32_t initCount = 0;

    uint16_t homeArea = 0;
    std::optional<std::string> name;
};

} // namespace kingdom
