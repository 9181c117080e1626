// OfflineActionInfoDrawer: the terms of one caravan: its reward, time, price, the player's money, the two materials, the offer's end and why it cannot start.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/features/OfflineData.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class OfflineActionInfoDrawer : public ArticleInfoDrawer {
public:
    std::string_view TypeName() const override { return "OfflineActionInfoDrawer"; }
    // Fields: those of ArticleInfoDrawer and "RequirTimeLabel", "PriceLabel", "MoneyLabel",
    // "Material1Icon", "Material2Icon", "Material1NameLabel", "Material2NameLabel",
    // "Material1NumLabel", "Material2NumLabel", "Material1NeedCountLabel",
    // "Material2NeedCountLabel", "LimitDateLabel", "WarningLabel" and "WarningObjects" (a list);
    // paths from the drawer's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The reward by the base drawer, then every term; the warning objects show exactly when the
    // caravan cannot start.
    void Initialize(const OfflineData::OfflineInfo& info);

    const std::optional<OfflineData::OfflineInfo>& Info() const { return info; }
    engine::UILabel* Label(const std::string& field) const;
    engine::UITexture* Texture(const std::string& field) const;
    std::vector<engine::GameObject*> WarningObjects() const;

private:
    std::vector<std::pair<std::string, std::string>> paths;
    std::vector<std::string> warningObjectPaths;
    std::optional<OfflineData::OfflineInfo> info;
    std::shared_ptr<UiUtility::IconLoadInfo> material1Load;
    std::shared_ptr<UiUtility::IconLoadInfo> material2Load;
};

} // namespace kingdom
