// PicnicListPanel: the candidates (family, then friends), choosing and un-choosing them, leaving, and handing the party to the confirmation; the root's opener.
#include "ui/screens/life_town/picnic/PicnicListPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "society/FriendInfo.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/life_town/picnic/PicnicCell.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lets the player pick companions for a picnic from a grid and passes the party on to a
// confirmation panel, holding the world pause from setup until Close. Initialize binds the
// widgets, createCellList fills rightList, and a tap on a row goes to SelectedButton, which adds
// shared entries to selectList or takes them out. Changes to the choice made here end in
// addLeftList, which brings the grid, count and departure button back in step. Alert answers come
// back by name to HandleMessage, while a finished confirmation comes back through confirmClosed,
// which reports the item as used before closing.
void PicnicListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Count", countPath);
    engine::Fields::Read(fields, "MicroWindow", microWindowPath);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
    engine::Fields::Read(fields, "CloseButton", closeButtonPath);
    engine::Fields::Read(fields, "departureBtn", departurePath);
}

bool PicnicListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once, on the first call, and shared by all panels of this class, so the handlers take
    // the panel as an argument and capture nothing. The names have to match those given to the
    // alert buttons below.
    static const engine::MessageTable<PicnicListPanel> table{
        {"alertCancel", [](PicnicListPanel& p, const std::any&) { p.alertCancel(); }},
        {"CloseOk", [](PicnicListPanel& p, const std::any&) { p.CloseOk(); }},
        {"DeleteParticipantsButton", [](PicnicListPanel& p, const std::any&) { p.DeleteParticipantsButton(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path gives null without a search, and the getters below pass a null on, so their
// callers have to check.
engine::GameObject* PicnicListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* PicnicListPanel::Count() const
{
    engine::GameObject* o = child(countPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

LightweightGrid* PicnicListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

FooterButton* PicnicListPanel::DepartureButton() const
{
    engine::GameObject* o = child(departurePath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

// Null is answered with false, which lets createCellList pass in the result of a failed cast
// directly.
bool PicnicListPanel::actorFilter(const HumanData* man) { return man && man->IsLiving() && !man->IsBaby(); }

void PicnicListPanel::Initialize(const ItemData& picnicItem, ItemUsedDelegate usedDelegate)
{
    engine::GameObject* microObject = child(microWindowPath);
    engine::UILabel* micro = microObject ? microObject->GetComponent<engine::UILabel>() : nullptr;
    // Without the count label or the micro label, setup stops before the pause is held or the item
    // stored. A missing grid or button is tolerated further down.
    if (!Count() || !micro) {
        return;
    }
    pause.Hold(WorldData::PauseMode::Etc);
    item = picnicItem;
    itemUsedDelegate = std::move(usedDelegate);
    addCommonParts(SystemTextExt::Text(SystemText::SelectedParticipants), true, true);
    // The callbacks stored in the grid, cells and buttons keep this reference and test it on each
    // use, so a tap that outlives the panel does nothing.
    const engine::Ref<PicnicListPanel> self(this);
    LightweightGrid* grid = Grid();
    if (grid) {
        if (engine::GameObject* o = child(scrollObjectPath)) {
            if (ScrollObject* scroll = o->GetComponent<ScrollObject>()) {
                ItemSelectList::BindGrid(*scroll, *grid, micro);
            }
        }
        // Set before createCellList gives the grid its row count, so that rows drawn from then on
        // are filled from rightList.
        grid->onInitializeItem = [self](engine::GameObject* row, int index) {
            PicnicListPanel* p = self.Get();
            PicnicCell* cell = row ? row->GetComponent<PicnicCell>() : nullptr;
            if (!p || !cell) {
                return;
            }
            // An index outside rightList leaves this empty, and the cell is still set with it, so
            // such a row is not left showing what it had. With 9 entries, index 8 gets a copy of
            // the last one and index 9 gets nothing.
            std::optional<PicnicData> candidate;
            if (index >= 0 && static_cast<size_t>(index) < p->rightList.size()) {
                candidate = *p->rightList[static_cast<size_t>(index)];
            }
            cell->Set(
                candidate,
                [self](const PicnicData& d) {
                    if (PicnicListPanel* owner = self.Get()) {
                        owner->SelectedButton(d);
                    }
                },
                [self](const PicnicData& d) {
                    if (PicnicListPanel* owner = self.Get()) {
                        owner->DetailButton(d);
                    }
                });
        };
    }
    const auto bind = [self, this](const std::string& path, void (PicnicListPanel::*handler)()) {
        engine::GameObject* o = child(path);
        if (FooterButton* button = o ? o->GetComponent<FooterButton>() : nullptr) {
            button->SetButtonEvent(this, [self, handler] {
                if (PicnicListPanel* p = self.Get()) {
                    (p->*handler)();
                }
            });
        }
    };
    bind(closeButtonPath, &PicnicListPanel::CloseButtonClick);
    bind(departurePath, &PicnicListPanel::DepartureButtonClick);
    micro->SetText(SystemTextExt::Text(SystemText::FriendListNoCell));
    numberOfPeople();
    initialize();
    createCellList();
    // Draws the opening state: 0 of 7 in the warning colour and the departure button disabled.
    addLeftList();
}

void PicnicListPanel::createCellList()
{
    rightList.clear();
    HumanData* player = WorldData::PlayerData();
    if (player) {
        // Compares the people, not the entries, because two entries for one person would be
        // separate objects.
        const auto listed = [this](const AnimalData* being) {
            return std::any_of(rightList.begin(), rightList.end(),
                               [being](const std::shared_ptr<PicnicData>& d) { return d->Data.get() == being; });
        };
        // Family goes in first, so a relative who is also a friend keeps the family place and is
        // skipped in the friends' pass.
        for (const std::shared_ptr<HumanData>& man : player->ListFamily()) {
            if (actorFilter(man.get())) {
                rightList.push_back(std::make_shared<PicnicData>(man, false));
            }
        }
        // No list at all is treated like an empty one.
        if (const std::optional<std::vector<FriendInfo>>& friends = player->ListFriends()) {
            for (const FriendInfo& info : *friends) {
                if (!info.IsExist()) {
                    continue;
                }
                // Data that is not a HumanData casts to null and is turned away by actorFilter. A
                // second record of the same friend passes the filter but is stopped by listed.
                const std::shared_ptr<HumanData> man = std::dynamic_pointer_cast<HumanData>(info.Data());
                if (actorFilter(man.get()) && !listed(man.get())) {
                    rightList.push_back(std::make_shared<PicnicData>(man, false));
                }
            }
        }
    }
    // Reached without a player too, and the grid then gets zero rows.
    if (LightweightGrid* grid = Grid()) {
        grid->Set(static_cast<int>(rightList.size()));
    }
}

void PicnicListPanel::numberOfPeople()
{
    engine::UILabel* count = Count();
    if (!count) {
        return;
    }
    count->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::NumberOfPeople),
                                         {std::to_string(selectList.size()), std::to_string(leftListMax)}));
    // The colour follows the same rule as the departure button: one chosen is below countMin and
    // gives the warning colour, two give the default.
    count->SetColor(IsDepartureButtonEnable() ? AbstractRoot::DefaultTextColor : AbstractRoot::WarningTextColor);
}

void PicnicListPanel::addLeftList()
{
    if (LightweightGrid* grid = Grid()) {
        grid->RefleshNode();
    }
    numberOfPeople();
    if (FooterButton* departure = DepartureButton()) {
        departure->SetEnable(IsDepartureButtonEnable());
    }
}

// The argument may be a cell's copy, so it serves only as a key: the shared entry in rightList
// with the same Data is the one that changes. A person who is not in the list is ignored.
void PicnicListPanel::SelectedButton(const PicnicData& candidate)
{
    if (!candidate.Data) {
        return;
    }
    const auto found = std::find_if(rightList.begin(), rightList.end(), [&candidate](const std::shared_ptr<PicnicData>& d) {
        return d->Data == candidate.Data;
    });
    if (found == rightList.end()) {
        return;
    }
    const std::shared_ptr<PicnicData> data = *found;
    // Any warning refuses the tap, and an empty one does so without an alert.
    if (const std::optional<std::string> warning = data->WarningMsg()) {
        if (!warning->empty()) {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->AddAlertPanel(AbstractRoot::AlertType::Normal, *warning,
                                    AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(),
                                                            "alertCancel", true, AtlasImage::button_foot_green, false, true),
                                    std::nullopt, true);
            }
        }
        return;
    }
    // Comparing pointers is enough here, because selectList holds the very entries of rightList.
    // The Selected flag changes together with the list so that the two agree.
    const auto chosen = std::find(selectList.begin(), selectList.end(), data);
    if (chosen != selectList.end()) {
        selectList.erase(chosen);
        data->Selected = false;
        playSE("se_cancel");
    } else {
        // With seven chosen, a tap on another person ends here with no sound and no redraw, since
        // nothing has changed.
        if (static_cast<int32_t>(selectList.size()) >= leftListMax) {
            return;
        }
        selectList.push_back(data);
        data->Selected = true;
        playSE("se_ok");
    }
    addLeftList();
}

void PicnicListPanel::DetailButton(const PicnicData& candidate)
{
    if (AbstractRoot* root = AbstractRoot::Find(); root && candidate.Data) {
        root->AddProfilePanel(candidate.Data.get(), nullptr, nullptr, 0);
    }
}

void PicnicListPanel::DeleteParticipantsButton()
{
    // Calling back or pop_back on an empty vector is undefined, so the removal is skipped when
    // nobody is chosen; the refresh and the sound still follow.
    if (!selectList.empty()) {
        selectList.back()->Selected = false;
        selectList.pop_back();
    }
    addLeftList();
    playSE("se_cancel");
}

// Asks instead of closing: No leads to alertCancel, which just plays a sound, and Yes leads to
// CloseOk.
void PicnicListPanel::CloseButtonClick()
{
    playSE("se_cancel");
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddAlertPanel(
            AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CancelDeparture),
            {AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::No), &GetGameObject(), "alertCancel", true,
                                     AtlasImage::button_foot_green, false, true),
             AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Yes), &GetGameObject(), "CloseOk", true,
                                     AtlasImage::button_foot_green, false, true)},
            std::nullopt, true);
    }
}

void PicnicListPanel::alertCancel() { playSE("se_cancel"); }

// The qualified call goes past this class's own CloseButtonClick, which would ask the question
// again.
void PicnicListPanel::CloseOk() { AbstractPanel::CloseButtonClick(); }

void PicnicListPanel::Close()
{
    // A repeated call leaves before the pause hold and the base class are touched again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

void PicnicListPanel::DepartureButtonClick()
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    // The count is tested here as well, whatever state the button is in. With one chosen, the
    // alert appears and the list stays open for more choices.
    if (!IsDepartureButtonEnable()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::WarningParticipantsCount),
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                    "alertCancel", true, AtlasImage::button_foot_green, false, true),
                            std::nullopt, true);
        return;
    }
    const engine::Ref<PicnicListPanel> self(this);
    root->AddPicnicConfirmPanel(item, this, [self] {
        if (PicnicListPanel* p = self.Get()) {
            p->confirmClosed();
        }
    });
    playSE("se_ok");
}

void PicnicListPanel::confirmClosed()
{
    // Taking the delegate out before calling it means a second callback finds nothing to call, so
    // the item is reported once. The assignment of nullptr is needed because a moved-from
    // std::function is not guaranteed to be empty.
    ItemUsedDelegate used = std::move(itemUsedDelegate);
    itemUsedDelegate = nullptr;
    if (used) {
        used(item);
    }
    Close();
}

// Returns the panel's object, so a caller who wants the panel itself has to look up the component.
engine::GameObject* AbstractRoot::AddPicnicListPanel(const ItemData& item, ItemUseDelegate usedDelegate)
{
    return AddPlainPanel<PicnicListPanel>("PicnicListPanel", item, std::move(usedDelegate));
}

} // namespace kingdom
