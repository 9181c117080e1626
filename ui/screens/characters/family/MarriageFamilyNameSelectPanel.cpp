// MarriageFamilyNameSelectPanel: the two names, the small confirmation of a pick, and the callback on every close; the root's opener.
#include "ui/screens/characters/family/MarriageFamilyNameSelectPanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the family names of two people, lets the player pick one and hands the result to a
// callback when the panel closes. Initialize holds the world pause and keeps both people; a name
// button arrives through HandleMessage and ends in pick, which stores the name and raises a small
// Yes/No alert whose buttons send their messages back to this panel's object. Yes leads to Close,
// which releases the pause, calls the callback and then closes the base panel. No leaves the panel
// open for another pick.
void MarriageFamilyNameSelectPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MaleFamilyNameLabel", malePath);
    engine::Fields::Read(fields, "FemaleFamilyNameLabel", femalePath);
}

bool MarriageFamilyNameSelectPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using P = MarriageFamilyNameSelectPanel;
    static const engine::MessageTable<P> table{
        {"MaleFamilyNameButtonClick", [](P& p, const std::any&) { p.MaleFamilyNameButtonClick(); }},
        {"FemaleFamilyNameButtonClick", [](P& p, const std::any&) { p.FemaleFamilyNameButtonClick(); }},
    };
    // The alert's "CloseButtonClick" and "alertCloseButtonClick" are not in this table, so they
    // reach the panel through the base handler.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::UILabel* MarriageFamilyNameSelectPanel::MaleFamilyNameLabel() const
{
    // An empty path gives a null label, which Initialize skips, so the panel also works without
    // the label.
    engine::GameObject* o = malePath.empty() ? nullptr : GetGameObject().FindChild(malePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* MarriageFamilyNameSelectPanel::FemaleFamilyNameLabel() const
{
    engine::GameObject* o = femalePath.empty() ? nullptr : GetGameObject().FindChild(femalePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void MarriageFamilyNameSelectPanel::Initialize(HumanData* male, HumanData* female, FinishDelegate finish)
{
    initialize();
    pause.Hold(WorldData::PauseMode::Etc);
    maleData = male;
    femaleData = female;
    finishDelegate = std::move(finish);
    if (engine::UILabel* label = MaleFamilyNameLabel()) {
        label->SetText(maleData ? maleData->FamilyName() : std::string());
    }
    if (engine::UILabel* label = FemaleFamilyNameLabel()) {
        label->SetText(femaleData ? femaleData->FamilyName() : std::string());
    }
}

void MarriageFamilyNameSelectPanel::MaleFamilyNameButtonClick() { pick(maleData); }

void MarriageFamilyNameSelectPanel::FemaleFamilyNameButtonClick() { pick(femaleData); }

void MarriageFamilyNameSelectPanel::pick(const HumanData* spouse)
{
    AbstractRoot* root = AbstractRoot::Find();
    // When the panel is closed, the person is null or there is no root, the tap does nothing and
    // an earlier familyName stays.
    if (isClosed || !spouse || !root) {
        return;
    }
    playSE("se_ok");
    // Stored before the player confirms, because Yes carries no name of its own and Close passes
    // on whatever is here. Picking the male name, answering No, then picking the female name and
    // answering Yes hands back the female one.
    familyName = spouse->FamilyName();
    const auto button = [this](SystemText label, const char* handler) {
        return AlertPanel::ButtonParam(SystemTextExt::GetText(label).value_or(""), &GetGameObject(), std::string(handler),
                                       true, AtlasImage::button_foot_green, false, true);
    };
    root->AddSmallAlertPanel(StringExt::FormatText(SystemTextExt::Text(SystemText::FamilyNameConfirm), {familyName}),
                             button(SystemText::Yes, "CloseButtonClick"), button(SystemText::No, "alertCloseButtonClick"));
}

void MarriageFamilyNameSelectPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    // Taken before the call, so the caller hears once whatever its callback opens.
    const FinishDelegate finish = std::move(finishDelegate);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    finishDelegate = nullptr;
    // The callback may destroy this panel, so the base Close runs only if the reference still
    // resolves afterwards.
    const engine::Ref<MarriageFamilyNameSelectPanel> self(this);
    if (finish) {
        finish(familyName);
    }
    if (MarriageFamilyNameSelectPanel* p = self.Get()) {
        p->AbstractPanel::Close();
    }
}

engine::GameObject* AbstractRoot::AddMarriageFamilyNameSelectPanel(
    HumanData* male, HumanData* female, std::function<void(const std::optional<std::string>&)> finishDelegate)
{
    return AddPlainPanel<MarriageFamilyNameSelectPanel>("MarriageFamilyNameSelectPanel", male, female,
                                                        std::move(finishDelegate));
}

} // namespace kingdom
