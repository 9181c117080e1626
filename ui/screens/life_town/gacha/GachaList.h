// GachaList: one tab of the lottery counter: its active gacha rows in order, their banners, the exchange buttons and the header counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "master/MasterGacha.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class UITable;
class UIToggle;
} // namespace engine

namespace kingdom {

class GachaPanel;
class ItemInfoDrawer;
class ScrollObject;

class GachaList : public engine::Component {
public:
    // One header count: the item, its count format and the two drawers that show it.
    struct Data {
        uint32_t ItemId = 0;
        std::string NumFormat;
        std::string TabHeader; // path of an ItemInfoDrawer from the list's object; may be empty
        std::string ItemInfo;  // likewise
    };

    // The banners' picture names begin with this.
    static constexpr std::string_view bannerHeaderStr = "gb_";
    // The gold costume banner is listed only while the player holds this item.
    static constexpr uint32_t GoldTicketItemId = 4801;

    std::string_view TypeName() const override { return "GachaList"; }
    // Fields: "ScrollTable" (the ScrollObject), "GachaNode1" .. "GachaNode4" (templates), "Tab"
    // (the toggle), "Datas": [{"ItemId", "NumFormat", "TabHeader", "ItemInfo"}]; paths from the
    // list's object (the tab's from the panel's).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Picks the active rows of the types, sorts them and builds the list.
    void Initialize(int32_t guideCategory, std::vector<MasterGacha::GachaType> mattch);
    // Redraws the header counts that changed, then remakes the nodes while the list shows.
    void UpdateInfo();
    bool IsValidList() const { return !gachaList.empty(); }
    bool targetGachaType(MasterGacha::GachaType type) const;
    // Ascending sort, then ascending id.
    static bool sort(const MasterGacha& x, const MasterGacha& y);

    const std::vector<MasterGacha>& Rows() const { return gachaList; }
    bool IsBuilt() const { return initializeFlag; }
    // The banner and button nodes made, in table order.
    std::vector<engine::GameObject*> Nodes() const;
    // How often each header entry's drawer was filled.
    const std::vector<int32_t>& HeaderDraws() const { return headerDraws; }
    engine::UIToggle* Tab() const;
    int32_t GuideCategory() const { return noticeCategory; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::GameObject* node(const std::string& path) const;
    ScrollObject* scrollTable() const;
    engine::UITable* table() const;
    ItemInfoDrawer* drawer(const std::string& path) const;
    void build();
    void createList();
    void addButtonNode(engine::GameObject* templ, const std::string& text, void (GachaPanel::*handler)());

    std::string scrollTablePath;
    std::string node1Path, node2Path, node3Path, node4Path;
    std::string tabPath;
    std::vector<Data> Datas;
    std::vector<MasterGacha::GachaType> mattchType;
    int32_t noticeCategory = 0;
    std::vector<MasterGacha> gachaList;
    engine::Ref<GachaPanel> parentPanel;
    bool initializeFlag = false;
    std::vector<std::optional<int32_t>> itemCounts;
    std::vector<int32_t> headerDraws;
    bool guideShowFlag = false;
    bool repositionFlag = false;
    bool firstFrame = true;
};

} // namespace kingdom
