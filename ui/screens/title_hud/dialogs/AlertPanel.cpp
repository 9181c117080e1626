// AlertPanel: filling the dialog from its template, its world pause, button presses and closing; the root's openers.
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The countdown auto-press components under a slot.
std::vector<engine::Component*> countdowns(engine::GameObject& slot)
{
    // Collects from the slot itself and from everything below it, parents before children, with at
    // most one component per object.
    std::vector<engine::Component*> found;
    // A std::function is needed because the lambda calls itself by name.
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        if (engine::Component* c = o.GetComponentByTypeName("TimeLimitButton")) {
            found.push_back(c);
        }
        for (engine::GameObject* child : o.Children()) {
            walk(*child);
        }
    };
    walk(slot);
    return found;
}

// A slot holding exactly one countdown loses its object.
void removeCountdown(engine::GameObject& slot)
{
    const auto list = countdowns(slot);
    // None or several countdowns leave the slot as it is. The whole object holding the component
    // goes, and at once, so the rest of Initialize already works without it.
    if (list.size() == 1) {
        engine::DestroyImmediate(&list.front()->GetGameObject());
    }
}

// Gives null for an empty path, a missing object or an object without a label; callers test for it
// and skip the text.
engine::UILabel* labelAt(const engine::GameObject& panel, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : panel.FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

} // namespace

void AlertPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    std::vector<std::string> slots;
    engine::Fields::Read(fields, "Buttons", slots);
    // Surplus entries are ignored, and slots not listed keep an empty path, for which ButtonSlot
    // returns null.
    for (size_t i = 0; i < buttonPaths.size() && i < slots.size(); ++i) {
        buttonPaths[i] = slots[i];
    }
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "TitleLabel", titleLabelPath);
}

bool AlertPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AlertPanel> table{
        {"Button1Click", [](AlertPanel& p, const std::any&) { p.Button1Click(); }},
        {"Button2Click", [](AlertPanel& p, const std::any&) { p.Button2Click(); }},
        {"Button3Click", [](AlertPanel& p, const std::any&) { p.Button3Click(); }},
        {"Close", [](AlertPanel& p, const std::any&) { p.Close(); }},
    };
    // Names not in the table go on to the base panel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* AlertPanel::ButtonSlot(int index) const
{
    if (index < 0 || index >= buttonMax || buttonPaths[static_cast<size_t>(index)].empty()) {
        return nullptr;
    }
    return GetGameObject().FindChild(buttonPaths[static_cast<size_t>(index)]);
}

// Returns the place recorded in Awake, not where the slot is now; an index out of range gives the
// zero vector.
engine::Vector3 AlertPanel::ButtonPosition(int index) const
{
    return index >= 0 && index < buttonMax ? buttonPositions[static_cast<size_t>(index)] : engine::Vector3();
}

engine::UILabel* AlertPanel::MessageLabelWidget() const { return labelAt(GetGameObject(), messageLabelPath); }

engine::UILabel* AlertPanel::TitleLabelWidget() const { return labelAt(GetGameObject(), titleLabelPath); }

void AlertPanel::Awake()
{
    // The template's places are recorded before Initialize moves any slot. A later refill with
    // another number of buttons needs these originals, as slot 0 may by then stand in the third
    // place.
    for (int i = 0; i < buttonMax; ++i) {
        engine::GameObject* slot = ButtonSlot(i);
        buttonPositions[static_cast<size_t>(i)] = slot ? slot->GetTransform().LocalPosition() : engine::Vector3();
    }
}

// Fills the labels and slots from the parameters. It can run again on an open dialog through
// RefillAlertPanel, so each part is set in both directions: slots are shown or hidden, and the
// title is written or cleared.
void AlertPanel::Initialize(std::string message, std::vector<ButtonParam> buttons, std::optional<std::string> title,
                            bool kinsokuFlag)
{
    initialize();
    messageText = std::move(message);
    buttonParams = std::move(buttons);
    // An empty title counts as none.
    titleText = title && !title->empty() ? std::move(title) : std::nullopt;
    kinsoku = kinsokuFlag;

    if (engine::UILabel* label = MessageLabelWidget()) {
        std::string text = std::string(AbstractRoot::DefaultTextColorHex) + messageText + "[-]";
        if (kinsoku) {
            // The line-breaking pass gets the text with its colour codes already around it; if it
            // returns nothing, the label is emptied.
            text = GetKinsokuText(label, text).value_or("");
        }
        label->SetText(std::move(text));
    }
    if (engine::UILabel* label = TitleLabelWidget()) {
        label->SetText(titleText ? std::string(AbstractRoot::TitleTextColorHex) + *titleText + "[-]" : std::string());
    }

    // Counts the slots this template really has; only a template with the full set gets its
    // buttons rearranged below.
    int slotCount = 0;
    for (int i = 0; i < buttonMax; ++i) {
        slotCount += ButtonSlot(i) ? 1 : 0;
    }
    for (int i = 0; i < buttonMax; ++i) {
        engine::GameObject* slot = ButtonSlot(i);
        if (!slot) {
            continue;
        }
        // A slot without a parameter is hidden and also loses its countdown, so that no timer is
        // left to press a button that has no meaning.
        if (i >= static_cast<int>(buttonParams.size())) {
            slot->SetActive(false);
            removeCountdown(*slot);
            continue;
        }
        const ButtonParam& param = buttonParams[static_cast<size_t>(i)];
        slot->SetActive(true);
        if (auto* sprite = slot->GetComponent<engine::UISprite>()) {
            sprite->SetSpriteName(AtlasImageExt::GetName(param.ButtonImage).value_or(""));
        }
        if (engine::UILabel* label = slot->GetComponentInChildren<engine::UILabel>(true)) {
            label->SetText(param.ButtonText);
        }
        if (slotCount >= buttonMax) {
            // With two buttons in a full template, slot 0 goes to the third place and slot 1 keeps
            // its own, leaving the first place empty. With any other number each slot returns to
            // its recorded place, which also undoes an earlier move.
            const bool movedToThird = buttonParams.size() == 2 && i == 0;
            slot->GetTransform().SetLocalPosition(ButtonPosition(movedToThird ? 2 : i));
        }
        // The countdown survives only on an enabled button that asked for automatic closing.
        if (!(param.FourceAutoClose && param.ButtonEnable)) {
            removeCountdown(*slot);
        }
        WidgetUtility::ButtonSetEnabled(slot->GetComponent<engine::UIButton>(), param.ButtonEnable);
    }

    if (!WorldData::IsPauseWorld()) {
        WorldData::PauseAllAnimals(WorldData::PauseMode::Alert);
        newPause = true;
    } else {
        newPause = false;
    }
}

// Shared by all alert dialogs, so the record outlives the dialog that was pressed.
std::vector<AlertPanel::Press> AlertPanel::latestPresses;

int AlertPanel::ButtonCount() const
{
    // Capped at the number of slots: parameters beyond that have no button and cannot be found by
    // PressButton.
    return static_cast<int>(buttonParams.size() < buttonMax ? buttonParams.size() : buttonMax);
}

// True only when the button's handler was run. A closed dialog, a bad index or a disabled button
// does nothing and gives false.
bool AlertPanel::ButtonClick(int index)
{
    if (isClosed || index < 0 || index >= buttonMax) {
        return false;
    }
    const bool hasParam = index < static_cast<int>(buttonParams.size());
    if (hasParam && !buttonParams[static_cast<size_t>(index)].ButtonEnable) {
        return false;
    }
    // A press on a slot without a parameter just closes the dialog; as no handler runs, the result
    // is still false.
    if (!hasParam) {
        Close();
        return false;
    }
    // Copied: closing may end this dialog's life before the handler runs.
    const ButtonParam param = buttonParams[static_cast<size_t>(index)];
    // Numbers go on from the last kept entry, so they keep rising although old entries are dropped
    // from the front: after 7 comes 8, however many remain.
    const uint64_t number = latestPresses.empty() ? 1 : latestPresses.back().number + 1;
    if (latestPresses.size() >= pressesKept) {
        latestPresses.erase(latestPresses.begin());
    }
    // Recorded before closing, because messageText belongs to the dialog and may be gone
    // afterwards.
    latestPresses.push_back(Press{number, messageText, param.ButtonText});
    // Closing comes before the handler, so a handler that opens another dialog does so after this
    // one has closed. From here on only the local copy is used.
    if (param.IsClose) {
        Close();
    }
    param.SendMessage();
    return true;
}

bool AlertPanel::PressButton(std::string_view buttonText)
{
    for (int i = 0; i < ButtonCount(); ++i) {
        // The text must match exactly, and the first button with it wins. The press then follows
        // the same rules as a click, so a disabled button gives false.
        if (buttonParams[static_cast<size_t>(i)].ButtonText == buttonText) {
            return ButtonClick(i);
        }
    }
    return false;
}

void AlertPanel::Close()
{
    if (isClosed) {
        return;
    }
    if (newPause) {
        // Cleared before the resume, so the OnDestroy that follows a Close does not resume a
        // second time.
        newPause = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Alert);
    }
    AbstractPanel::Close();
}

void AlertPanel::OnDestroy()
{
    if (!newPause) {
        return;
    }
    newPause = false;
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Alert);
    // Reached when the object is destroyed without Close. The dialog is marked closed before the
    // callback, so a Close or click made from inside it returns at once.
    if (!isClosed) {
        isClosed = true;
        if (const CloseDelegate& cb = CloseDelegateRef()) {
            // cb refers to the stored delegate, which the next line unsets, so a copy is taken to
            // be called. Unsetting it first keeps it from running twice.
            CloseDelegate callback = cb;
            SetCloseDelegate(nullptr);
            callback();
        }
    }
}

std::string AbstractRoot::AlertTemplatePath(AlertType type, bool hasTitle)
{
    // This type has a single template, with or without a title; the other types differ only by the
    // title.
    if (type == AlertType::Bigest) {
        return "Alert/BigestAlertPanel";
    }
    return hasTitle ? "Alert/NormalAlertPanel" : "Alert/NonTitleAlertPanel";
}

engine::GameObject* AbstractRoot::AddAlertPanel(AlertType type, std::string messageText,
                                                std::vector<AlertPanel::ButtonParam> buttonParams,
                                                std::optional<std::string> titleText, bool kinsoku)
{
    // A dialog without buttons is not opened at all, and the caller gets null.
    if (buttonParams.empty()) {
        return nullptr;
    }
    // The template is chosen by whether a title was given, so this must come before titleText is
    // moved into Initialize.
    engine::GameObject* object = AddPanel(AlertTemplatePath(type, titleText.has_value()), true);
    AlertPanel* panel = object ? object->GetComponent<AlertPanel>() : nullptr;
    if (!panel) {
        return nullptr;
    }
    panel->SetAlertTypeValue(static_cast<int32_t>(type));
    panel->Initialize(std::move(messageText), std::move(buttonParams), std::move(titleText), kinsoku);
    return object;
}

engine::GameObject* AbstractRoot::AddAlertPanel(AlertType type, std::string messageText,
                                                AlertPanel::ButtonParam buttonParam,
                                                std::optional<std::string> titleText, bool kinsoku)
{
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.push_back(std::move(buttonParam));
    return AddAlertPanel(type, std::move(messageText), std::move(buttons), std::move(titleText), kinsoku);
}

engine::GameObject* AbstractRoot::AddSmallAlertPanel(std::string messageText, AlertPanel::ButtonParam leftButtonParam,
                                                     AlertPanel::ButtonParam rightButtonParam)
{
    std::vector<AlertPanel::ButtonParam> buttons;
    // The right button goes first and becomes index 0, the left one index 1. In a full template
    // Initialize then puts index 0 in the third place, and Button1Click answers for the right
    // button.
    buttons.push_back(std::move(rightButtonParam));
    buttons.push_back(std::move(leftButtonParam));
    return AddAlertPanel(AlertType::Small, std::move(messageText), std::move(buttons), std::nullopt, false);
}

engine::GameObject* AbstractRoot::AddSmallAlertPanel(std::string messageText, AlertPanel::ButtonParam buttonParam)
{
    return AddAlertPanel(AlertType::Small, std::move(messageText), std::move(buttonParam), std::nullopt, false);
}

void RootServices::RefillAlertPanel(engine::GameObject* alert, std::string messageText,
                                    std::vector<AlertButton> buttonParams, std::optional<std::string> titleText,
                                    bool kinsoku)
{
    // A null object or one without an AlertPanel is ignored. The open dialog keeps its template,
    // so a new title appears only if that template has a title label.
    if (AlertPanel* open = alert ? alert->GetComponent<AlertPanel>() : nullptr) {
        open->Initialize(std::move(messageText), std::move(buttonParams), std::move(titleText), kinsoku);
    }
}

} // namespace kingdom
