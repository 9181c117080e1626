// ParliamentaryPanel: the chairperson, the members with their details buttons, the board entries and the pause.
#include "ui/screens/life_town/parliament/ParliamentaryPanel.h"

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/ParliamentaryData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Fills the council board with the chairperson, the members and the notices, and opens a person's
// profile on request. Initialize pauses the world, reads the council and the save data once, and
// pairs members and notices with the layout's slots by index. Each member's button keeps its index
// in an IdObject, which MemberDetailsButtonClick uses to find the person again. The click methods
// fetch the council anew through this function, which gives null when there are no companies. The
// pause lasts until Close or OnDestroy.
std::shared_ptr<CompanyLeaders> council()
{
    const std::shared_ptr<CompanyData>& c = WorldData::Companys();
    return c ? c->Leaders : nullptr;
}

void setChildLabel(engine::GameObject& parent, std::string_view name, const std::string& text)
{
    // A slot without this child, or a child without a label, is passed over, so a layout may leave
    // out parts of an entry.
    engine::GameObject* o = parent.FindChildByName(name);
    if (engine::UILabel* label = o ? o->GetComponent<engine::UILabel>() : nullptr) {
        label->SetText(text);
    }
}

void openProfile(HumanData* man)
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddProfilePanel(man, nullptr, nullptr, static_cast<int32_t>(ProfilePanel::TabId::Base));
    }
}

} // namespace

void ParliamentaryPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "LeaderJobLabel", leaderJobPath);
    engine::Fields::Read(fields, "LeaderNameLabel", leaderNamePath);
    engine::Fields::Read(fields, "MemberObjects", memberObjectPaths);
    engine::Fields::Read(fields, "MessageObjects", messageObjectPaths);
}

bool ParliamentaryPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Member clicks are not in this table, because Initialize puts a handler straight on each
    // member's button.
    static const engine::MessageTable<ParliamentaryPanel> table{
        {"LeaderDetailsButtonClick", [](ParliamentaryPanel& p, const std::any&) { p.LeaderDetailsButtonClick(); }},
        {"Tab1ButtonClick", [](ParliamentaryPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](ParliamentaryPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* ParliamentaryPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

std::vector<engine::GameObject*> ParliamentaryPanel::objects(const std::vector<std::string>& paths) const
{
    std::vector<engine::GameObject*> found;
    for (const std::string& path : paths) {
        // A path that finds nothing keeps its place as null. Dropping it would shift the later
        // slots and pair them with the wrong members or notices, so callers check each entry
        // instead.
        found.push_back(child(path));
    }
    return found;
}

engine::UILabel* ParliamentaryPanel::LeaderJobLabel() const
{
    engine::GameObject* o = child(leaderJobPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* ParliamentaryPanel::LeaderNameLabel() const
{
    engine::GameObject* o = child(leaderNamePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

std::vector<engine::GameObject*> ParliamentaryPanel::MemberObjects() const { return objects(memberObjectPaths); }
std::vector<engine::GameObject*> ParliamentaryPanel::MessageObjects() const { return objects(messageObjectPaths); }

void ParliamentaryPanel::Initialize()
{
    addCommonParts(SystemTextExt::Text(SystemText::ParliamentaryBoard), true, true);
    initialize();
    pause.Hold(WorldData::PauseMode::Etc);
    const std::shared_ptr<CompanyLeaders> leaders = council();
    const std::shared_ptr<HumanData> leader = leaders ? leaders->Leader() : nullptr;
    if (engine::UILabel* job = LeaderJobLabel()) {
        // With no chairperson the text is set to empty, so the layout's placeholder does not stay
        // on screen.
        job->SetText(leader ? leader->JobTitleLabel().value_or("") : std::string());
    }
    if (engine::UILabel* name = LeaderNameLabel()) {
        name->SetText(leader ? leader->AutoNameLong().value_or("") : std::string());
    }
    const CompanyLeaders::HumanList members = leaders ? leaders->Members() : CompanyLeaders::HumanList{};
    const std::vector<engine::GameObject*> memberObjects = MemberObjects();
    const engine::Ref<ParliamentaryPanel> self(this);
    for (size_t i = 0; i < memberObjects.size(); ++i) {
        engine::GameObject* o = memberObjects[i];
        if (!o) {
            continue;
        }
        // Slot i shows member i. With six slots and four members, slots 0 to 3 are filled and 4
        // and 5 are hidden; members beyond the last slot are not shown.
        const HumanData* member = i < members.size() ? members[i].get() : nullptr;
        o->SetActive(member != nullptr);
        if (!member) {
            continue;
        }
        setChildLabel(*o, "JobLabel", member->JobTitleLabel().value_or(""));
        setChildLabel(*o, "NameLabel", member->AutoNameLong().value_or(""));
        if (engine::UIButton* button = o->GetComponentInChildren<engine::UIButton>(true)) {
            // An IdObject already on the button is reused, so filling the panel again changes the
            // index instead of adding a second component.
            IdObject* id = button->GetGameObject().GetComponent<IdObject>();
            if (!id) {
                id = button->GetGameObject().AddComponent<IdObject>();
            }
            id->Id = static_cast<int32_t>(i);
            const engine::Ref<IdObject> pressed(id);
            // The handler list is assigned, not appended to, so filling the panel again leaves one
            // handler per button. It holds references to the panel and the IdObject and asks for
            // both at the click, because either may be gone by then; a lost IdObject arrives as
            // null and is refused by the click method.
            button->OnClick = {engine::WidgetHandler([self, pressed] {
                if (ParliamentaryPanel* p = self.Get()) {
                    p->MemberDetailsButtonClick(pressed.Get());
                }
            })};
        }
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without save data the list is empty, and the loop below then hides the notice slots.
    const std::vector<ParliamentaryData::BoardMessage> messages =
        info ? info->GetBulletinBoardMessage() : std::vector<ParliamentaryData::BoardMessage>{};
    const std::vector<engine::GameObject*> messageObjects = MessageObjects();
    for (size_t i = 0; i < messageObjects.size(); ++i) {
        engine::GameObject* o = messageObjects[i];
        if (!o) {
            continue;
        }
        // Slots beyond the last notice are hidden, and the check that follows keeps the index
        // inside the list.
        o->SetActive(i < messages.size());
        if (i >= messages.size()) {
            continue;
        }
        const ParliamentaryData::BoardMessage& m = messages[i];
        setChildLabel(*o, "TitleLabel", m.TitleStr);
        setChildLabel(*o, "BodyLabel", m.OptionStr);
        setChildLabel(*o, "DateLabel", m.DateStr);
        setChildLabel(*o, "PolicyLabel", m.PolicyStr);
    }
}

void ParliamentaryPanel::LeaderDetailsButtonClick()
{
    const std::shared_ptr<CompanyLeaders> leaders = council();
    const std::shared_ptr<HumanData> leader = leaders ? leaders->Leader() : nullptr;
    // The chairperson is looked up at the click, so the post may be vacant by now; in that case
    // there is neither sound nor profile.
    if (!leader) {
        return;
    }
    playSE("se_ok");
    openProfile(leader.get());
}

void ParliamentaryPanel::MemberDetailsButtonClick(const IdObject* pressed)
{
    const std::shared_ptr<CompanyLeaders> leaders = council();
    if (!pressed || !leaders) {
        return;
    }
    const CompanyLeaders::HumanList members = leaders->Members();
    // The index dates from when the panel was filled, so it is checked against the list as it is
    // now. The negative test comes before the cast to an unsigned type, and the entry itself is
    // tested last, once the index is known to be in range.
    if (pressed->Id < 0 || static_cast<size_t>(pressed->Id) >= members.size() || !members[static_cast<size_t>(pressed->Id)]) {
        return;
    }
    playSE("se_ok");
    // The local list shares ownership of its people, so the raw pointer stays valid for the length
    // of this call.
    openProfile(members[static_cast<size_t>(pressed->Id)].get());
}

void ParliamentaryPanel::Tab1ButtonClick() { playSE("se_tab"); }

void ParliamentaryPanel::Tab2ButtonClick() { playSE("se_tab"); }

void ParliamentaryPanel::Close()
{
    if (isClosed) {
        return;
    }
    // The world's pause is given back before the base class closes the panel; the guard above lets
    // this happen once through Close.
    pause.Release();
    AbstractPanel::Close();
}

void ParliamentaryPanel::OnDestroy()
{
    // A panel can be destroyed without having been closed, and its hold on the pause must not
    // outlast it. After a normal Close this is a second Release on the same hold.
    pause.Release();
    AbstractPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::AddParliamentaryPanel()
{
    return AddPlainPanel<ParliamentaryPanel>("ParliamentaryPanel");
}

} // namespace kingdom
