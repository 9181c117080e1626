// GachaList: the rows' choice and order, building once, the banner and exchange nodes, the header counts and the guide on first show.
#include "ui/screens/life_town/gacha/GachaList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/life_town/gacha/GachaBannerDrawer.h"
#include "ui/screens/life_town/gacha/GachaPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Turns the gacha rows of the given types into a column of banners under the tab's table, with
// exchange buttons after them. Initialize() stores the types and picks the rows, then build()
// checks the layout once and hands over to UpdateInfo() and createList(). UpdateInfo() redraws
// changed header counts and remakes the nodes from the stored rows while the list is active.
// Clicks on the exchange buttons go back to the owning GachaPanel through a weak reference. Layout
// work and the guide asked for by OnEnable() wait for the next Update().
void GachaList::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "ScrollTable", scrollTablePath);
    engine::Fields::Read(fields, "GachaNode1", node1Path);
    engine::Fields::Read(fields, "GachaNode2", node2Path);
    engine::Fields::Read(fields, "GachaNode3", node3Path);
    engine::Fields::Read(fields, "GachaNode4", node4Path);
    engine::Fields::Read(fields, "Tab", tabPath);
    // Cleared first so that reading the fields again replaces the entries instead of adding to
    // them; entries that are not objects are skipped.
    Datas.clear();
    if (const auto found = fields.find("Datas"); found != fields.end() && found->is_array()) {
        for (const nlohmann::ordered_json& entry : *found) {
            if (!entry.is_object()) {
                continue;
            }
            Data data;
            int32_t itemId = 0;
            engine::Fields::Read(entry, "ItemId", itemId);
            // Clamped before the cast to unsigned: an ItemId of -5 becomes 0, where a plain cast
            // would give 4294967291.
            data.ItemId = static_cast<uint32_t>(std::max(itemId, 0));
            engine::Fields::Read(entry, "NumFormat", data.NumFormat);
            engine::Fields::Read(entry, "TabHeader", data.TabHeader);
            engine::Fields::Read(entry, "ItemInfo", data.ItemInfo);
            Datas.push_back(std::move(data));
        }
    }
}

// Null for an empty path as well as for one that finds nothing, so an optional path such as
// TabHeader may stay blank and callers test only the result.
engine::GameObject* GachaList::node(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

ScrollObject* GachaList::scrollTable() const
{
    engine::GameObject* o = node(scrollTablePath);
    return o ? o->GetComponent<ScrollObject>() : nullptr;
}

engine::UITable* GachaList::table() const
{
    const ScrollObject* scroll = scrollTable();
    return scroll ? scroll->GetGameObject().GetComponentInChildren<engine::UITable>(true) : nullptr;
}

ItemInfoDrawer* GachaList::drawer(const std::string& path) const
{
    engine::GameObject* o = node(path);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

engine::UIToggle* GachaList::Tab() const
{
    // The tab lies beside the list in the panel's layout: its path is read from the panel.
    const engine::GameObject* parent = GetGameObject().Parent();
    engine::GameObject* o = tabPath.empty() || !parent ? nullptr : parent->FindChild(tabPath);
    return o ? o->GetComponent<engine::UIToggle>() : nullptr;
}

// Strict ordering, as std::stable_sort requires: equal rows give false both ways. Sort 5 with id
// 12 comes before sort 5 with id 30, and both come before sort 6 with id 1.
bool GachaList::sort(const MasterGacha& x, const MasterGacha& y)
{
    if (x.Sort() != y.Sort()) {
        return x.Sort() < y.Sort();
    }
    return x.Id() < y.Id();
}

bool GachaList::targetGachaType(MasterGacha::GachaType type) const
{
    return std::find(mattchType.begin(), mattchType.end(), type) != mattchType.end();
}

// The types must be stored before the query, because its filter reads them through
// targetGachaType(). The active date is tested only here: later refreshes work from the copies
// kept in gachaList. A further call replaces those copies, but build() then returns early, so the
// nodes change at the next UpdateInfo().
void GachaList::Initialize(int32_t guideCategory, std::vector<MasterGacha::GachaType> mattch)
{
    mattchType = std::move(mattch);
    noticeCategory = guideCategory;
    gachaList.clear();
    const std::optional<Master::Rows<MasterGacha>> rows =
        Master::GetGachaRecordAll([this](const MasterGacha& row) { return row.IsActiveDate() && targetGachaType(row.Type()); });
    if (rows) {
        for (const std::shared_ptr<MasterGacha>& row : *rows) {
            if (row) {
                gachaList.push_back(*row);
            }
        }
    }
    if (gachaList.size() > 1) {
        std::stable_sort(gachaList.begin(), gachaList.end(), &GachaList::sort);
    }
    build();
}

// Runs to its end only once. It is called from both Initialize() and OnEnable(), and the empty
// type list stops it when the component is enabled before Initialize(). When a layout part is
// missing it returns with initializeFlag still false, so the next enabling tries again.
void GachaList::build()
{
    if (initializeFlag || mattchType.empty()) {
        return;
    }
    parentPanel = GetGameObject().GetComponentInParent<GachaPanel>();
    // Empty optionals differ from any number, so the first UpdateInfo() fills the drawers even
    // when the count is 0.
    itemCounts.assign(Datas.size(), std::nullopt);
    headerDraws.assign(Datas.size(), 0);
    engine::GameObject* templates[] = {node(node1Path), node(node2Path), node(node3Path), node(node4Path)};
    if (!Tab() || !scrollTable() || !table() || std::any_of(std::begin(templates), std::end(templates), [](auto* t) { return !t; }) ||
        !parentPanel) {
        return;
    }
    // The templates only serve as sources for clones and must not show themselves; the clones are
    // switched on one by one.
    for (engine::GameObject* t : templates) {
        t->SetActive(false);
    }
    for (const Data& data : Datas) {
        if (ItemInfoDrawer* header = drawer(data.TabHeader)) {
            header->Initialize(ItemData(data.ItemId, 0));
        }
    }
    // Set before UpdateInfo(), which returns at once while the flag is false.
    initializeFlag = true;
    UpdateInfo();
    createList();
}

// Call this whenever held items may have changed. The nodes are remade even if no header count
// changed, because the gold banner depends on a held item that need not be among the header
// entries.
void GachaList::UpdateInfo()
{
    if (!initializeFlag) {
        return;
    }
    for (size_t i = 0; i < Datas.size(); ++i) {
        ItemInfoDrawer* info = drawer(Datas[i].ItemInfo);
        if (!info) {
            continue;
        }
        const int32_t count = GachaPanel::HeldCount(Datas[i].ItemId);
        // Redraws only on a change. With 0 held the first call draws and a second call skips;
        // after 3 are gained, 3 differs from the stored 0 and the drawer is filled again.
        if (!itemCounts[i] || *itemCounts[i] != count) {
            itemCounts[i] = count;
            info->NumFormat = Datas[i].NumFormat;
            info->Initialize(ItemData(Datas[i].ItemId, count));
            ++headerDraws[i];
        }
    }
    if (GetGameObject().ActiveInHierarchy()) {
        createList();
    }
}

std::vector<engine::GameObject*> GachaList::Nodes() const
{
    std::vector<engine::GameObject*> nodes;
    if (const engine::UITable* shown = table()) {
        for (engine::GameObject* child : shown->GetGameObject().Children()) {
            // Nodes replaced by createList() can still be children of the table while their
            // destruction is pending, so they are left out.
            if (!child->IsDestroyRequested()) {
                nodes.push_back(child);
            }
        }
    }
    return nodes;
}

// Remakes the nodes from nothing: old ones out, a banner per listed row, then the exchange
// buttons, then the layout. It does nothing while the list is inactive or disabled. Both callers
// run it only after initializeFlag is set, so the templates were found by build() and are cloned
// without a further check.
void GachaList::createList()
{
    engine::UITable* shownTable = table();
    GachaPanel* panel = parentPanel.Get();
    if (!IsActiveAndEnabled() || !shownTable || !panel) {
        return;
    }
    for (engine::GameObject* child : shownTable->GetGameObject().Children()) {
        // Switched off as well as destroyed, so that an old node still awaiting destruction does
        // not show beside the new ones.
        child->SetActive(false);
        engine::Destroy(child);
    }
    bool hasWeapon = false;
    bool hasAmber = false;
    for (const MasterGacha& row : gachaList) {
        // The second template and the "gb_" header serve rows that none of the branches below
        // change, and weapon rows too. The gold costume row takes the first template, and is
        // skipped with 0 gold tickets held; amber rows take the fourth with an empty header.
        engine::GameObject* templ = node(node2Path);
        std::string header(bannerHeaderStr);
        if (row.Type() == MasterGacha::GachaType::GachaTailor0) {
            if (GachaPanel::HeldCount(GoldTicketItemId) < 1) {
                continue;
            }
            templ = node(node1Path);
        } else if (row.Type() == MasterGacha::GachaType::GachaWeapon) {
            hasWeapon = true;
        } else if (row.IsAmber()) {
            templ = node(node4Path);
            header.clear();
            hasAmber = true;
        }
        engine::GameObject* made = engine::SceneLoader::Clone(*templ, &shownTable->GetGameObject());
        if (!made) {
            continue;
        }
        made->SetActive(true);
        made->GetTransform().SetLocalPosition(engine::Vector3());
        made->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
        if (GachaBannerDrawer* banner = made->GetComponent<GachaBannerDrawer>()) {
            banner->Initialize(panel, row, header);
        }
    }
    // The flags only record that a kind occurred, so three amber rows still give one exchange
    // button. Added after the loop, the buttons stand below the banners.
    if (hasAmber) {
        addButtonNode(node(node3Path), SystemTextExt::Text(SystemText::ExchangeForAmber), &GachaPanel::ExchangeForAmberClick);
    }
    if (hasWeapon) {
        addButtonNode(node(node3Path), SystemTextExt::Text(SystemText::LunarorbTradingPost), &GachaPanel::LunarorbTradingPostClick);
        addButtonNode(node(node3Path), SystemTextExt::Text(SystemText::ExchangeForLunarorb), &GachaPanel::ExchangeForLunarorbClick);
    }
    // The table is laid out before the scroll view updates, since the view has to follow the new
    // extent of its content.
    shownTable->Reposition();
    if (const ScrollObject* scroll = scrollTable(); scroll && scroll->ScrollView) {
        scroll->ScrollView.Get()->UpdatePosition();
    }
}

void GachaList::addButtonNode(engine::GameObject* templ, const std::string& text, void (GachaPanel::*handler)())
{
    engine::UITable* shownTable = table();
    if (!templ || !shownTable) {
        return;
    }
    engine::GameObject* made = engine::SceneLoader::Clone(*templ, &shownTable->GetGameObject());
    if (!made) {
        return;
    }
    made->SetActive(true);
    made->GetTransform().SetLocalPosition(engine::Vector3());
    made->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
    if (engine::UILabel* label = made->GetComponentInChildren<engine::UILabel>(true)) {
        label->SetText(text);
    }
    // The click holds a weak reference and looks the panel up again, so a click arriving after the
    // panel is gone does nothing.
    const engine::Ref<GachaPanel> panel = parentPanel;
    WidgetUtility::SetButtonEvent(made->GetComponentInChildren<engine::UIButton>(true), [panel, handler] {
        if (GachaPanel* p = panel.Get()) {
            (p->*handler)();
        }
    });
}

// Runs each time the tab's list is switched on, so the guide is asked for again on every showing.
// The flags leave that work to Update().
void GachaList::OnEnable()
{
    build();
    guideShowFlag = true;
    repositionFlag = true;
}

void GachaList::Update()
{
    // Only the very first frame sends the scroll view back to its start; later showings lay the
    // table out again but leave the scroll position alone.
    if (firstFrame) {
        firstFrame = false;
        if (engine::UITable* shown = table()) {
            shown->Reposition();
        }
        if (const ScrollObject* scroll = scrollTable(); scroll && scroll->ScrollView) {
            scroll->ScrollView.Get()->ResetPosition();
        }
    }
    if (repositionFlag) {
        repositionFlag = false;
        if (engine::UITable* shown = table()) {
            shown->Reposition();
        }
    }
    if (guideShowFlag) {
        // Cleared before the panel is opened, so one enabling asks for the guide at most once,
        // even when there is no root to show it. A category of 0 means no guide.
        guideShowFlag = false;
        if (noticeCategory != 0) {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->AddShopGuidePanel(noticeCategory);
            }
        }
    }
}

} // namespace kingdom
