// ZoneAdsItem: the advert reward object (tag AdsItem) of the areas chosen by lottery, and the lottery of up to eight areas kept in the one-byte file "AdsFile".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "field/Zone.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/areas/AreaName.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class ZoneAdsItem : public Zone {
public:
    // One navigation-mesh triangle.
    struct adsTriangles {
        engine::Vector3 V0, V1, V2;
    };
    using Lottery = tsl::ordered_map<AreaName, std::optional<engine::Vector3>>;

    static constexpr std::string_view adsFileName = "AdsFile";

    std::string_view TypeName() const override { return "ZoneAdsItem"; }

    // Once per run: the lottery from the file when it matches the adverts left, else a new draw.
    static void Initialize();
    // A new draw when more adverts remain than areas hold rewards (not while a reward request runs).
    static void CheckLeftCount();
    // Where the current area's reward stands (found once per run on the area "AdsItem"); none
    // when the area holds none.
    static std::optional<engine::Vector3> GetPosition();
    // The player watched the advert: the current area's reward is used up.
    static void GetAdsItem();
    // The advert failed: the object goes, the reward stays.
    static void DestroyAdsItem();
    // The eight reward areas in bit order.
    static const std::vector<AreaName>& GetAreaList();
    // The areas that still hold a reward; none before Initialize.
    static std::optional<std::vector<AreaName>> AreaList();

    // A byte with max bits set, drawn uniformly among all such bytes; 0 for max outside 0..8.
    static uint8_t makeLotteryData(int32_t max);
    static void setArea(uint8_t mask);
    static void save();
    static std::optional<engine::Vector3> getPosition(int32_t areaNumber);
    static int32_t OldCount() { return oldCount; }
    static engine::GameObject* Object() { return ZoneObject.Get(); }
    // Forgets the run's lottery (tests, a new run).
    static void Reset();

protected:
    void initialize() override;
    void OnDestroy() override;

private:
    static void load();
    static void drawAndSave(int32_t count);
    void pictureArrived(const std::shared_ptr<engine::Object>& asset);

    static inline engine::Ref<engine::GameObject> ZoneObject;
    static inline std::optional<Lottery> areaLottery;
    static inline int32_t oldCount = 0;
    static inline std::optional<std::vector<AreaName>> seletedArea;

    engine::Ref<engine::GameObject> itemModel;
};

} // namespace kingdom
