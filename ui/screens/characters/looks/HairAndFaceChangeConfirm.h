// HairAndFaceChangeConfirm: the cost confirmation of one change group of the hair and face page: the items it takes, pay or skip.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class UILabel;
class UITable;
} // namespace engine

namespace kingdom {

class AbstractRoot;
class AppearanceData;
class HumanData;
class ItemInfoDrawer;
class MasterItem;

// Fields: {"nodeArray": ["<path>", ...] (ItemInfoDrawer objects), "table", "message", "NgFooter",
// "OkFooter"}; paths from the confirmation's object. The footers' buttons call "UseButtonClick" and
// "CloseButtonClick" by name.
class HairAndFaceChangeConfirm : public engine::Component {
public:
    enum class ChangeType : int32_t { Face = 0, HairColor = 1, HairStyle = 2 };

    std::string_view TypeName() const override { return "HairAndFaceChangeConfirm"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Asks for the group's items; an empty list skips the group (finalAction at once).
    void Set(ChangeType changeType, HumanData* target, const AppearanceData* appearanceData,
             std::vector<const MasterItem*> itemIdList, const std::vector<const MasterItem*>& notHaveList,
             std::function<void()> finalAction);
    // Writes the group into the target, spends one of each item, then goes on.
    void UseButtonClick();
    // Goes on without writing or spending.
    void CloseButtonClick();
    void Cursor(int /*pad*/) {}
    void Click() {}
    static AbstractRoot* Root();

    ChangeType CurrentChangeType() const { return changeType; }
    const std::vector<const MasterItem*>& ItemIdList() const { return itemIdList; }
    std::vector<ItemInfoDrawer*> Nodes() const;
    engine::UILabel* Message() const;
    engine::GameObject* NgFooter() const;
    engine::GameObject* OkFooter() const;

private:
    engine::GameObject* find(const std::string& path) const;
    void finalAct();

    std::vector<std::string> nodePaths;
    std::string tablePath, messagePath, ngPath, okPath;
    HumanData* target = nullptr;
    const AppearanceData* appearanceData = nullptr;
    std::function<void()> finalAction;
    ChangeType changeType = ChangeType::Face;
    std::vector<const MasterItem*> itemIdList;
};

} // namespace kingdom
