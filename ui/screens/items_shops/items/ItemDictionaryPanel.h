// ItemDictionaryPanel: the player's item dictionary by category, an entry's info box and renaming the items that may be renamed; ItemDictonaryCell: one entry's row.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterItem.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractMainButton.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIButton;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class FooterButton;
class LightweightGrid;
class UserDict;
class UserDictInfoDrawer;

namespace JoyPad {
class Popup;
}

// Fields: those of AbstractPanel and "lightweightGrid", "microWindowLabel", "sortPullDown",
// "infoDrawer", "closeFooterButton", "maskColliderButton", "nameChangeButton", "scrollObject"
// (paths from the panel). The world is not paused; every opening starts on all entries.
class ItemDictionaryPanel : public AbstractPanel {
public:
    using Match = std::function<bool(const UserDict&)>;

    std::string_view TypeName() const override { return "ItemDictionaryPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // A missing part closes the panel through its close button.
    void Initialize();
    // The entries of the dictionary that pass the category test, in the table's order.
    void createList();
    void removeList();
    // The category test of a dictionary type (every entry for None).
    void setFilter(DictionaryType type);
    // Only the items whose name may be changed.
    void setRenameitemFilter();
    // Shows the entry in the info box, with its rename button for a renameable item.
    void selectCell(const std::shared_ptr<UserDict>& dict);
    // Opens the name input for the entry's item; false without an entry or its item row.
    bool changeName(const std::shared_ptr<UserDict>& dict);
    void infoCloseButtonClick();
    // The info box's rename button.
    void nameChangeButtonClick();

    // True when the entry's item row exists and may be renamed.
    static bool IsRenameable(const UserDict& dict);

    const std::vector<std::shared_ptr<UserDict>>& List() const { return list; }
    engine::GameObject* AddedPanel() const { return addPanel.Get(); }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    engine::UIPopupList* SortPullDown() const;
    UserDictInfoDrawer* InfoDrawer() const;
    FooterButton* CloseFooterButton() const;
    engine::UIButton* MaskColliderButton() const;
    engine::UIButton* NameChangeButton() const;

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string gridPath, microWindowLabelPath, sortPullDownPath, infoDrawerPath, closeFooterButtonPath,
        maskColliderButtonPath, nameChangeButtonPath, scrollObjectPath;
    std::vector<std::shared_ptr<UserDict>> list;
    engine::Ref<JoyPad::Popup> filter;
    Match filterMatch;
    bool initFlag = false;
    engine::Ref<engine::GameObject> addPanel;
};

// Fields: "button" (the base's), "infoDrawer", "changeButton": paths from the cell.
class ItemDictonaryCell : public AbstractMainButton {
public:
    using SelectCallback = std::function<void(const std::shared_ptr<UserDict>&)>;
    using ChangeCallback = std::function<bool(const std::shared_ptr<UserDict>&)>;

    std::string_view TypeName() const override { return "ItemDictonaryCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // No entry, or a missing drawer or button, hides the row's parts.
    void Set(ItemDictionaryPanel* parentPanel, std::shared_ptr<UserDict> dict, SelectCallback selectCallback,
             ChangeCallback changeCallback);

    const std::shared_ptr<UserDict>& Dict() const { return dict; }
    UserDictInfoDrawer* InfoDrawer() const;
    engine::UIButton* ChangeButton() const;

protected:
    void OnDestroy() override;

private:
    std::string infoDrawerPath, changeButtonPath;
    std::shared_ptr<UserDict> dict;
};

} // namespace kingdom
