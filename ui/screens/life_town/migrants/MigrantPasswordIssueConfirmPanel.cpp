// MigrantPasswordIssueConfirmPanel: the passport check, the upload of the character, the issued code and its copy; the root's opener.
#include "ui/screens/life_town/migrants/MigrantPasswordIssueConfirmPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ShopData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/device/UuidPlugin.h"
#include "server/features/MigrantData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Issues a share code for one character in exchange for a passport. The panel has two views, and
// the presence of the character returned by the server decides which one is shown. Every change of
// state, whether at opening, after the shop closes or after a successful upload, ends in the same
// redraw, which counts the passports afresh. The issue button sends the upload, and the passport
// is taken only once a usable answer is there. The opener's finished callback waits until the
// player closes the panel with a code issued.
void MigrantPasswordIssueConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ConfirmObject", confirmObjectPath);
    engine::Fields::Read(fields, "FinishedObject", finishedObjectPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "WarningLabel", warningLabelPath);
    engine::Fields::Read(fields, "IssueButton", issueButtonPath);
    engine::Fields::Read(fields, "ShopButton", shopButtonPath);
    engine::Fields::Read(fields, "CodeLabel", codeLabelPath);
}

bool MigrantPasswordIssueConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MigrantPasswordIssueConfirmPanel> table{
        {"IssueButtonClick", [](MigrantPasswordIssueConfirmPanel& p, const std::any&) { p.IssueButtonClick(); }},
        {"ShopButtonClick", [](MigrantPasswordIssueConfirmPanel& p, const std::any&) { p.ShopButtonClick(); }},
        {"CopyButtonClick", [](MigrantPasswordIssueConfirmPanel& p, const std::any&) { p.CopyButtonClick(); }},
    };
    // The panel's own names are tried first, and the base class sees a message only when the table
    // did not handle it.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* MigrantPasswordIssueConfirmPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* MigrantPasswordIssueConfirmPanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void MigrantPasswordIssueConfirmPanel::Initialize(std::shared_ptr<MigrantData> md, const MigrantCharacter* mc,
                                                  FinishedDelegate finished, CloseDelegate closeDelegate)
{
    migrantData = std::move(md);
    // A null character leaves the member empty. The panel still opens, but the issue button then
    // sends nothing.
    if (mc) {
        character = *mc;
    }
    finishedDelegate = std::move(finished);
    // The close delegate goes to the base class, while the finished delegate stays here because it
    // must run only when a code was issued.
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    reflesh();
}

// Compares full names as optionals, so two characters that both lack a name count as the same. If
// the list of registered migrants has not arrived, the answer is false and no warning is shown.
bool MigrantPasswordIssueConfirmPanel::isSameNameRegistered() const
{
    if (!character || !migrantData || !migrantData->ListMigrant()) {
        return false;
    }
    const std::optional<std::string> name = character->FullName();
    for (const MigrantCharacter& registered : *migrantData->ListMigrant()) {
        if (registered.FullName() == name) {
            return true;
        }
    }
    return false;
}

void MigrantPasswordIssueConfirmPanel::reflesh()
{
    const HumanData* player = WorldData::PlayerData();
    // The count is read from the player again on each redraw, so passports bought or spent since
    // the last one show up. Without a player it is 0, which turns the issue button off.
    passport = ItemData(PassportItemId, player ? player->CountItem(PassportItemId) : 0);
    if (ItemInfoDrawer* drawer = GetGameObject().GetComponent<ItemInfoDrawer>()) {
        drawer->Initialize(passport);
    }
    const bool finished = isFinished();
    if (engine::GameObject* o = ConfirmObject()) {
        o->SetActive(!finished);
    }
    if (engine::GameObject* o = FinishedObject()) {
        o->SetActive(finished);
    }
    const std::string defaultColor(AbstractRoot::DefaultTextColorHex);
    const std::string warningColor(AbstractRoot::WarningTextColorHex);
    const std::optional<std::string> fullName = character ? character->FullName() : std::nullopt;
    engine::UILabel* message = MessageLabel();
    engine::UILabel* warning = WarningLabel();
    engine::UILabel* codeLabel = CodeLabel();
    // The confirm view returns at the end of this block, so the texts below belong to the finished
    // view alone.
    if (!finished) {
        if (message) {
            message->SetText(defaultColor +
                             StringExt::FormatText(SystemTextExt::Text(SystemText::MigrantPasswordIssueConfirmMessage),
                                                   {passport.Name(), fullName}) +
                             "[-]");
        }
        if (warning) {
            // The missing passport comes first because it blocks issuing. A registered migrant of
            // the same name only changes the warning text, and the issue button stays available.
            if (!isHavePassport()) {
                warning->SetText(warningColor +
                                 StringExt::FormatText(SystemTextExt::Text(SystemText::MigrantPasswordIssueConfirmWarning2),
                                                       {passport.Name()}) +
                                 "[-]");
            } else if (isSameNameRegistered()) {
                warning->SetText(warningColor + SystemTextExt::Text(SystemText::MigrantPasswordIssueConfirmWarning3) + "[-]");
            } else {
                warning->SetText(defaultColor + SystemTextExt::Text(SystemText::MigrantPasswordIssueConfirmWarning1) + "[-]");
            }
        }
        if (engine::GameObject* o = IssueButton()) {
            // The issue and shop buttons share one condition and are never both on: with 0
            // passports the shop shows, with 1 or more the issue button does.
            o->SetActive(isHavePassport());
        }
        if (engine::GameObject* o = ShopButton()) {
            o->SetActive(!isHavePassport());
        }
        // Clears the label so that no code is shown before one has been issued.
        if (codeLabel) {
            codeLabel->SetText(std::string());
        }
        return;
    }
    if (message) {
        // Each coloured run ends with its own "[-]", which lets the success text and the copy hint
        // below it use different colours in one label.
        message->SetText(defaultColor +
                         StringExt::FormatText(SystemTextExt::Text(SystemText::MigrantPasswordIssueSuccess), {fullName}) +
                         "[-]" + warningColor + "\n" + SystemTextExt::Text(SystemText::CopyTapMessage) + "[-]");
    }
    if (warning) {
        warning->SetText(std::string());
    }
    if (codeLabel) {
        codeLabel->SetText(code().value_or(""));
    }
}

void MigrantPasswordIssueConfirmPanel::IssueButtonClick()
{
    // All four conditions are needed for an upload. The request is kept after the answer, so one
    // panel sends at most one upload however often the button is pressed. The click sound plays
    // either way.
    if (!isFinished() && isHavePassport() && !request && character) {
        const engine::Ref<MigrantPasswordIssueConfirmPanel> self = this;
        request = MigrantData::Append(
            *character,
            [self] {
                if (MigrantPasswordIssueConfirmPanel* p = self.Get()) {
                    p->successMigrant();
                }
            },
            [self] {
                if (MigrantPasswordIssueConfirmPanel* p = self.Get()) {
                    p->errorMigrant();
                }
            });
    }
    playSE("se_ok");
}

void MigrantPasswordIssueConfirmPanel::successMigrant()
{
    // An answer without a character goes the way of a failed request, before the passport is
    // touched, so the player keeps it.
    if (!request || !request->ListMigrant() || request->ListMigrant()->empty()) {
        errorMigrant();
        return;
    }
    // Storing the character switches the panel to its finished state. Only then is one passport
    // taken, and the redraw comes last so that it shows the new count: with 3 before, 2 are left.
    // Spending the last one does no harm to the view, since the finished branch does not look at
    // the count.
    requestCharacter = request->ListMigrant()->front();
    if (HumanData* player = WorldData::PlayerData()) {
        player->AddItem(PassportItemId, -1);
    }
    reflesh();
}

// The OK button is given the close message. As no code was issued on this path, closing does not
// run the finished delegate.
void MigrantPasswordIssueConfirmPanel::errorMigrant()
{
    OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError), &GetGameObject(),
                      {{SystemText::OK, "CloseButtonClick"}});
}

void MigrantPasswordIssueConfirmPanel::ShopButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        const engine::Ref<MigrantPasswordIssueConfirmPanel> self = this;
        // Closing the shop triggers a redraw, so a passport bought there swaps the shop button for
        // the issue button.
        root->AddShopPanel(ShopData::MigrantPassportChargesShopId, [self] {
            if (MigrantPasswordIssueConfirmPanel* p = self.Get()) {
                p->shopClosed();
            }
        });
    }
}

void MigrantPasswordIssueConfirmPanel::shopClosed() { reflesh(); }

void MigrantPasswordIssueConfirmPanel::CopyButtonClick()
{
    if (!isFinished()) {
        return;
    }
    // The text is held in a local because the clipboard call receives only a view of it, which
    // must stay valid until the call returns.
    const std::optional<std::string> text = code();
    UuidPlugin::SetClipBoard(text ? std::optional<std::string_view>(*text) : std::nullopt);
    OpenStandardAlert(AbstractRoot::AlertType::Small, SystemTextExt::Text(SystemText::CopyPasswordToClipBoard),
                      &GetGameObject(), {{SystemText::OK, "alertOKButtonClick"}});
    playSE("se_ok");
}

// Tells the opener about the issued code before the base class closes the panel. Without a code
// the panel just closes.
void MigrantPasswordIssueConfirmPanel::CloseButtonClick()
{
    if (isFinished() && finishedDelegate) {
        // The delegate is moved out and cleared before the call, so a repeated close, even one
        // started from within the callback, cannot run it twice. A moved-from function has no
        // guaranteed state, hence the explicit null.
        FinishedDelegate callback = std::move(finishedDelegate);
        finishedDelegate = nullptr;
        callback();
    }
    AbstractPanel::CloseButtonClick();
}

engine::GameObject* AbstractRoot::AddMigrantPasswordIssueConfirmPanel(std::shared_ptr<MigrantData> md,
                                                                      const MigrantCharacter* mc,
                                                                      std::function<void()> finishedDelegate,
                                                                      AbstractPanel::CloseDelegate closeDelegate)
{
    // The arguments after the panel's name follow the parameter order of the panel's Initialize.
    return AddPlainPanel<MigrantPasswordIssueConfirmPanel>("MigrantPasswordIssueConfirmPanel", std::move(md), mc,
                                                           std::move(finishedDelegate), std::move(closeDelegate));
}

} // namespace kingdom
