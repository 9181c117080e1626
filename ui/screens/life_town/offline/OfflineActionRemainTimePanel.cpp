// OfflineActionRemainTimePanel: the time left, the live gem count, the early end with its confirmation, and the root's opener.
#include "ui/screens/life_town/offline/OfflineActionRemainTimePanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/MasterLoginbonus.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikGem.h"
#include "server/features/LoginbonusData.h"
#include "server/features/OfflineData.h"
#include "ui/framework/controls/GemCountLabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/offline/OfflineActionInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows a running caravan and lets the player end it early for gems. Initialize stores the data
// and callback, takes the pause and fills the widgets, while updateGems rewrites the gem parts
// then and whenever the gem label calls back. Ending takes two steps: ForceEndButtonClick opens an
// alert, and the alert's message comes back through HandleMessage to forceEnd. That method runs
// the callback and closes the panel, and Close gives the pause back.
void OfflineActionRemainTimePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "RemainTimeLabel", remainTimePath);
    engine::Fields::Read(fields, "GemCountLabel", gemCountPath);
    engine::Fields::Read(fields, "NeedGemLabel", needGemPath);
    engine::Fields::Read(fields, "ForceEndButton", forceEndPath);
    engine::Fields::Read(fields, "AfterGemLabel", afterGemPath);
    engine::Fields::Read(fields, "WarningLabel", warningPath);
}

bool OfflineActionRemainTimePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // forceEnd is listed next to the click because the alert's button calls it by this name;
    // renaming one without the other would break the confirmation.
    static const engine::MessageTable<OfflineActionRemainTimePanel> table{
        {"ForceEndButtonClick", [](OfflineActionRemainTimePanel& p, const std::any&) { p.ForceEndButtonClick(); }},
        {"forceEnd", [](OfflineActionRemainTimePanel& p, const std::any&) { p.forceEnd(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::UILabel* OfflineActionRemainTimePanel::Label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* OfflineActionRemainTimePanel::ForceEndButton() const
{
    engine::GameObject* o = forceEndPath.empty() ? nullptr : GetGameObject().FindChild(forceEndPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

GemCountLabel* OfflineActionRemainTimePanel::GemLabel() const
{
    engine::GameObject* o = gemCountPath.empty() ? nullptr : GetGameObject().FindChild(gemCountPath);
    return o ? o->GetComponent<GemCountLabel>() : nullptr;
}

OfflineActionInfoDrawer* OfflineActionRemainTimePanel::Drawer() const
{
    return GetGameObject().GetComponentInChildren<OfflineActionInfoDrawer>(true);
}

int32_t OfflineActionRemainTimePanel::haveCount() const { return TovikGem::GetGemCount(); }

// Without data the need is 0, so isBuy then holds for a balance of 0 or more.
int32_t OfflineActionRemainTimePanel::needCount() const { return data ? data->NeedForceEndGem() : 0; }

void OfflineActionRemainTimePanel::Initialize(std::shared_ptr<LoginbonusData> answers, ForceEndDelegate forceEnd)
{
    // This comes before updateGems reads the gem count at the end of the method.
    TovikGem::SetReady();
    data = std::move(answers);
    forceEndDelegate = std::move(forceEnd);
    initialize();
    // When the menu is already up, no hold is taken, so this panel has none of its own to give
    // back in Close.
    if (!WorldData::IsMenu()) {
        pause.Hold(WorldData::PauseMode::Menu);
    }
    if (engine::UILabel* remain = RemainTimeLabel()) {
        // Missing data and a missing time text both end as an empty string inside the format.
        // updateGems does not touch this label.
        const std::optional<std::string> left = data ? data->GetOfflineTimeText() : std::nullopt;
        remain->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::RemainTimeFormat), {left.value_or("")}));
    }
    if (GemCountLabel* gems = GemLabel()) {
        // The callback asks the reference for the panel on each call instead of keeping a bare
        // this, so a gem update that comes after the panel is gone does nothing.
        const engine::Ref<OfflineActionRemainTimePanel> self(this);
        gems->Initialize(std::nullopt, [self] {
            if (OfflineActionRemainTimePanel* panel = self.Get()) {
                panel->updateGems();
            }
        });
    }
    if (OfflineActionInfoDrawer* drawer = Drawer()) {
        // The drawer takes an OfflineInfo, so the gift is copied into a shared object and wrapped.
        // The copy is needed because the local optional ends with this block.
        if (const std::optional<MasterLoginbonus> gift = data ? data->OfflineGift() : std::nullopt) {
            drawer->Initialize(OfflineData::OfflineInfo(std::make_shared<const MasterLoginbonus>(*gift)));
        }
    }
    // Called directly as well, so the labels and the button are also set when the layout has no
    // gem label to call back.
    updateGems();
}

void OfflineActionRemainTimePanel::updateGems()
{
    const int32_t need = needCount();
    // The balance left after paying decides the text, the colour and the warning. With 30 gems and
    // a need of 50 it is -20: the label shows -20 in the warning colour, the shortage text appears
    // and the button is hidden. With exactly 50 gems it is 0, which counts as enough.
    const int32_t after = haveCount() - need;
    if (engine::UILabel* needLabel = NeedGemLabel()) {
        needLabel->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::OfflineActionNeedGem), {std::to_string(need)}));
    }
    if (engine::UILabel* afterLabel = AfterGemLabel()) {
        afterLabel->SetText(std::to_string(after));
        afterLabel->SetColor(after < 0 ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor);
    }
    if (engine::UILabel* warning = WarningLabel()) {
        warning->SetText(after < 0 ? SystemTextExt::Text(SystemText::WarningGemShortage) : std::string());
    }
    if (engine::UIButton* button = ForceEndButton()) {
        button->GetGameObject().SetActive(isBuy());
    }
}

void OfflineActionRemainTimePanel::ForceEndButtonClick()
{
    // The balance is read again at the click, since it may have changed after the button was last
    // shown or hidden.
    if (!isBuy() || !IsEnableButtons()) {
        return;
    }
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // Nothing is ended here. The Express button carries this panel's object and the message name,
    // so the answer returns through HandleMessage, and the price in the text is the need at this
    // moment.
    root->AddAlertPanel(
        AbstractRoot::AlertType::Normal,
        StringExt::FormatText(SystemTextExt::Text(SystemText::ExpressConfirm), {std::to_string(needCount())}),
        {AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Quit), &GetGameObject(), "alertCloseButtonClick", true,
                                 AtlasImage::button_foot_green, false, true),
         AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Express), &GetGameObject(), "forceEnd", true,
                                 AtlasImage::button_foot_red, false, true)},
        std::nullopt, true);
}

void OfflineActionRemainTimePanel::forceEnd()
{
    // A confirmation that arrives after the panel has closed is dropped before the sound and the
    // callback.
    if (isClosed) {
        return;
    }
    playSE("se_ok");
    // The member is emptied before the call, so a second confirmation during it cannot run the
    // callback again.
    if (ForceEndDelegate forceEndCall = std::move(forceEndDelegate)) {
        forceEndDelegate = nullptr;
        forceEndCall(data);
    }
    Close();
}

void OfflineActionRemainTimePanel::CloseButtonClick()
{
    playSE("se_cancel");
    Close();
}

void OfflineActionRemainTimePanel::Close()
{
    // Both the close button and forceEnd end up here, and the guard keeps a repeated call from
    // releasing the pause or running the base close again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::addOfflineActionRemainTimePanel(std::shared_ptr<LoginbonusData> data,
                                                                  std::function<void(std::shared_ptr<LoginbonusData>)> forceEnd)
{
    return AddPlainPanel<OfflineActionRemainTimePanel>("OfflineActionRemainTimePanel", std::move(data), std::move(forceEnd));
}

} // namespace kingdom
