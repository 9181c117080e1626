// PremiumPanel: member and non-member views, the caution by mode, the end and the time left, and the shop button; the root's opener.
#include "ui/screens/items_shops/shops/PremiumPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the player's premium state in a panel and hands the purchase over to a shop panel.
// ReadFields stores paths only; the accessors look the objects up at each call and give null for
// an unbound part, so Initialize draws just the parts that are there. Initialize takes the world's
// alert pause before it draws, and Close gives it back. The shop button passes the shop a delegate
// that leads back to this panel's Close, so one close takes both away.
void PremiumPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "PremiumObject", premiumObjectPath);
    engine::Fields::Read(fields, "NotPremiumObject", notPremiumObjectPath);
    engine::Fields::Read(fields, "CautionLabel", cautionLabelPath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
    engine::Fields::Read(fields, "LimitTimeLabel", limitTimeLabelPath);
    engine::Fields::Read(fields, "RemainTimeLabel", remainTimeLabelPath);
    engine::Fields::Read(fields, "ShopButton", shopButtonPath);
}

bool PremiumPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built at the first message and shared by every panel of the class, so the handlers take the
    // panel as a parameter and capture nothing.
    static const engine::MessageTable<PremiumPanel> table{
        {"ShopButtonClick", [](PremiumPanel& p, const std::any&) { p.ShopButtonClick(); }},
    };
    // The base is asked only when the table does not take the name, so a name listed above never
    // reaches AbstractPanel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* PremiumPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* PremiumPanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* PremiumPanel::ShopButton() const
{
    engine::GameObject* o = child(shopButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

ItemInfoDrawer* PremiumPanel::Drawer() const
{
    // A drawer on the panel's own object wins over one further down.
    if (ItemInfoDrawer* own = GetGameObject().GetComponent<ItemInfoDrawer>()) {
        return own;
    }
    return GetGameObject().GetComponentInChildren<ItemInfoDrawer>(true);
}

void PremiumPanel::Initialize(Mode shownMode, CloseDelegate closeDelegate)
{
    initialize();
    mode = shownMode;
    SetCloseDelegate(std::move(closeDelegate));
    // Held before the ticket is looked up: the early return below still leaves a paused world,
    // which Close resumes.
    pause.Hold(WorldData::PauseMode::Alert);

    const MasterItem* ticket = Master::GetItemRecord(ItemLabel::PremiumTicket);
    if (!ticket) {
        return;
    }
    // Read once, so that the two views, the caution, the end and the description agree with each
    // other.
    const bool member = PremiumData::IsPremium();
    if (engine::GameObject* o = PremiumObject()) {
        o->SetActive(member);
    }
    if (engine::GameObject* o = NotPremiumObject()) {
        o->SetActive(!member);
    }
    if (ItemInfoDrawer* drawer = Drawer()) {
        const HumanData* player = WorldData::PlayerData();
        // Without a player the ticket is still drawn, with a count of 0.
        drawer->Initialize(ItemLabel::PremiumTicket, player ? player->CountItem(ItemLabel::PremiumTicket) : 0);
    }
    if (engine::UILabel* caution = CautionLabel()) {
        if (member) {
            caution->SetText("");
        } else if (isInduction()) {
            // The text leaves room for a dungeon's licence ("{0}"), which the dungeon's own refusal fills.
            caution->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PremiumNotMemberInductionCaution), {""}));
            // Both non-member branches set the colour along with the text, so neither depends on
            // what the label had before.
            caution->SetColor(AbstractRoot::WarningTextColor);
        } else {
            caution->SetText(SystemTextExt::Text(SystemText::PremiumNotMemberInfoCaution));
            caution->SetColor(AbstractRoot::DefaultTextColor);
        }
    }
    if (engine::UILabel* limit = LimitTimeLabel()) {
        // A non-member has no end to show: the stored date is a placeholder (year 1 for a player
        // who never was a member).
        std::string shown = "-";
        if (member) {
            const std::string end = GameSystem::Date2String(PremiumData::LimitDate());
            const GameSystem* system = GameSystem::Instance();
            // Without a GameSystem the end is shown just as Date2String wrote it.
            shown = system ? system->ChangeFormatDateStringJST2EST(end, false) : end;
        }
        limit->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PremiumLimitTime), {shown}));
    }
    if (engine::UILabel* description = DescriptionLabel()) {
        // Only the non-member text is a format; its place takes the ticket's name from the master
        // row.
        description->SetText(member ? SystemTextExt::Text(SystemText::PremiumMemberDescription)
                                    : StringExt::FormatText(SystemTextExt::Text(SystemText::PremiumNotMemberDescription),
                                                            {ticket->Name()}));
    }
    if (engine::UILabel* remain = RemainTimeLabel()) {
        // The parts of the span are shown, not totals: 29 days and 5 minutes give "29", "0" and
        // "5". Seconds are dropped.
        const TimeSpan left = PremiumData::RemainTimeSpan();
        remain->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PremiumRemainTime),
                                              {std::to_string(left.Days()), std::to_string(left.Hours()),
                                               std::to_string(left.Minutes())}));
    }
    if (engine::UIButton* shop = ShopButton()) {
        // Follows IsBuyPremium and not the membership: a member may get the button too when the
        // end is near.
        shop->GetGameObject().SetActive(PremiumData::IsBuyPremium());
    }
}

void PremiumPanel::ShopButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The delegate runs later, when this panel may already be gone. The Ref then gives null, where
    // a captured this would dangle.
    const engine::Ref<PremiumPanel> self(this);
    root->AddShopPanel(PremiumShopId, [self] {
        if (PremiumPanel* p = self.Get()) {
            p->Close();
        }
    });
}

void PremiumPanel::Close()
{
    // A second call does nothing, so the pause is released once even if the close button and the
    // shop's delegate both get here.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddPremiumPanel(PremiumPanel::Mode mode, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PremiumPanel>("PremiumPanel", mode, std::move(closeDelegate));
}

} // namespace kingdom
