// GibbleProfilePanel: the fighter's model and info, the purchase limits and warnings, the number input and buying the tickets.
#include "ui/screens/life_town/gibble/GibbleProfilePanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/DragonDropCup.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/life_town/gibble/GibbleListPanel.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows one fighter and sells tickets on him. Initialize picks the ticket item that the cup
// assigns to the fighter, with a count of 1, and sets the warning, the buttons and the labels from
// what the player can afford and carry. The number input changes only the item's count, from which
// updateLabels renews amount, price and Buy button. Buying goes through the cup, then saves, and
// the profile closes when the coin effect ends.
void GibbleProfilePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "OddsLabel", oddsPath);
    engine::Fields::Read(fields, "PriceLabel", pricePath);
    engine::Fields::Read(fields, "NumLabel", numPath);
    engine::Fields::Read(fields, "BuyButton", buyButtonPath);
    engine::Fields::Read(fields, "NumButton", numButtonPath);
    engine::Fields::Read(fields, "WarningLabel", warningPath);
    engine::Fields::Read(fields, "WarningObjects", warningObjectPaths);
}

bool GibbleProfilePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<GibbleProfilePanel> table{
        {"NumButtonClick", [](GibbleProfilePanel& p, const std::any&) { p.NumButtonClick(); }},
        {"BuyButtonClick", [](GibbleProfilePanel& p, const std::any&) { p.BuyButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* GibbleProfilePanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* GibbleProfilePanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* GibbleProfilePanel::BuyButton() const
{
    engine::GameObject* o = child(buyButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

// Paths that find no object are left out, so the result can be shorter than the list of paths.
std::vector<engine::GameObject*> GibbleProfilePanel::WarningObjects() const
{
    std::vector<engine::GameObject*> objects;
    for (const std::string& path : warningObjectPaths) {
        if (engine::GameObject* o = child(path)) {
            objects.push_back(o);
        }
    }
    return objects;
}

HumanModelDrawer* GibbleProfilePanel::ModelDrawer() const { return GetGameObject().GetComponent<HumanModelDrawer>(); }

// Switches the drawer of the fighter's model, which is turned off while the number input is open.
void GibbleProfilePanel::setModelEnabled(bool enabled)
{
    if (HumanModelDrawer* drawer = ModelDrawer()) {
        drawer->SetEnabled(enabled);
    }
}

int32_t GibbleProfilePanel::price() const { return item.IsExist() ? item.Price() : 0; }

// The most tickets the player can buy now: the smaller of what the money pays for and what the bag
// still holds. At 100 each, 250 gold pays for 2; with room for only 1 more the answer is 1.
int32_t GibbleProfilePanel::buyMax() const
{
    const HumanData* player = playerData();
    const int32_t unit = price();
    // A price of 0 must stop here, as the division below would fail on it.
    if (!player || !item.IsExist() || player->IsLimitStackItem(item.id, 1) || player->Money() <= 0 || unit <= 0) {
        return 0;
    }
    return std::max(0, std::min(player->Money() / unit, player->RemainingStackItem(item.id)));
}

void GibbleProfilePanel::Initialize(HumanData* man, float fighterOdds)
{
    initialize();
    // Kept as a shared pointer, so the fighter lives at least as long as the profile needs him.
    // The fighter passed in must already be owned by a shared_ptr.
    fighter = man ? std::static_pointer_cast<HumanData>(man->shared_from_this()) : nullptr;
    if (AnimalInfoDrawer* info = GetGameObject().GetComponent<AnimalInfoDrawer>()) {
        info->Initialize(man);
    }
    // The model shows when it is ready, framed on its face and standing still.
    if (HumanModelDrawer* drawer = man ? ModelDrawer() : nullptr) {
        drawer->Initialize(man, [](AnimalModelDrawer* loaded) {
            if (loaded) {
                loaded->SetCameraTarget(loaded->ModelFaceTarget());
                loaded->StopMotion();
            }
        });
    }
    const DragonDropCup* c = GibbleListPanel::Cup();
    // The count of 1 is what the labels show first. Price, limits and warning all read this item,
    // so it must be set before them.
    item = ItemData(c ? c->Fighter2Gibble(man) : 0, 1);
    odds = fighterOdds;
    const bool buyable = isBuy();
    std::string warning;
    if (!buyable) {
        const HumanData* player = playerData();
        // The full bag is tested first and wins when money is short too; every other reason, a
        // missing player included, reads as a shortage of money.
        warning = SystemTextExt::Text(player && player->IsLimitStackItem(item.id, 1) ? SystemText::WarningItemLimit
                                                                                     : SystemText::WarningMoneyShortage);
    }
    if (engine::UILabel* l = WarningLabel()) {
        l->SetText(warning);
    }
    for (engine::GameObject* o : WarningObjects()) {
        o->SetActive(!buyable);
    }
    if (engine::UILabel* l = OddsLabel()) {
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::OddsFormat), {GibbleListPanel::OddsText(odds)}));
    }
    WidgetUtility::ButtonSetEnabled(BuyButton(), buyable);
    if (engine::GameObject* button = NumButton()) {
        button->SetActive(buyable);
    }
    // Comes last, since it reads the item's count and price and sets the Buy button once more by
    // the count.
    updateLabels();
}

void GibbleProfilePanel::updateLabels()
{
    if (engine::UILabel* l = NumLabel()) {
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::AmountFormat), {std::to_string(buyNum())}));
    }
    if (engine::UILabel* l = PriceLabel()) {
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::MoneyFormat),
                                         {EngineUtility::CommaNumber3(priceTotal())}));
    }
    // A count of 0 from the number input turns Buy off even though the player could buy; choosing
    // a number again turns it back on.
    WidgetUtility::ButtonSetEnabled(BuyButton(), isBuy() && buyNum() != 0);
}

void GibbleProfilePanel::NumButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const HumanData* player = playerData();
    const engine::Ref<GibbleProfilePanel> self(this);
    // Opens with the present count and with buyMax() as the limit. The callback keeps a Ref, so a
    // number that arrives after the profile is gone is dropped.
    engine::GameObject* input = root->AddNumInputPanel(
        NumInputPanel::Mode::NormalShop, player ? player->Money() : 0, buyNum(), buyMax(), static_cast<float>(price()), 0,
        nullptr, [self](int32_t num) {
            if (GibbleProfilePanel* p = self.Get()) {
                p->inputFinished(num);
            }
        });
    // The model goes off only if the input did open, because inputFinished is what turns it on
    // again.
    if (input) {
        setModelEnabled(false);
    }
}

void GibbleProfilePanel::inputFinished(int32_t num)
{
    setModelEnabled(true);
    // The number is stored as it comes: the limit was handed to the input when it opened, and the
    // cup decides once more at the purchase.
    item.count = num;
    updateLabels();
}

// AddSupport makes the whole purchase or refuses it. On a refusal, for example when the money has
// shrunk since the number was chosen, nothing is saved and the profile stays open with its count.
void GibbleProfilePanel::BuyButtonClick()
{
    HumanData* player = playerData();
    DragonDropCup* c = GibbleListPanel::Cup();
    if (!player || !c ||
        !c->AddSupport(std::static_pointer_cast<HumanData>(player->shared_from_this()), fighter.get(), buyNum())) {
        return;
    }
    // Saved right after the purchase, so it does not wait for the coin effect to end.
    WorldData::SavePC(false, true);
    AbstractRoot* root = Root();
    const engine::Ref<GibbleProfilePanel> self(this);
    engine::GameObject* effect = root ? root->AddCoinEffectPanel(false, true, false, [self] {
        if (GibbleProfilePanel* p = self.Get()) {
            p->Close();
        }
    })
                                      : nullptr;
    // With no effect there is no callback to close the profile, so it closes here.
    if (!effect) {
        Close();
    }
}

} // namespace kingdom
