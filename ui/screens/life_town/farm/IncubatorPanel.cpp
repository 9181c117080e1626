// IncubatorPanel: the life switch, the two screens and their footers, the slot nodes' refresh and listeners, harvesting, the seed list, the confirmation, planting and the walk to the market.
#include "ui/screens/life_town/farm/IncubatorPanel.h"

#include <algorithm>
#include <charconv>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/IncubatorData.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIScrollView.h"
#include "server/features/PremiumData.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/CommonPanel.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs the screens on which a player plants vegetable seeds and collects what has grown. The life
// switch run drives everything: its first notification prepares both screens and shows the slots,
// and turning it off tears the panel down. Each screen's enabledState builds its nodes when it is
// shown and removes them when it is hidden. Update polls the shared incubators, and the slot nodes
// pass the state through observable properties to their widgets. A pressed slot is kept in
// selectNumber; an empty one leads through the seed list and a confirmation to plant, while a
// finished one is harvested at once. Initialize has to come before anything else.
std::string text(SystemText id) { return SystemTextExt::Text(id); }

void setActive(engine::Component* c, bool on)
{
    if (c) {
        c->GetGameObject().SetActive(on);
    }
}

// Every child of the grid goes at once, so that a screen shown again builds its nodes afresh.
void destroyChildren(engine::UIGrid* grid)
{
    if (!grid) {
        return;
    }
    for (engine::GameObject* c : grid->GetGameObject().Children()) {
        engine::DestroyImmediate(c);
    }
}

// The grid is laid out before the scroll view is reset, so that the reset works on the new
// positions of the nodes and not on the old ones.
void repositionAndReset(engine::UIGrid* grid, engine::UIScrollView* scroll)
{
    if (grid) {
        grid->Reposition();
    }
    if (scroll) {
        scroll->ResetPosition();
    }
}

// The button carries the handler's name as text, not a function pointer. That name has to match an
// entry that the target's HandleMessage or its base class answers, so renaming a handler means
// changing both places.
AlertPanel::ButtonParam greenButton(SystemText label, engine::GameObject* target, const char* handler)
{
    return AlertPanel::ButtonParam(text(label), target, std::string(handler), true, AtlasImage::button_foot_green, false,
                                   true);
}

} // namespace

// ---- A slot's node ----

IncubatorPanel::IncubatorNodeData::IncubatorNodeData(int32_t slot, engine::GameObject* node,
                                                     std::function<void(int32_t)> callback)
    : number(slot), onButton(std::move(callback))
{
    // The button callback and the three listeners below all hold this, so a node must stay at one
    // address for its whole life. That is why copying is deleted and the panel's list stores
    // unique_ptr: when the vector grows, only the pointers move.
    vm = node ? node->GetComponent<WidgetLayout::ViewModel>() : nullptr;
    if (WidgetLayout::ViewModel* v = vm.Get()) {
        v->SetButton(
            "Start",
            [this] {
                if (onButton) {
                    onButton(number);
                }
            },
            "");
    }
    Status.Add(ActionPropaty<IncubatorStatus>::ListenerType::Bind(this, &IncubatorNodeData::onStatus));
    Progress.Add(ActionPropaty<int32_t>::ListenerType::Bind(this, &IncubatorNodeData::onProgress));
    RemainTime.Add(ActionPropaty<TimeSpan>::ListenerType::Bind(this, &IncubatorNodeData::onRemainTime));
}

// Undoes the constructor's bindings. The cloned widgets can still exist at this point, so the
// button's callback is replaced by an empty one; otherwise a later press would reach a deleted
// node.
IncubatorPanel::IncubatorNodeData::~IncubatorNodeData()
{
    Status.RemoveAll();
    Progress.RemoveAll();
    RemainTime.RemoveAll();
    onButton = nullptr;
    if (WidgetLayout::ViewModel* v = vm.Get()) {
        v->SetButton("Start", nullptr, "");
    }
}

WidgetLayout::ViewModel* IncubatorPanel::IncubatorNodeData::Vm() const { return vm.Get(); }

// Polls the incubators and pushes the slot's state into the three properties, whose listeners
// update the widgets. An empty slot reports 100 percent like a finished one, because onProgress
// turns the value round and 100 puts the slider at 0.
void IncubatorPanel::IncubatorNodeData::Refresh()
{
    const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
    if (!incubators) {
        return;
    }
    if (incubators->IsEmpty(number)) {
        RemainTime.SetValue(TimeSpan::Zero());
        Status.SetValue(IncubatorStatus::Empty);
        Progress.SetValue(100);
    } else if (incubators->IsFinished(number)) {
        RemainTime.SetValue(TimeSpan::Zero());
        Status.SetValue(IncubatorStatus::Finished);
        Progress.SetValue(100);
    } else {
        RemainTime.SetValue(incubators->GetRemainsTime(number));
        Status.SetValue(IncubatorStatus::InUse);
        const int32_t percent = EngineUtility::FloatToInt(incubators->GetProgress(number) * 100.0f);
        // A slot that is not finished stays at 99 at the most, so 100 is kept for the other two
        // states. A progress of 1.0 gives 100 and is cut to 99, and 0.5 gives 50.
        Progress.SetValue(std::min(percent, 99));
    }
}

void IncubatorPanel::IncubatorNodeData::setStartEnabled(bool enabled)
{
    if (WidgetLayout::ViewModel* v = vm.Get()) {
        if (engine::UIButton* start = v->GetButton("Start")) {
            WidgetUtility::ButtonSetEnabled(start, enabled);
        }
    }
}

void IncubatorPanel::IncubatorNodeData::onStatus(IncubatorStatus status)
{
    WidgetLayout::ViewModel* v = vm.Get();
    if (!v) {
        return;
    }
    engine::UISprite* sprite = v->GetSprite("Status");
    // The empty slot blanks its own labels, the waiting time included. Refresh sets RemainTime
    // before Status, so onRemainTime may still have seen the previous status and written a time
    // there.
    if (status == IncubatorStatus::Empty) {
        setActive(sprite, false);
        setLabel(v, "Status.Label", std::string(), false);
        setLabel(v, "Name", std::string(), false);
        setLabel(v, "WaitTime", std::string(), false);
        setLabel(v, "Start.Label", text(SystemText::Culture), false);
        itemSeed = nullptr;
        setStartEnabled(true);
        return;
    }
    const bool inUse = status == IncubatorStatus::InUse;
    const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
    // Looked up again on each status notification, since the slot may hold another seed than
    // before. It can be null, in which case the name label below is left as it was.
    itemSeed = incubators ? incubators->GetMasterItemData(number) : nullptr;
    if (sprite) {
        sprite->GetGameObject().SetActive(true);
        sprite->SetColor(inUse ? EngineUtility::MakeColor(242, 194, 28, 255) : EngineUtility::MakeColor(99, 189, 140, 255));
    }
    setLabel(v, "Status.Label", text(inUse ? SystemText::CultureInProgress : SystemText::CultureComplete), false);
    if (itemSeed) {
        setLabel(v, "Name", itemSeed->Name(), false);
    }
    setLabel(v, "Start.Label", text(inUse ? SystemText::CultureInProgress : SystemText::Harvest), false);
    // The button stays usable when the slot is empty (choose a seed) or finished (harvest), and is
    // disabled while something grows, when its label only names the state.
    setStartEnabled(!inUse);
}

void IncubatorPanel::IncubatorNodeData::onProgress(int32_t percent)
{
    if (WidgetLayout::ViewModel* v = vm.Get()) {
        if (engine::UISlider* slider = v->GetSlider("Slider")) {
            // The slider shows what is left, not what is done: 25 percent gives 0.75 and 100
            // percent gives 0.
            slider->SetValue(1.0f - static_cast<float>(percent) / 100.0f);
        }
    }
}

void IncubatorPanel::IncubatorNodeData::onRemainTime(TimeSpan time)
{
    WidgetLayout::ViewModel* v = vm.Get();
    if (!v) {
        return;
    }
    const IncubatorStatus status = Status.Value();
    if (status == IncubatorStatus::Empty) {
        setLabel(v, "WaitTime", std::string(), false);
        return;
    }
    const bool inUse = status == IncubatorStatus::InUse;
    // Dividing the total ticks keeps whole days within the hours, while Minutes() is only the part
    // below one hour. With 1 day, 2 hours and 5 minutes left, the hours text is "26" and the
    // minutes text "5". A finished slot shows "00" and "0".
    const int64_t hours = inUse ? time.Ticks() / TimeSpan::TicksPerHour : 0;
    const int32_t minutes = inUse ? time.Minutes() : 0;
    const std::string left = StringExt::FormatText(text(SystemText::CultureLeftHourFormat), {HoursText(hours)}) +
                             StringExt::FormatText(text(SystemText::CultureLeftMinuteFormat), {std::to_string(minutes)});
    setLabel(v, "WaitTime", StringExt::FormatText(text(SystemText::RemainTimeFormat), {left}), false);
}

// ---- The panel ----

bool IncubatorPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built on the first call and shared by all panels of this class, hence entries that take the
    // panel as an argument. Names not listed here, such as the alert's "alertOKButtonClick", go on
    // to AbstractPanel.
    static const engine::MessageTable<IncubatorPanel> table{
        {"goShopButtonClick", [](IncubatorPanel& p, const std::any&) { p.goShopButtonClick(); }},
        {"shopClosed", [](IncubatorPanel& p, const std::any&) { p.shopClosed(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Pads to two digits only from 0 to 9: 7 becomes "07", 42 stays "42" and 123 stays "123". A
// negative value is written plainly with its sign.
std::string IncubatorPanel::HoursText(int64_t hours)
{
    if (hours >= 0 && hours < 100) {
        return (hours < 10 ? "0" : "") + std::to_string(hours);
    }
    return std::to_string(hours);
}

// Used as the filter for the bag search. The cheap tests on the item come first, so the crop table
// is consulted only for seeds whose second effect value is above zero. A seed without a crop
// record is refused, as is one whose crop is not a vegetable.
bool IncubatorPanel::IsIncubatorSeed(const ItemData& item)
{
    if (!item.IsExist() || item.Type() != ItemType::Seed || item.EffectValue2() <= 0.0f) {
        return false;
    }
    // The item's first effect value is a float that holds the crop's key, so it is turned into an
    // integer before the lookup.
    const MasterCrop* crop = Master::GetCropRecord(static_cast<uint32_t>(EngineUtility::FloatToInt(item.EffectValue())), 5);
    return crop && crop->GardenType() == GardenType::Vegetable;
}

// A missing layout or label is skipped silently, so callers need not check whether a layout has
// the key. No value counts as empty text. With kinsoku set, the text first passes through
// GetKinsokuText for this label; the Information texts of the item panels ask for that.
void IncubatorPanel::setLabel(WidgetLayout::ViewModel* vm, const std::string& key, const std::optional<std::string>& value,
                              bool kinsoku)
{
    engine::UILabel* label = vm ? vm->GetLabel(key) : nullptr;
    if (!label) {
        return;
    }
    label->SetText(kinsoku ? GetKinsokuText(label, value).value_or("") : value.value_or(""));
}

bool IncubatorPanel::IsScreen1Active() const
{
    return screen1 && screen1->GetGameObject().ActiveSelf();
}

bool IncubatorPanel::IsScreen2Active() const
{
    return screen2 && screen2->GetGameObject().ActiveSelf();
}

engine::GameObject* IncubatorPanel::Screen2Grid() const
{
    return screen2Grid ? &screen2Grid->GetGameObject() : nullptr;
}

// The switch starts out true and is never set to true again, so the first onRun(true) has to come
// from the registration itself, through the last argument of Add. Without that argument the
// screens would not be prepared.
void IncubatorPanel::Initialize()
{
    initialize();
    run = std::make_unique<ActionPropaty<bool>>(true);
    run->Add(ActionPropaty<bool>::ListenerType::Bind(this, &IncubatorPanel::onRun), true);
}

// Does nothing before Initialize has made the switch. A second call is harmless to the teardown,
// because onRun removed the switch's listeners the first time.
void IncubatorPanel::ClosePanel()
{
    if (run) {
        run->SetValue(false);
    }
}

// True builds the panel and false ends it, once each. The layout must be found before the two
// prepare calls, which read their screens from it, and both screens must be prepared before
// activeScreen chooses between them.
void IncubatorPanel::onRun(bool running)
{
    if (running) {
        pause.Hold(WorldData::PauseMode::Map);
        layout = GetGameObject().GetComponentInChildren<WidgetLayout::ViewModel>(true);
        prepareScreen1();
        prepareScreen2();
        activeScreen(screen1.Get());
        return;
    }
    // The switch is dropped only after its notification is over.
    run->RemoveAll();
    if (WidgetLayout::ViewModel* s = screen1.Get()) {
        // Binding the same object and method again names the listener that prepareScreen1 added.
        // It is dropped before Close, so that hiding the screens during closing no longer calls
        // this panel; the slot nodes are then released in OnDestroy.
        s->enabledState.Remove(ActionPropaty<bool>::ListenerType::Bind(this, &IncubatorPanel::onScreen1Enable));
    }
    itemList.DestroyAllEvent();
    if (WidgetLayout::ViewModel* s = screen2.Get()) {
        s->enabledState.Remove(ActionPropaty<bool>::ListenerType::Bind(this, &IncubatorPanel::onScreen2Enable));
    }
    pause.Release();
    AbstractPanel::Close();
}

// Shows the target and hides the other screen; a null target hides both. Going back from the
// seeds, screen 1 comes on before screen 2 goes off. The footer survives this because the screens
// set it only when they are shown and leave it alone when hidden.
void IncubatorPanel::activeScreen(WidgetLayout::ViewModel* target)
{
    if (WidgetLayout::ViewModel* s = screen1.Get()) {
        s->GetGameObject().SetActive(target == s);
    }
    if (WidgetLayout::ViewModel* s = screen2.Get()) {
        s->GetGameObject().SetActive(target == s);
    }
}

void IncubatorPanel::prepareScreen1()
{
    screen1 = layout ? layout->GetViewModel("Screen1") : nullptr;
    WidgetLayout::ViewModel* s = screen1.Get();
    if (!s) {
        return;
    }
    incubatorNode = s->GetViewModel("IncubatorNode");
    // The node is a template and stays hidden, so each clone has to be activated by hand after it
    // is made.
    setActive(incubatorNode.Get(), false);
    screen1Scroll = s->GetGameObject().GetComponentInChildren<engine::UIScrollView>(true);
    screen1Grid = s->GetGameObject().GetComponentInChildren<engine::UIGrid>(true);
    // The screen is hidden before the listener is added, so that its nodes are built when
    // activeScreen shows it and not during preparation.
    s->GetGameObject().SetActive(false);
    s->enabledState.Add(ActionPropaty<bool>::ListenerType::Bind(this, &IncubatorPanel::onScreen1Enable), true);
}

// The two screens share one footer, so each sets all three buttons when it is shown. A null
// callback leaves the button's earlier callback in place and changes only whether the button is
// visible.
void IncubatorPanel::setFooter(const std::string& key, std::function<void()> callback, bool shown)
{
    WidgetLayout::ViewModel* l = layout.Get();
    if (!l) {
        return;
    }
    if (callback) {
        l->SetButton(key, std::move(callback), "");
    }
    setActive(l->GetButton(key), shown);
}

void IncubatorPanel::onScreen1Enable(bool enabled)
{
    if (!enabled) {
        // The node objects go before their widgets, so that their destructors can still detach the
        // buttons from living layouts.
        incubatorNodeDataList.clear();
        destroyChildren(screen1Grid.Get());
        return;
    }
    // The callbacks sit in widgets and may be called when the panel is already gone, so they hold
    // a Ref and test it instead of capturing this.
    const engine::Ref<IncubatorPanel> self(this);
    setFooter("Footer.Center", [self] {
        if (IncubatorPanel* p = self.Get()) {
            p->OnCancelButton();
        }
    }, true);
    setFooter("Footer.Left", nullptr, false);
    setFooter("Footer.Right", nullptr, false);
    setLabel(layout.Get(), "Footer.Center.Label", text(SystemText::Close), false);
    setLabel(layout.Get(), "Header.Label", text(SystemText::CultivatingMachine), false);
    setLabel(screen1.Get(), "Label", text(SystemText::CultureInfo), false);
    const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
    WidgetLayout::ViewModel* node = incubatorNode.Get();
    engine::UIGrid* grid = screen1Grid.Get();
    if (incubators && node && grid) {
        for (int32_t i = 0; i < incubators->IncubatorCount(); ++i) {
            engine::GameObject* made = engine::SceneLoader::Clone(node->GetGameObject(), &grid->GetGameObject());
            if (!made) {
                continue;
            }
            made->SetActive(true);
            // The slot number travels with the node. If a clone fails, its slot is skipped and the
            // positions in the list no longer equal the slot numbers, so use Number() and not the
            // index.
            incubatorNodeDataList.push_back(std::make_unique<IncubatorNodeData>(i, made, [self](int32_t number) {
                if (IncubatorPanel* p = self.Get()) {
                    p->onIncubatorButton(number);
                }
            }));
        }
    }
    repositionAndReset(grid, screen1Scroll.Get());
}

void IncubatorPanel::prepareScreen2()
{
    // Adding to itemList is what creates a seed's node. The remove listener is deliberately empty,
    // as the nodes are destroyed together through the grid when the screen is hidden.
    itemList.EntryAddEvent(ActionList<ItemData>::ListenerType::Bind(this, &IncubatorPanel::addSeedNode));
    itemList.EntryRemoveEvent(ActionList<ItemData>::ListenerType([](const ItemData&) {}));
    screen2 = layout ? layout->GetViewModel("Screen2") : nullptr;
    WidgetLayout::ViewModel* s = screen2.Get();
    if (!s) {
        return;
    }
    itemNode = s->GetViewModel("ItemNode");
    setActive(itemNode.Get(), false);
    windowDoublePanel = s->GetViewModel("WindowDoublePanel");
    setActive(windowDoublePanel.Get(), false);
    setLabel(windowDoublePanel.Get(), "Label", text(SystemText::ItemListNoCell), false);
    screen2Scroll = s->GetGameObject().GetComponentInChildren<engine::UIScrollView>(true);
    screen2Grid = s->GetGameObject().GetComponentInChildren<engine::UIGrid>(true);
    s->GetGameObject().SetActive(false);
    s->enabledState.Add(ActionPropaty<bool>::ListenerType::Bind(this, &IncubatorPanel::onScreen2Enable), true);
}

void IncubatorPanel::onScreen2Enable(bool enabled)
{
    if (!enabled) {
        // Forgets the open confirmation without closing it; its own buttons close it. The nodes,
        // itemList and seeds are emptied together, so the next showing starts from the bag as it
        // is then.
        confirmPanel = nullptr;
        destroyChildren(screen2Grid.Get());
        itemList.RemoveAll();
        seeds.clear();
        return;
    }
    const engine::Ref<IncubatorPanel> self(this);
    setFooter("Footer.Left", [self] {
        if (IncubatorPanel* p = self.Get()) {
            playSE("se_cancel");
            p->activeScreen(p->screen1.Get());
        }
    }, true);
    setFooter("Footer.Right", [self] {
        if (IncubatorPanel* p = self.Get()) {
            p->shopButtonClick();
        }
    }, true);
    setFooter("Footer.Center", nullptr, false);
    setLabel(layout.Get(), "Footer.Left.Label", text(SystemText::Close), false);
    setLabel(layout.Get(), "Footer.Right.Label", text(SystemText::GoMarket), false);
    HumanData* player = playerData();
    const std::vector<ItemData> found = player ? player->FindBagItemList(&IncubatorPanel::IsIncubatorSeed) : std::vector<ItemData>{};
    if (found.empty()) {
        setActive(windowDoublePanel.Get(), true);
        return;
    }
    for (const ItemData& item : found) {
        itemList.Add(item);
    }
    repositionAndReset(screen2Grid.Get(), screen2Scroll.Get());
}

void IncubatorPanel::addSeedNode(ItemData item)
{
    // Recorded before any check, so that seeds matches itemList entry by entry even when no node
    // can be made for an item.
    seeds.push_back(item);
    WidgetLayout::ViewModel* templ = itemNode.Get();
    engine::UIGrid* grid = screen2Grid.Get();
    if (!item.IsExist() || !templ || !grid) {
        return;
    }
    engine::GameObject* made = engine::SceneLoader::Clone(templ->GetGameObject(), &grid->GetGameObject());
    if (!made) {
        return;
    }
    // Shown first: the node's layout finds its widgets when it wakes.
    made->SetActive(true);
    auto* vm = made->GetComponent<WidgetLayout::ViewModel>();
    if (!vm) {
        return;
    }
    setLabel(vm, "Name", item.Name(), false);
    setLabel(vm, "Count", std::to_string(item.Count()), false);
    if (engine::UITexture* icon = vm->GetTexture("Icon")) {
        UiUtility::Item().Icon(this, icon, item);
    }
    const engine::Ref<IncubatorPanel> self(this);
    engine::UIButton* button = vm->GetButton("ItemNode");
    const engine::Ref<engine::GameObject> pressed(button ? &button->GetGameObject() : nullptr);
    vm->SetButton(
        "ItemNode",
        [self, pressed] {
            IncubatorPanel* p = self.Get();
            if (p && pressed) {
                p->OnNodeButton(pressed->Name());
            }
        },
        std::string(nodeName) + std::to_string(item.Id()));
}

void IncubatorPanel::OnNodeButton(const std::string& pressedName)
{
    const std::string prefix(nodeName);
    if (!IsEnableButtons() || pressedName.rfind(prefix, 0) != 0) {
        return;
    }
    const std::string digits = pressedName.substr(prefix.size());
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole rest of the name must be a number that fits 32 bits. A bare "ItemNode",
    // "ItemNode12a" or a number above 4294967295 is ignored without a sound.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return;
    }
    HumanData* player = playerData();
    // The bag is asked again by id rather than trusting the list, which was filled when the screen
    // was shown. A seed that has left the bag since then opens no confirmation.
    const ItemData item = player ? player->FindBagItem(id) : ItemData::None();
    if (item.IsExist()) {
        openConfirmPanel(item);
    }
    playSE("se_node");
}

void IncubatorPanel::onIncubatorButton(int32_t number)
{
    if (!IsEnableButtons() || !screen1 || !screen2 || number < 0) {
        return;
    }
    // Kept for later: plant runs from the confirmation panel, well after this call, and reads the
    // slot from here.
    selectNumber = number;
    const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
    HumanData* player = playerData();
    AbstractRoot* root = Root();
    if (!incubators || !player) {
        return;
    }
    if (incubators->IsEmpty(number)) {
        playSE("se_ok");
        // Premium is asked for only on the way to planting. A finished slot can be harvested
        // without it.
        if (PremiumData::IsPremium()) {
            activeScreen(screen2.Get());
        } else if (root) {
            root->AddPremiumPanel(PremiumPanel::Mode::Induction, nullptr);
        }
        return;
    }
    // A slot still growing ignores the press.
    if (!incubators->IsFinished(number)) {
        return;
    }
    const ItemData item = incubators->Harvest(number, player);
    if (!item.IsExist()) {
        return;
    }
    if (player->IsLimitStackItem(item.Id(), item.Count())) {
        if (root) {
            root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                                StringExt::FormatText(text(SystemText::ItemLimitHave), {item.Name()}),
                                greenButton(SystemText::OK, &GetGameObject(), "alertOKButtonClick"), std::nullopt, true);
        }
        return;
    }
    player->AddItem(item.Id(), item.Count(), true, false);
    if (item.EventPoint() > 0) {
        // Points count for each piece: 3 items worth 2 points each add 6.
        player->AddEventPoint(item.Count() * item.EventPoint());
    }
    incubators->SetChangeFlag();
    openGetPanel(item);
    playSE("se_get");
}

void IncubatorPanel::openCommonPanel(const std::string& name,
                                     const std::function<void(CommonPanel&, WidgetLayout::ViewModel&)>& fill)
{
    AbstractRoot* root = Root();
    // One item panel at a time: while the kept one is still there, a further request opens
    // nothing.
    if (confirmPanel || !root) {
        return;
    }
    bool laidOut = false;
    engine::GameObject* opened =
        root->AddCommonItemInformationPanel(name, [&fill, &laidOut](CommonPanel* panel, WidgetLayout::ViewModel* vm) {
            if (panel && vm) {
                fill(*panel, *vm);
                laidOut = true;
            } else if (panel) {
                panel->Close();
            }
        });
    confirmPanel = laidOut ? opened : nullptr;
}

void IncubatorPanel::openGetPanel(const ItemData& item)
{
    openCommonPanel("ItemGetPanel", [item](CommonPanel& panel, WidgetLayout::ViewModel& vm) {
        if (engine::UITexture* icon = vm.GetTexture("Icon")) {
            UiUtility::Item().Icon(&panel, icon, item);
        }
        setLabel(&vm, "Information", StringExt::FormatText(text(SystemText::ItemGetSingle), {item.Name()}), true);
        setLabel(&vm, "Count", item.Count() > 1 ? "×" + std::to_string(item.Count()) : std::string(), false);
        setLabel(&vm, "Center.Label", text(SystemText::Close), false);
        const engine::Ref<CommonPanel> keep(&panel);
        vm.SetButton("Center", [keep] {
            if (CommonPanel* c = keep.Get()) {
                c->Close("se_ok");
            }
        }, "");
    });
}

void IncubatorPanel::openConfirmPanel(const ItemData& item)
{
    const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
    // The whole hours of the growing time with the minutes left over, as the slot's node counts them.
    const TimeSpan needed = incubators ? TimeSpan(incubators->GetTimeNeeted(item.Id()).Ticks()) : TimeSpan::Zero();
    // These hours are not padded, unlike those in the slots: 7 hours read "7" here and "07" there.
    // Days are folded into the hours in the same way, so a day and a half gives 36 hours and 0
    // minutes.
    const std::string time =
        StringExt::FormatText(text(SystemText::LeftHourFormat), {std::to_string(needed.Ticks() / TimeSpan::TicksPerHour)}) +
        StringExt::FormatText(text(SystemText::LeftMinuteFormat), {std::to_string(needed.Minutes())});
    const engine::Ref<IncubatorPanel> self(this);
    openCommonPanel("ItemInformationPanel", [self, item, time](CommonPanel& panel, WidgetLayout::ViewModel& vm) {
        setLabel(&vm, "Name", item.Name(), false);
        if (engine::UITexture* icon = vm.GetTexture("Icon")) {
            UiUtility::Item().Icon(&panel, icon, item);
        }
        setLabel(&vm, "Information", item.Description(), true);
        setLabel(&vm, "Count", StringExt::FormatText(text(SystemText::RequirTimeFormat), {time}), false);
        setLabel(&vm, "Warning", text(SystemText::CultureConfirm), false);
        setLabel(&vm, "Left.Label", text(SystemText::No), false);
        setLabel(&vm, "Right.Label", text(SystemText::Yes), false);
        setActive(vm.GetButton("Center"), false);
        const engine::Ref<CommonPanel> keep(&panel);
        vm.SetButton("Left", [keep] {
            if (CommonPanel* c = keep.Get()) {
                c->Close("se_cancel");
            }
        }, "");
        const uint32_t id = item.Id();
        // Only the id is captured for planting, and plant checks the bag by it again. The panel
        // closes even when the owner is gone or planting was refused.
        vm.SetButton("Right", [keep, self, id] {
            if (IncubatorPanel* owner = self.Get()) {
                owner->plant(id);
            }
            if (CommonPanel* c = keep.Get()) {
                c->Close("se_ok");
            }
        }, "");
    });
}

// The count is checked again because the bag may have changed while the confirmation was open. The
// seed is taken only after Plant has accepted it, so a refusal costs nothing. The player returns
// to the slots in either case.
void IncubatorPanel::plant(uint32_t itemId)
{
    HumanData* player = playerData();
    const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
    if (player && incubators && player->CountItem(itemId) >= 1 && incubators->Plant(selectNumber, itemId)) {
        player->AddItem(itemId, -1);
        incubators->SetChangeFlag();
    }
    activeScreen(screen1.Get());
}

// Only asks; the walk starts in goShopButtonClick, which the Yes button reaches by name through
// HandleMessage.
void IncubatorPanel::shopButtonClick()
{
    AbstractRoot* root = Root();
    if (!IsEnableButtons() || !root) {
        return;
    }
    playSE("se_ok");
    engine::GameObject* self = &GetGameObject();
    root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                        StringExt::FormatText(text(SystemText::AutoMoveConfirmFormat),
                                              {AreaData::GetAreaName(AreaName::area_marketstreet)}),
                        {greenButton(SystemText::No, self, "alertCloseButtonClick"),
                         greenButton(SystemText::Yes, self, "goShopButtonClick")},
                        std::nullopt, true);
}

void IncubatorPanel::goShopButtonClick()
{
    playSE("se_ok");
    if (HumanData* player = playerData()) {
        player->StartAutoMove(AreaName::area_marketstreet);
    }
    // Closing also gives back the map pause taken in onRun. It happens even when there is no
    // player to send off.
    ClosePanel();
}

void IncubatorPanel::OnCancelButton()
{
    if (!IsEnableButtons()) {
        return;
    }
    playSE("se_cancel");
    ClosePanel();
}

// The slots are polled on every update, but only while screen 1 is shown. A newly planted or
// harvested slot therefore changes its look at the next update, not inside plant or
// onIncubatorButton.
void IncubatorPanel::Update()
{
    AbstractPanel::Update();
    if (!IsScreen1Active()) {
        return;
    }
    for (const std::unique_ptr<IncubatorNodeData>& node : incubatorNodeDataList) {
        node->Refresh();
    }
}

// Runs after a normal close as well as without one, so it repeats the release and the removals of
// onRun(false). The slot nodes are cleared here too, since closing drops the screen listeners that
// would otherwise have done it.
void IncubatorPanel::OnDestroy()
{
    pause.Release();
    // Gone without its switch (a scene change): the screens must not call back into it.
    if (WidgetLayout::ViewModel* s = screen1.Get()) {
        s->enabledState.Remove(ActionPropaty<bool>::ListenerType::Bind(this, &IncubatorPanel::onScreen1Enable));
    }
    if (WidgetLayout::ViewModel* s = screen2.Get()) {
        s->enabledState.Remove(ActionPropaty<bool>::ListenerType::Bind(this, &IncubatorPanel::onScreen2Enable));
    }
    if (run) {
        run->RemoveAll();
    }
    incubatorNodeDataList.clear();
    itemList.DestroyAllEvent();
    AbstractPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::AddIncubatorPanel()
{
    return AddPlainPanel<IncubatorPanel>("IncubatorPanel");
}

} // namespace kingdom
