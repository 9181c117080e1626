// GardenListPanel: opening, the plots' actions, the tending report, tend-all and harvest-all with its bag test; GardenListCell: a plot's caption and stickers; the root's opener.
#include "ui/screens/life_town/farm/GardenListPanel.h"

#include <algorithm>
#include <limits>
#include <set>

#include <tsl/ordered_map.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ArticleData.h"
#include "economy/GardenData.h"
#include "economy/GardenTypeExt.h"
#include "field/actors/Human.h"
#include "field/zones/ZoneGarden.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/features/PremiumData.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Lists the player's garden plots and runs the action each one currently offers: planting,
// tending, a report or a harvest. The root gathers and sorts the plots, and the panel keeps them
// as Refs whose position is also the row number. A tap goes from the cell to ButtonClick, which
// stores the plot in currentActionZone, and on to runAction; seed choices and alert buttons come
// back later and find the plot there. Tend-all and harvest-all send many plots down the same path,
// the latter as a coroutine that waits for each item panel to close.
AlertPanel::ButtonParam alertButton(SystemText text, engine::GameObject* target, const char* handler, AtlasImage sprite)
{
    return AlertPanel::ButtonParam(SystemTextExt::Text(text), target, std::string(handler), true, sprite, false, true);
}

} // namespace

void GardenListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowPath);
    engine::Fields::Read(fields, "closeFooterButton", closeButtonPath);
    engine::Fields::Read(fields, "allCareFooterButton", allCarePath);
    engine::Fields::Read(fields, "allHarvestFooterButton", allHarvestPath);
}

// Alert buttons call back by name. The names here must match the handler strings given to
// alertButton and okAlert; a name not in the table, such as alertOKButtonClick, goes on to the
// base class.
bool GardenListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<GardenListPanel> table{
        {"useGrowFarmItemButtonClick", [](GardenListPanel& p, const std::any&) { p.useGrowFarmItemButtonClick(); }},
        {"growFarmShopButtonClick", [](GardenListPanel& p, const std::any&) { p.growFarmShopButtonClick(); }},
        {"finishAlert", [](GardenListPanel& p, const std::any&) { p.finishAlert(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* GardenListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* GardenListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

engine::UILabel* GardenListPanel::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

FooterButton* GardenListPanel::CloseFooterButton() const
{
    engine::GameObject* o = child(closeButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

FooterButton* GardenListPanel::AllCareFooterButton() const
{
    engine::GameObject* o = child(allCarePath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

FooterButton* GardenListPanel::AllHarvestFooterButton() const
{
    engine::GameObject* o = child(allHarvestPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

// Searches the grid's entries for the row number, and gives null when no entry with an object
// carries it.
GardenListCell* GardenListPanel::Cell(int32_t index) const
{
    LightweightGrid* grid = Grid();
    if (!grid) {
        return nullptr;
    }
    for (const LightweightGrid::ObjectInfo& info : grid->List()) {
        engine::GameObject* row = info.Obj.Get();
        if (row && info.Number == index) {
            return row->GetComponent<GardenListCell>();
        }
    }
    return nullptr;
}

Human* GardenListPanel::actor() const
{
    HumanData* player = playerData();
    return player ? player->HumanObject() : nullptr;
}

void GardenListPanel::Initialize(const std::vector<ZoneGarden*>& gardens, AbstractPanel::CloseDelegate /*closeDelegate*/)
{
    list.clear();
    // Stored as Refs, so a plot that disappears while the panel is open reads as null. Entries are
    // not removed afterwards, which keeps a row number and its place in the list equal.
    for (ZoneGarden* zone : gardens) {
        list.emplace_back(zone);
    }
    // Held before the parts are checked; the early exit below closes the panel, and Close releases
    // it.
    pause.Hold(WorldData::PauseMode::Menu);
    addCommonParts(SystemTextExt::Text(SystemText::GardenTitle), true, true);
    initialize();

    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    FooterButton* closeButton = CloseFooterButton();
    FooterButton* careButton = AllCareFooterButton();
    FooterButton* harvestButton = AllHarvestFooterButton();
    // All five parts are needed. If the layout lacks one, the panel closes at once instead of
    // opening half bound.
    if (!grid || !micro || !closeButton || !careButton || !harvestButton) {
        CloseButtonClick();
        return;
    }
    micro->SetText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    // Optional, unlike the parts above: without a scroll object only this binding is left out.
    if (engine::GameObject* o = child(scrollObjectPath)) {
        if (ScrollObject* scroll = o->GetComponent<ScrollObject>()) {
            ItemSelectList::BindGrid(*scroll, *grid, micro);
        }
    }
    const engine::Ref<GardenListPanel> self(this);
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        GardenListPanel* p = self.Get();
        GardenListCell* cell = row ? row->GetComponent<GardenListCell>() : nullptr;
        if (!p || !cell) {
            return;
        }
        const bool in = index >= 0 && static_cast<size_t>(index) < p->list.size();
        // The cell gets the number even when no plot belongs to it; a null plot blanks the row.
        cell->Set(index, in ? p->list[static_cast<size_t>(index)].Get() : nullptr);
    };
    closeButton->SetLabel(SystemTextExt::Text(SystemText::Close));
    careButton->SetLabel(SystemTextExt::Text(SystemText::AllCare));
    harvestButton->SetLabel(SystemTextExt::Text(SystemText::AllHarvest));
    closeButton->SetButtonEvent(this, [self] {
        if (GardenListPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    careButton->SetButtonEvent(this, [self] {
        if (GardenListPanel* p = self.Get()) {
            p->allCare();
        }
    });
    harvestButton->SetButtonEvent(this, [self] {
        if (GardenListPanel* p = self.Get()) {
            p->allHarvest();
        }
    });
    // Comes after the list and the row callback are in place, since both are needed to fill a row.
    grid->Set(static_cast<int>(list.size()), 0);
    // Sets the two collective buttons for the plots as they are at opening.
    premiumButton();
}

// The panel's buttons stay off during a harvest run, while autoHarvest rewrites currentActionZone
// plot by plot.
bool GardenListPanel::isEnableButtons() const { return AbstractPanel::isEnableButtons() && !autoHarvestFlag; }

// Works by exclusion: whatever is not one of these four counts as a harvest, just like the default
// case in runAction. A new action that is no harvest has to be added in both places.
bool GardenListPanel::IsHarvestAction(SystemText action)
{
    return action != SystemText::None && action != SystemText::ActionPlant && action != SystemText::ActionCare &&
           action != SystemText::ActionCheck;
}

// One plot to tend is enough to enable tend-all, and one ripe plot to enable harvest-all. The
// premium mark is separate from that: without premium an enabled button can still be tapped and
// then leads to the premium panel.
void GardenListPanel::premiumButton()
{
    HumanData* player = playerData();
    bool care = false;
    bool ripe = false;
    for (const engine::Ref<ZoneGarden>& ref : list) {
        if (ZoneGarden* zone = ref.Get()) {
            care = care || zone->GetActionType(player) == SystemText::ActionCare;
            ripe = ripe || zone->IsHarvestStage();
        }
    }
    const bool premium = PremiumData::IsPremium();
    if (FooterButton* button = AllCareFooterButton()) {
        button->SetPremium(!premium);
        button->SetEnable(care);
    }
    if (FooterButton* button = AllHarvestFooterButton()) {
        button->SetPremium(!premium);
        button->SetEnable(ripe);
    }
}

// To be called after an action that may change a plot: it redraws the rows and then works out
// again which collective buttons apply.
void GardenListPanel::reflesh()
{
    if (LightweightGrid* grid = Grid()) {
        grid->RefleshNode();
    }
    premiumButton();
}

void GardenListPanel::ButtonClick(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return;
    }
    // Kept in a member because seed selection and the report's buttons return after this call has
    // ended and still need the plot.
    currentActionZone = list[static_cast<size_t>(index)].Get();
    runAction();
}

// Asks the plot for its action at this moment instead of trusting the caption drawn earlier.
// Player, actor and plot are checked here for the harvest branch too, which uses them without
// testing them again.
void GardenListPanel::runAction()
{
    HumanData* player = playerData();
    Human* me = actor();
    ZoneGarden* zone = currentActionZone.Get();
    if (!player || !me || !zone) {
        return;
    }
    const SystemText action = zone->GetActionType(player);
    switch (action) {
    case SystemText::None:
        return;
    // Only opens the seed list; the sowing itself follows in seedSelected once an item has been
    // picked.
    case SystemText::ActionPlant: {
        AbstractRoot* root = Root();
        if (!root) {
            return;
        }
        const engine::Ref<GardenListPanel> self(this);
        root->AddSeedItemListPanel(
            zone->Type(),
            [self](const ItemData& item) {
                if (GardenListPanel* p = self.Get()) {
                    p->seedSelected(item);
                }
            },
            [self] {
                // The player left the seed list for the market: the list goes too.
                if (GardenListPanel* p = self.Get()) {
                    p->CloseButtonClick();
                }
            });
        return;
    }
    case SystemText::ActionCare:
        playSE("se_gardening");
        // Only a successful tending counts. Single taps raise careCount as well, which is why
        // allCare sets it to 0 before its run.
        if (me->Cultivation(zone)) {
            reflesh();
            ++careCount;
        }
        return;
    // The report changes nothing by itself; its buttons may.
    case SystemText::ActionCheck:
        showCareAlert(zone);
        return;
    default:
        harvest(zone);
        return;
    }
}

// Time has passed since the tap, so player, actor and plot are looked up again and a plot that is
// gone ends the step.
void GardenListPanel::seedSelected(const ItemData& item)
{
    HumanData* player = playerData();
    Human* me = actor();
    ZoneGarden* zone = currentActionZone.Get();
    if (!player || !me || !zone || !item.IsExist()) {
        return;
    }
    // Sowing is given only the plot, so the seed must be in the player's hand first.
    player->SetHandItem(item, true);
    if (me->Sowing(zone)) {
        // A freshly sown plot is tended in the same step. This does not go through runAction and
        // so leaves careCount alone.
        me->Cultivation(zone);
        reflesh();
    }
}

void GardenListPanel::harvest(ZoneGarden* zone)
{
    HumanData* player = playerData();
    Human* me = actor();
    // The bag test applies only to plots that have an item to give. When it fails, the warning is
    // already on screen and the plot stays as it is.
    if (zone->IsExistHarvestItem() && !canHarvestAlert(zone)) {
        return;
    }
    // Placed after the bag test, so a refused harvest leaves the hand item where it was.
    player->RemoveHandItem(true);
    const auto [result, item] = me->Harvest(zone, false);
    if (result != Human::HarvestResult::Error) {
        // An empty name means that this harvest has no sound.
        if (const std::string se = zone->HarvestSEString(); !se.empty()) {
            playSE(se);
        }
        AbstractRoot* root = Root();
        // A harvest can succeed and still give nothing; then no item panel opens and only the rows
        // are redrawn.
        if (root && item.IsExist() && item.Count() > 0) {
            const engine::Ref<GardenListPanel> self(this);
            // autoHarvest waits on this Ref. The callback clears it when the item panel closes,
            // which lets the run go on to the next plot.
            harvestPanel = root->AddItemGetPanel(item.Id(), ArticleType::Item, item.Count(), [self] {
                if (GardenListPanel* p = self.Get()) {
                    p->harvestPanel = nullptr;
                }
            });
        }
    }
    // Done after a failed harvest too, so the rows show the plot's real state.
    reflesh();
}

// The handler is the message name sent to this panel's object when OK is tapped. Callers choose
// between alertOKButtonClick and finishAlert.
void GardenListPanel::okAlert(SystemText message, const char* handler)
{
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(message),
                            alertButton(SystemText::OK, &GetGameObject(), handler, AtlasImage::button_foot_green),
                            std::nullopt, true);
    }
}

// Both a test and a report: true lets the caller go on, false means that the warning has already
// been opened and the caller only has to return. With a plot but no actor the answer is false.
bool GardenListPanel::canHarvestAlert(ZoneGarden* zone)
{
    Human* me = actor();
    if (!zone || (me && me->CanBeHarvested(zone))) {
        return true;
    }
    okAlert(SystemText::AllHarvestWarningMessage, "alertOKButtonClick");
    return false;
}

void GardenListPanel::showCareAlert(ZoneGarden* zone)
{
    HumanData* player = playerData();
    AbstractRoot* root = Root();
    if (!zone || !zone->Data() || !player || !root) {
        return;
    }
    // The message begins with the crop and the days left until harvest; the lines about the growth
    // item are added only if the plot has one.
    std::string message = StringExt::FormatText(SystemTextExt::Text(SystemText::GardenCareMessage),
                                                {zone->CropName(), std::to_string(zone->HarvestRemainDays())});
    std::vector<AlertPanel::ButtonParam> buttons;
    engine::GameObject* self = &GetGameObject();
    // Close is present in each report, and it is the only button when the plot has no growth item.
    buttons.push_back(alertButton(SystemText::Close, self, "alertOKButtonClick", AtlasImage::button_foot_green));
    if (const MasterItem* grow = zone->GetGrowFarmItem()) {
        const int32_t held = player->CountItem(grow->Id());
        int32_t count = 0;
        // With 3 in the bag the alert offers Use and names 3; with none it offers Shop and names
        // 0. The two buttons never appear together.
        if (held > 0) {
            buttons.push_back(alertButton(SystemText::Use, self, "useGrowFarmItemButtonClick", AtlasImage::button_foot_green));
            count = held;
        } else {
            buttons.push_back(alertButton(SystemText::Shop, self, "growFarmShopButtonClick", AtlasImage::button_foot_red));
        }
        message += StringExt::FormatText(SystemTextExt::Text(SystemText::GardenCareGrowFarm),
                                         {ItemData(grow->Id(), 1).Name(), std::to_string(count)});
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message), std::move(buttons),
                        SystemTextExt::Text(SystemText::GardenCareOver), true);
}

// Acts on the plot whose tap opened the report, as kept in currentActionZone.
void GardenListPanel::useGrowFarmItemButtonClick()
{
    ZoneGarden* zone = currentActionZone.Get();
    Human* me = actor();
    // Using the item can hand over a harvest, as the item panel below shows, so the bag is tested
    // first as for a normal harvest.
    if (!me || !canHarvestAlert(zone)) {
        return;
    }
    const auto [result, item] = me->UseGrowFarmItem(zone, false);
    AbstractRoot* root = Root();
    if (result != Human::HarvestResult::Error && root && item.IsExist() && item.Count() > 0) {
        // Not stored in harvestPanel: this comes from a single tap, and no run is waiting for the
        // panel to close.
        root->AddItemGetPanel(item.Id(), ArticleType::Item, item.Count(), nullptr);
    }
    reflesh();
    playSE("se_ok");
}

void GardenListPanel::growFarmShopButtonClick()
{
    if (AbstractRoot* root = Root()) {
        root->AddShopPanel(106, nullptr);
    }
    playSE("se_ok");
}

void GardenListPanel::openPremium()
{
    if (AbstractRoot* root = Root()) {
        const engine::Ref<GardenListPanel> self(this);
        root->AddPremiumPanel(PremiumPanel::Mode::Induction, [self] {
            if (GardenListPanel* p = self.Get()) {
                // The player may have premium by the time that panel calls back, so the marks on
                // the buttons are worked out again.
                p->premiumButton();
            }
        });
    }
}

// Premium only. Each plot goes through ButtonClick like a single tap, so tend-all has no tending
// rules of its own.
void GardenListPanel::allCare()
{
    if (!PremiumData::IsPremium()) {
        openPremium();
        return;
    }
    // From here on the counter covers only this run.
    careCount = 0;
    HumanData* player = playerData();
    for (size_t i = 0; i < list.size(); ++i) {
        ZoneGarden* zone = list[i].Get();
        // Asked again for each plot, so that a tap is sent only where tending is due. Other
        // actions would open a seed list or a report in the middle of the loop.
        if (zone && zone->GetActionType(player) == SystemText::ActionCare) {
            ButtonClick(static_cast<int32_t>(i));
        }
    }
    // No message appears if not one tending succeeded.
    if (careCount >= 1) {
        okAlert(SystemText::AllTendedMessage, "finishAlert");
    }
}

// Adds up the expected harvest by item before testing it, because plots may share a crop: 3 of an
// item from one plot and 4 from another are tested as 7, which may not fit although each part
// would.
bool GardenListPanel::checkCapacity(const std::vector<ZoneGarden*>& harvestList)
{
    // Summed in 64 bits, so many plots cannot overflow the total.
    tsl::ordered_map<uint32_t, int64_t> sums;
    for (ZoneGarden* zone : harvestList) {
        if (!zone || !zone->Data()) {
            continue;
        }
        for (const auto& [id, count] : zone->Data()->GetExpectedHarvest()) {
            sums[id] += count;
        }
    }
    const HumanData* player = WorldData::PlayerData();
    // With nothing expected or no player the answer is false, and allHarvest then shows its
    // warning instead of starting.
    if (sums.empty() || !player) {
        return false;
    }
    for (const auto& [id, sum] : sums) {
        // Limits the sum to the 32-bit range before the cast, which could otherwise turn it
        // negative: 3,000,000,000 is passed on as 2,147,483,647.
        const auto add = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
        // One item that does not fit refuses the whole run; there is no partial harvest.
        if (player->IsLimitStackItem(id, add)) {
            return false;
        }
    }
    return true;
}

// Premium only. Collects the plots whose action is a harvest, tests the bag for all of them
// together and only then starts the run.
void GardenListPanel::allHarvest()
{
    if (!PremiumData::IsPremium()) {
        openPremium();
        return;
    }
    HumanData* player = playerData();
    std::vector<ZoneGarden*> harvestList;
    for (const engine::Ref<ZoneGarden>& ref : list) {
        ZoneGarden* zone = ref.Get();
        if (zone && IsHarvestAction(zone->GetActionType(player))) {
            harvestList.push_back(zone);
        }
    }
    if (harvestList.empty()) {
        return;
    }
    // Tested once before the start, so that the run does not stop halfway with a warning; harvest
    // still tests each plot again.
    if (!checkCapacity(harvestList)) {
        okAlert(SystemText::AllHarvestWarningMessage, "finishAlert");
        return;
    }
    // The run lasts over several frames, so the raw pointers become Refs: a plot that disappears
    // meanwhile reads as null and runAction skips it.
    std::vector<engine::Ref<ZoneGarden>> targets(harvestList.begin(), harvestList.end());
    StartCoroutine(autoHarvest(std::move(targets)));
}

// Takes the targets by value, so the coroutine owns them after allHarvest has returned.
engine::Routine GardenListPanel::autoHarvest(std::vector<engine::Ref<ZoneGarden>> targets)
{
    autoHarvestFlag = true;
    for (const engine::Ref<ZoneGarden>& target : targets) {
        // Sets the plot directly, without the row number that ButtonClick would need.
        currentActionZone = target.Get();
        runAction();
        // Holds the run while the item panel of this harvest is open. A harvest that gave nothing
        // left harvestPanel empty, and the loop goes straight on.
        co_await engine::WaitWhile{[this] { return static_cast<bool>(harvestPanel.Get()); }};
    }
    // Reached only after the last item panel has closed; until then the buttons stay off.
    autoHarvestFlag = false;
}

void GardenListPanel::Close()
{
    // A repeated close returns here and does not run the base class's close twice.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

void GardenListPanel::OnDestroy()
{
    // Covers a panel that is destroyed without having been closed.
    pause.Release();
    if (LightweightGrid* grid = Grid()) {
        // The row callback is removed before the base class tears down, so the grid cannot call it
        // any more.
        grid->onInitializeItem = nullptr;
    }
    AbstractPanel::OnDestroy();
}

// ---- A plot's row ----

void GardenListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "buttonLabel", buttonLabelPath);
    engine::Fields::Read(fields, "stickerLabel1", sticker1Path);
    engine::Fields::Read(fields, "stickerSprite1", stickerSprite1Path);
    engine::Fields::Read(fields, "stickerLabel2", sticker2Path);
    engine::Fields::Read(fields, "stickerSprite2", stickerSprite2Path);
    engine::Fields::Read(fields, "nameLabel", namePath);
    engine::Fields::Read(fields, "infoLabel", infoPath);
    engine::Fields::Read(fields, "nodeBg", nodeBgPath);
}

engine::UILabel* GardenListCell::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UISprite* GardenListCell::sprite(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::GameObject* GardenListCell::NodeBg() const
{
    return nodeBgPath.empty() ? nullptr : GetGameObject().FindChild(nodeBgPath);
}

// Null when the row sits under some other kind of panel; Awake, clicked and Set then do nothing
// with plots.
GardenListPanel* GardenListCell::parentPanel() const { return dynamic_cast<GardenListPanel*>(Panel()); }

void GardenListCell::Awake()
{
    AbstractMainButton::Awake();
    // Bound as the row is made: a tap may come before the row's first frame.
    engine::UIButton* button = Button();
    engine::GameObject* bg = NodeBg();
    engine::UIButton* bgButton = bg ? bg->GetComponent<engine::UIButton>() : nullptr;
    // A row that lacks one of its parts is not bound at all and takes no taps.
    if (!button || !parentPanel() || !ButtonLabel() || !StickerLabel1() || !StickerSprite1() || !StickerLabel2() ||
        !StickerSprite2() || !NameLabel() || !InfoLabel() || !bgButton) {
        return;
    }
    const engine::Ref<GardenListCell> self(this);
    // The button and the row's background share this handler, so a tap on either runs the plot's
    // action.
    auto click = [self] {
        if (GardenListCell* cell = self.Get()) {
            cell->clicked();
        }
    };
    WidgetUtility::SetButtonEvent(button, click);
    WidgetUtility::SetButtonEvent(bgButton, click);
}

void GardenListCell::clicked()
{
    GardenListPanel* panel = parentPanel();
    if (panel && isEnableButtons()) {
        // Uses the number from the latest Set, since the grid may give the row to another plot.
        panel->ButtonClick(index);
    }
}

void GardenListCell::Set(int32_t rowIndex, ZoneGarden* data)
{
    // Stored before the checks, so a tap refers to the right row even when the texts could not be
    // filled.
    index = rowIndex;
    engine::UIButton* button = Button();
    engine::UILabel* caption = ButtonLabel();
    engine::UILabel* sticker1 = StickerLabel1();
    engine::UILabel* sticker2 = StickerLabel2();
    engine::UISprite* sprite1 = StickerSprite1();
    engine::UISprite* sprite2 = StickerSprite2();
    engine::UILabel* name = NameLabel();
    engine::UILabel* info = InfoLabel();
    if (!button || !parentPanel() || !caption || !sticker1 || !sticker2 || !sprite1 || !sprite2 || !name || !info) {
        return;
    }
    for (engine::GameObject* c : GetGameObject().Children()) {
        // Switches the whole row on or off. The steps below then hide single parts again, so they
        // must follow this loop.
        c->SetActive(data != nullptr);
    }
    if (!data) {
        return;
    }
    WidgetUtility::ButtonSetEnabled(button, true);
    const SystemText action = data->GetActionType(WorldData::PlayerData());
    caption->SetText(SystemTextExt::Text(action));
    // A plot waiting for seed has no crop to name; it shows the empty text, and the first sticker
    // and the info line are hidden.
    name->SetText(action == SystemText::ActionPlant ? SystemTextExt::Text(SystemText::GardenEmpty)
                                                    : data->CropName().value_or(""));
    sticker1->GetGameObject().SetActive(action != SystemText::ActionPlant);
    info->GetGameObject().SetActive(action != SystemText::ActionPlant);
    const auto value = static_cast<int32_t>(action);
    // Tended or not, the crop is still growing, so both cases show the days left and the
    // cultivation sticker.
    if (action == SystemText::ActionCare || action == SystemText::ActionCheck) {
        info->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HarvestRemainDays),
                                            {std::to_string(data->HarvestRemainDays())}));
        sticker1->SetText(SystemTextExt::Text(SystemText::DuringCultivation));
        // Rows are reused, so the colour is set again in each branch along with the text.
        sprite1->SetColor(AbstractRoot::GardenDuringCultivationColor);
    } else if (value >= static_cast<int32_t>(SystemText::ActionHarvest) &&
               value <= static_cast<int32_t>(SystemText::ActionHarvestRemove)) {
        info->SetText(SystemTextExt::Text(SystemText::Harvestable));
        sticker1->SetText(SystemTextExt::Text(SystemText::Harvestable));
        sprite1->SetColor(AbstractRoot::GardenHarvestableColor);
    }
    // Only a plot that has already been tended shows the second sticker; its text and colour are
    // set in any case and stay hidden otherwise.
    sticker2->GetGameObject().SetActive(action == SystemText::ActionCheck);
    sticker2->SetText(SystemTextExt::Text(SystemText::TakenCare));
    sprite2->SetColor(AbstractRoot::GardenCareColor);
}

// Gives null without an area panel, and also when no plot offers an action, so callers must expect
// that no panel opens.
engine::GameObject* AbstractRoot::AddGardenListPanel(AreaMainPanel* areaMainPanel)
{
    if (!areaMainPanel) {
        return nullptr;
    }
    std::vector<ZoneGarden*> zones;
    std::set<ZoneGarden*> seen;
    // The plots as the scene holds them now: a farm block gives its plots their tags only once it
    // has started, after the controller listed the scene's tagged objects.
    for (GardenType type : {GardenType::Wheat, GardenType::Vegetable, GardenType::HouseWheat, GardenType::HouseVegetable}) {
        for (engine::GameObject* object :
             engine::GameObject::FindGameObjectsWithTag(WorldData::TagToString(GardenTypeExt::GetTag(type)))) {
            ZoneGarden* zone = object ? object->GetComponent<ZoneGarden>() : nullptr;
            // Keeps a plot once even if it turns up under more than one tag; the vector keeps the
            // order in which the plots were found.
            if (zone && seen.insert(zone).second) {
                zones.push_back(zone);
            }
        }
    }
    const std::vector<ZoneGarden*> list = GardenList(zones, WorldData::PlayerData());
    if (list.empty()) {
        return nullptr;
    }
    return AddPlainPanel<GardenListPanel>("GardenListPanel", list, nullptr);
}

// Reduces the plots to those of the four garden types that offer the player an action, and sorts
// them by block and then by soil number.
std::vector<ZoneGarden*> AbstractRoot::GardenList(const std::vector<ZoneGarden*>& zones, HumanData* player)
{
    std::vector<std::pair<int64_t, ZoneGarden*>> keyed;
    for (ZoneGarden* zone : zones) {
        if (!zone) {
            continue;
        }
        const GardenType type = zone->Type();
        if (type != GardenType::Wheat && type != GardenType::Vegetable && type != GardenType::HouseWheat &&
            type != GardenType::HouseVegetable) {
            continue;
        }
        if (zone->GetActionType(player) == SystemText::None) {
            continue;
        }
        // One number for both sort keys: block 1, soil 3 gives 259, and block 2, soil 0 gives 512.
        // The order by block holds as long as soil numbers stay from 0 to 255. The 64-bit type
        // keeps a large block number from overflowing.
        keyed.emplace_back(static_cast<int64_t>(zone->BlockNo()) * 256 + zone->SoilNo(), zone);
    }
    // Compares the keys only, never the pointers, so plots with equal keys keep the order in which
    // they were found.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ZoneGarden*> list;
    for (const auto& entry : keyed) {
        list.push_back(entry.second);
    }
    return list;
}

} // namespace kingdom
