// CostumeBackListPanel: the filtered, sorted list of lent items, the take-back confirmations and the cells; the root's opener.
#include "ui/screens/characters/costume/CostumeBackListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/lists/ScrollSkipButton.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists the costume items lent to others and takes them back, one at a time or all at once.
// Initialize wires the pull-downs, grid and buttons; createList then filters and sorts the loans
// into the list, and the grid asks for each row through onInitializeItem. A click on a cell goes
// to Select, which asks for confirmation, runs the take-back and refreshes the list when the
// result alert is closed. Callbacks hold the panel or cell through a Ref, since either may be gone
// when they run. The root's opener is at the end.
void CostumeBackListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "microWindow", microWindowPath);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "CloseButton", closeButtonPath);
    engine::Fields::Read(fields, "AllRemoveButton", allRemoveButtonPath);
    engine::Fields::Read(fields, "SkipButton", skipButtonPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "filterObject", filterObjectPath);
    engine::Fields::Read(fields, "sortObject", sortObjectPath);
    engine::Fields::Read(fields, "sortAndFilterObject", sortAndFilterObjectPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
}

engine::GameObject* CostumeBackListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* CostumeBackListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

engine::UILabel* CostumeBackListPanel::MicroWindow() const
{
    engine::GameObject* o = child(microWindowPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

FooterButton* CostumeBackListPanel::AllRemoveButton() const
{
    engine::GameObject* o = child(allRemoveButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

FooterButton* CostumeBackListPanel::CloseButton() const
{
    engine::GameObject* o = child(closeButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

engine::UIPopupList* CostumeBackListPanel::FilterPullDown() const
{
    engine::GameObject* o = child(filterPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

engine::UIPopupList* CostumeBackListPanel::SortPullDown() const
{
    engine::GameObject* o = child(sortPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

// All five parts are needed. If one is absent this returns before the pause is held and before
// initOk is set, so createList does nothing afterwards.
void CostumeBackListPanel::Initialize()
{
    engine::UILabel* micro = MicroWindow();
    LightweightGrid* grid = Grid();
    FooterButton* closeButton = CloseButton();
    FooterButton* allRemove = AllRemoveButton();
    engine::GameObject* skipObject = child(skipButtonPath);
    ScrollSkipButton* skip = skipObject ? skipObject->GetComponent<ScrollSkipButton>() : nullptr;
    if (!micro || !grid || !closeButton || !allRemove || !skip) {
        return;
    }
    pause.Hold(WorldData::PauseMode::Item);
    addCommonParts(SystemTextExt::Text(SystemText::TitleRentalCostumes), false, true);
    micro->SetText(SystemTextExt::Text(SystemText::ItemListNoCell));
    initialize();
    skip->SetGrid(grid);
    // The scroll object is optional, unlike the parts checked above.
    if (engine::GameObject* o = child(scrollObjectPath)) {
        if (ScrollObject* scroll = o->GetComponent<ScrollObject>()) {
            ItemSelectList::BindGrid(*scroll, *grid, micro);
        }
    }

    const engine::Ref<CostumeBackListPanel> self(this);
    const auto reflesh = [self] {
        if (CostumeBackListPanel* p = self.Get()) {
            p->createList();
        }
    };
    // initOk is still false here, so a refresh called while the filter and the sort are being set
    // up returns at once and does not build a half-configured list.
    filter.Initialize(reflesh, nullptr, JoyPad::Popup::Create(FilterPullDown(), {}), filterTypeArray, FilterType::All);
    if (engine::GameObject* o = child(filterObjectPath)) {
        o->SetActive(true);
    }
    sort.Initialize(reflesh, JoyPad::Popup::Create(SortPullDown(), {}), sortTypeArray, SortType::Item_NameAscending);
    if (engine::GameObject* o = child(sortObjectPath)) {
        o->SetActive(true);
    }

    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        CostumeBackListPanel* p = self.Get();
        CostumeBackCell* cell = row ? row->GetComponent<CostumeBackCell>() : nullptr;
        if (!p || !cell) {
            return;
        }
        // The grid may ask for a row outside the list. Such a row gets null and the cell hides its
        // contents.
        const bool in = index >= 0 && static_cast<size_t>(index) < p->list.size();
        // The pointer into the list is good only for this call, because createList clears the
        // list. The cell therefore copies the loan.
        cell->Set(in ? &p->list[static_cast<size_t>(index)] : nullptr, p);
    };
    // Must be set before the first createList, which otherwise returns at once. The row handler
    // above is in place by then, so the rows can be filled.
    initOk = true;
    createList(true, 0);

    closeButton->SetButtonEvent(this, [self] {
        if (CostumeBackListPanel* p = self.Get()) {
            p->Close();
        }
    });
    allRemove->SetButtonEvent(this, [self] {
        if (CostumeBackListPanel* p = self.Get()) {
            p->All();
        }
    });
}

// Builds the list anew from the current loans. With force the grid is set up again at the given
// index; without it, only a changed row count does so.
void CostumeBackListPanel::createList(bool force, int index)
{
    if (!initOk) {
        return;
    }
    list.clear();
    for (Loan& loan : Loan::GetLoanAll()) {
        if (filter.ValidityCheck(loan.Item)) {
            list.push_back(std::move(loan));
        }
    }
    if (!list.empty()) {
        // The sort is stable, so items that compare as equal, such as the same costume lent to two
        // people, keep the order in which the loans were given.
        std::stable_sort(list.begin(), list.end(),
                         [this](const Loan& a, const Loan& b) { return sort.SortCheck(a.Item, b.Item) < 0; });
    }
    if (LightweightGrid* grid = Grid()) {
        const int count = static_cast<int>(list.size());
        // With an unchanged count it is enough to redraw the rows, and the scroll position is left
        // alone.
        if (force || grid->Max() != count) {
            // The start index is held to the new count: if the grid stood at 4 and only 2 loans
            // remain, it is set to 2.
            grid->Set(count, std::min(count, index));
        } else {
            grid->RefleshNode();
        }
    }
}

// Used when the filter or sort changes: the order is new, so the list starts again from the top.
void CostumeBackListPanel::createList()
{
    if (initOk) {
        createList(true, 0);
    }
}

// Used after a take-back or a visit to a profile: the current index is passed on so that the
// player stays near the same place.
void CostumeBackListPanel::RefleshCellList()
{
    LightweightGrid* grid = Grid();
    createList(false, grid ? grid->Index() : 0);
}

// Asks first, runs the action only on Yes, then reports the outcome in a second alert. The result
// text and the action are copied into the button, because they are used long after this call has
// returned.
void CostumeBackListPanel::confirm(const std::string& confirmText, const std::string& resultText,
                                   std::function<bool()> action)
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const engine::Ref<CostumeBackListPanel> self(this);
    AlertPanel::ButtonParam no(SystemTextExt::Text(SystemText::No), [self] {
        if (CostumeBackListPanel* p = self.Get()) {
            p->playSE("se_cancel");
        }
    }, true, AtlasImage::button_foot_green, false, true);
    AlertPanel::ButtonParam yes(SystemTextExt::Text(SystemText::Yes), [self, resultText, action] {
        CostumeBackListPanel* p = self.Get();
        // If the panel is gone, the action is not run either.
        if (!p) {
            return;
        }
        p->playSE("se_ok");
        // An empty action counts as a failure, the same as one that returns false.
        const bool done = action && action();
        AbstractRoot* r = p->Root();
        if (!r) {
            return;
        }
        // A take-back may have moved some items even when it failed, so the list is rebuilt
        // either way and a failure is said rather than passed over.
        AlertPanel::ButtonParam close(SystemTextExt::Text(SystemText::Close), [self] {
            // The refresh waits until the result alert is closed, so the rows behind it stay as
            // they were while the player reads it.
            if (CostumeBackListPanel* q = self.Get()) {
                q->playSE("se_ok");
                q->RefleshCellList();
            }
        }, true, AtlasImage::button_foot_green, false, true);
        r->AddAlertPanel(AbstractRoot::AlertType::Normal,
                         done ? resultText : SystemTextExt::Text(SystemText::RentedCostumesCouldNotCollected),
                         {close}, std::nullopt, true);
    }, true, AtlasImage::button_foot_green, false, true);
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, confirmText, {no, yes}, std::nullopt, true);
}

// Returns true once the question has been put, which is the cell's cue to play its sound. With the
// buttons disabled it returns false and nothing happens.
bool CostumeBackListPanel::Select(const Loan& loan)
{
    if (!isEnableButtons()) {
        return false;
    }
    const std::optional<std::string> name = loan.Item.Name();
    AnimalData* owner = loan.Owner;
    // The item is copied, because the loan passed in belongs to the cell and may be replaced
    // before the player answers.
    const ItemData item = loan.Item;
    confirm(StringExt::FormatText(SystemTextExt::Text(SystemText::RentalCostumeReturnConfirmation), {name}),
            StringExt::FormatText(SystemTextExt::Text(SystemText::RentalCostumeReturnResult), {name}),
            [owner, item] { return Loan::ToCollectFromNPC(owner, item, true); });
    return true;
}

// Works on the loans themselves, not on the filtered list, so items hidden by the filter are not
// spared. The cast on nullptr picks the overload that takes a vector of owners.
void CostumeBackListPanel::All()
{
    confirm(SystemTextExt::Text(SystemText::AllRentalCostumeReturnConfirmation),
            SystemTextExt::Text(SystemText::AllRentalCostumeReturnResult),
            [] { return Loan::ToCollectFromNPC(static_cast<const std::vector<AnimalData*>*>(nullptr)); });
}

bool CostumeBackListPanel::DetailsButton(const Loan& loan)
{
    if (!isEnableButtons()) {
        return false;
    }
    if (AbstractRoot* root = Root()) {
        const engine::Ref<CostumeBackListPanel> self(this);
        // Opens the owner's profile on its costume tab. The list is refreshed when that closes,
        // since the owner's costume may have been changed there.
        root->AddProfilePanel(loan.Owner, [self] {
            if (CostumeBackListPanel* p = self.Get()) {
                p->RefleshCellList();
            }
        }, nullptr, static_cast<int32_t>(ProfilePanel::TabId::Costume));
    }
    return false;
}

// The row handler is removed before the base class closes the panel, so the grid asks for no more
// rows during the closing.
void CostumeBackListPanel::Close()
{
    pause.Release();
    if (LightweightGrid* grid = Grid()) {
        grid->onInitializeItem = nullptr;
    }
    AbstractPanel::Close();
}

// Repeats the clean-up of Close for a panel that is destroyed without being closed. After a normal
// close both run.
void CostumeBackListPanel::OnDestroy()
{
    pause.Release();
    if (LightweightGrid* grid = Grid()) {
        grid->onInitializeItem = nullptr;
    }
    AbstractPanel::OnDestroy();
}

// ---- One lent item ----

void CostumeBackCell::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemInfoDrawer::ReadFields(fields);
    engine::Fields::Read(fields, "button", buttonPath);
    engine::Fields::Read(fields, "nameLabel", nameLabelPath);
    engine::Fields::Read(fields, "detailsButton", detailsButtonPath);
}

engine::UIButton* CostumeBackCell::CellButton() const
{
    engine::GameObject* o = buttonPath.empty() ? nullptr : GetGameObject().FindChild(buttonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UILabel* CostumeBackCell::NameLabelOfWearer() const
{
    engine::GameObject* o = nameLabelPath.empty() ? nullptr : GetGameObject().FindChild(nameLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

FooterButton* CostumeBackCell::DetailsFooter() const
{
    engine::GameObject* o = detailsButtonPath.empty() ? nullptr : GetGameObject().FindChild(detailsButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

void CostumeBackCell::playSE(const std::string& name)
{
    AbstractRoot::playSE(name);
}

// Fills a row or blanks it. Rows are reused by the grid, so each call must undo what the one
// before left behind.
void CostumeBackCell::Set(const Loan* loan, CostumeBackListPanel* parentPanel)
{
    engine::UIButton* button = CellButton();
    if (!loan || !button || !parentPanel) {
        // Forgetting the loan matters as much as hiding the children: the click handlers test
        // loanData, so a blank row can start no take-back.
        loanData.reset();
        for (engine::GameObject* c : GetGameObject().Children()) {
            c->SetActive(false);
        }
        return;
    }
    loanData = *loan;
    panel = parentPanel;
    // The click handler is added once per cell, not once per fill. It reads loanData and panel at
    // the time of the click, so a reused row acts on the loan it shows now.
    if (!bound && button->OnClick.empty()) {
        bound = true;
        const engine::Ref<CostumeBackCell> self(this);
        button->OnClick.emplace_back([self] {
            CostumeBackCell* cell = self.Get();
            CostumeBackListPanel* p = cell ? cell->panel.Get() : nullptr;
            // The sound plays only if the panel accepted the click.
            if (p && cell->loanData && p->Select(*cell->loanData)) {
                cell->playSE("se_node");
            }
        });
    }
    // A row that was blank before has its children switched off, so they are turned on again
    // before being filled.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(true);
    }
    Initialize(loanData->Item);
    if (engine::UILabel* label = NameLabelOfWearer()) {
        // A loan without an owner, or an owner without a full name, shows an empty label instead
        // of the previous row's name.
        label->SetText(loanData->Owner ? loanData->Owner->FullName().value_or("") : "");
    }
    if (FooterButton* details = DetailsFooter()) {
        const engine::Ref<CostumeBackCell> self(this);
        details->SetButtonEvent(parentPanel, [self] {
            CostumeBackCell* cell = self.Get();
            CostumeBackListPanel* p = cell ? cell->panel.Get() : nullptr;
            if (p && cell->loanData) {
                p->DetailsButton(*cell->loanData);
            }
        });
    }
}

void CostumeBackCell::OnDestroy()
{
    // Only a handler this cell added itself is cleared; if the button already had one, bound
    // stayed false and it is left alone.
    if (bound) {
        if (engine::UIButton* button = CellButton()) {
            button->OnClick.clear();
        }
    }
    ItemInfoDrawer::OnDestroy();
}

engine::GameObject* AbstractRoot::AddCostumeBackListPanel()
{
    return AddPlainPanel<CostumeBackListPanel>("CostumeBackListPanel");
}

} // namespace kingdom
