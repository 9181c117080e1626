// FriendListPanel: the two tabs and their rows, the count line and slot shop, the rows' looks and marks, and going to meet a friend; the root's opener.
#include "ui/screens/characters/lists/FriendListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "society/FriendInfo.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "ui/screens/characters/lists/FriendMarkWindow.h"
#include "ui/screens/characters/lists/GoMeetItem.h"
#include "ui/screens/characters/profile/ProfileInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- FriendListPanel ----

void FriendListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ShopButton", shopButtonPath);
    engine::Fields::Read(fields, "FriendCountLabel", friendCountLabelPath);
}

bool FriendListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static, so it is built on the first message and shared by all panels; its
    // handlers capture nothing and get the panel as an argument.
    static const engine::MessageTable<FriendListPanel> table{
        {"Tab1ButtonClick", [](FriendListPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](FriendListPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
        {"ShopButtonClick", [](FriendListPanel& p, const std::any&) { p.ShopButtonClick(); }},
    };
    // The panel's own names are tried first, and the base class sees a message only when the table
    // does not take it.
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::GameObject* FriendListPanel::child(const std::string& path) const
{
    // A path left out of the fields stays empty and gives null, which is why callers test the
    // result before using it.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::GameObject* FriendListPanel::ShopButton() const { return child(shopButtonPath); }

FriendListCell* FriendListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<FriendListCell>() : nullptr;
}

bool FriendListPanel::IsPlayerList() const
{
    // A list whose owner is gone counts as not the player's, so the go buttons and GoMeetConfirm()
    // refuse.
    const HumanData* owner = Data();
    return owner && owner->IsPlayer();
}

std::string FriendListPanel::CountText() const
{
    engine::GameObject* o = child(friendCountLabelPath);
    const engine::UILabel* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->Text() : std::string();
}

void FriendListPanel::Initialize(HumanData* owner, CloseDelegate closeDelegate)
{
    // Held from the start and given back in Close(); every way of ending the panel has to pass
    // through there or the menu pause stays on.
    pause.Hold(WorldData::PauseMode::Menu);
    // Kept as a weak pointer, so the panel does not keep its owner alive; each later use locks it
    // and copes with null.
    humanData = owner ? std::static_pointer_cast<HumanData>(owner->shared_from_this()) : nullptr;
    SetCloseDelegate(std::move(closeDelegate));
    friendListSlotItem = Master::GetItemRecord(SlotItemId);
    // The family is read once, at opening. The shared pointers keep the members alive while the
    // panel lasts, and a later change in the family does not show until the list is opened again.
    listFamily = owner ? owner->ListFamily() : std::vector<std::shared_ptr<HumanData>>{};
    addCommonParts(SystemTextExt::Text(SystemText::TitleFriendList), true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::FriendListNoCell));
    initialize();
    // currentTab starts at 0, so tab 1 passes the check for an unchanged tab. No rebuild is asked
    // for because createCellList() follows directly; with true the rows would be built twice.
    changeTab(1, false);
    createCellList();
    resetScrollViewPosition();
    updateFriendCountLabel();
}

void FriendListPanel::changeTab(int tab, bool rebuild)
{
    // Choosing the tab that is already shown returns before the rebuild and the sound, so repeated
    // taps do nothing.
    if (tab == currentTab) {
        return;
    }
    // Set before any rebuild, since createCellList() picks its rows by currentTab.
    currentTab = tab;
    if (ToggleController* tabs = toggleController()) {
        // Tabs count from 1 and toggles from 0, so tab 2 switches on toggle 1.
        tabs->SetActiveToggle(tab - 1);
    }
    if (rebuild) {
        RefleshCellList();
    }
    playSE("se_tab");
}

// Fills the list for the current tab from the friend records or from the family and pets. With the
// owner gone no row is made, and only the label for an empty list is brought up to date.
void FriendListPanel::createCellList()
{
    const std::shared_ptr<HumanData> owner = humanData.lock();
    // Gives null when no row object comes back or it bears no FriendListCell; the callers then
    // leave that entry out.
    const auto make = [this]() -> FriendListCell* {
        engine::GameObject* go = createCell();
        return go ? go->GetComponent<FriendListCell>() : nullptr;
    };
    if (owner && currentTab == 1) {
        if (const auto& friends = owner->ListFriends()) {
            for (const FriendInfo& entry : *friends) {
                if (!entry.IsExist()) {
                    continue;
                }
                // The creature is looked up before the profile, so a dead citizen who still has a
                // record here gets a full row that can open his profile. The profile row serves
                // only those with no creature left, and an id found in neither place gets no row.
                if (const std::shared_ptr<AnimalData> live = WorldData::FindAnimal(entry.Who())) {
                    if (FriendListCell* cell = make()) {
                        cell->Initialize(this, live.get());
                    }
                } else if (const std::shared_ptr<ProfileData> profile = WorldData::FindProfile(entry.Who())) {
                    if (FriendListCell* cell = make()) {
                        cell->Initialize(this, profile);
                    }
                }
            }
        }
    } else if (owner && currentTab == 2) {
        for (const std::shared_ptr<HumanData>& member : listFamily) {
            // The member is tested before make() runs, so a null entry does not leave a blank row
            // behind.
            if (FriendListCell* cell = member ? make() : nullptr) {
                cell->Initialize(this, member.get());
            }
        }
        // Pets are matched against the player and not against the list's owner, and they come
        // after the family because this loop runs second.
        const HumanData* player = WorldData::PlayerData();
        for (const auto& [id, animal] : WorldData::DictAnimals()) {
            if (!animal || !animal->IsImu() || !animal->IsLiving()) {
                continue;
            }
            // The cast relies on the IsImu() test above; keep that order.
            if (!static_cast<const ImuData&>(*animal).IsOwner(player)) {
                continue;
            }
            if (FriendListCell* cell = make()) {
                cell->Initialize(this, animal.get());
            }
        }
    }
    updateNoCellLabel();
}

void FriendListPanel::updateFriendCountLabel()
{
    const std::shared_ptr<HumanData> owner = humanData.lock();
    if (!owner) {
        return;
    }
    // This one result decides both the button and the text added to the count line, so the two
    // cannot disagree. In the tests a player with 0 slot items is offered the shop, while a player
    // with 50, or another citizen, is not.
    const bool full = owner->IsLimitStackItem(SlotItemId, 1);
    const bool open = friendListSlotItem && !full;
    if (engine::GameObject* shop = ShopButton()) {
        shop->SetActive(open);
    }
    const auto& friends = owner->ListFriends();
    int count = 0;
    if (friends) {
        for (const FriendInfo& entry : *friends) {
            // Records that do not exist are left out here just as in createCellList().
            count += entry.IsExist() ? 1 : 0;
        }
    }
    std::string text(AbstractRoot::DefaultTextColorHex);
    text += StringExt::FormatText(SystemTextExt::Text(SystemText::FriendListCountFormat),
                                  {std::to_string(count), std::to_string(owner->LimitFriendCount())});
    // Ends the colour begun by DefaultTextColorHex, so the added text after it is outside that
    // colour.
    text += "[-]";
    if (open) {
        // The dereference holds because open is true only when the item record was found.
        text += StringExt::FormatText(SystemTextExt::Text(SystemText::FriendListAddLimitFormat), {friendListSlotItem->Name()});
    }
    if (engine::GameObject* o = child(friendCountLabelPath)) {
        if (auto* label = o->GetComponent<engine::UILabel>()) {
            label->SetText(std::move(text));
        }
    }
}

void FriendListPanel::ShopButtonClick()
{
    if (AbstractRoot* root = Root()) {
        // The shop calls back later, when this panel may be gone, so the callback holds a Ref and
        // checks it instead of capturing a bare this. The recount then picks up a limit raised by
        // a purchase.
        const engine::Ref<FriendListPanel> self = this;
        root->AddShopPanel(SlotShopId, [self] {
            if (FriendListPanel* p = self.Get()) {
                p->updateFriendCountLabel();
            }
        });
    }
    playSE("se_ok");
}

// A row made from a profile has no creature and passes null on, so clicking it opens nothing.
void FriendListPanel::SelectCell(FriendListCell* cell) { openProfilePanel(cell ? cell->Data() : nullptr); }

void FriendListPanel::GoMeetConfirm(AnimalData* target)
{
    const HumanData* player = WorldData::PlayerData();
    AbstractRoot* root = Root();
    // Going to meet works only from the player's own list, even when this is called directly and
    // not through a row's go button.
    if (!IsPlayerList() || !target || !player || !root) {
        return;
    }
    // Held as a shared pointer so that the target outlives the wait for the player's answer;
    // useAutoMoveItem() takes it from here.
    goMeetTarget = target->shared_from_this();
    const engine::Ref<FriendListPanel> self = this;
    root->AddGoMeetConfirmPanel(target, ItemData(GoMeetItemId, player->CountItem(GoMeetItemId)), [self](const ItemData& item) {
        if (FriendListPanel* p = self.Get()) {
            p->useAutoMoveItem(item);
        }
    });
}

void FriendListPanel::useAutoMoveItem(const ItemData& item)
{
    // The target is the one stored by the last GoMeetConfirm(), so that call has to come first.
    UseGoMeetItem(goMeetTarget.get(), item);
    // Runs whether or not the walk started: for a dead target no item is spent, yet the panels
    // still close. It comes last because closing the panels may end this one too.
    CloseAll();
}

void FriendListPanel::Close()
{
    // A second call must not release the pause or run the base closing again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractListPanel::Close();
}

// ---- FriendListCell ----

void FriendListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "GoButton", goButtonPath);
    engine::Fields::Read(fields, "RelationLabel", relationLabelPath);
    engine::Fields::Read(fields, "MarkButton", markButtonPath);
    engine::Fields::Read(fields, "MarkButtonLabel", markButtonLabelPath);
    engine::Fields::Read(fields, "FriendMark", friendMarkPath);
}

bool FriendListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<FriendListCell> table{
        {"GoButtonClick", [](FriendListCell& c, const std::any&) { c.GoButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

engine::GameObject* FriendListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

FriendMarkWindow* FriendListCell::FriendMark() const
{
    engine::GameObject* o = child(friendMarkPath);
    return o ? o->GetComponent<FriendMarkWindow>() : nullptr;
}

void FriendListCell::bindMarkButton(bool bind)
{
    auto* button = MarkButton() ? MarkButton()->GetComponent<engine::UIButton>() : nullptr;
    if (!button) {
        return;
    }
    // Cleared before binding, so a row that is initialized twice still reacts once to a tap. This
    // also drops any other handler on the button.
    button->OnClick.clear();
    if (bind) {
        const engine::Ref<FriendListCell> self = this;
        button->OnClick.emplace_back([self] {
            if (FriendListCell* c = self.Get()) {
                c->markButtonClick();
            }
        });
    }
}

// Takes the handler off the button when the row goes; the Ref inside it covers a tap that still
// arrives.
void FriendListCell::OnDestroy() { bindMarkButton(false); }

// Walks the whole tree below the row with an explicit stack and gives each widget the same alpha,
// replacing whatever alpha it had before.
void FriendListCell::setWidgetAlpha(float alpha)
{
    rowAlpha = alpha;
    const std::string& own = GetGameObject().Name();
    std::vector<engine::GameObject*> pending{&GetGameObject()};
    while (!pending.empty()) {
        engine::GameObject* o = pending.back();
        pending.pop_back();
        // The row's own object is told apart by name, so its background widget keeps its alpha. A
        // descendant bearing the same name is skipped as well, though its children are still
        // visited.
        if (o->Name() != own) {
            for (engine::UIWidget* widget : o->GetComponents<engine::UIWidget>()) {
                widget->SetAlpha(alpha);
            }
        }
        for (engine::GameObject* c : o->Children()) {
            pending.push_back(c);
        }
    }
}

bool FriendListCell::CanGo() const
{
    const FriendListPanel* list = parentPanel.Get();
    const HumanData* player = WorldData::PlayerData();
    const AnimalData* creature = Data();
    // Each pointer is tested before it is used, so a row without a panel, player or creature
    // simply answers false.
    return list && list->IsPlayerList() && player && !player->IsHomeRestraint() && !player->IsDeadViewPC() && creature &&
           creature->IsLiving();
}

void FriendListCell::Initialize(FriendListPanel* panel, AnimalData* creature)
{
    if (!creature) {
        return;
    }
    parentPanel = panel;
    // The panel and the creature are stored before anything else, because changeMark() and CanGo()
    // below read them through the members.
    data = creature->shared_from_this();
    bindMarkButton(true);
    changeMark();
    if (AnimalInfoDrawer* drawer = GetGameObject().GetComponent<AnimalInfoDrawer>()) {
        drawer->Initialize(creature);
    }
    // Needed even after changeMark(), which returns before touching the alpha for a living
    // creature without a mark.
    setWidgetAlpha(creature->IsLiving() ? 1.0f : 0.5f);
    if (engine::GameObject* go = GoButton()) {
        go->SetActive(CanGo());
    }
    const HumanData* owner = panel ? panel->Data() : nullptr;
    // The relation is written only on another citizen's list and only for humans; the IsHuman()
    // test is also what makes the cast below valid. On the player's list the label is left as it
    // is.
    if (engine::GameObject* relation = RelationLabel(); relation && owner && !owner->IsPlayer() && creature->IsHuman()) {
        if (auto* label = relation->GetComponent<engine::UILabel>()) {
            const auto& citizen = static_cast<const HumanData&>(*creature);
            label->SetText(BloodData::Label(BloodData::GetRelation(owner->Profile(), citizen.Profile())).value_or(""));
        }
    }
}

void FriendListCell::Initialize(FriendListPanel* panel, const std::shared_ptr<ProfileData>& profile)
{
    parentPanel = panel;
    // With no creature, Data() gives null, and that alone turns off going, marking and opening the
    // profile. It also clears what an earlier use of the row may have left.
    data.reset();
    if (ProfileInfoDrawer* drawer = GetGameObject().GetComponent<ProfileInfoDrawer>()) {
        drawer->Initialize(profile);
    }
    setWidgetAlpha(0.5f);
    if (engine::GameObject* go = GoButton()) {
        go->SetActive(false);
    }
    if (engine::GameObject* mark = MarkButton()) {
        mark->SetActive(false);
    }
}

// Redraws the mark button from the creature's state. It runs when the row is set up and again as
// the callback of the mark window, so it must give the right look from any earlier one.
void FriendListCell::changeMark()
{
    engine::GameObject* button = MarkButton();
    engine::GameObject* labelObject = child(markButtonLabelPath);
    const AnimalData* creature = Data();
    if (!button || !labelObject || !creature) {
        return;
    }
    auto* sprite = button->GetComponent<engine::UISprite>();
    auto* label = labelObject->GetComponent<engine::UILabel>();
    const bool living = creature->IsLiving();
    // Only a living creature with mark 0 gets the plain labelled button. A dead one goes on below
    // whatever its mark, and the tests expect the sprite marker_dead there.
    if (living && creature->Marker() == 0) {
        if (sprite) {
            sprite->SetSpriteName("button_green");
        }
        if (label) {
            label->SetText(SystemTextExt::Text(SystemText::Marker));
        }
        return;
    }
    if (sprite) {
        sprite->SetSpriteName(creature->MarkerName());
    }
    if (label) {
        label->SetText(std::string());
    }
    const float alpha = living ? 1.0f : 0.5f;
    if (auto* b = button->GetComponent<engine::UIButton>()) {
        // Only the alpha changes and the button's colour is kept; the default colour is set apart
        // from the widgets, which setWidgetAlpha() handles.
        engine::Color color = b->DefaultColor();
        color.a = alpha;
        b->SetDefaultColor(color);
    }
    setWidgetAlpha(alpha);
}

void FriendListCell::OnClick()
{
    AbstractListCell::OnClick();
    if (FriendListPanel* list = parentPanel.Get()) {
        list->SelectCell(this);
    }
}

void FriendListCell::markButtonClick()
{
    FriendListPanel* list = parentPanel.Get();
    FriendMarkWindow* window = FriendMark();
    AnimalData* creature = Data();
    // The tap is ignored while the panel's buttons are disabled, for a row without a creature, and
    // for the dead, whose mark cannot be changed.
    if (!list || !list->IsEnableButtons() || !window || !creature || !creature->IsLiving()) {
        return;
    }
    const engine::Ref<FriendListCell> self = this;
    const auto refresh = [self] {
        if (FriendListCell* c = self.Get()) {
            c->changeMark();
        }
    };
    // The same refresh serves closing and changing, so the button follows each choice at once and
    // is drawn again when the window closes.
    window->Open(list, creature, refresh, refresh);
}

void FriendListCell::GoButtonClick()
{
    // Asked again at the tap, since the player or the creature may have changed after the button
    // was shown.
    if (!CanGo()) {
        return;
    }
    if (FriendListPanel* list = parentPanel.Get()) {
        list->GoMeetConfirm(Data());
    }
    playSE("se_ok");
}

engine::GameObject* AbstractRoot::AddFriendListPanel(HumanData* humanData, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<FriendListPanel>("FriendListPanel", humanData, std::move(closeDelegate));
}

} // namespace kingdom
