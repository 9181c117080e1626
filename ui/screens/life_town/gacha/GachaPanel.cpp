// GachaPanel: the tabs and their lists, the draw button's checks, the request to the server, the presentation and prize list, the exchange buttons; the root's opener.
#include "ui/screens/life_town/gacha/GachaPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterLocalNotice.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "server/features/GachaData.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/gacha/GachaList.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs the lottery counter from choosing a tab to the end of a draw. Initialize() fills the lists
// and wires the toggles, and tabChanged() keeps one list showing. A banner's tap reaches
// GachaButtonClick(), which stores the row and ticket and asks for confirmation; startGacha() then
// sends the request. The answer leads through the presentation and the prize list to drawEnded(),
// or to gachaError(). The gacha member is set for that whole time and keeps the buttons disabled,
// so each way out has to reset it.
bool GachaPanel::GachaReciveFlag = false;

namespace {

// Entry i of both arrays fills tabPaths[i] and listPaths[i], which Tab() and List() index by the
// value of Mode. The order here must therefore stay that of Mode, or a tab would show another
// tab's list.
constexpr const char* gachaTabFieldNames[GachaPanel::TabCount] = {"TabCostume", "TabAmber", "TabWeapon", "TabInterior"};
constexpr const char* gachaListFieldNames[GachaPanel::TabCount] = {"Costume", "Amber", "Weapon", "Interior"};

} // namespace

void GachaPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Title", titlePath);
    engine::Fields::Read(fields, "CloseFooterButton", footerPath);
    engine::Fields::Read(fields, "TabGrid", tabGridPath);
    for (int32_t i = 0; i < TabCount; ++i) {
        engine::Fields::Read(fields, gachaTabFieldNames[i], tabPaths[i]);
        engine::Fields::Read(fields, gachaListFieldNames[i], listPaths[i]);
    }
}

// The panel's own names are tried first and the base class sees only what the table did not
// handle. The table is static, so it is built once and shared by the panels; for that reason its
// entries take the panel as an argument.
bool GachaPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<GachaPanel> table{
        {"ExchangeForAmberClick", [](GachaPanel& p, const std::any&) { p.ExchangeForAmberClick(); }},
        {"LunarorbTradingPostClick", [](GachaPanel& p, const std::any&) { p.LunarorbTradingPostClick(); }},
        {"ExchangeForLunarorbClick", [](GachaPanel& p, const std::any&) { p.ExchangeForLunarorbClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Looks the part up afresh on each call and gives null for an empty path, a missing object or a
// missing component.
template <class T>
T* GachaPanel::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

engine::UILabel* GachaPanel::Title() const { return part<engine::UILabel>(titlePath); }
FooterButton* GachaPanel::CloseFooterButton() const { return part<FooterButton>(footerPath); }
engine::UIToggle* GachaPanel::Tab(Mode mode) const { return part<engine::UIToggle>(tabPaths[static_cast<size_t>(mode)]); }
GachaList* GachaPanel::List(Mode mode) const { return part<GachaList>(listPaths[static_cast<size_t>(mode)]); }

// Adds what the player carries to the rows of the user's item store: 2 carried and store rows of 3
// and 1 give 6. Several rows may share an id, so the loop does not stop at the first. Without a
// player the result is 0, whatever the store holds. Header counts, the gold banner and the ticket
// check all use this sum, so they agree.
int32_t GachaPanel::HeldCount(uint32_t itemId)
{
    const HumanData* player = WorldData::PlayerData();
    int32_t held = player ? player->CountItem(itemId) : 0;
    if (const User::ItemList& store = User::Item(); player && store) {
        for (const std::shared_ptr<UserItem>& row : *store) {
            if (row && row->ItemId() == itemId) {
                held += row->Count();
            }
        }
    }
    return held;
}

// These types decide which rows a tab's list picks up; a type named in no case here appears on no
// tab. An unknown mode gives an empty list, with which GachaList::build() does nothing.
std::vector<MasterGacha::GachaType> GachaPanel::TabTypes(Mode mode)
{
    using T = MasterGacha::GachaType;
    switch (mode) {
    case Mode::Costume:
        return {T::GachaTailor0, T::GachaTailor1, T::GachaTailor2, T::GachaTailor3, T::GachaTailor4,
                T::GachaTailor5, T::GachaTailor6, T::GachaTailor7, T::GachaTailor8, T::GachaTailor9};
    case Mode::Amber:
        return {T::Amber1, T::Amber2};
    case Mode::Weapon:
        return {T::GachaWeapon};
    case Mode::Interior:
        return {T::GachaInterior};
    }
    return {};
}

int32_t GachaPanel::TabGuideCategory(Mode mode)
{
    using C = MasterLocalNotice::CategoryType;
    switch (mode) {
    case Mode::Costume:
        return static_cast<int32_t>(C::Gacha);
    case Mode::Weapon:
        return static_cast<int32_t>(C::Gacha2);
    case Mode::Interior:
        return static_cast<int32_t>(C::Gacha3);
    // The amber tab has no guide category of its own and shares the Unknown result with values
    // outside the enum.
    case Mode::Amber:
        break;
    }
    return static_cast<int32_t>(C::Unknown);
}

std::string GachaPanel::TabTitle(Mode mode)
{
    switch (mode) {
    case Mode::Costume:
        return SystemTextExt::Text(SystemText::CostumeGachaTitle);
    case Mode::Amber:
        return SystemTextExt::Text(SystemText::TradeShop);
    case Mode::Weapon:
        return SystemTextExt::Text(SystemText::FightGachaTitle);
    case Mode::Interior:
        return SystemTextExt::Text(SystemText::InteriorGacha);
    }
    return {};
}

void GachaPanel::Initialize(CloseDelegate /*closeDelegate*/, Mode selectedTab)
{
    initialize();
    addCommonParts("", true, true);
    // Close() resumes with the same mode; the two must match for the animals to move again.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    // All parts are checked up front, because the loops below use Tab() and List() without testing
    // for null. One missing part closes the panel.
    bool missing = !Title() || !CloseFooterButton();
    for (int32_t i = 0; i < TabCount; ++i) {
        missing = missing || !Tab(static_cast<Mode>(i)) || !List(static_cast<Mode>(i));
    }
    if (missing) {
        CloseButtonClick();
        return;
    }
    // The lists come first: whether a tab is shown below depends on the rows its list found.
    for (int32_t i = 0; i < TabCount; ++i) {
        const Mode mode = static_cast<Mode>(i);
        List(mode)->Initialize(TabGuideCategory(mode), TabTypes(mode));
    }
    const engine::Ref<GachaPanel> self(this);
    for (int32_t i = 0; i < TabCount; ++i) {
        const Mode mode = static_cast<Mode>(i);
        engine::UIToggle* toggle = Tab(mode);
        // Old handlers are dropped so that a change is reported once. The new ones are in place
        // before the toggles are set further down, since those changes already have to reach
        // tabChanged().
        toggle->OnChange.clear();
        toggle->OnChange.emplace_back([self, mode] {
            if (GachaPanel* p = self.Get()) {
                p->tabChanged(mode);
            }
        });
        const engine::Ref<engine::UIToggle> tab(toggle);
        if (engine::UIButton* button = toggle->GetGameObject().GetComponent<engine::UIButton>()) {
            button->OnClick.clear();
            button->OnClick.emplace_back([self, tab] {
                GachaPanel* p = self.Get();
                engine::UIToggle* t = tab.Get();
                // A tap can only turn a tab on. Tapping the tab already shown does nothing, as
                // turning it off would leave no list on the screen.
                if (p && t && p->IsEnableButtons() && !t->Value()) {
                    playSE("se_tab");
                    t->Set(true);
                }
            });
        }
        toggle->GetGameObject().SetActive(List(mode)->IsValidList());
    }
    if (engine::UIGrid* grid = part<engine::UIGrid>(tabGridPath)) {
        // Done after the tabs of empty lists are hidden, so the grid is arranged by the tabs that
        // remain.
        grid->Reposition();
    }
    for (int32_t i = 0; i < TabCount; ++i) {
        const Mode mode = static_cast<Mode>(i);
        if (mode != selectedTab) {
            Tab(mode)->Set(false);
            // Hidden directly as well, because a toggle that was already off need not report a
            // change and its list would stay visible.
            List(mode)->GetGameObject().SetActive(false);
        }
    }
    // The selected tab is turned on even when it is hidden; its change shows the list and title.
    engine::UIToggle* selected = Tab(selectedTab);
    // The same holds for a toggle the layout already has on: setting it to true again may report
    // nothing, so the change is carried out by hand.
    if (selected->Value()) {
        tabChanged(selectedTab);
    } else {
        selected->Set(true);
    }
    CloseFooterButton()->SetButtonEvent(this, [self] {
        if (GachaPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
}

// Called for a toggle going on and for one going off. Going from Costume to Weapon, the Weapon
// call shows its list, sets the title and turns Costume off; that brings a nested call for
// Costume, which finds its value false and only hides its list. The off case touches no other
// toggle, so the nesting ends there.
void GachaPanel::tabChanged(Mode mode)
{
    engine::UIToggle* toggle = Tab(mode);
    GachaList* list = List(mode);
    if (!toggle || !list) {
        return;
    }
    list->GetGameObject().SetActive(toggle->Value());
    if (toggle->Value()) {
        if (engine::UILabel* title = Title()) {
            title->SetText(TabTitle(mode));
        }
        for (int32_t i = 0; i < TabCount; ++i) {
            if (static_cast<Mode>(i) != mode) {
                Tab(static_cast<Mode>(i))->Set(false);
            }
        }
    }
}

// Prepares a draw but spends nothing. The count is both the number of tickets needed and the
// number passed on with the request. An unknown row or a ticket item that does not exist ends it
// silently.
void GachaPanel::GachaButtonClick(uint32_t id, int32_t count)
{
    const MasterGacha* row = Master::GetGachaRecord(id);
    if (!row) {
        return;
    }
    // Kept as a copy, together with the ticket, because startGacha() needs both later, when the
    // question is answered.
    selectGacha = *row;
    ticket = ItemData(row->ItemId(), count);
    if (!ticket.IsExist()) {
        return;
    }
    const std::string name = ticket.Name().value_or("");
    const int32_t held = HeldCount(ticket.Id());
    std::string message;
    uint32_t shopId = 0;
    // The gold text takes the ticket's name and the held count, the others the draw's count first.
    // Both costume kinds lead to the same ticket shop. A row of any other kind leaves shopId at 0,
    // and then too few tickets open no shop.
    if (row->IsGachaTailorGold()) {
        message = StringExt::FormatText(SystemTextExt::Text(SystemText::GoldGachaConfirm), {name, std::to_string(held)});
        shopId = CostumeTicketShopId;
    } else if (row->IsGachaTailor() || row->IsGachaWeapon() || row->IsGachaInterior()) {
        message = StringExt::FormatText(SystemTextExt::Text(SystemText::NormalGachaConfirm),
                                        {std::to_string(count), name, std::to_string(held)});
        shopId = row->IsGachaTailor() ? CostumeTicketShopId : row->IsGachaWeapon() ? WeaponTicketShopId : InteriorTicketShopId;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const engine::Ref<GachaPanel> self(this);
    // Too few tickets lead to the shop instead of the question: with a count of 10 and 3 held, the
    // shop opens and no alert is shown. The delegate refreshes the counts, so bought tickets
    // appear in the lists.
    if (!isHaveTicket()) {
        if (shopId != 0) {
            root->AddShopPanel(shopId, updateItemInfoDelegate());
        }
        return;
    }
    AlertPanel::ButtonParam yes(
        SystemTextExt::Text(SystemText::Yes),
        [self] {
            if (GachaPanel* p = self.Get()) {
                p->startGacha();
            }
        },
        true, AtlasImage::button_foot_green, false, true);
    AlertPanel::ButtonParam no(SystemTextExt::Text(SystemText::No), std::function<void()>(), true,
                               AtlasImage::button_foot_green, false, true);
    root->AddAlertPanel(AbstractRoot::AlertType::Small, message, std::vector<AlertPanel::ButtonParam>{no, yes}, std::nullopt,
                        false);
}

// The ticket holds the number needed, so exactly enough passes: for 10 needed, 10 held is true and
// 9 is false.
bool GachaPanel::isHaveTicket() const
{
    return ticket.IsExist() && HeldCount(ticket.Id()) >= ticket.Count();
}

void GachaPanel::startGacha()
{
    playSE("se_ok");
    // Tested again here, since the held tickets may have changed while the question was open. A
    // request already under way also stops a second one.
    if (!isHaveTicket() || gacha || !selectGacha) {
        return;
    }
    const engine::Ref<GachaPanel> self(this);
    // Storing the request disables the panel's buttons through isEnableButtons(). The callbacks
    // hold weak references, so an answer that comes after the panel is gone is dropped.
    gacha = GachaData::Create(
        ticket.Id(), ticket.Count(), EnumUtility::ToString(selectGacha->Type()),
        [self](std::vector<ArticleData> list) {
            if (GachaPanel* p = self.Get()) {
                p->gachaSuccess(std::move(list));
            }
        },
        [self] {
            if (GachaPanel* p = self.Get()) {
                p->gachaError();
            }
        });
}

// Success without articles is treated as an error, as there would be nothing to present. The
// request is deliberately not reset here: the buttons stay disabled through the presentation and
// the prize list.
void GachaPanel::gachaSuccess(std::vector<ArticleData> list)
{
    if (list.empty()) {
        gachaError();
        return;
    }
    AbstractRoot* root = Root();
    const engine::Ref<GachaPanel> self(this);
    engine::GameObject* shown = nullptr;
    if (root) {
        // The closing callback carries its own copy of the list, because the prize list opens only
        // after this method has returned.
        shown = root->AddGachaEffectPanel(ticket, list, std::string(), [self, list] {
            if (GachaPanel* p = self.Get()) {
                p->showPrizeList(list);
            }
        });
    }
    // The held counts are read again now that the draw has been answered, without waiting for the
    // presentation to end.
    UpdateItemInfo();
    GachaReciveFlag = true;
    // A ticket without a presentation goes straight to the prize list.
    if (!shown) {
        showPrizeList(std::move(list));
    }
}

// Reached when the presentation closes, or directly when none could be shown. The draw counts as
// ended only when this list closes in turn.
void GachaPanel::showPrizeList(std::vector<ArticleData> list)
{
    AbstractRoot* root = Root();
    const engine::Ref<GachaPanel> self(this);
    engine::GameObject* shown = nullptr;
    if (root) {
        shown = root->AddArticleListPanel(std::move(list), SystemTextExt::Text(SystemText::GachaItemListTitle),
                                          SystemTextExt::Text(SystemText::GachaItemListMessage), [self] {
                                              if (GachaPanel* p = self.Get()) {
                                                  p->drawEnded();
                                              }
                                          });
    }
    // Without a prize list the draw ends here, so the screen's buttons work again.
    if (!shown) {
        drawEnded();
    }
}

void GachaPanel::drawEnded() { gacha.reset(); }

void GachaPanel::gachaError()
{
    // Reset first, so the buttons work again even when there is no root to show the message.
    gacha.reset();
    if (AbstractRoot* root = Root()) {
        AlertPanel::ButtonParam ok(
            SystemTextExt::Text(SystemText::OK), [] { playSE("se_cancel"); }, true, AtlasImage::button_foot_green, false, true);
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError), ok,
                            std::nullopt, false);
    }
}

// Goes through hidden lists too, since their header counts may show the same items. Their nodes
// are not remade, because GachaList does that only while active.
void GachaPanel::UpdateItemInfo()
{
    for (int32_t i = 0; i < TabCount; ++i) {
        if (GachaList* list = List(static_cast<Mode>(i))) {
            list->UpdateInfo();
        }
    }
}

bool GachaPanel::isEnableButtons() const { return !gacha && AbstractPanel::isEnableButtons(); }

// The delegate is handed to other panels, which may close after this one has gone; the weak
// reference then makes it do nothing.
AbstractPanel::CloseDelegate GachaPanel::updateItemInfoDelegate()
{
    const engine::Ref<GachaPanel> self(this);
    return [self] {
        if (GachaPanel* p = self.Get()) {
            p->UpdateItemInfo();
        }
    };
}

// The common gate of the exchange buttons: null while a draw runs or the buttons are otherwise
// disabled, and then no sound is played either. Calling it counts as an accepted click, so it
// should be called once per click and not as a mere query.
AbstractRoot* GachaPanel::exchangeRoot()
{
    if (!IsEnableButtons()) {
        return nullptr;
    }
    playSE("se_ok");
    return Root();
}

// This and the two handlers below are reached both by message name and by the button nodes
// GachaList makes. Each passes the refresh delegate, because an exchange changes the held counts
// shown here.
void GachaPanel::ExchangeForAmberClick()
{
    if (AbstractRoot* root = exchangeRoot()) {
        root->AddItemToAmberListPanel(updateItemInfoDelegate());
    }
}

void GachaPanel::LunarorbTradingPostClick()
{
    if (AbstractRoot* root = exchangeRoot()) {
        root->AddTradeShopListPanel(LunarorbItemId, updateItemInfoDelegate(), std::nullopt);
    }
}

void GachaPanel::ExchangeForLunarorbClick()
{
    if (AbstractRoot* root = exchangeRoot()) {
        root->AddWeaponRecycleListPanel(updateItemInfoDelegate());
    }
}

void GachaPanel::Close()
{
    // A second call must not resume the animals again, as another panel may have paused them in
    // the same mode since.
    if (isClosed) {
        return;
    }
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    for (int32_t i = 0; i < TabCount; ++i) {
        if (engine::UIToggle* toggle = Tab(static_cast<Mode>(i))) {
            // The handlers go before the base class closes the panel, so a toggle changing from
            // then on no longer switches lists or the title.
            toggle->OnChange.clear();
        }
    }
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddGachaMenuPanel(GachaPanel::Mode tab)
{
    // No close delegate is passed; the tab is the one the panel opens on.
    return AddPlainPanel<GachaPanel>("GachaPanel", nullptr, tab);
}

} // namespace kingdom
