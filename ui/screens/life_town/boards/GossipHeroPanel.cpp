// GossipHeroPanel: the hero's labels, weapon and model, the cup year's message and the profile with the model switched off.
#include "ui/screens/life_town/boards/GossipHeroPanel.h"

#include "battle/DragonDropCup.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the hero of the gossip board with his details, weapon and model, or a placeholder name
// when there is none. ReadFields stores the label paths and Awake finds the drawers on the panel's
// own object, and both must be done before Initialize fills the screen. The hero fetched there is
// kept for the profile button. A loading overlay covers the screen until the model reports back,
// and the model is switched off while the profile is open.
void GossipHeroPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "DetailsObject", detailsObjectPath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
}

bool GossipHeroPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static, so it is built once and shared by all panels of this type; the panel is
    // therefore passed to the handler and not captured. Names it doesn't know go on to the base
    // class.
    static const engine::MessageTable<GossipHeroPanel> table{
        {"ProfileButtonClick", [](GossipHeroPanel& p, const std::any&) { p.ProfileButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void GossipHeroPanel::Awake()
{
    AbstractPanel::Awake();
    animalInfoDrawer = GetGameObject().GetComponent<AnimalInfoDrawer>();
    weaponInfoDrawer = GetGameObject().GetComponent<WeaponInfoDrawer>();
    modelDrawer = GetGameObject().GetComponent<HumanModelDrawer>();
}

// Without company data or a cup the answer is false, so the title and the message fall back to the
// plain hero texts.
bool GossipHeroPanel::isDragonSlayer()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->DDCup && companys->DDCup->IsDragonSlayer();
}

std::string GossipHeroPanel::GetCategoryTitle()
{
    return SystemTextExt::Text(isDragonSlayer() ? SystemText::DragonSlayer : SystemText::Hero);
}

// Cup years are 1, 5, 9 and so on. Year 5 leaves 1 when divided by 4 and is returned as it is;
// year 8 gives 7 / 4 = 1 in whole numbers, then 1 * 4 + 1 = 5.
int32_t GossipHeroPanel::CupYear(int32_t year) { return year % 4 == 1 ? year : (year - 1) / 4 * 4 + 1; }

engine::GameObject* GossipHeroPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* GossipHeroPanel::NameLabel() const
{
    engine::GameObject* o = child(nameLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* GossipHeroPanel::DetailsObject() const { return child(detailsObjectPath); }

engine::UILabel* GossipHeroPanel::DescriptionLabel() const
{
    engine::GameObject* o = child(descriptionLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void GossipHeroPanel::Initialize()
{
    addCommonParts(SystemTextExt::Text(SystemText::TitleGossipList), true, true);
    initialize();
    humanData = WorldData::GetGossipHero();
    if (engine::GameObject* details = DetailsObject()) {
        details->SetActive(humanData != nullptr);
    }
    if (humanData) {
        if (AnimalInfoDrawer* info = animalInfoDrawer.Get()) {
            info->Initialize(humanData.get());
        }
        if (WeaponInfoDrawer* weapon = weaponInfoDrawer.Get()) {
            weapon->Initialize(humanData->Weapon());
        }
        if (HumanModelDrawer* model = modelDrawer.Get()) {
            // The overlay goes up before the model is started, because the callback that removes
            // it may run at once.
            addNowLoadingPanel();
            const engine::Ref<GossipHeroPanel> self(this);
            model->Initialize(humanData.get(), [self](AnimalModelDrawer*) {
                // The model may finish after the panel is gone, so the callback holds a reference
                // and checks it instead of using this.
                if (GossipHeroPanel* p = self.Get()) {
                    p->removeNowLoadingPanel();
                }
            });
        }
    } else if (engine::UILabel* name = NameLabel()) {
        name->SetText(SystemTextExt::Text(SystemText::NonePerson));
    }
    if (engine::UILabel* description = DescriptionLabel()) {
        std::string text;
        if (humanData) {
            const GameDate* today = WorldData::Today();
            // Without a calendar the year counts as 1, which is itself a cup year.
            const int32_t year = CupYear(today ? today->ValueYear() : 1);
            text = StringExt::FormatText(
                SystemTextExt::Text(isDragonSlayer() ? SystemText::GossipDragonSlayerMessage : SystemText::GossipHeroMessage),
                {std::to_string(year)});
        }
        // With no hero the text is empty, which clears whatever the label held before.
        description->SetText(text);
    }
}

void GossipHeroPanel::ProfileButtonClick()
{
    if (HumanModelDrawer* model = modelDrawer.Get()) {
        model->SetEnabled(false);
    }
    openProfilePanel(humanData.get());
    playSE("se_ok");
}

// Counterpart of ProfileButtonClick: it switches the preview back on, so without it the hero would
// stay hidden once the profile was closed.
void GossipHeroPanel::profilePanelClosed()
{
    AbstractPanel::profilePanelClosed();
    if (HumanModelDrawer* model = modelDrawer.Get()) {
        model->SetEnabled(true);
    }
}

void GossipHeroPanel::Close()
{
    if (isClosed) {
        return;
    }
    // The panel can be closed while the model is still loading, so the overlay is taken down here
    // and does not wait for the callback. The check above makes a second close do nothing.
    removeNowLoadingPanelIfShown();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddGossipHeroPanel() { return AddPlainPanel<GossipHeroPanel>("GossipHeroPanel"); }

} // namespace kingdom
