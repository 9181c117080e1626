// OfflineActionRemainTimePanel: its labels over the live gem count, the express confirmation and the root's opener.
#include "ui/screens/life_town/OfflineActionRemainTimePanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikGem.h"
#include "server/features/LoginbonusData.h"
#include "ui/framework/controls/GemCountLabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/OfflineActionInfoDrawer.h"
#include "world/WorldData.h"

namespace kingdom {

// Shows how long a caravan still runs and offers to end it at once for gems. Initialize stores the
// answer and the callback, holds the menu pause and fills the labels; updateInfo then derives
// everything that depends on the wallet, and runs again whenever the gem count label calls back.
// The button leads through a confirmation alert, whose express choice returns as the message
// "forceEnd" and hands the answer to the callback. Both that route and the close button end in
// Close, which releases the pause.
void OfflineActionRemainTimePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "RemainTimeLabel", remainTimeLabelPath);
    engine::Fields::Read(fields, "GemCountLabel", gemCountLabelPath);
    engine::Fields::Read(fields, "NeedGemLabel", needGemLabelPath);
    engine::Fields::Read(fields, "ForceEndButton", forceEndButtonPath);
    engine::Fields::Read(fields, "AfterGemLabel", afterGemLabelPath);
    engine::Fields::Read(fields, "WarningLabel", warningLabelPath);
}

bool OfflineActionRemainTimePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by every instance, which is why the handlers receive the panel as a
    // parameter. A name not listed here goes on to AbstractPanel.
    static const engine::MessageTable<OfflineActionRemainTimePanel> table{
        {"ForceEndButtonClick", [](OfflineActionRemainTimePanel& p, const std::any&) { p.ForceEndButtonClick(); }},
        {"forceEnd", [](OfflineActionRemainTimePanel& p, const std::any&) { p.forceEnd(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::UILabel* OfflineActionRemainTimePanel::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* OfflineActionRemainTimePanel::ForceEndButton() const
{
    return forceEndButtonPath.empty() ? nullptr : GetGameObject().FindChild(forceEndButtonPath);
}

GemCountLabel* OfflineActionRemainTimePanel::GemCount() const
{
    engine::GameObject* o = gemCountLabelPath.empty() ? nullptr : GetGameObject().FindChild(gemCountLabelPath);
    return o ? o->GetComponent<GemCountLabel>() : nullptr;
}

int32_t OfflineActionRemainTimePanel::haveCount() const { return TovikGem::GetGemCount(); }

// Without an answer the need is 0, so updateInfo shows the held count unchanged.
int32_t OfflineActionRemainTimePanel::needCount() const { return data ? data->NeedForceEndGem() : 0; }

void OfflineActionRemainTimePanel::Initialize(std::shared_ptr<LoginbonusData> answer, ForceEndDelegate forceEnd)
{
    // Runs before updateInfo at the end of this method reads the gem count.
    TovikGem::SetReady();
    data = std::move(answer);
    forceEndDelegate = std::move(forceEnd);
    initialize();
    // When a menu already holds the world, this panel takes no hold of its own, and MenuPause
    // stays false.
    if (!WorldData::IsMenu()) {
        menuPause.Hold(WorldData::PauseMode::Menu);
    }
    if (engine::UILabel* remain = RemainTimeLabel()) {
        remain->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::RemainTimeFormat),
                                              {data ? data->GetOfflineTimeText() : std::nullopt}));
    }
    // The callback holds a Ref and checks it on each call, because it may run when the panel is no
    // longer there; a raw this would dangle then.
    const engine::Ref<OfflineActionRemainTimePanel> self(this);
    if (GemCountLabel* gems = GemCount()) {
        gems->Initialize(std::nullopt, [self] {
            if (OfflineActionRemainTimePanel* p = self.Get()) {
                p->updateInfo();
            }
        });
    }
    // The drawer is optional and sits on the panel's own object. It is filled only if the answer
    // carries an offline gift, which is copied into shared ownership for the offer.
    if (OfflineActionInfoDrawer* drawer = GetGameObject().GetComponent<OfflineActionInfoDrawer>()) {
        if (const std::optional<MasterLoginbonus> gift = data ? data->OfflineGift() : std::nullopt) {
            drawer->Initialize(OfflineData::OfflineInfo(std::make_shared<const MasterLoginbonus>(*gift)));
        }
    }
    updateInfo();
}

void OfflineActionRemainTimePanel::updateInfo()
{
    const int32_t need = needCount();
    // Goes negative on a shortage: 1 gem held and 2 needed give -1, which turns the label to the
    // warning colour, sets the warning text and hides the button. With 2 held the result is 0,
    // which still counts as enough.
    const int32_t after = haveCount() - need;
    if (engine::UILabel* needLabel = NeedGemLabel()) {
        needLabel->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::OfflineActionNeedGem), {std::to_string(need)}));
    }
    if (engine::UILabel* afterLabel = AfterGemLabel()) {
        afterLabel->SetText(std::to_string(after));
        afterLabel->SetColor(after < 0 ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor);
    }
    if (engine::UILabel* warning = WarningLabel()) {
        warning->SetText(after < 0 ? SystemTextExt::Text(SystemText::WarningGemShortage) : "");
    }
    if (engine::GameObject* button = ForceEndButton()) {
        button->SetActive(isBuy());
    }
}

void OfflineActionRemainTimePanel::ForceEndButtonClick()
{
    // Checks the gems again and doesn't rely on the button being hidden, since the method can also
    // be called directly.
    if (!isBuy() || !IsEnableButtons()) {
        return;
    }
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // Nothing is spent or sent here. The express button carries the message name "forceEnd", which
    // must match the entry in HandleMessage's table.
    root->AddAlertPanel(
        AbstractRoot::AlertType::Normal,
        StringExt::FormatText(SystemTextExt::Text(SystemText::ExpressConfirm), {std::to_string(needCount())}),
        {AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Quit), &GetGameObject(), std::string("alertCloseButtonClick"),
                                 true, AtlasImage::button_foot_green, false, true),
         AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Express), &GetGameObject(), std::string("forceEnd"), true,
                                 AtlasImage::button_foot_red, false, true)},
        std::nullopt, true);
}

void OfflineActionRemainTimePanel::forceEnd()
{
    playSE("se_ok");
    // The callback is moved to a local and the member cleared before the call, so a second
    // "forceEnd", even one arriving from inside the callback, finds nothing to run.
    if (ForceEndDelegate callback = std::move(forceEndDelegate)) {
        forceEndDelegate = nullptr;
        callback(data);
    }
    Close();
}

void OfflineActionRemainTimePanel::CloseButtonClick()
{
    // Leaves the callback uncalled, so the caravan keeps running.
    playSE("se_cancel");
    Close();
}

void OfflineActionRemainTimePanel::Close()
{
    // A repeated call stops here, so the pause is released and the base class closed only once.
    if (isClosed) {
        return;
    }
    menuPause.Release();
    AbstractPanel::Close();
}

} // namespace kingdom
