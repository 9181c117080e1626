// CompanyFarmer: the farmers' ranking and the bazaar's shop man, with the company's saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "people/ManID.h"
#include "society/RankManager.h"

namespace kingdom {

class HumanData;

// The farmers' queries, sorting and new year come with the farmers' own rules; this holds the
// company's saved fields and record.
class CompanyFarmer {
public:
    // A new ranking, no shop man, changed.
    CompanyFarmer() : rankData(std::make_shared<RankManager>()) {}

    const std::shared_ptr<RankManager>& RankData() const { return rankData; }
    const std::optional<ManID>& ShopManId() const { return shopMan; }
    void SetShopManId(std::optional<ManID> value) { shopMan = std::move(value); }
    // The citizen is the year's shop man (by id).
    bool IsShopMan(const HumanData* who) const;

    // The ranking's living members.
    int32_t CountLifeMember() const { return rankData ? rankData->CountLifeMember() : 0; }

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The ranking (no presence byte), then the shop man as a citizen reference.
    void Save5792() const;
    static std::shared_ptr<CompanyFarmer> Load5792();

private:
    bool changed = true;
    std::shared_ptr<RankManager> rankData;
    std::optional<ManID> shopMan;
};

} // namespace kingdom
