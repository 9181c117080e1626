// ShopMissionList: binding the board's layout, building its nodes by group and opening an offer's details.
#include "ui/screens/items_shops/missions/ShopMissionList.h"

#include <charconv>

#include "core/resources/SystemTextExt.h"
#include "economy/QuestData.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIScrollView.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/common/MissionUtility.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using OwnerType = MasterQuest::OwnerType;

// Both lookups below read this one table. Each shop id and each owner appears in it once, so the
// two conversions undo each other. Ids 7 and 8 have no entry, and a new shop with a board needs a
// row here.
constexpr std::pair<uint32_t, OwnerType> shopQuestOwners[] = {
    {1, OwnerType::Shop1}, {2, OwnerType::Shop2}, {3, OwnerType::Shop3}, {4, OwnerType::Shop4},
    {5, OwnerType::Shop5}, {6, OwnerType::Shop6}, {9, OwnerType::Shop9},
};

} // namespace

// Linear search by shop id: 9 gives Shop9, while 7 runs off the end of the table and gives
// Unknown.
MasterQuest::OwnerType UiUtility::ShopIdToQuestOwnerType(uint32_t shopid)
{
    for (const auto& [shop, owner] : shopQuestOwners) {
        if (shop == shopid) {
            return owner;
        }
    }
    return OwnerType::Unknown;
}

// The reverse search, by owner. An owner outside the table gives 0, an id no row uses, so callers
// can read 0 as "no shop".
uint32_t UiUtility::QuestOwnerTypeToShopId(MasterQuest::OwnerType questid)
{
    for (const auto& [shop, owner] : shopQuestOwners) {
        if (owner == questid) {
            return shop;
        }
    }
    return 0;
}

// Looked up on each call and not kept, so a rebuild works with the player registered at that
// moment.
HumanData* ShopMissionList::playerData() const { return WorldData::PlayerData(); }

// Null until setUpScreen1 has found the grid, and again once the grid is gone. Callers have to
// check it.
engine::GameObject* ShopMissionList::Grid() const
{
    engine::UIGrid* grid = screen1Grid.Get();
    return grid ? &grid->GetGameObject() : nullptr;
}

void ShopMissionList::Initialized(AbstractRoot* root, AbstractPanel* rootPanel, std::shared_ptr<ShopData> shop,
                                  WidgetLayout::ViewModel* vm)
{
    // The panel, shop and layout are stored before run gets its listener, because onRun reads
    // layout and Shop. run starts as true and is never set again in this class, so that listener
    // is the only way into initializedScreen1.
    Root = root;
    RootPanel = rootPanel;
    Shop = std::move(shop);
    layout = vm;
    run = std::make_unique<ActionPropaty<bool>>(true);
    run->Add(ActionPropaty<bool>::ListenerType::Bind(this, &ShopMissionList::onRun));
}

// Uses the layout handed to Initialized, or else searches the children for one. When neither gives
// a layout, initializedScreen1 returns early and no board is set up.
void ShopMissionList::onRun(bool value)
{
    if (!value) {
        return;
    }
    WidgetLayout::ViewModel* vm = layout.Get();
    if (!vm) {
        vm = GetGameObject().GetComponentInChildren<WidgetLayout::ViewModel>(true);
    }
    initializedScreen1(vm, Shop);
}

void ShopMissionList::initializedScreen1(WidgetLayout::ViewModel* vm, std::shared_ptr<ShopData> shop)
{
    if (!vm) {
        return;
    }
    layout = vm;
    Shop = std::move(shop);
    // A layout finds its named parts when it is first shown: the shop screen's board, whose tab is
    // hidden at first, is set up on its first activation.
    if (!vm->GetGameObject().ActiveInHierarchy()) {
        vm->enabledState.Add(ActionPropaty<bool>::ListenerType::Bind(this, &ShopMissionList::onFirstShown), false);
        return;
    }
    setUpScreen1(*vm);
}

// Completes the set-up that initializedScreen1 put off. A hide signal, or a layout that has gone,
// leaves the listener in place and changes nothing.
void ShopMissionList::onFirstShown(bool shown)
{
    WidgetLayout::ViewModel* vm = layout.Get();
    if (!shown || !vm) {
        return;
    }
    // Removed before the set-up runs, so a later show cannot repeat it and add the filter entries'
    // callback and the listeners a second time.
    vm->enabledState.Remove(ActionPropaty<bool>::ListenerType::Bind(this, &ShopMissionList::onFirstShown));
    setUpScreen1(*vm);
}

void ShopMissionList::setUpScreen1(WidgetLayout::ViewModel& layoutView)
{
    WidgetLayout::ViewModel* vm = &layoutView;
    screen1Scroll = vm->GetGameObject().GetComponentInChildren<engine::UIScrollView>(true);
    screen1Grid = vm->GetGameObject().GetComponentInChildren<engine::UIGrid>(true);
    windowDoublePanel = vm->GetViewModel("WindowDoublePanel");
    // Hidden until buildBoard has counted its nodes and knows whether a message is due.
    if (WidgetLayout::ViewModel* window = windowDoublePanel.Get()) {
        window->GetGameObject().SetActive(false);
    }
    missionNode = vm->GetViewModel("MissionNode");
    // Without the template, scroll view or grid the set-up stops before any listener is added.
    // filterGroup then has nobody to notify, so createList builds nothing.
    if (!missionNode || !screen1Scroll || !screen1Grid) {
        return;
    }
    missionNode->GetGameObject().SetActive(false);
    filterGroup.Add(ActionPropaty<MasterQuest::ViewGroup>::ListenerType::Bind(this, &ShopMissionList::buildBoard));

    // The entries end up as 0 All, 1 Daily, 2 DayOfWeek, 3 Event, 4 Tutorial, 5 Weekly. All
    // carries ViewGroup::Unknown, which buildBoard takes as no filter. A row whose group has no
    // entry of its own can be seen only under All.
    if (engine::UIPopupList* popup = vm->GetPopupList("Filter.Popup")) {
        popup->Clear();
        popup->AddItem(SystemTextExt::Text(SystemText::All), MasterQuest::ViewGroup::Unknown);
        for (MasterQuest::ViewGroup group :
             {MasterQuest::ViewGroup::Daily, MasterQuest::ViewGroup::DayOfWeek, MasterQuest::ViewGroup::Event,
              MasterQuest::ViewGroup::Tutorial, MasterQuest::ViewGroup::Weekly}) {
            popup->AddItem(MasterQuest::GetViewGroupText(group).value_or(""), group);
        }
        // The callback is stored in the layout, so it holds a Ref and does nothing when the list
        // no longer exists.
        const engine::Ref<ShopMissionList> self(this);
        vm->SetPopupList("Filter.Popup", [self] {
            if (ShopMissionList* list = self.Get()) {
                list->chooseGroup();
            }
        }, "");
    }
    if (engine::UILabel* caption = vm->GetLabel("Filter.Popup.Label")) {
        caption->SetText(SystemTextExt::Text(SystemText::All));
    }
    // Added last, because showing the layout leads through createList to buildBoard, which needs
    // the grid, the template and the filter listener already in place.
    vm->enabledState.Add(ActionPropaty<bool>::ListenerType::Bind(this, &ShopMissionList::onLayoutEnabled));
}

void ShopMissionList::onLayoutEnabled(bool enabled)
{
    if (enabled) {
        createList();
    } else {
        removeNode();
    }
}

// Turns the pull-down's selection into a new filter value, which sends buildBoard the group. The
// caption is updated first, even when the choice is then not taken.
void ShopMissionList::chooseGroup()
{
    WidgetLayout::ViewModel* vm = layout.Get();
    engine::UIPopupList* popup = vm ? vm->GetPopupList("Filter.Popup") : nullptr;
    if (!popup) {
        return;
    }
    if (engine::UILabel* caption = vm->GetLabel("Filter.Popup.Label")) {
        caption->SetText(popup->Value().value_or(""));
    }
    // Held in a local because the pointer from any_cast points into it and is read again below.
    // any_cast gives null when the entry's data is not a ViewGroup, and the filter then stays as
    // it was.
    const std::any data = popup->SelectedData();
    const auto* group = std::any_cast<MasterQuest::ViewGroup>(&data);
    if (popup->Value() && !popup->Value()->empty() && group) {
        filterGroup.SetValue(*group);
        AbstractWidget::playSE("se_input");
    }
}

// Sends the unchanged group to the listeners again. buildBoard is the only one, so this is a full
// rebuild with the filter kept.
void ShopMissionList::createList() { filterGroup.FourceExec(filterGroup.Value()); }

void ShopMissionList::removeNode()
{
    engine::GameObject* grid = Grid();
    if (!grid) {
        return;
    }
    for (engine::GameObject* child : grid->Children()) {
        // A destroyed node can still be among the grid's children for a while. Switching it off
        // first hides it at once, beside the nodes a rebuild adds.
        child->SetActive(false);
        engine::Destroy(child);
    }
}

// Clears the grid, asks the player which quests the shop's owner type offers now, and makes one
// node for each id that has a master row and passes the filter. With 801 Event, 802 Daily and 803
// Event, the group Event makes 801 and 803. Without a player, grid, template or shop the board is
// left empty.
void ShopMissionList::buildBoard(MasterQuest::ViewGroup group)
{
    removeNode();
    HumanData* player = playerData();
    engine::GameObject* grid = Grid();
    WidgetLayout::ViewModel* nodeTemplate = missionNode.Get();
    int made = 0;
    if (player && grid && nodeTemplate && Shop) {
        const std::optional<std::vector<uint32_t>> offers =
            player->ScanShopQuest(UiUtility::ShopIdToQuestOwnerType(Shop->ShopId()));
        for (uint32_t id : offers.value_or(std::vector<uint32_t>{})) {
            const MasterQuest* row = Master::GetQuestRecord(id);
            if (!row || (group != MasterQuest::ViewGroup::Unknown && group != row->Group())) {
                continue;
            }
            createNode(*nodeTemplate, *grid, *row);
            ++made;
        }
    }
    // The window appears whenever no node was made, also when only the filter left the board
    // empty. A full quest book picks the limit text, anything else the "no cell" text. A window
    // without a label stays hidden.
    if (WidgetLayout::ViewModel* window = windowDoublePanel.Get()) {
        engine::UILabel* label = window->GetLabel("Label");
        if (label) {
            const QuestData* quests = player ? player->Quests() : nullptr;
            label->SetText(SystemTextExt::Text(quests && quests->IsLimit() ? SystemText::WarningAcceptLimit
                                                                           : SystemText::MissionListNoCell));
        }
        window->GetGameObject().SetActive(label && made == 0);
    }
    // The grid places the new nodes before the scroll view is reset, so the scroll position is
    // worked out from the new content.
    if (engine::UIGrid* g = screen1Grid.Get()) {
        g->Reposition();
    }
    if (engine::UIScrollView* scroll = screen1Scroll.Get()) {
        scroll->ResetPosition();
        scroll->UpdatePosition();
    }
}

void ShopMissionList::createNode(const WidgetLayout::ViewModel& nodeTemplate, engine::GameObject& parent,
                                 const MasterQuest& masterQuest)
{
    engine::GameObject* copy = engine::SceneLoader::Clone(nodeTemplate.GetGameObject(), &parent);
    if (!copy) {
        return;
    }
    WidgetLayout::ViewModel* node = copy->GetComponent<WidgetLayout::ViewModel>();
    // A copy without a layout could be neither filled nor tapped, so it is taken out of the grid
    // again.
    if (!node) {
        engine::Destroy(copy);
        return;
    }
    // The layout finds its widgets when it wakes, which an active object does.
    copy->SetActive(true);
    // The offer is not accepted yet, so there is no current quest to pass; the labels are filled
    // from the master row alone.
    const MissionUtility::MissionUtilityInfo info(nullptr, &masterQuest, playerData());
    const MissionUtility& mission = UiUtility::Mission();
    mission.OwnerLabel(node->GetLabel("Owner"), info, "");
    mission.TitleLabel(node->GetLabel("Title"), info);
    mission.GroupSticker(node->GetSprite("GroupSticker"), node->GetLabel("GroupSticker.Label"), info);
    mission.GameLeftDayLabel(node->GetLabel("LimitDays"), info, "");
    mission.PreEndLabel(node->GetLabel("PreEnd"), info, "");
    for (const char* sticker : {"NewSticker", "ReportSticker"}) {
        if (engine::UISprite* sprite = node->GetSprite(sticker)) {
            sprite->GetGameObject().SetActive(false);
        }
    }
    const engine::Ref<ShopMissionList> self(this);
    // The quest id is given as the button's name and read back from it on a tap. from_chars must
    // use up the whole name: "802" opens 802, while "802x", an empty name or a number too large
    // for uint32_t is ignored.
    node->SetButton("MissionNode", [self, node = engine::Ref<WidgetLayout::ViewModel>(node)] {
        ShopMissionList* list = self.Get();
        WidgetLayout::ViewModel* n = node.Get();
        engine::UIButton* button = n ? n->GetButton("MissionNode") : nullptr;
        if (!list || !button) {
            return;
        }
        const std::string& name = button->GetGameObject().Name();
        uint32_t id = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (error == std::errc() && end == name.data() + name.size()) {
            list->onNodeButton(id);
        }
    }, std::to_string(masterQuest.QuestId()));
    if (engine::UIButton* autoMove = node->GetButton("AutoMove")) {
        autoMove->GetGameObject().SetActive(false);
    }
    copy->SetActive(true);
}

// Opens the offer's details if the panel currently accepts buttons and the row still exists. The
// quest is built on its own copy of the row with no accepted state, and the callback passed along
// rebuilds the board.
void ShopMissionList::onNodeButton(uint32_t questId)
{
    AbstractPanel* panel = RootPanel.Get();
    AbstractRoot* root = Root.Get();
    if (!panel || !panel->IsEnableButtons() || !root) {
        return;
    }
    const MasterQuest* row = Master::GetQuestRecord(questId);
    if (!row) {
        return;
    }
    const QuestData::Current quest(std::make_shared<MasterQuest>(*row), nullptr);
    const engine::Ref<ShopMissionList> self(this);
    root->AddMissionDetailsPanel(quest, false, nullptr, nullptr,
                                 [self] {
                                     if (ShopMissionList* list = self.Get()) {
                                         list->rewiteNode();
                                     }
                                 },
                                 true);
    AbstractWidget::playSE("se_ok");
}

// Scans the offers afresh, so an order placed in the details shows: 801, 802, 803, 804 becomes
// 801, 803, 804 once 802 is taken.
void ShopMissionList::rewiteNode()
{
    removeNode();
    createList();
}

// The bound listeners hold this object's address and the layout may live longer, so they must be
// removed here. Either may be absent, depending on whether the board was ever shown.
void ShopMissionList::OnDestroy()
{
    if (WidgetLayout::ViewModel* vm = layout.Get()) {
        vm->enabledState.Remove(ActionPropaty<bool>::ListenerType::Bind(this, &ShopMissionList::onFirstShown));
        vm->enabledState.Remove(ActionPropaty<bool>::ListenerType::Bind(this, &ShopMissionList::onLayoutEnabled));
    }
    filterGroup.RemoveAll();
    if (run) {
        run->RemoveAll();
    }
}

} // namespace kingdom
