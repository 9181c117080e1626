// PersonalityChangePanel: the 64 entries, the selection with wrapping, the confirmation or shop offer, and applying for one item; the root's opener.
#include "ui/screens/characters/looks/PersonalityChangePanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/actors/Human.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lets the user step through a ring of 64 rank combinations and pays one item to store the chosen
// one. Initialize copies the present personality, finds its place in the list and shows it; the
// arrow buttons move offset, and showSelection derives the label, currentPersonality and the
// decision button from it. The decision only opens an alert, whose buttons send messages by name
// back to this panel, where HandleMessage calls the handler that applies the change or opens the
// shop. The world is held paused from Initialize until Close.
void PersonalityChangePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "CloseButton", closePath);
    engine::Fields::Read(fields, "DecisionButton", decisionPath);
    engine::Fields::Read(fields, "MessageLabel", messagePath);
    engine::Fields::Read(fields, "PersonalityLabel", personalityPath);
}

// The panel's own names are tried first and all others go to the base class. The alert built in
// DecisionButtonClick relies on these exact strings, so a handler renamed here must be renamed
// there too.
bool PersonalityChangePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using P = PersonalityChangePanel;
    static const engine::MessageTable<P> table{
        {"PersonalityUpButtonClick", [](P& p, const std::any&) { p.PersonalityUpButtonClick(); }},
        {"PersonalityDownButtonClick", [](P& p, const std::any&) { p.PersonalityDownButtonClick(); }},
        {"DecisionButtonClick", [](P& p, const std::any&) { p.DecisionButtonClick(); }},
        {"changePersonalityButtonClick", [](P& p, const std::any&) { p.changePersonalityButtonClick(); }},
        {"shopButtonClick", [](P& p, const std::any&) { p.shopButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

template <class T>
T* PersonalityChangePanel::part(const std::string& path) const
{
    // The child is searched for on each call, and an empty path, a missing object or a missing
    // component all give null. Callers therefore test the result before using it.
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

engine::UIButton* PersonalityChangePanel::CloseButton() const { return part<engine::UIButton>(closePath); }
engine::UIButton* PersonalityChangePanel::DecisionButton() const { return part<engine::UIButton>(decisionPath); }
engine::UILabel* PersonalityChangePanel::MessageLabel() const { return part<engine::UILabel>(messagePath); }
engine::UILabel* PersonalityChangePanel::PersonalityLabel() const { return part<engine::UILabel>(personalityPath); }

std::vector<PersonalityData> PersonalityChangePanel::MakePersonalityList()
{
    using Rank = PersonalityData::Rank;
    std::vector<PersonalityData> list;
    list.reserve(PersonalityCount);
    for (int32_t i = 0; i < PersonalityCount; ++i) {
        // The index is read as three digits in base 4. For i = 27: 27 / 16 = 1, (27 / 4) % 4 = 6 %
        // 4 = 2 and 27 % 4 = 3, so the ranks are 1, 2, 3. Each combination appears once, which
        // lets Initialize find a single match.
        list.emplace_back(static_cast<Rank>(i / 16), static_cast<Rank>((i / 4) % 4), static_cast<Rank>(i % 4));
    }
    return list;
}

void PersonalityChangePanel::Initialize(const MasterItem* payment, HumanData* changed, int32_t slot,
                                        CloseDelegate closeDelegate)
{
    item = payment;
    target = changed;
    slotNo = slot;
    // Set before the item check, so that the early Close below already has the caller's delegate.
    SetCloseDelegate(std::move(closeDelegate));
    if (!item || item->Type() != ItemType::Personality) {
        Close();
        return;
    }
    // Taken only after the item check, so a panel refused at once never pauses the world; Close
    // releases it.
    pause.Hold(WorldData::PauseMode::Etc);
    initialize();
    std::shared_ptr<PersonalityData> source;
    // The slot decides the source, and a nonzero number wins even if a target is given.
    // changePersonalityButtonClick makes the same choice when it writes, so both must stay in
    // step.
    if (isSlot()) {
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        source = save ? save->GetSlotPersonality(slotNo) : nullptr;
    } else if (target) {
        source = target->Personality();
    }
    // A copy: the record may change while the panel is open.
    nowPersonality = source ? std::make_shared<PersonalityData>(*source) : nullptr;
    offset = 0;
    const std::string nowLabel = nowPersonality ? nowPersonality->ToString() : std::string();
    if (engine::UILabel* message = MessageLabel()) {
        message->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PersonalityChangeMessage), {nowLabel}));
    }
    if (engine::UIButton* close = CloseButton()) {
        // Only the player's own change may be left with this button. For another citizen, or when
        // no target is given, it is disabled.
        close->SetIsEnabled(target && target->IsPlayer());
    }
    // currentPersonality points into this vector, so the list must not be changed afterwards
    // without calling showSelection again.
    personalityList = MakePersonalityList();
    // Looks for the entry with the same three ranks, so stepping starts from the present
    // personality. Without one the loop does not run and offset stays 0, the first entry.
    for (size_t i = 0; nowPersonality && i < personalityList.size(); ++i) {
        const PersonalityData& p = personalityList[i];
        if (p.positive() == nowPersonality->positive() && p.diligence() == nowPersonality->diligence() &&
            p.gentle() == nowPersonality->gentle()) {
            offset = static_cast<int32_t>(i);
            break;
        }
    }
    // When a match was found the selection equals the present personality, so this also disables
    // the decision button until the first step.
    showSelection();
}

bool PersonalityChangePanel::isChanged() const
{
    if (!currentPersonality) {
        return false;
    }
    // With no known present personality any selection counts as a change, so the decision is
    // possible at once.
    if (!nowPersonality) {
        return true;
    }
    return currentPersonality->positive() != nowPersonality->positive() ||
           currentPersonality->diligence() != nowPersonality->diligence() ||
           currentPersonality->gentle() != nowPersonality->gentle();
}

void PersonalityChangePanel::showSelection()
{
    if (offset < 0 || offset >= static_cast<int32_t>(personalityList.size())) {
        return;
    }
    currentPersonality = &personalityList[static_cast<size_t>(offset)];
    if (engine::UILabel* label = PersonalityLabel()) {
        // Entries are numbered from 1 for the reader: offset 0 is shown as "1." and offset 63 as
        // "64.".
        label->SetText(StringExt::FormatText("{0}. {1}", {std::to_string(offset + 1), currentPersonality->ToString()}));
    }
    if (engine::UIButton* decision = DecisionButton()) {
        decision->SetIsEnabled(isChanged());
    }
}

void PersonalityChangePanel::step(int32_t delta)
{
    if (personalityList.empty()) {
        return;
    }
    // Adding the count keeps the sum from going negative before the remainder is taken. Down from
    // 0 gives (0 - 1 + 64) % 64 = 63, and up from 63 gives 128 % 64 = 0. This holds for steps down
    // to -64.
    offset = (offset + delta + PersonalityCount) % PersonalityCount;
    showSelection();
    playSE("se_switch");
}

void PersonalityChangePanel::DecisionButtonClick()
{
    AbstractRoot* root = AbstractRoot::Find();
    HumanData* player = WorldData::PlayerData();
    // The change is checked again here although the button is disabled without one, since the
    // handler can also be reached by message name.
    if (!isChanged() || !item || !root) {
        return;
    }
    const int32_t count = player ? player->CountItem(item->Id()) : 0;
    const std::string itemName = item->Name().value_or("");
    const std::string countText = std::to_string(count);
    const auto text = [](SystemText id) { return SystemTextExt::GetText(id).value_or(""); };
    const auto button = [this](const std::string& label, const char* handler, AtlasImage sprite) {
        // The panel's own object is the receiver, so a press on the alert arrives in HandleMessage
        // under the handler name given here.
        return AlertPanel::ButtonParam(label, &GetGameObject(), std::string(handler), true, sprite, false, true);
    };
    std::vector<AlertPanel::ButtonParam> buttons;
    std::string message;
    // A missing player counts as holding none and gets the shop offer. Nothing is spent in either
    // branch.
    if (count <= 0) {
        message = StringExt::FormatText(SystemTextExt::Text(SystemText::PersonalityChangeNotHave), {itemName, countText});
        buttons.push_back(button(text(SystemText::Close), "alertCloseButtonClick", AtlasImage::button_foot_green));
        buttons.push_back(button(text(SystemText::Shop), "shopButtonClick", AtlasImage::button_foot_red));
    } else {
        message = StringExt::FormatText(SystemTextExt::Text(SystemText::PersonalityChangeConfirm),
                                        {itemName, nowPersonality ? nowPersonality->ToString() : std::string(),
                                         currentPersonality->ToString(), countText});
        buttons.push_back(button(text(SystemText::No), "alertCloseButtonClick", AtlasImage::button_foot_green));
        buttons.push_back(button(text(SystemText::Yes), "changePersonalityButtonClick", AtlasImage::button_foot_green));
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message), std::move(buttons), std::nullopt, true);
}

void PersonalityChangePanel::shopButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = AbstractRoot::Find()) {
        // The panel stays open behind the shop with its selection kept, so the decision can be
        // pressed again after buying.
        root->AddShopPanel(PersonalityShopId, nullptr);
    }
}

void PersonalityChangePanel::changePersonalityButtonClick()
{
    // The message comes from the alert, so the panel may already be closed, or may have closed
    // early without ever making a selection.
    if (isClosed || !currentPersonality) {
        return;
    }
    bool changed = false;
    if (isSlot()) {
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        changed = save && save->SetSlotPersonality(slotNo, *currentPersonality);
    } else if (target) {
        changed = target->SetPersonality(currentPersonality);
    }
    // The item is taken and the world saved only after the new personality was accepted. A failed
    // write costs nothing, but the panel still closes below.
    if (changed && item) {
        if (HumanData* player = WorldData::PlayerData()) {
            player->AddItem(item->Id(), -1);
            // The player may have no view object or one of another type; the cast then gives null
            // and the hand item is left alone.
            if (Human* actor = dynamic_cast<Human*>(player->ViewObject())) {
                actor->UpdateHandItem();
            }
        }
        WorldData::SavePC(false, true);
    }
    Close();
}

void PersonalityChangePanel::Close()
{
    // A second call does nothing, so the pause is released and the base class closed only once.
    // Initialize can also come here before the pause was taken.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddPersonalityChangePanel(const MasterItem* item, HumanData* hd, int32_t slotNo,
                                                            AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PersonalityChangePanel>("PersonalityChangePanel", item, hd, slotNo, std::move(closeDelegate));
}

} // namespace kingdom
