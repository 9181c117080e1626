// GibbleListPanel: the mode by the cup's period, the fighters' cells, the sale and dormant alerts, and cashing the tickets after the cup.
#include "ui/screens/life_town/gibble/GibbleListPanel.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "battle/DragonDropCup.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/gibble/GibbleListCell.h"
#include "ui/screens/life_town/gibble/GibbleProfilePanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs the betting counter from opening to closing; the cup's period, read once on opening,
// decides what follows. Initialize takes the pause and fixes the mode, then shows either the
// dormant alert alone or the fighters' list, which in the sale days stays disabled behind an alert
// until Buy. Alert buttons carry a method name and the panel's object as target. In exchange mode
// the close button cashes the tickets first, and the list closes after the result alert and, for a
// win, the coin effect. Close gives the pause back.
int32_t gibbleNextCupYear()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->GetNextDDCupYear() : 0;
}

std::string gibbleMoney(int32_t gold)
{
    return StringExt::FormatText(SystemTextExt::Text(SystemText::MoneyFormat), {EngineUtility::CommaNumber3(gold)});
}

AlertPanel::ButtonParam gibbleAlertButton(SystemText text, engine::GameObject* target, const char* method)
{
    return AlertPanel::ButtonParam(SystemTextExt::Text(text), target, std::string(method), true,
                                   AtlasImage::button_foot_green, false, true);
}

} // namespace

void GibbleListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "CloseButtonLabel", closeButtonLabelPath);
}

bool GibbleListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built at the first message and shared by all panels of this type, which is why each entry
    // takes the panel as an argument. A name the table does not hold goes on to the base class.
    static const engine::MessageTable<GibbleListPanel> table{
        {"BuyButtonClick", [](GibbleListPanel& p, const std::any&) { p.BuyButtonClick(); }},
        {"coinPlusEffect", [](GibbleListPanel& p, const std::any&) { p.coinPlusEffect(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UILabel* GibbleListPanel::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

DragonDropCup* GibbleListPanel::Cup()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys ? companys->DDCup.get() : nullptr;
}

GibbleListPanel::Mode GibbleListPanel::TodayMode()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save or a date the counter counts as dormant, the same as outside the cup's
    // periods.
    if (!info || !info->Today()) {
        return Mode::None;
    }
    switch (info->Today()->TestDragonDrop()) {
    case GameDate::PeriodDD::Subscription: return Mode::Purchase;
    case GameDate::PeriodDD::Battle: return Mode::Battle;
    case GameDate::PeriodDD::Cash: return Mode::Exchange;
    default: return Mode::None;
    }
}

std::string GibbleListPanel::getMessage(Mode m)
{
    if (m == Mode::None) {
        return {};
    }
    // The messages' text ids follow each other in the order of Mode, so the mode's number is the
    // offset: Purchase gives 854, Battle 855 and Exchange 856. Renumbering Mode or these texts
    // breaks the match.
    return SystemTextExt::Text(static_cast<SystemText>(853 + static_cast<int32_t>(m)));
}

std::string GibbleListPanel::OddsText(float odds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(odds));
    return text;
}

void GibbleListPanel::Initialize()
{
    // Taken before the mode is known, because the dormant alert keeps the world paused too; Close
    // releases it in either case.
    pause.Hold(WorldData::PauseMode::Etc);
    mode = TodayMode();
    initialize();
    // Leaves before the fighters are fetched, so a dormant counter has no cells and only its
    // alert.
    if (mode == Mode::None) {
        openInactiveAlert();
        return;
    }
    // Must come before createCellList, which makes its cells from this copy of the fighters' list.
    // Without a cup the list stays empty.
    if (DragonDropCup* c = Cup()) {
        humans = c->Fighters();
    }
    if (engine::UILabel* message = MessageLabel()) {
        message->SetText(getMessage(mode));
    }
    if (engine::UILabel* close = CloseButtonLabel()) {
        close->SetText(SystemTextExt::Text(mode == Mode::Exchange ? SystemText::Confirm : SystemText::Close));
    }
    SystemText title = SystemText::TitleGibblePurchase;
    if (mode == Mode::Battle) {
        title = SystemText::TitleGibbleBattle;
    } else if (mode == Mode::Exchange) {
        title = SystemText::TitleGibbleExchange;
    }
    addCommonParts(SystemTextExt::Text(title), true, true);
    createCellList();
    resetScrollViewPosition();
    // Last, because openAlert disables the panel: the list is complete by then and only waits for
    // Buy.
    if (mode == Mode::Purchase) {
        openPurchaseAlert();
    }
}

void GibbleListPanel::Update()
{
    AbstractListPanel::Update();
    // The opening sound belongs to the first Update, and the flag keeps later frames from
    // repeating it.
    if (!openSoundPlayed) {
        openSoundPlayed = true;
        playSE("se_winopen");
    }
}

void GibbleListPanel::createCellList()
{
    for (size_t i = 0; i < humans.size(); ++i) {
        if (!humans[i]) {
            continue;
        }
        engine::GameObject* go = createCell();
        if (GibbleListCell* cell = go ? go->GetComponent<GibbleListCell>() : nullptr) {
            // The rank is the place in the fighters' list counted from 1. A null entry gets no
            // cell but still uses up its rank: with the second of three entries null, the two
            // cells show 1 and 3, and Cell(1) is the fighter of rank 3.
            cell->Initialize(this, humans[i], static_cast<int32_t>(i) + 1);
        }
    }
}

GibbleListCell* GibbleListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<GibbleListCell>() : nullptr;
}

void GibbleListPanel::openAlert(std::string message, std::optional<std::string> title,
                                std::vector<AlertPanel::ButtonParam> buttons)
{
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message), std::move(buttons), std::move(title),
                            true);
    }
    // Keeps the list disabled behind the alert. BuyButtonClick enables it again; the other alert
    // buttons lead to Close.
    SetPanelEnabled(false);
}

void GibbleListPanel::openPurchaseAlert()
{
    playSE("se_winopen");
    openAlert(StringExt::FormatText(SystemTextExt::Text(SystemText::SellingPriceGibble),
                                    {gibbleMoney(DragonDropCup::GambleData::Price())}),
              SystemTextExt::Text(SystemText::SaleGibbleTitle),
              {gibbleAlertButton(SystemText::Close, &GetGameObject(), "alertCloseButtonClick"),
               gibbleAlertButton(SystemText::Buy, &GetGameObject(), "BuyButtonClick")});
}

void GibbleListPanel::openInactiveAlert()
{
    playSE("se_winopen");
    openAlert(StringExt::FormatText(SystemTextExt::Text(SystemText::SalesPeriod), {std::to_string(gibbleNextCupYear())}),
              SystemTextExt::Text(SystemText::DormantGibble),
              {gibbleAlertButton(SystemText::Close, &GetGameObject(), "alertCloseButtonClick")});
}

void GibbleListPanel::BuyButtonClick()
{
    playSE("se_ok");
    SetPanelEnabled(true);
}

void GibbleListPanel::alertCloseButtonClick()
{
    AbstractListPanel::alertCloseButtonClick();
    Close();
}

// Outside the exchange days this is the plain close. In them the panel stays open behind a result
// alert, and the handler given to that alert's button decides how it ends: straight to Close
// without a win, through the coin effect with one.
void GibbleListPanel::CloseButtonClick()
{
    if (mode != Mode::Exchange) {
        AbstractListPanel::CloseButtonClick();
        return;
    }
    HumanData* player = playerData();
    DragonDropCup* c = Cup();
    std::optional<DragonDropCup::GambleData::GibbleCash> cash;
    if (player && c) {
        // GetCash takes a shared pointer, so one is made from the raw player pointer; the player
        // must already be owned by a shared_ptr. The result stays empty without a win, a player or
        // a cup.
        cash = c->GetCash(std::static_pointer_cast<HumanData>(player->shared_from_this()));
    }
    std::string message;
    const char* handler = "alertCloseButtonClick";
    if (cash) {
        // Saved as soon as the winnings are paid, before the player answers the alert.
        WorldData::SavePC(false, true);
        message = StringExt::FormatText(SystemTextExt::Text(SystemText::WinLottery),
                                        {std::to_string(cash->WinCount()), OddsText(cash->Competitive()),
                                         gibbleMoney(cash->WinGold())});
        handler = "coinPlusEffect";
    } else {
        message = StringExt::FormatText(SystemTextExt::Text(SystemText::EmptyGibble), {std::to_string(gibbleNextCupYear())});
    }
    openAlert(std::move(message), std::nullopt, {gibbleAlertButton(SystemText::Close, &GetGameObject(), handler)});
    playSE("se_ok");
}

void GibbleListPanel::coinPlusEffect()
{
    AbstractRoot* root = Root();
    const engine::Ref<GibbleListPanel> self(this);
    // The list closes from the effect's end callback. That holds a Ref and not the bare pointer,
    // as the panel may be gone by the time the effect ends.
    engine::GameObject* effect = root ? root->AddCoinEffectPanel(true, true, false, [self] {
        if (GibbleListPanel* p = self.Get()) {
            p->Close();
        }
    })
                                      : nullptr;
    if (!effect) {
        // Without the effect the counter still closes, or it would stay disabled.
        Close();
    }
}

void GibbleListPanel::OpenProfilePanel(HumanData* data, float odds)
{
    if (AbstractRoot* root = Root(); root && data) {
        root->AddGibbleProfilePanel(data, odds);
    }
}

void GibbleListPanel::Close()
{
    // A second call does nothing, so the pause is released once even if the effect's callback
    // comes after another close.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractListPanel::Close();
}

// ---- The openers ----

engine::GameObject* AbstractRoot::AddGibbleListPanel() { return AddPlainPanel<GibbleListPanel>("GibbleListPanel"); }

engine::GameObject* AbstractRoot::AddGibbleProfilePanel(HumanData* humanData, float odds)
{
    return AddPlainPanel<GibbleProfilePanel>("GibbleProfilePanel", humanData, odds);
}

} // namespace kingdom
