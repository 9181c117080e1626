// ItemBgmSelectListPanel: opening, the record rows and their trial, keeping or restoring the gramophone music, closing; the record row; the opener.
#include "ui/screens/items_shops/items/ItemBgmSelectListPanel.h"

#include <algorithm>
#include <cmath>

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "core/util/WidgetUtility.h"
#include "field/AbstractController.h"
#include "field/zones/ZoneBgmTable.h"
#include "master/ArticleType.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Lets the player try records as the area's gramophone music while choosing. createList gathers
// and sorts the records, the grid asks nodeSet for each row, and the row's trial button leads back
// to ClickTrialListeningButton. A trial changes the area controller's music at once, so the footer
// has nothing left to apply, while the close control must restore the name that Initialize stored.
// The button flag is true only between a complete opening and the choice to close, apart from the
// moment a trial is being switched. Parts are looked up by path at each use and may be null.
template <class T>
T* recordListPart(const engine::GameObject& from, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : from.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

// Keeps paths only; the objects are looked up later by the getters, so a wrong path first shows in
// Initialize, which closes the panel.
void ItemBgmSelectListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterButtonPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "filterObject", filterObjectPath);
    engine::Fields::Read(fields, "sortObject", sortObjectPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
}

bool ItemBgmSelectListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The panel's own names are tried before the base class, so "closeButton" reaches the version
    // that restores the music.
    static const engine::MessageTable<ItemBgmSelectListPanel> table{
        {"closeButton", [](ItemBgmSelectListPanel& p, const std::any&) { p.closeButton(); }},
        {"decisionButton", [](ItemBgmSelectListPanel& p, const std::any&) { p.decisionButton(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* ItemBgmSelectListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* ItemBgmSelectListPanel::Grid() const { return recordListPart<LightweightGrid>(GetGameObject(), gridPath); }
engine::UILabel* ItemBgmSelectListPanel::MicroWindowLabel() const
{
    return recordListPart<engine::UILabel>(GetGameObject(), microWindowLabelPath);
}
FooterButton* ItemBgmSelectListPanel::CloseFooterButton() const
{
    return recordListPart<FooterButton>(GetGameObject(), closeFooterButtonPath);
}
engine::UIPopupList* ItemBgmSelectListPanel::SortPullDown() const
{
    return recordListPart<engine::UIPopupList>(GetGameObject(), sortPullDownPath);
}
engine::GameObject* ItemBgmSelectListPanel::FilterObject() const { return child(filterObjectPath); }
engine::GameObject* ItemBgmSelectListPanel::SortObject() const { return child(sortObjectPath); }

// Empty stands both for no controller and for no gramophone music; callers treat the two alike.
std::string ItemBgmSelectListPanel::NowBgm()
{
    const AbstractController* controller = AbstractController::GetInstance();
    return controller ? controller->OverwriteBgmGramophone() : std::string();
}

void ItemBgmSelectListPanel::SetNowBgm(const std::string& name)
{
    if (AbstractController* controller = AbstractController::GetInstance()) {
        controller->SetOverwriteBgmGramophone(name);
    }
}

float ItemBgmSelectListPanel::BgmVolume()
{
    GameSystem* system = GameSystem::Instance();
    return system && system->SaveDataInfo() ? system->SaveDataInfo()->VolumeBGM() : 0.0f;
}

// The value is stored before the audio system is told, because ChangeVolumeBGM is not handed the
// new volume. Without save data nothing changes.
void ItemBgmSelectListPanel::SetBgmVolume(float value)
{
    GameSystem* system = GameSystem::Instance();
    if (!system || !system->SaveDataInfo()) {
        return;
    }
    system->SaveDataInfo()->SetVolumeBGM(value);
    if (AudioSystem* audio = system->AudioManager()) {
        audio->ChangeVolumeBGM();
    }
}

std::string ItemBgmSelectListPanel::GetBgmFileName(const ItemData& item)
{
    return ZoneBgmTable::GetBgmGramophoneName(static_cast<int32_t>(item.EffectValue()));
}

bool ItemBgmSelectListPanel::CheckPlayingThis(const ItemData& item) const
{
    const std::string now = NowBgm();
    // The empty check matters when nothing plays: a record without music also gives an empty name,
    // and the two would otherwise count as a match and show the stop sprite.
    return !now.empty() && now == GetBgmFileName(item);
}

bool ItemBgmSelectListPanel::isEnableButtons() const { return AbstractPanel::isEnableButtons() && enableButtonFlag; }

void ItemBgmSelectListPanel::Initialize()
{
    // Read before any trial can change the music; closeButton depends on this being the state at
    // the opening, even if that was silence.
    temporarilySaveNowBgm = NowBgm();
    pause.Hold(WorldData::PauseMode::Item);
    addCommonParts(SystemTextExt::Text(SystemText::Gramophone), true, true);
    initialize();
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    FooterButton* footer = CloseFooterButton();
    engine::UIPopupList* pullDown = SortPullDown();
    engine::GameObject* filterObject = FilterObject();
    engine::GameObject* sortObject = SortObject();
    engine::GameObject* scrollObject = child(scrollObjectPath);
    ScrollObject* scroll = scrollObject ? scrollObject->GetComponent<ScrollObject>() : nullptr;
    // The pause is already held here, so leaving goes through Close, which releases it. The button
    // flag stays false, so trials and row taps do nothing.
    if (!AbstractController::GetInstance() || !grid || !micro || !footer || !pullDown || !filterObject || !sortObject ||
        !scroll) {
        Close();
        return;
    }
    filterObject->SetActive(false);
    // The callbacks below hold this reference instead of a bare pointer, and each checks it, so a
    // call that comes after the panel is gone does nothing.
    const engine::Ref<ItemBgmSelectListPanel> self(this);
    // The callback rebuilds the list after a change of sorting; the first order is by name,
    // ascending.
    sort.Initialize(
        [self] {
            if (ItemBgmSelectListPanel* p = self.Get()) {
                p->createList();
            }
        },
        JoyPad::Popup::Create(pullDown, {}), sortTypes, SortType::Item_NameAscending);
    sortObject->SetActive(true);
    micro->SetText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    ItemSelectList::BindGrid(*scroll, *grid, micro);
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        if (ItemBgmSelectListPanel* p = self.Get()) {
            p->nodeSet(row, index);
        }
    };
    footer->SetButtonEvent(this, [self] {
        if (ItemBgmSelectListPanel* p = self.Get()) {
            p->decisionButton();
        }
    });
    // Comes after the sort and the row callback are set up, since the list is ordered by the one
    // and its rows are filled through the other.
    createList();
    enableButtonFlag = true;
}

void ItemBgmSelectListPanel::createList()
{
    list.clear();
    // Without a player the list stays empty, and the grid is still set to 0 rows, so no old rows
    // remain.
    if (const HumanData* player = WorldData::PlayerData()) {
        list = player->FindBagItemList(
            [](const ItemData& item) { return item.IsExist() && item.IsRecord() && item.Count() > 0; });
    }
    // A negative SortCheck puts a before b. Records that compare equal keep the order in which the
    // bag returned them.
    std::stable_sort(list.begin(), list.end(), [this](const ItemData& a, const ItemData& b) { return sort.SortCheck(a, b) < 0; });
    if (LightweightGrid* grid = Grid()) {
        grid->Set(static_cast<int>(list.size()), 0);
    }
}

void ItemBgmSelectListPanel::nodeSet(engine::GameObject* gobj, int realIndex)
{
    ItemSelectListCell* cell = gobj ? gobj->GetComponent<ItemSelectListCell>() : nullptr;
    if (!cell) {
        return;
    }
    // An index outside the list gives an empty item instead of a read past the end: with 3
    // records, 0 to 2 are filled, while -1 and 3 get None.
    const bool inside = realIndex >= 0 && static_cast<size_t>(realIndex) < list.size();
    const engine::Ref<ItemBgmSelectListPanel> self(this);
    cell->Set(this, inside ? list[static_cast<size_t>(realIndex)] : ItemData::None(), this, [self](const ItemData& item) {
        if (ItemBgmSelectListPanel* p = self.Get()) {
            p->nodeSelect(item);
        }
    });
}

void ItemBgmSelectListPanel::ClickTrialListeningButton(const ItemData& item)
{
    if (!item.IsExist() || !isEnableButtons()) {
        return;
    }
    playSE("se_ok");
    // Turned off while the music and rows change, so another trial or row tap arriving in between
    // is dropped by the check above.
    enableButtonFlag = false;
    const std::string music = GetBgmFileName(item);
    // Works as a switch: with A playing, a click on A stops it, and a click on B replaces A with
    // B. The music is set before the rows are refreshed, because each row compares itself with
    // what is playing now.
    SetNowBgm(NowBgm() == music ? std::string() : music);
    if (LightweightGrid* grid = Grid()) {
        grid->RefleshNode();
    }
    enableButtonFlag = true;
}

// A tap on the row itself only shows the record's details; the music stays as it is.
void ItemBgmSelectListPanel::nodeSelect(const ItemData& item)
{
    if (!item.IsExist() || !isEnableButtons()) {
        return;
    }
    playSE("se_node");
    if (AbstractRoot* root = Root()) {
        root->AddItemDetailsPanel(item.Id(), ArticleType::Item, item.Count(), std::string(), nullptr, nullptr, nullptr);
    }
}

// Sets no music, since the last trial is already in place; without a trial the music of the
// opening simply goes on.
void ItemBgmSelectListPanel::decisionButton()
{
    enableButtonFlag = false;
    playSE("se_ok");
    Close();
}

void ItemBgmSelectListPanel::closeButton()
{
    enableButtonFlag = false;
    SetNowBgm(temporarilySaveNowBgm);
    playSE("se_cancel");
    Close();
}

// Reached from both buttons and from a failed opening. The guard keeps the pause from being
// released twice. Close itself does not touch the music, so restoring it is left to closeButton.
void ItemBgmSelectListPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

// ---- A record's row ----

void ItemBgmSelectListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemSelectListCell::ReadFields(fields);
    engine::Fields::Read(fields, "TrialListeningButton", trialListeningButtonPath);
    engine::Fields::Read(fields, "spriteStop", spriteStopPath);
    engine::Fields::Read(fields, "buttonTrial", buttonTrialPath);
}

// Null when the row sits in another kind of panel.
ItemBgmSelectListPanel* ItemBgmSelectListCell::itemBgmSelectListPanel() const
{
    return dynamic_cast<ItemBgmSelectListPanel*>(Panel());
}

FooterButton* ItemBgmSelectListCell::TrialListeningButton() const
{
    return recordListPart<FooterButton>(GetGameObject(), trialListeningButtonPath);
}

engine::GameObject* ItemBgmSelectListCell::SpriteStop() const
{
    return spriteStopPath.empty() ? nullptr : GetGameObject().FindChild(spriteStopPath);
}

engine::UIButton* ItemBgmSelectListCell::ButtonTrial() const
{
    return recordListPart<engine::UIButton>(GetGameObject(), buttonTrialPath);
}

void ItemBgmSelectListCell::Set(AbstractPanel* parentPanel, const ItemData& item, engine::Component* owner,
                                SelectCallback callback)
{
    auto* records = dynamic_cast<ItemBgmSelectListPanel*>(parentPanel);
    // Returns before the base class binds anything, so a row in the wrong panel gets neither item
    // nor callback.
    if (!records || !TrialListeningButton()) {
        for (engine::GameObject* c : GetGameObject().Children()) {
            c->SetActive(false);
        }
        return;
    }
    ItemSelectListCell::Set(parentPanel, item, owner, std::move(callback));
    if (engine::UIButton* trial = ButtonTrial()) {
        const engine::Ref<ItemBgmSelectListPanel> panel(records);
        // The item is captured by value and the event is bound anew at each Set, so a row reused
        // for another record tries that record and not the earlier one.
        WidgetUtility::SetButtonEvent(trial, [panel, item] {
            if (ItemBgmSelectListPanel* p = panel.Get()) {
                p->ClickTrialListeningButton(item);
            }
        });
    }
    if (engine::GameObject* stop = SpriteStop()) {
        // Set either way, not just switched on, so a reused row does not keep the sprite of the
        // record it showed before; an empty row always hides it.
        stop->SetActive(item.IsExist() && records->CheckPlayingThis(item));
    }
}

engine::GameObject* AbstractRoot::AddItemBgmSelectListPanel()
{
    return AddPlainPanel<ItemBgmSelectListPanel>("ItemBgmSelectListPanel");
}

} // namespace kingdom
