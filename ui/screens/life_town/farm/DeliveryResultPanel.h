// DeliveryResultPanel: the report of a delivery: the delivered items, the job points before and after, and on closing what came back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "people/citizen/HumanDataDelivery.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
class UITable;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;

// Fields: those of AbstractPanel and {"PointLocalLabel", "PointTotalLabel", "table": "<path>",
// "itemInfoArray": ["<path>", ...]}. The world stays paused (Etc) until Close.
class DeliveryResultPanel : public AbstractPanel {
public:
    static constexpr std::string_view pointFormat = "{0}\u2192{1}";

    std::string_view TypeName() const override { return "DeliveryResultPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // local and total: the citizen's job points of the year and in all before the delivery.
    void Initialize(std::shared_ptr<HumanData::ResultDelivery> result, int32_t local, int32_t total);
    // Closes at once without received items; otherwise reports them in an alert first.
    void CloseButtonClick() override;
    void alertCloseButtonClick() override;
    void Close() override;

    bool isExistInput() const;
    bool isExistOutput() const;
    ItemData OutputItem1() const { return outputItem(0); }
    ItemData OutputItem2() const { return outputItem(1); }
    // The closing report of the received items; empty without any.
    std::string OutputMessage() const;

    const std::shared_ptr<HumanData::ResultDelivery>& Result() const { return result; }
    int ItemInfoCount() const { return static_cast<int>(itemInfoPaths.size()); }
    ItemInfoDrawer* ItemInfo(int index) const;
    engine::UILabel* PointLocalLabel() const;
    engine::UILabel* PointTotalLabel() const;
    engine::UITable* Table() const;

protected:
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    ItemData outputItem(size_t index) const;

    std::string pointLocalPath, pointTotalPath, tablePath;
    std::vector<std::string> itemInfoPaths;
    std::shared_ptr<HumanData::ResultDelivery> result;
    WorldPauseHold pause;
    bool started = false;
};

} // namespace kingdom
