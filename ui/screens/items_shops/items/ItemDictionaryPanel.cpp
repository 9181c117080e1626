// ItemDictionaryPanel: opening, the category pull-down, the list, the info box and the rename; the entry rows; the opener.
#include "ui/screens/items_shops/items/ItemDictionaryPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "server/user/User.h"
#include "server/user/UserDict.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/title/NameInputPanel.h"

namespace kingdom {

namespace {

// Lists the player's dictionary entries under a chosen filter, shows one in an info box and lets
// some be renamed. Initialize wires the widgets; a pull-down choice then replaces filterMatch and
// calls createList, which refills list and tells the grid its size. The grid asks for rows by
// index into that list, and each cell reports presses back through selectCell and changeName. A
// rename goes through a name input panel, whose callback stores the name and redraws the grid and
// the info box.
template <class T>
T* dictionaryPart(const engine::GameObject& from, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : from.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// The pull-down's categories in value order.
constexpr DictionaryType dictionaryTypes[] = {DictionaryType::None,    DictionaryType::Insect, DictionaryType::Fish,
                                              DictionaryType::Plant,   DictionaryType::Mineral, DictionaryType::Fossil,
                                              DictionaryType::Relic};

} // namespace

// ---- The panel ----

void ItemDictionaryPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "infoDrawer", infoDrawerPath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterButtonPath);
    engine::Fields::Read(fields, "maskColliderButton", maskColliderButtonPath);
    engine::Fields::Read(fields, "nameChangeButton", nameChangeButtonPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
}

engine::GameObject* ItemDictionaryPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* ItemDictionaryPanel::Grid() const { return dictionaryPart<LightweightGrid>(GetGameObject(), gridPath); }
engine::UILabel* ItemDictionaryPanel::MicroWindowLabel() const
{
    return dictionaryPart<engine::UILabel>(GetGameObject(), microWindowLabelPath);
}
engine::UIPopupList* ItemDictionaryPanel::SortPullDown() const
{
    return dictionaryPart<engine::UIPopupList>(GetGameObject(), sortPullDownPath);
}
UserDictInfoDrawer* ItemDictionaryPanel::InfoDrawer() const
{
    return dictionaryPart<UserDictInfoDrawer>(GetGameObject(), infoDrawerPath);
}
FooterButton* ItemDictionaryPanel::CloseFooterButton() const
{
    return dictionaryPart<FooterButton>(GetGameObject(), closeFooterButtonPath);
}
engine::UIButton* ItemDictionaryPanel::MaskColliderButton() const
{
    return dictionaryPart<engine::UIButton>(GetGameObject(), maskColliderButtonPath);
}
engine::UIButton* ItemDictionaryPanel::NameChangeButton() const
{
    return dictionaryPart<engine::UIButton>(GetGameObject(), nameChangeButtonPath);
}

// An entry without a master item counts as not renameable. The pull-down filter, the info box and
// the rows all ask this method, so they agree on which entries offer a rename.
bool ItemDictionaryPanel::IsRenameable(const UserDict& dict)
{
    const MasterItem* item = dict.MasterItem();
    return item && item->TestFlag(MasterItem::Flags::Rename);
}

void ItemDictionaryPanel::Initialize()
{
    addCommonParts(SystemTextExt::Text(SystemText::ItemDictionary), true, true);
    initialize();
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    engine::UIPopupList* pullDown = SortPullDown();
    UserDictInfoDrawer* info = InfoDrawer();
    FooterButton* closeFooter = CloseFooterButton();
    engine::UIButton* mask = MaskColliderButton();
    engine::UIButton* rename = NameChangeButton();
    engine::GameObject* scrollObject = child(scrollObjectPath);
    ScrollObject* scroll = scrollObject ? scrollObject->GetComponent<ScrollObject>() : nullptr;
    // All eight parts are required. If one is missing the panel closes itself while initFlag is
    // still unset, so createList does nothing from then on.
    if (!grid || !micro || !pullDown || !info || !closeFooter || !mask || !rename || !scroll) {
        CloseButtonClick();
        return;
    }
    micro->SetText(SystemTextExt::Text(SystemText::ItemDictionaryNoCell));
    // Widgets and the grid store callbacks that could outlive the panel. They copy this Ref and
    // look the panel up when called, so they do nothing once it is gone.
    const engine::Ref<ItemDictionaryPanel> self(this);
    WidgetUtility::SetButtonEvent(mask, [self] {
        if (ItemDictionaryPanel* p = self.Get()) {
            p->infoCloseButtonClick();
        }
    });
    info->GetGameObject().SetActive(false);

    JoyPad::Popup* popup = JoyPad::Popup::Create(pullDown, {});
    filter = popup;
    if (popup) {
        for (const DictionaryType type : dictionaryTypes) {
            // None serves as the choice for all entries. A category without a text gets an empty
            // label.
            const std::string label = type == DictionaryType::None ? SystemTextExt::Text(SystemText::All)
                                                                   : DictionaryTypeExt::GetText(type).value_or("");
            popup->Add({label, label, [self, type] {
                            if (ItemDictionaryPanel* p = self.Get()) {
                                p->setFilter(type);
                            }
                        }});
        }
        // This choice is not a dictionary category, so it stands after the loop with a handler of
        // its own.
        const std::string changeable = SystemTextExt::Text(SystemText::Changeable);
        popup->Add({changeable, changeable, [self] {
                        if (ItemDictionaryPanel* p = self.Get()) {
                            p->setRenameitemFilter();
                        }
                    }});
        // Should this selection call its handler at once, only the filter is set: createList
        // returns early because initFlag is still false, and the list is built once, further down.
        popup->SetIndex(SystemTextExt::Text(SystemText::All));
    }
    // Covers the case that no pull-down was made or its selection set no filter; all entries then
    // pass.
    if (!filterMatch) {
        filterMatch = [](const UserDict&) { return true; };
    }

    ItemSelectList::BindGrid(*scroll, *grid, micro);
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        ItemDictionaryPanel* p = self.Get();
        ItemDictonaryCell* cell = row ? row->GetComponent<ItemDictonaryCell>() : nullptr;
        if (!p || !cell) {
            return;
        }
        // The grid may ask for an index outside the list. With three entries, index 3 or -1 gives
        // the cell a null entry, and the cell then hides its content. The sign is checked before
        // the cast, which would turn -1 into a huge number.
        const bool inside = index >= 0 && static_cast<size_t>(index) < p->list.size();
        cell->Set(
            p, inside ? p->list[static_cast<size_t>(index)] : nullptr,
            [self](const std::shared_ptr<UserDict>& dict) {
                if (ItemDictionaryPanel* owner = self.Get()) {
                    owner->selectCell(dict);
                }
            },
            [self](const std::shared_ptr<UserDict>& dict) {
                ItemDictionaryPanel* owner = self.Get();
                // False when the panel is gone or the input panel cannot be requested; the cell
                // then plays no sound.
                return owner && owner->changeName(dict);
            });
    };
    // Set only now that the row callback and the filter are in place, since createList makes the
    // grid ask for rows.
    initFlag = true;
    createList();
    closeFooter->SetButtonEvent(this, [self] {
        if (ItemDictionaryPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    WidgetUtility::SetButtonEvent(rename, [self] {
        if (ItemDictionaryPanel* p = self.Get()) {
            p->nameChangeButtonClick();
        }
    });
}

void ItemDictionaryPanel::setFilter(DictionaryType type)
{
    if (type == DictionaryType::None) {
        filterMatch = [](const UserDict&) { return true; };
    } else {
        // The category is captured by value because the filter outlives this call. Entries without
        // a master item match no category.
        filterMatch = [type](const UserDict& dict) {
            const MasterItem* item = dict.MasterItem();
            return item && item->DictType() == type;
        };
    }
    createList();
}

void ItemDictionaryPanel::setRenameitemFilter()
{
    filterMatch = [](const UserDict& dict) { return IsRenameable(dict); };
    createList();
}

void ItemDictionaryPanel::createList()
{
    if (!initFlag) {
        return;
    }
    // The old rows go before the list is refilled, because they were made for indexes into the
    // previous contents.
    removeList();
    list.clear();
    // Without a dictionary the list stays empty, and the grid below is still set to 0 rows.
    if (const User::DictList& dictionary = User::DictItem()) {
        for (const std::shared_ptr<UserDict>& dict : *dictionary) {
            // Null entries are dropped here, so list holds none. With an insect, a fish and a null
            // entry under the fish filter, list ends with one entry and the grid is set to 1.
            if (dict && (!filterMatch || filterMatch(*dict))) {
                list.push_back(dict);
            }
        }
    }
    if (LightweightGrid* grid = Grid()) {
        grid->Set(static_cast<int>(list.size()), 0);
    }
}

void ItemDictionaryPanel::removeList()
{
    if (LightweightGrid* grid = Grid()) {
        SceneObjectExtensions::DisableAndDestroyChildSceneObjects(&grid->GetGameObject(), true);
    }
}

void ItemDictionaryPanel::selectCell(const std::shared_ptr<UserDict>& dict)
{
    UserDictInfoDrawer* info = InfoDrawer();
    if (!info || !dict) {
        return;
    }
    info->Initialize(*dict);
    info->GetGameObject().SetActive(true);
    // One info box serves all entries, so the rename button is switched both on and off here;
    // otherwise it would keep the state of the entry shown before.
    if (engine::UIButton* rename = NameChangeButton()) {
        rename->GetGameObject().SetActive(IsRenameable(*dict));
    }
}

void ItemDictionaryPanel::infoCloseButtonClick()
{
    playSE("se_ok");
    if (UserDictInfoDrawer* info = InfoDrawer()) {
        info->GetGameObject().SetActive(false);
    }
}

void ItemDictionaryPanel::nameChangeButtonClick()
{
    UserDictInfoDrawer* info = InfoDrawer();
    // A rename needs enabled buttons and an open box with an entry in it; a hidden box may still
    // hold the entry shown last.
    if (!isEnableButtons() || !info || !info->GetGameObject().ActiveSelf() || !info->Dict()) {
        return;
    }
    playSE("se_ok");
    // The shown entry is looked up again by item id, so that changeName gets the dictionary's own
    // shared object. If the id is not found, a copy of the shown entry takes its place, so the
    // argument is not null.
    const uint32_t shown = info->Dict()->ItemId();
    std::shared_ptr<UserDict> entry;
    if (const User::DictList& dictionary = User::DictItem()) {
        for (const std::shared_ptr<UserDict>& dict : *dictionary) {
            if (dict && dict->ItemId() == shown) {
                entry = dict;
                break;
            }
        }
    }
    changeName(entry ? entry : std::make_shared<UserDict>(*info->Dict()));
}

// The result says only that the name input was requested, not that a name was changed. It is false
// without a master item, whose name is handed to the input, or without a root to open the panel
// on.
bool ItemDictionaryPanel::changeName(const std::shared_ptr<UserDict>& dict)
{
    const MasterItem* item = dict ? dict->MasterItem() : nullptr;
    AbstractRoot* root = Root();
    if (!item || !root) {
        return false;
    }
    const engine::Ref<ItemDictionaryPanel> self(this);
    addPanel = root->AddNameInputPanel(
        NameInputPanel::Modes::ItemName, item->Name().value_or(""), SystemTextExt::Text(SystemText::ItemNameInputMessage),
        SystemTextExt::Text(SystemText::ItemNameInputTitle),
        [self, dict](const std::string& inputName) {
            ItemDictionaryPanel* p = self.Get();
            if (!p) {
                return;
            }
            // An empty input leaves the stored name as it is, but the redraw and the reset of
            // addPanel below still take place.
            if (!inputName.empty()) {
                User::ChangeItemName(dict->ItemId(), inputName);
            }
            if (LightweightGrid* grid = p->Grid()) {
                grid->RefleshNode();
            }
            if (UserDictInfoDrawer* info = p->InfoDrawer()) {
                // The box is refilled for a rename started from a row as well, so it then holds
                // the renamed entry even if it showed another one before.
                info->Initialize(*dict);
            }
            p->addPanel = nullptr;
        },
        nullptr, true);
    return true;
}

void ItemDictionaryPanel::OnDestroy()
{
    // The rows are removed before the base class takes the panel down.
    removeList();
    AbstractPanel::OnDestroy();
}

// ---- An entry's row ----

void ItemDictonaryCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "infoDrawer", infoDrawerPath);
    engine::Fields::Read(fields, "changeButton", changeButtonPath);
}

UserDictInfoDrawer* ItemDictonaryCell::InfoDrawer() const
{
    return dictionaryPart<UserDictInfoDrawer>(GetGameObject(), infoDrawerPath);
}

engine::UIButton* ItemDictonaryCell::ChangeButton() const
{
    return dictionaryPart<engine::UIButton>(GetGameObject(), changeButtonPath);
}

// Binds the row to one entry, or blanks it if the entry is null or one of the row's parts is
// missing. It can be called again with another entry, so visibility is set anew on each call.
void ItemDictonaryCell::Set(ItemDictionaryPanel* parentPanel, std::shared_ptr<UserDict> entry,
                            SelectCallback selectCallback, ChangeCallback changeCallback)
{
    SetPanel(parentPanel);
    dict = std::move(entry);
    UserDictInfoDrawer* info = InfoDrawer();
    engine::UIButton* button = Button();
    engine::UIButton* change = ChangeButton();
    const bool show = info && button && change && dict;
    // Only the children are switched; the row's own object keeps its active state, so a blank row
    // can be filled again later by the same loop.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(show);
    }
    if (!show) {
        return;
    }
    info->Initialize(*dict);
    const engine::Ref<ItemDictonaryCell> self(this);
    WidgetUtility::SetButtonEvent(button, [self, selectCallback] {
        ItemDictonaryCell* cell = self.Get();
        if (cell && cell->isEnableButtons()) {
            playSE("se_node");
            if (selectCallback) {
                // The entry is read from the cell at the time of the press, so the callback gets
                // what the row holds then.
                selectCallback(cell->dict);
            }
        }
    });
    // Has to come after the loop above, which switches the row's children on and could show the
    // change button for an entry that cannot be renamed.
    change->GetGameObject().SetActive(ItemDictionaryPanel::IsRenameable(*dict));
    WidgetUtility::SetButtonEvent(change, [self, changeCallback] {
        ItemDictonaryCell* cell = self.Get();
        // The checks run left to right, so the rename is requested only with enabled buttons and a
        // callback set. The sound follows only if that succeeded, while a selection plays its
        // sound before the callback.
        if (cell && cell->isEnableButtons() && changeCallback && changeCallback(cell->dict)) {
            playSE("se_node");
        }
    });
}

void ItemDictonaryCell::OnDestroy()
{
    AbstractMainButton::OnDestroy();
    if (engine::UIButton* change = ChangeButton()) {
        // The change button is this class's own addition to the row, so its handler is cleared
        // here and not left to the base class.
        WidgetUtility::SetButtonEvent(change, nullptr);
    }
}

engine::GameObject* AbstractRoot::AddItemDictionaryPanel() { return AddPlainPanel<ItemDictionaryPanel>("ItemDictionaryPanel"); }

} // namespace kingdom
