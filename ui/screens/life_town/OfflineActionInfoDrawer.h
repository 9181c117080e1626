// OfflineActionInfoDrawer: a caravan offer's reward article with its terms (time, price, money, materials, end date) and why it cannot start.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/features/OfflineData.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace kingdom {

class OfflineActionInfoDrawer : public ArticleInfoDrawer {
public:
    std::string_view TypeName() const override { return "OfflineActionInfoDrawer"; }
    // Fields: those of ArticleInfoDrawer and the paths "RequirTimeLabel", "PriceLabel",
    // "MoneyLabel", "Material1Icon", "Material2Icon", "Material1NameLabel", "Material2NameLabel",
    // "Material1NumLabel", "Material2NumLabel", "Material1NeedCountLabel",
    // "Material2NeedCountLabel", "LimitDateLabel", "WarningLabel" and "WarningObjects" (a list).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The reward, every term, and the warning with its objects shown exactly when there is one.
    void Initialize(const OfflineData::OfflineInfo& offer);
    const std::optional<OfflineData::OfflineInfo>& Info() const { return info; }

    engine::UILabel* Label(const std::string& field) const;
    engine::UITexture* Texture(const std::string& field) const;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& field) const;
    void cancelLoads();

    std::vector<std::pair<std::string, std::string>> paths;
    std::vector<std::string> warningObjectPaths;
    std::optional<OfflineData::OfflineInfo> info;
    std::shared_ptr<UiUtility::IconLoadInfo> material1Load;
    std::shared_ptr<UiUtility::IconLoadInfo> material2Load;
};

} // namespace kingdom
