// DungeonPartyImuSelect: the pet slot's display by premium membership and its five buttons; the pet list's candidates and its check once a second while shown; the list's nodes.
#include "ui/screens/battle_events/dungeon/DungeonPartyImuSelect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "people/being/AnimalData.h"
#include "people/kinds/ImuData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"
#include "server/features/PremiumData.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Shared by the slot, the list and the rows. It gives null for an empty path, for an object that
// is not found and for one without the component.
engine::UILabel* imuLabelAt(const engine::Component& owner, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : owner.GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* imuButtonAt(const engine::Component& owner, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : owner.GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

} // namespace

// ---- DungeonPartyImuSelect ----

void DungeonPartyImuSelect::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "InvitationButton", invitationButtonPath);
    engine::Fields::Read(fields, "InvitationButtonRed", invitationButtonRedPath);
    engine::Fields::Read(fields, "RemoveButton", removeButtonPath);
    engine::Fields::Read(fields, "dungeonPartyImuList", imuListPath);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
    engine::Fields::Read(fields, "BackButton", backButtonPath);
    engine::Fields::Read(fields, "Invitation", invitationPath);
    engine::Fields::Read(fields, "Remove", removePath);
    engine::Fields::Read(fields, "Premium", premiumPath);
}

engine::GameObject* DungeonPartyImuSelect::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UIButton* DungeonPartyImuSelect::button(const std::string& path) const { return imuButtonAt(*this, path); }

engine::UILabel* DungeonPartyImuSelect::NameLabel() const { return imuLabelAt(*this, nameLabelPath); }

DungeonPartyImuList* DungeonPartyImuSelect::ImuList() const
{
    engine::GameObject* o = child(imuListPath);
    return o ? o->GetComponent<DungeonPartyImuList>() : nullptr;
}

bool DungeonPartyImuSelect::isPremiums() const { return PremiumData::IsPremium(); }

bool DungeonPartyImuSelect::isImuListActive() const
{
    const DungeonPartyImuList* list = ImuList();
    return list && list->GetGameObject().ActiveSelf();
}

// Compares the current pick with the one remembered in existImu. Two empty sides are no change,
// one empty side is a change, and otherwise the ids decide: 7 against 7 is false, 7 against 9 is
// true.
bool DungeonPartyImuSelect::changeImu() const
{
    if (!imu || !existImu) {
        return (imu != nullptr) != (existImu != nullptr);
    }
    return imu->AnimalId() != existImu->AnimalId();
}

void DungeonPartyImuSelect::Start()
{
    // Binding is all or nothing over these parts, and listEnable relies on it: it uses the
    // Invitation, Remove and Premium objects without testing them. The red invitation button is
    // not required here.
    if (!NameLabel() || !InvitationButton() || !RemoveButton() || !ImuList() || !DecisionButton() || !BackButton() ||
        !InvitationObject() || !RemoveObject() || !PremiumObject()) {
        return;
    }
    const engine::Ref<DungeonPartyImuSelect> self(this);
    // One binder serves the five buttons. A click reaches its handler only while the component
    // still exists and guard() agrees.
    const auto bindButton = [self](engine::UIButton* b, void (DungeonPartyImuSelect::*handler)()) {
        WidgetUtility::SetButtonEvent(b, [self, handler] {
            if (DungeonPartyImuSelect* p = self.Get(); p && p->guard()) {
                (p->*handler)();
            }
        });
    };
    bindButton(InvitationButton(), &DungeonPartyImuSelect::InvitationButtonClick);
    bindButton(InvitationButtonRed(), &DungeonPartyImuSelect::InvitationButtonRedClick);
    bindButton(RemoveButton(), &DungeonPartyImuSelect::RemoveButtonClick);
    bindButton(DecisionButton(), &DungeonPartyImuSelect::DecisionButtonClick);
    bindButton(BackButton(), &DungeonPartyImuSelect::BackButtonClick);
    // This must be set before listEnable, which returns at once while bound is false and would
    // leave the slot in its template state.
    bound = true;
    listEnable(false);
}

void DungeonPartyImuSelect::OnDestroy()
{
    if (bound) {
        for (engine::UIButton* b : {InvitationButton(), InvitationButtonRed(), RemoveButton(), DecisionButton(), BackButton()}) {
            WidgetUtility::SetButtonEvent(b, nullptr);
        }
    }
    AbstractPanel::OnDestroy();
}

// The flag says whether the pet list is open. It counts only for premium members; for others the
// list is closed and the Premium object is shown whatever the flag is.
void DungeonPartyImuSelect::listEnable(bool flag)
{
    // A slot whose template lacks a part was never bound and shows nothing.
    if (!bound) {
        return;
    }
    engine::GameObject* list = ImuList() ? &ImuList()->GetGameObject() : nullptr;
    engine::UIButton* invitation = InvitationButton();
    if (isPremiums()) {
        // Invitation and Remove are two faces of the slot, and just one is shown: Remove with the
        // pet's name when a pet is set, Invitation when the slot is empty.
        if (imu) {
            if (engine::UILabel* name = NameLabel()) {
                name->SetText(imu->WrapFullName().value_or(""));
            }
            InvitationObject()->SetActive(false);
            RemoveObject()->SetActive(true);
        } else {
            InvitationObject()->SetActive(true);
            RemoveObject()->SetActive(false);
        }
        PremiumObject()->SetActive(false);
        if (list) {
            list->SetActive(flag);
        }
        // The button is hidden while the list is open, so a second click cannot overwrite existImu
        // with a pick that is not decided yet.
        if (invitation) {
            invitation->GetGameObject().SetActive(!flag);
        }
    } else {
        InvitationObject()->SetActive(false);
        RemoveObject()->SetActive(false);
        PremiumObject()->SetActive(true);
        if (list) {
            list->SetActive(false);
        }
        if (invitation) {
            invitation->GetGameObject().SetActive(true);
        }
    }
    // This comes last and runs for both kinds of player. With an empty slot remembered and a pet
    // picked the button is enabled; picking the remembered pet again disables it.
    WidgetUtility::ButtonSetEnabled(DecisionButton(), changeImu());
}

void DungeonPartyImuSelect::Selected(std::shared_ptr<AnimalData> data)
{
    // The pick must be stored before Refresh, because the list's check reads the current choice to
    // take that pet out of the rows. existImu is left alone, so Back can still undo the pick.
    imu = std::move(data);
    if (DungeonPartyImuList* list = ImuList()) {
        list->Refresh();
    }
    listEnable(true);
}

void DungeonPartyImuSelect::InvitationButtonClick()
{
    // Remembers the state before the list opens. From an empty slot, picking a pet and pressing
    // Back makes the slot empty again.
    existImu = imu;
    listEnable(true);
}

void DungeonPartyImuSelect::InvitationButtonRedClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddPremiumPanel(PremiumPanel::Mode::Induction, [] {});
    }
}

void DungeonPartyImuSelect::RemoveButtonClick()
{
    // Both sides are cleared, so a removal cannot be undone with Back and does not count as a
    // change for the decision button.
    imu = nullptr;
    existImu = nullptr;
    // The list stays as it was, open or closed. Its rows are refreshed after imu is cleared, so
    // that the removed pet can be offered again.
    const bool shown = isImuListActive();
    if (shown) {
        ImuList()->Refresh();
    }
    listEnable(shown);
}

// Selected has already stored the pick in imu, so deciding only has to close the list.
void DungeonPartyImuSelect::DecisionButtonClick() { listEnable(false); }

void DungeonPartyImuSelect::BackButtonClick()
{
    imu = existImu;
    listEnable(false);
}

// ---- DungeonPartyImuList ----

void DungeonPartyImuList::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "microWindow", microWindowPath);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "ScrollView", scrollViewPath);
    engine::Fields::Read(fields, "NodeObject", nodeObjectPath);
}

engine::GameObject* DungeonPartyImuList::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* DungeonPartyImuList::MicroWindow() const { return imuLabelAt(*this, microWindowPath); }

LightweightGrid* DungeonPartyImuList::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

ISelected<AnimalData>* DungeonPartyImuList::selectedChoice()
{
    // A separate flag marks the search as done, so a search that finds nothing is not repeated on
    // each check. It starts at the parent, which leaves the list's own object out.
    if (!selectedLooked) {
        selectedLooked = true;
        engine::GameObject* parent = GetGameObject().Parent();
        selected = parent ? parent->GetComponentInParent<ISelected<AnimalData>>() : nullptr;
    }
    return selected;
}

// Collects the player's own pets that may enter a dungeon, in the order of the dictionary. Null
// entries are skipped, and so are pets with another owner.
std::vector<std::shared_ptr<AnimalData>> DungeonPartyImuList::getImuList()
{
    std::vector<std::shared_ptr<AnimalData>> list;
    const HumanData* player = WorldData::PlayerData();
    for (const auto& [id, ad] : WorldData::DictAnimals()) {
        if (!ad || !ad->IsCanDungeon() || !ad->IsImu()) {
            continue;
        }
        const ImuData* imu = ad->GetImu();
        if (imu && imu->IsOwner(player)) {
            list.push_back(ad);
        }
    }
    return list;
}

void DungeonPartyImuList::bind()
{
    if (bound) {
        return;
    }
    engine::UILabel* micro = MicroWindow();
    LightweightGrid* grid = Grid();
    // Leaving before bound is set means that a later Start or OnEnable tries again.
    if (!micro || !grid) {
        return;
    }
    bound = true;
    micro->SetText(SystemTextExt::Text(SystemText::DungeonPartyMakeNoCell));
    engine::GameObject* view = child(scrollViewPath);
    engine::GameObject* node = child(nodeObjectPath);
    // The cell size is read from the template node before the node is hidden. Without a view or a
    // node this setup is skipped, but the row callback below is still attached.
    if (view && node) {
        grid->scrollView = view->GetComponent<engine::UIScrollView>();
        grid->widget = grid->GetGameObject().GetComponent<engine::UIWidget>();
        grid->NonItemMessage = micro;
        grid->SetNodeObject(node);
        if (const engine::UIWidget* size = node->GetComponent<engine::UIWidget>()) {
            grid->SetCellSize(size->Width(), size->Height());
        }
        node->SetActive(false);
    }
    const engine::Ref<DungeonPartyImuList> self(this);
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        if (DungeonPartyImuList* l = self.Get()) {
            l->nodeSet(row, index);
        }
    };
}

void DungeonPartyImuList::Start() { bind(); }

// Start and OnEnable both call bind, and whichever comes first does the work. Each enabling also
// starts the chain of checks that OnDisable stopped.
void DungeonPartyImuList::OnEnable()
{
    bind();
    if (bound) {
        imuCheck(true);
    }
}

void DungeonPartyImuList::OnDisable() { CancelInvoke(); }

void DungeonPartyImuList::OnDestroy()
{
    CancelInvoke();
    if (LightweightGrid* grid = bound ? Grid() : nullptr) {
        grid->onInitializeItem = nullptr;
    }
    AbstractPanel::OnDestroy();
}

void DungeonPartyImuList::Refresh()
{
    if (!bound || !GetGameObject().ActiveInHierarchy()) {
        return;
    }
    // imuCheck queues its own next run, so the waiting one has to be cancelled first. Otherwise
    // two chains of checks would run side by side.
    CancelInvoke();
    imuCheck(false);
}

void DungeonPartyImuList::nodeSet(engine::GameObject* node, int index)
{
    DungeonPartyImuCell* cell = node ? node->GetComponent<DungeonPartyImuCell>() : nullptr;
    if (!cell) {
        return;
    }
    // An index outside the list gives the cell a null pet, which makes it hide its contents. The
    // sign is tested before the cast, since a negative index would turn into a very large one.
    cell->Set(index >= 0 && static_cast<size_t>(index) < imuList.size() ? imuList[static_cast<size_t>(index)] : nullptr);
}

// Merges new candidates into the rows, takes out the chosen pet, updates the grid and queues the
// next pass.
void DungeonPartyImuList::imuCheck(bool init)
{
    bool changed = false;
    const std::vector<std::shared_ptr<AnimalData>> candidates = getImuList();
    // An empty list takes over the candidates whole and counts as changed even when there are
    // none, so the grid still hears of zero rows.
    if (imuList.empty()) {
        imuList = candidates;
        changed = true;
    } else {
        // A list that loses candidates keeps them until it empties.
        for (const std::shared_ptr<AnimalData>& ad : candidates) {
            // Entries are matched with SameCreature and not by pointer, and new ones go to the
            // end, so the rows already listed keep their order.
            const bool listed = std::any_of(imuList.begin(), imuList.end(),
                                            [&ad](const std::shared_ptr<AnimalData>& e) { return DungeonPartyPanel::SameCreature(e.get(), ad.get()); });
            if (!listed) {
                imuList.push_back(ad);
                changed = true;
            }
        }
    }
    ISelected<AnimalData>* choice = selectedChoice();
    const std::shared_ptr<AnimalData> chosen = choice ? choice->Imu() : nullptr;
    // This has to follow the merge, because the candidates still include the chosen pet. With rows
    // B and C and a change of choice from A to B, the merge adds A and this step removes B,
    // leaving C and A.
    if (!imuList.empty() && chosen) {
        std::erase_if(imuList, [&chosen](const std::shared_ptr<AnimalData>& e) { return DungeonPartyPanel::SameCreature(e.get(), chosen.get()); });
        changed = true;
    }
    if (changed) {
        if (LightweightGrid* grid = Grid()) {
            // Only the pass made on enabling hands the grid a row count; later passes call
            // RefleshNode.
            if (init) {
                grid->Set(static_cast<int>(imuList.size()), 0);
            } else {
                grid->RefleshNode();
            }
        }
    }
    const engine::Ref<DungeonPartyImuList> self(this);
    // Each pass queues exactly one more. The chain ends when the list is gone or inactive, and
    // OnEnable begins a new one.
    Invoke(
        [self] {
            DungeonPartyImuList* l = self.Get();
            if (l && l->GetGameObject().ActiveInHierarchy()) {
                l->imuCheck(false);
            }
        },
        checkInterval);
}

// ---- DungeonPartyImuCell ----

void DungeonPartyImuCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Component::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "InvitationButton", invitationButtonPath);
    engine::Fields::Read(fields, "ProfileButton", profileButtonPath);
}

engine::UILabel* DungeonPartyImuCell::NameLabel() const { return imuLabelAt(*this, nameLabelPath); }
engine::UIButton* DungeonPartyImuCell::InvitationButton() const { return imuButtonAt(*this, invitationButtonPath); }
engine::UIButton* DungeonPartyImuCell::ProfileButton() const { return imuButtonAt(*this, profileButtonPath); }

void DungeonPartyImuCell::bind()
{
    if (bound) {
        return;
    }
    bound = true;
    // The nearest panel above the row is kept, because invitationClick asks it whether buttons are
    // enabled.
    panel = GetGameObject().GetComponentInParent<AbstractPanel>();
    const engine::Ref<DungeonPartyImuCell> self(this);
    WidgetUtility::SetButtonEvent(InvitationButton(), [self] {
        if (DungeonPartyImuCell* c = self.Get()) {
            c->invitationClick();
        }
    });
}

void DungeonPartyImuCell::Start() { bind(); }

void DungeonPartyImuCell::OnDestroy()
{
    if (bound) {
        WidgetUtility::SetButtonEvent(InvitationButton(), nullptr);
    }
}

void DungeonPartyImuCell::invitationClick()
{
    // A click is dropped while the owning panel has its buttons disabled, or when no panel was
    // found.
    const AbstractPanel* owner = panel.Get();
    if (!owner || !owner->IsEnableButtons()) {
        return;
    }
    // The receiver is looked up on the first accepted click and kept, even if it is null. Through
    // it the pick travels from the row to the slot, which then refreshes the list.
    if (!selectedLooked) {
        selectedLooked = true;
        selected = GetGameObject().GetComponentInParent<ISelected<AnimalData>>();
    }
    if (selected) {
        selected->Selected(animalData);
    }
}

void DungeonPartyImuCell::Set(std::shared_ptr<AnimalData> ad)
{
    // The grid may fill a row before its Start has run, so the button is bound here as well; the
    // flag in bind makes the second call do nothing.
    bind();
    animalData = std::move(ad);
    engine::UILabel* name = NameLabel();
    engine::UIButton* profile = ProfileButton();
    // A row is shown whole or not at all: without a pet, or with one of the three widgets missing,
    // all its children are hidden.
    const bool show = animalData && name && InvitationButton() && profile;
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(show);
    }
    if (show) {
        // This must come after the loop, which switches on the children and could bring the
        // profile button back.
        profile->GetGameObject().SetActive(false);
        name->SetText(animalData->WrapFullName().value_or(""));
    }
}

} // namespace kingdom
