// ItemUseConfirmPanel: the held count, the message and warning, the two buttons and their callbacks; the root's openers.
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "people/citizen/HumanData.h"
#include "people/family/BloodData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The caption of a button: the first label below it.
void setButtonCaption(engine::UIButton* button, const std::string& text)
{
    // The lookup by path can give null, as when the field is empty or names no child; the caption
    // is then skipped.
    if (!button) {
        return;
    }
    if (auto* caption = button->GetGameObject().GetComponentInChildren<engine::UILabel>(true)) {
        caption->SetText(text);
    }
}

} // namespace

void ItemUseConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    // Only the paths are kept. Each accessor resolves its path when called, so none of the widgets
    // need to exist yet at this point.
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "UseButton", useButtonPath);
    engine::Fields::Read(fields, "CloseButton", closeButtonPath);
    engine::Fields::Read(fields, "NumLabel", numLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "WarningLabel", warningLabelPath);
    engine::Fields::Read(fields, "grid", gridPath);
}

bool ItemUseConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static and shared by every panel of this type, so its handlers take the panel
    // as a parameter instead of capturing one. A name it does not dispatch goes on to the base
    // class.
    static const engine::MessageTable<ItemUseConfirmPanel> table{
        {"UseButtonClick", [](ItemUseConfirmPanel& p, const std::any&) { p.UseButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Gives null for an empty path, a missing child or a child without a UILabel, which is why
// Initialize tests each label before writing to it.
engine::UILabel* ItemUseConfirmPanel::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* ItemUseConfirmPanel::button(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UIButton* ItemUseConfirmPanel::UseButton() const { return button(useButtonPath); }
engine::UIButton* ItemUseConfirmPanel::CloseButton() const { return button(closeButtonPath); }

// A drawer on the panel's own object wins; the children are searched only when there is none.
ItemInfoDrawer* ItemUseConfirmPanel::Drawer() const
{
    if (ItemInfoDrawer* own = GetGameObject().GetComponent<ItemInfoDrawer>()) {
        return own;
    }
    return GetGameObject().GetComponentInChildren<ItemInfoDrawer>(true);
}

// Takes over the callbacks, holds the alert pause, then fills whichever widgets the fields bind.
// The later steps read the members item and useDelegate, so those must be set first: the use
// parameter has been moved from by the time the warning colour is chosen.
void ItemUseConfirmPanel::Initialize(const ItemData& shown, UseDelegate use, std::optional<std::string> warning,
                                     std::optional<std::string> useButtonText, std::optional<std::string> backButtonText,
                                     CloseDelegate closeDelegate, std::optional<std::string> message,
                                     std::function<void()> back)
{
    initialize();
    useDelegate = std::move(use);
    backDelegate = std::move(back);
    SetCloseDelegate(std::move(closeDelegate));
    item = shown;
    // Held from here until Close releases it, so every way out of the panel has to go through
    // Close.
    pause.Hold(WorldData::PauseMode::Alert);

    if (ItemInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(item);
    }
    // Visibility hangs on whether a text was given, not on its content: an empty string still
    // shows the button, without a caption. A missing callback does not disable it either; with two
    // pieces held, a click then merely closes the panel.
    if (engine::UIButton* useButton = UseButton()) {
        useButton->GetGameObject().SetActive(useButtonText.has_value());
        if (useButtonText) {
            setButtonCaption(useButton, *useButtonText);
            // Nothing can be used of an item the item table lacks, whatever a bag still counts of it.
            useButton->SetIsEnabled(item.IsExist() && item.Count() > 0);
        }
    }
    setButtonCaption(CloseButton(), backButtonText ? *backButtonText : SystemTextExt::Text(SystemText::Back));
    // Laid out only after the use button has been shown or hidden, so the grid works from the
    // final set of buttons.
    if (engine::GameObject* gridObject = gridPath.empty() ? nullptr : GetGameObject().FindChild(gridPath)) {
        if (auto* grid = gridObject->GetComponent<engine::UIGrid>()) {
            grid->Reposition();
        }
    }
    // The active state is written in both directions, so a label hidden for an item without a row
    // comes back for one that has it.
    if (engine::UILabel* num = NumLabel()) {
        // An item the item table lacks has no name to put in the count line: the line is left out.
        num->GetGameObject().SetActive(item.IsExist());
        if (!item.IsExist()) {
            num->SetText("");
        } else if (item.Count() < 1) {
            // Reached for a count of zero or below; the line names the item instead of giving a
            // number.
            num->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::DontHaveFormat), {item.Name()}));
            num->SetColor(AbstractRoot::WarningTextColor);
        } else {
            num->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveNumFormat), {std::to_string(item.Count())}));
            num->SetColor(AbstractRoot::DefaultTextColor);
        }
    }
    if (engine::UILabel* messageLabel = MessageLabel()) {
        // An absent message and an empty one are treated alike: both fall back to the item's
        // description, and if that is absent too the label ends up empty.
        const std::optional<std::string> text = message && !message->empty() ? message : item.Description();
        messageLabel->SetText(GetKinsokuText(messageLabel, text).value_or(""));
    }
    // The label's own colour is set to white so that the colour tag inside the text decides what
    // is seen. With a use callback "Careful" becomes "[543733]Careful[-]", without one
    // "[E7262B]Careful[-]". With no warning only the two tags remain.
    if (engine::UILabel* warningLabel = WarningLabel()) {
        warningLabel->SetColor(engine::Color(1, 1, 1, 1));
        const std::string_view colour = useDelegate ? AbstractRoot::DefaultTextColorHex : AbstractRoot::WarningTextColorHex;
        warningLabel->SetText(std::string(colour) + GetKinsokuText(warningLabel, warning).value_or("") + "[-]");
    }
}

// The callback runs while the panel is still open and the alert still held; closing comes last. A
// repeated click finds no callback and Close returns early, so only the sound is played again.
void ItemUseConfirmPanel::UseButtonClick()
{
    playSE("se_ok");
    // Moved to a local and cleared before the call, so a click arriving from inside the callback
    // cannot run it twice. The explicit null matters because a moved-from std::function is not
    // guaranteed to be empty.
    UseDelegate use = std::move(useDelegate);
    useDelegate = nullptr;
    backDelegate = nullptr;
    if (use) {
        use(item);
    }
    Close();
}

// Mirror of UseButtonClick: both callbacks are cleared before the back callback runs, so neither
// can fire afterwards. The base click then does the closing.
void ItemUseConfirmPanel::CloseButtonClick()
{
    std::function<void()> back = std::move(backDelegate);
    backDelegate = nullptr;
    useDelegate = nullptr;
    if (back) {
        back();
    }
    AbstractPanel::CloseButtonClick();
}

void ItemUseConfirmPanel::Close()
{
    // Both buttons and outside callers may end up here more than once; the guard keeps the pause
    // release and the base closing to a single run.
    if (isClosed) {
        return;
    }
    // Released before the base closes, so whatever runs during the closing no longer finds this
    // panel's hold on the world.
    pause.Release();
    AbstractPanel::Close();
}

// Builds the message and the warning for going to meet someone. A human is described by kinship to
// the player and the long name, any other target by its full name; the warning names the area the
// target is in at the moment of the call.
std::pair<std::string, std::string> AbstractRoot::GoMeetTexts(AnimalData& target, const ItemData& meetItem)
{
    std::optional<std::string> who;
    if (target.IsHuman()) {
        auto& citizen = static_cast<HumanData&>(target);
        const HumanData* player = WorldData::PlayerData();
        // Without a player there is nobody to be related to, so the kinship stays empty and the
        // name alone identifies the citizen.
        const std::optional<std::string> kinship =
            player ? BloodData::Label(BloodData::GetRelation(player->Profile(), citizen.Profile())) : std::nullopt;
        who = StringExt::FormatText(SystemTextExt::Text(SystemText::WhoMeet), {kinship, citizen.AutoNameLong()});
    } else {
        who = target.FullName();
    }
    std::string message = StringExt::FormatText(SystemTextExt::Text(SystemText::GoMeetMessage), {meetItem.Name(), who});
    std::string warning = StringExt::FormatText(SystemTextExt::Text(SystemText::GoMeetWarning), {AreaData::GetAreaName(target.NowArea())});
    return {std::move(message), std::move(warning)};
}

// Returns null and opens nothing without a target. The held count of meetItem still governs the
// Yes button, so with none held it is shown but disabled. No close or back callback is passed:
// answering No only closes the panel.
engine::GameObject* AbstractRoot::AddGoMeetConfirmPanel(AnimalData* target, const ItemData& meetItem, ItemUseDelegate useDelegate)
{
    if (!target) {
        return nullptr;
    }
    auto [message, warning] = GoMeetTexts(*target, meetItem);
    return AddItemUseConfirmPanel(meetItem, std::move(useDelegate), std::move(warning), SystemTextExt::Text(SystemText::Yes),
                                  SystemTextExt::Text(SystemText::No), nullptr, std::move(message), nullptr);
}

// The arguments after the panel name stand in the order of ItemUseConfirmPanel::Initialize; a
// parameter added or moved there has to be followed here.
engine::GameObject* AbstractRoot::AddItemUseConfirmPanel(const ItemData& item, ItemUseDelegate useDelegate,
                                                         std::optional<std::string> warning,
                                                         std::optional<std::string> useButtonText,
                                                         std::optional<std::string> backButtonText,
                                                         AbstractPanel::CloseDelegate closeDelegate,
                                                         std::optional<std::string> message,
                                                         std::function<void()> backDelegate)
{
    return AddPlainPanel<ItemUseConfirmPanel>("ItemUseConfirmPanel", item, std::move(useDelegate), std::move(warning),
                                              std::move(useButtonText), std::move(backButtonText),
                                              std::move(closeDelegate), std::move(message), std::move(backDelegate));
}

} // namespace kingdom
