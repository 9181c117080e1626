// JoyPad::Popup: entries as popup items carrying their actions, selection by label, clean-up.
#include "ui/framework/lists/JoyPad.h"

#include <algorithm>
#include <any>

#include "platform/engine/GameObject.h"

namespace kingdom::JoyPad {

namespace {
// Turns a popup list into a pull-down whose entries carry their own actions. Create attaches the
// popup and adds one handler to the list's OnChange under this name; on a change, that handler
// takes the selected item's data and runs it as the action. OnDestroy finds the handler again by
// the same name, so both places must share this constant.
constexpr const char* changeMethodName = "JoyPad.Popup.change";
}

Popup* Popup::Create(engine::UIPopupList* popupComp, const std::vector<MenuButton::ButtonInfo>& menuButtonInfoList)
{
    if (!popupComp) {
        return nullptr;
    }
    engine::GameObject& object = popupComp->GetGameObject();
    // Returning early also avoids a second handler, which would run each action twice.
    if (Popup* existing = object.GetComponent<Popup>()) {
        return existing;
    }
    Popup* popup = object.AddComponent<Popup>();
    popup->basePopup = popupComp;
    for (const MenuButton::ButtonInfo& info : menuButtonInfoList) {
        popup->Add(info);
    }
    // The handler lives in the list and may be called after the popup is gone, so it holds a Ref
    // and checks it.
    engine::Ref<Popup> self(popup);
    popupComp->OnChange.emplace_back(
        [self] {
            if (Popup* p = self.Get()) {
                p->change();
            }
        },
        changeMethodName);
    popup->hasDelegate = true;
    return popup;
}

void Popup::Clear()
{
    if (engine::UIPopupList* list = basePopup.Get()) {
        list->Clear();
    }
}

void Popup::Add(const MenuButton::ButtonInfo& info)
{
    if (engine::UIPopupList* list = basePopup.Get()) {
        list->AddItem(info.Label, info.Action);
    }
}

bool Popup::SetIndex(const std::string& key)
{
    engine::UIPopupList* list = basePopup.Get();
    if (key.empty() || !list) {
        return false;
    }
    for (const std::string& text : list->Items()) {
        if (text == key) {
            // Selection goes by text, so entries sharing a label cannot be told apart here.
            list->SetValue(key);
            return true;
        }
    }
    return false;
}

void Popup::SetDefault()
{
    engine::UIPopupList* list = basePopup.Get();
    if (list && !list->Items().empty()) {
        list->SetValue(list->Items().front());
    }
}

std::optional<std::string> Popup::Value() const
{
    engine::UIPopupList* list = basePopup.Get();
    return list ? list->Value() : std::nullopt;
}

void Popup::SetValue(const std::string& v)
{
    if (engine::UIPopupList* list = basePopup.Get()) {
        list->SetValue(v);
    }
}

engine::UIPopupList::Position Popup::Position() const
{
    engine::UIPopupList* list = basePopup.Get();
    return list ? list->OpenPosition() : engine::UIPopupList::Position::Below;
}

void Popup::SetPosition(engine::UIPopupList::Position p)
{
    if (engine::UIPopupList* list = basePopup.Get()) {
        list->SetOpenPosition(p);
    }
}

void Popup::change()
{
    engine::UIPopupList* current = engine::UIPopupList::Current();
    if (!current) {
        return;
    }
    // Held in a local, so an action that clears the list does not destroy the function it is
    // running from.
    std::any data = current->SelectedData();
    // The pointer form of any_cast gives null for data of another type instead of throwing; an
    // entry added with an empty action is skipped as well.
    if (auto* action = std::any_cast<std::function<void()>>(&data); action && *action) {
        (*action)();
    }
}

void Popup::OnDestroy()
{
    engine::UIPopupList* list = basePopup.Get();
    if (!list) {
        return;
    }
    if (hasDelegate) {
        auto& handlers = list->OnChange;
        // Removes by name, leaving handlers that others put on the list.
        handlers.erase(std::remove_if(handlers.begin(), handlers.end(),
                                      [](const engine::WidgetHandler& h) { return h.MethodName == changeMethodName; }),
                       handlers.end());
        hasDelegate = false;
    }
    list->Clear();
}

} // namespace kingdom::JoyPad
