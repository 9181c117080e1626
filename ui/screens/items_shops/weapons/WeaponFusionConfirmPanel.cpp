// WeaponFusionConfirmPanel: the before-and-after labels, the money mark-up, the decision enabled by the money and the coin payment that starts the fusion.
#include "ui/screens/items_shops/weapons/WeaponFusionConfirmPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/weapons/WeaponFusionPanel.h"
#include "ui/screens/title_hud/dialogs/CoinEffect.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows what the prepared fusion will change and starts it once the payment animation ends. The
// figures come from the enclosing WeaponFusionPanel, and this panel computes none of them itself.
// Each enabling refreshes the labels, while each update matches the decision button to whether the
// fusion is possible. A decision runs from DecisionButtonClick through the coin effect to
// coinFinished, which calls the parent's Fusion. The deciding flag spans that path and blocks
// further taps until FusionDone, the next enabling, or a missing parent clears it.
void WeaponFusionConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "SelectedWeaponInfo", selectedWeaponInfoPath);
    engine::Fields::Read(fields, "ExpLabel", expLabelPath);
    engine::Fields::Read(fields, "LevelLabel", levelLabelPath);
    engine::Fields::Read(fields, "PowerLabel", powerLabelPath);
    engine::Fields::Read(fields, "DefenseLabel", defenseLabelPath);
    engine::Fields::Read(fields, "MoneyLabel", moneyLabelPath);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "Coin", coinPath);
}

bool WeaponFusionConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<WeaponFusionConfirmPanel> table{
        {"BackButtonClick", [](WeaponFusionConfirmPanel& p, const std::any&) { p.BackButtonClick(); }},
        {"DecisionButtonClick", [](WeaponFusionConfirmPanel& p, const std::any&) { p.DecisionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path, a missing object and a missing component all give null, which is what allows
// labels and the coin to be absent from the layout.
template <class T>
T* WeaponFusionConfirmPanel::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

WeaponFusionPanel* WeaponFusionConfirmPanel::ParentPanel() const
{
    engine::GameObject* above = GetGameObject().Parent();
    return above ? above->GetComponentInParent<WeaponFusionPanel>() : nullptr;
}

WeaponInfoDrawer* WeaponFusionConfirmPanel::SelectedWeaponInfo() const
{
    return part<WeaponInfoDrawer>(selectedWeaponInfoPath);
}

engine::UIButton* WeaponFusionConfirmPanel::DecisionButton() const { return part<engine::UIButton>(decisionButtonPath); }

CoinEffect* WeaponFusionConfirmPanel::Coin() const { return part<CoinEffect>(coinPath); }

void WeaponFusionConfirmPanel::initialize()
{
    SetIsInitializedDepth(true);
    AbstractPanel::initialize();
}

void WeaponFusionConfirmPanel::OnEnable()
{
    if (!setUp) {
        setUp = true;
        initialize();
    }
    // Every opening starts ready for a decision, even if the previous one was never reported as
    // done.
    deciding = false;
    // Refreshed at each enabling and not just at set-up, since the weapon and the materials can
    // change between two visits.
    UpdateLabels();
}

void WeaponFusionConfirmPanel::Update()
{
    AbstractPanel::Update();
    const WeaponFusionPanel* parent = ParentPanel();
    // Without a fusion panel above, the button stays disabled.
    WidgetUtility::ButtonSetEnabled(DecisionButton(), parent && parent->IsPossibleFusion());
}

// Colours are nested: for 500 and -20, the -20 gets its own warning colour and closing mark inside
// the default colour that wraps the whole text. A rest of exactly 0 is not negative and keeps the
// default colour.
std::string WeaponFusionConfirmPanel::MoneyText(int32_t money, int32_t afterMoney)
{
    std::string after = EngineUtility::CommaNumber3(afterMoney);
    if (afterMoney < 0) {
        after = std::string(AbstractRoot::WarningTextColorHex) + after + "[-]";
    }
    return std::string(AbstractRoot::DefaultTextColorHex) +
           StringExt::FormatText(SystemTextExt::Text(SystemText::WeaponFusionMoneyFormat),
                                 {EngineUtility::CommaNumber3(money), after}) +
           "[-]";
}

// Without a fusion panel there are no values to show, so the labels keep their texts.
void WeaponFusionConfirmPanel::UpdateLabels()
{
    const WeaponFusionPanel* parent = ParentPanel();
    if (!parent) {
        return;
    }
    if (WeaponInfoDrawer* drawer = SelectedWeaponInfo()) {
        drawer->Initialize(parent->SelectedWeapon());
    }
    // Returns the label it filled, or null when the layout has none, so a caller can go on to
    // colour it.
    const auto text = [this](const std::string& path, std::string value) {
        if (engine::UILabel* label = part<engine::UILabel>(path)) {
            label->SetText(std::move(value));
            return label;
        }
        return static_cast<engine::UILabel*>(nullptr);
    };
    text(expLabelPath, StringExt::FormatText(SystemTextExt::Text(SystemText::WeaponFusionExpFormat),
                                             {std::to_string(parent->BeforeExp()), std::to_string(parent->AfterExp()),
                                              std::to_string(parent->RarityBonusExp())}));
    if (engine::UILabel* level =
            text(levelLabelPath, StringExt::FormatText(SystemTextExt::Text(SystemText::WeaponFusionLevelFormat),
                                                       {std::to_string(parent->BeforeLevel()),
                                                        std::to_string(parent->AfterLevel())}))) {
        // The colour is set in both cases, because the label would otherwise keep the warning
        // colour from an earlier visit.
        level->SetColor(parent->IsAfterLevelMax() ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor);
    }
    text(powerLabelPath, StringExt::FormatText(SystemTextExt::Text(SystemText::WeaponFusionPowerFormat),
                                               {std::to_string(parent->BeforePower()), std::to_string(parent->AfterPower())}));
    text(defenseLabelPath,
         StringExt::FormatText(SystemTextExt::Text(SystemText::WeaponFusionDefenseFormat),
                               {std::to_string(parent->BeforeDefense()), std::to_string(parent->AfterDefense())}));
    text(moneyLabelPath, MoneyText(parent->Money(), parent->AfterMoney()));
    // Spending everything is allowed: with 0 left the normal description is shown, and the
    // shortage warning starts at -1.
    const bool shortOfMoney = parent->AfterMoney() < 0;
    if (engine::UILabel* message = text(messageLabelPath, SystemTextExt::Text(shortOfMoney ? SystemText::WarningMoneyShortage
                                                                                    : SystemText::WeaponFusionConfirmDescription))) {
        message->SetColor(shortOfMoney ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor);
    }
}

void WeaponFusionConfirmPanel::BackButtonClick()
{
    playSE("se_cancel");
    if (WeaponFusionPanel* parent = ParentPanel()) {
        parent->ChangePrevState();
    }
}

void WeaponFusionConfirmPanel::DecisionButtonClick()
{
    // One fusion per decision: the taps until that fusion has run are ignored.
    if (deciding) {
        return;
    }
    // Set before the coin effect starts, so a second tap during the animation cannot start a
    // second fusion.
    deciding = true;
    // The animation can end after this panel is gone. The callback therefore holds a Ref and not
    // the bare pointer, and does nothing when Get gives null.
    const engine::Ref<WeaponFusionConfirmPanel> self(this);
    if (CoinEffect* coin = Coin()) {
        coin->Add(false, [self] {
            if (WeaponFusionConfirmPanel* p = self.Get()) {
                p->coinFinished();
            }
        });
        // With a coin effect, the fusion waits for its callback. Without one, the same final step
        // runs at once.
        return;
    }
    coinFinished();
}

// Common end of both payment routes. The deciding flag stays set after Fusion is called, and
// FusionDone is what releases it.
void WeaponFusionConfirmPanel::coinFinished()
{
    WeaponFusionPanel* parent = ParentPanel();
    if (!parent) {
        // With no fusion panel nothing would ever report the fusion as done, so the flag is
        // released here and the button takes taps again.
        deciding = false;
        return;
    }
    parent->Fusion();
    if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(playerData(), TutorialData::ID::EndPowerup, nullptr, true);
    }
}

} // namespace kingdom
