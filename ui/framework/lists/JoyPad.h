// JoyPad: the pull-down menu over a popup list whose entries run their own actions, and its entry record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/UIPopupList.h"

namespace kingdom::JoyPad {

namespace MenuButton {

// One entry of a menu: its text, a second caption kept with it, and what choosing it does.
struct ButtonInfo {
    std::string Label;
    std::string ControlLabel;
    std::function<void()> Action;
};

} // namespace MenuButton

// Lives on the popup list's object, at most one per popup list.
class Popup : public engine::Component {
public:
    std::string_view TypeName() const override { return "JoyPad.Popup"; }

    // The pad popup of that popup list: the one it already has (the entries are then not added),
    // else a new one holding the entries; null without a popup list.
    static Popup* Create(engine::UIPopupList* popupComp, const std::vector<MenuButton::ButtonInfo>& menuButtonInfoList);

    void Clear();
    void Add(const MenuButton::ButtonInfo& info);
    // Shows the entry whose text is key (running its action when the shown value changes);
    // false for an empty key, no popup list or no such entry.
    bool SetIndex(const std::string& key);
    // Shows the first entry.
    void SetDefault();

    std::optional<std::string> Value() const;
    void SetValue(const std::string& v);
    engine::UIPopupList::Position Position() const;
    void SetPosition(engine::UIPopupList::Position p);
    void SetLabel() {}
    void Open() {}

    // The handler in the popup list's change list: runs the selected item's action.
    void change();

    engine::UIPopupList* BasePopup() const { return basePopup.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::UIPopupList> basePopup;
    bool hasDelegate = false;
};

} // namespace kingdom::JoyPad
