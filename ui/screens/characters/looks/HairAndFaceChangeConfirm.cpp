// HairAndFaceChangeConfirm: the group's items by what is held, the message and footers, and writing the group at a price.
#include "ui/screens/characters/looks/HairAndFaceChangeConfirm.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/Animal.h"
#include "field/actors/Human.h"
#include "master/MasterItem.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/looks/HairAndFaceChangeItemCell.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {
// Picks the noun that Set inserts into its message. The return after the switch covers a value
// outside the three enumerators, which falls back to the face text.
SystemText confirmGroupText(HairAndFaceChangeConfirm::ChangeType type)
{
    switch (type) {
    case HairAndFaceChangeConfirm::ChangeType::Face:
        return SystemText::ChangeFace;
    case HairAndFaceChangeConfirm::ChangeType::HairColor:
        return SystemText::ChangeHairColor;
    case HairAndFaceChangeConfirm::ChangeType::HairStyle:
        return SystemText::ChangeHairStyle;
    }
    return SystemText::ChangeFace;
}
} // namespace

// Only path strings are stored here. The objects are looked up again on each use, so a path that
// leads nowhere shows up as null in Set and not while the fields are read.
void HairAndFaceChangeConfirm::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Component::ReadFields(fields);
    engine::Fields::Read(fields, "nodeArray", nodePaths);
    engine::Fields::Read(fields, "table", tablePath);
    engine::Fields::Read(fields, "message", messagePath);
    engine::Fields::Read(fields, "NgFooter", ngPath);
    engine::Fields::Read(fields, "OkFooter", okPath);
}

bool HairAndFaceChangeConfirm::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once, on the first message, and shared by all instances, so the handlers take the
    // component as a parameter and capture nothing.
    static const engine::MessageTable<HairAndFaceChangeConfirm> table{
        {"UseButtonClick", [](HairAndFaceChangeConfirm& c, const std::any&) { c.UseButtonClick(); }},
        {"CloseButtonClick", [](HairAndFaceChangeConfirm& c, const std::any&) { c.CloseButtonClick(); }},
    };
    // The names in the table win; a name it does not handle goes on to the base class.
    return table.Dispatch(*this, name, argument) || engine::Component::HandleMessage(name, argument);
}

engine::GameObject* HairAndFaceChangeConfirm::find(const std::string& path) const
{
    // An unset field gives null without a search of the children.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

std::vector<ItemInfoDrawer*> HairAndFaceChangeConfirm::Nodes() const
{
    std::vector<ItemInfoDrawer*> nodes;
    for (const std::string& path : nodePaths) {
        engine::GameObject* o = find(path);
        // A failed lookup keeps its place as null, so indices still match nodePaths and Set can
        // detect the gap.
        nodes.push_back(o ? o->GetComponent<ItemInfoDrawer>() : nullptr);
    }
    return nodes;
}

engine::UILabel* HairAndFaceChangeConfirm::Message() const
{
    engine::GameObject* o = find(messagePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* HairAndFaceChangeConfirm::NgFooter() const { return find(ngPath); }
engine::GameObject* HairAndFaceChangeConfirm::OkFooter() const { return find(okPath); }

AbstractRoot* HairAndFaceChangeConfirm::Root() { return AbstractRoot::Find(); }

void HairAndFaceChangeConfirm::finalAct()
{
    // The action is moved out and the member cleared before the call, because the action may call
    // Set again and store a new one. Clearing afterwards would wipe that new action. It also means
    // a stored action runs at most once.
    std::function<void()> act = std::move(finalAction);
    finalAction = nullptr;
    if (act) {
        act();
    }
}

void HairAndFaceChangeConfirm::Set(ChangeType type, HumanData* human, const AppearanceData* appearance,
                                   std::vector<const MasterItem*> items, const std::vector<const MasterItem*>& notHaveList,
                                   std::function<void()> action)
{
    const std::vector<ItemInfoDrawer*> nodes = Nodes();
    engine::GameObject* tableObject = find(tablePath);
    engine::UILabel* label = Message();
    engine::GameObject* ng = NgFooter();
    engine::GameObject* ok = OkFooter();
    const bool partsMissing = nodes.empty() || std::find(nodes.begin(), nodes.end(), nullptr) != nodes.end() ||
                              !tableObject || !label || !ng || !ok;
    if (partsMissing || !human || !appearance || !action) {
        finalAct();
        return;
    }
    changeType = type;
    // Both pointers are kept, not copied, and are read again in UseButtonClick, so the two objects
    // must outlive the open confirmation.
    target = human;
    appearanceData = appearance;
    itemIdList = std::move(items);
    finalAction = std::move(action);
    // This has to come after finalAction is stored, since finalAct runs the stored one. No row,
    // text or footer is touched on this path.
    if (itemIdList.empty()) {
        finalAct();
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    for (size_t i = 0; i < nodes.size(); ++i) {
        ItemInfoDrawer* node = nodes[i];
        // Rows are matched to items by index. With three nodes and two items, nodes 0 and 1 are
        // filled and node 2 is hidden; a null item hides its row too.
        if (i >= itemIdList.size() || !itemIdList[i]) {
            node->GetGameObject().SetActive(false);
            continue;
        }
        node->GetGameObject().SetActive(true);
        const uint32_t id = itemIdList[i]->Id();
        // Without player data each item counts as not held.
        const ItemData held = player ? player->FindBagItem(id) : ItemData::None();
        const bool have = held.IsExist();
        // An item that is not held still gets its row, built from the id with a count of 0.
        node->Initialize(have ? held : ItemData(id, 0));
        const engine::Color& color = have ? HairAndFaceChangeItemCell::HeldColor : HairAndFaceChangeItemCell::MissingColor;
        node->SetNameLabelColor(color);
        if (engine::UILabel* num = node->NumLabel()) {
            num->SetColor(color);
        }
    }
    // Runs after the loop because the rows switched on or off there change what the table has to
    // lay out.
    if (engine::UITable* table = tableObject->GetComponent<engine::UITable>()) {
        table->Reposition();
    }
    // The caller's list decides this, not the bag lookups above, so it must agree with them or the
    // row colours and the footer will tell different stories.
    const bool missing = !notHaveList.empty();
    label->SetText(StringExt::FormatText(
        SystemTextExt::Text(missing ? SystemText::ErrorChangeAppearanceMessage : SystemText::ChangeAppearanceMessage),
        {SystemTextExt::Text(confirmGroupText(type))}));
    // Exactly one footer is active, so the choice to pay is offered only when nothing is missing.
    ok->SetActive(!missing);
    ng->SetActive(missing);
}

void HairAndFaceChangeConfirm::UseButtonClick()
{
    AbstractRoot::playSE("se_ok");
    if (target && appearanceData) {
        // Only the confirmed group is written. Choices in the other groups stay in the working
        // looks until their own confirmation.
        switch (changeType) {
        case ChangeType::Face:
            target->ChangeEyebrow(appearanceData->EyeBrow());
            target->ChangeEyes(appearanceData->Eyes());
            target->ChangeMouth(appearanceData->Mouth());
            target->ChangeSkinColor(appearanceData->SkinColor());
            break;
        case ChangeType::HairColor:
            target->ChangeHairColor(appearanceData->CustomHairColor());
            break;
        case ChangeType::HairStyle:
            target->ChangeHairStyle(appearanceData->HairStyle());
            // Hair style and beard form one group, so a single confirmation applies both.
            target->ChangeBeard(appearanceData->CurrentBeard());
            break;
        }
    }
    // The player pays even when the target is another person.
    if (HumanData* player = WorldData::PlayerData()) {
        // One unit goes per list entry, so an item listed twice would cost two; the list should
        // name each item once.
        for (const MasterItem* item : itemIdList) {
            if (item) {
                player->AddItem(item->Id(), -1);
            }
        }
        // The actor exists only while the player is in view. Its hand item is refreshed after the
        // bag has changed.
        if (auto* actor = player->IsView() ? dynamic_cast<Human*>(player->ViewObject()) : nullptr) {
            actor->UpdateHandItem();
        }
    }
    // Must stay last: the action may call Set for the next group, which replaces changeType and
    // itemIdList used above.
    finalAct();
}

// The target keeps its present looks for this group, and the stored action still runs, so
// declining one group does not stop what follows.
void HairAndFaceChangeConfirm::CloseButtonClick()
{
    AbstractRoot::playSE("se_cancel");
    finalAct();
}

} // namespace kingdom
