// OfflineList: the caravan tab of the caravan counter (the caravans on offer, one cell each, and their order), and the caravan payment with its record in the preferences.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "server/features/OfflineData.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class CoinEffect;
class HttpRequest;
class LightweightGrid;
class OfflineActionAndMissionListPanel;

// Fields: "microWindow" (label), "offlineListGrid" (LightweightGrid), "coinEffect": paths from the
// list's object.
class OfflineList : public engine::Component {
public:
    // The payment record: gold, and item id and count of each material, as integers.
    static const std::string keyCaravan;
    static const std::string keyCaravanGold;
    static const std::string keyCaravanItem1;
    static const std::string keyCaravanCount1;
    static const std::string keyCaravanItem2;
    static const std::string keyCaravanCount2;

    std::string_view TypeName() const override { return "OfflineList"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(OfflineActionAndMissionListPanel* parent);
    void UpdateList(int32_t tabNumber) { createOfflineCellList(tabNumber); }
    // Filter 0 lists every caravan on offer, another only those of that tab number.
    void createOfflineCellList(int32_t filterNumber);
    // The caravans on offer for that filter without owned weapon or skill rewards, by Sort
    // descending, then ID.
    static std::vector<OfflineData::OfflineInfo> OfferedCaravans(int32_t filterNumber);
    // Opens the confirmation of the caravan at that position, one at a time.
    void OfflineSelect(int32_t num);
    // The confirmation's decision: the coin effect as a payment (none for a free caravan), then
    // the order.
    void Decision(const OfflineData::OfflineInfo& info);
    bool IsEnableButtons() const;
    bool Validation() const { return static_cast<bool>(parentPanel); }
    void errorAlertCloseButtonClick();

    const std::vector<OfflineData::OfflineInfo>& List() const { return offlineList; }
    LightweightGrid* Grid() const { return offlineListGrid.Get(); }
    bool IsOrdering() const { return static_cast<bool>(request); }

    // Takes the caravan's gold and materials from the player and records them; an empty material
    // slot deletes its two keys. The preferences are written out.
    static void setCaravanPay(const OfflineData::OfflineInfo& info);
    // Takes a recorded payment again from the player (after a restart whose saved files do not
    // hold it); the record stays.
    static void RecoverCaravanPay();
    // Deletes the record and writes the preferences out.
    static void FinishCaravanPay();

protected:
    void OnDestroy() override;

private:
    void order(const OfflineData::OfflineInfo& info);
    void orderSucceeded(const OfflineData::OfflineInfo& info);
    void orderFailed();
    void startServerSave();

    std::string microWindowPath, gridPath, coinEffectPath;
    engine::Ref<engine::UILabel> microWindow;
    engine::Ref<LightweightGrid> offlineListGrid;
    engine::Ref<CoinEffect> coinEffect;
    engine::Ref<engine::GameObject> confirmPanel;
    std::vector<OfflineData::OfflineInfo> offlineList;
    engine::Ref<OfflineActionAndMissionListPanel> parentPanel;
    std::shared_ptr<HttpRequest> request;
};

// One caravan of the list. Fields: "NodeButton", "Name", "Icon", "Count", "Price", "Icon1",
// "Count1", "Icon2", "Count2": paths from the cell's object.
class OfflineCell : public engine::Component {
public:
    std::string_view TypeName() const override { return "OfflineCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Without an entry the cell's children are hidden.
    void Initialize(OfflineList* parent, const OfflineData::OfflineInfo* info, int32_t index);
    void click();
    int32_t Number() const { return number; }

private:
    static void iconCancel(std::shared_ptr<UiUtility::IconLoadInfo>& info);
    void showChildren(bool shown);

    std::string buttonPath, namePath, iconPath, countPath, pricePath, icon1Path, count1Path, icon2Path, count2Path;
    engine::Ref<engine::UIButton> NodeButton;
    engine::Ref<engine::UILabel> Name;
    engine::Ref<engine::UITexture> Icon;
    engine::Ref<engine::UILabel> Count;
    engine::Ref<engine::UILabel> Price;
    engine::Ref<engine::UITexture> Icon1;
    engine::Ref<engine::UILabel> Count1;
    engine::Ref<engine::UITexture> Icon2;
    engine::Ref<engine::UILabel> Count2;
    int32_t number = 0;
    engine::Ref<OfflineList> parent;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoad, icon1Load, icon2Load;
    bool bound = false;
};

} // namespace kingdom
