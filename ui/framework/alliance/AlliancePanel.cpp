// AlliancePanel: the list's conditions and rows, the alliance windows and the decisions' confirmations.
#include "ui/framework/alliance/AlliancePanel.h"

#include <cstdio>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "server/features/AllianceManager.h"
#include "ui/framework/alliance/TouchAlliancePanel.h"
#include "server/features/UserAllianceRequest.h"
#include "server/http/HttpSystem.h"
#include "core/system/GameSystem.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AlertButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr int32_t lastRowNumber = 9998;

bool isCommunication()
{
    const GameSystem* system = GameSystem::Instance();
    const HttpSystem* queue = system ? system->HttpManager() : nullptr;
    return queue && queue->IsCommunication();
}

} // namespace

std::string AlliancePanel::RowName(int32_t index)
{
    char name[24]; // "aList_" and any int
    std::snprintf(name, sizeof(name), "aList_%03d", index);
    return name;
}

void AlliancePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "EmptyLabel", emptyLabelPath);
    engine::Fields::Read(fields, "CommunicationLabel", communicationLabelPath);
}

bool AlliancePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AlliancePanel> table{
        {"CloseButtonClicked", [](AlliancePanel& p, const std::any&) { p.CloseButtonClicked(); }},
        {"AllowButtonClicked", [](AlliancePanel& p, const std::any&) { p.AllowButtonClicked(); }},
        {"DisableButtonClicked", [](AlliancePanel& p, const std::any&) { p.DisableButtonClicked(); }},
        {"DeleteButtonClicked", [](AlliancePanel& p, const std::any&) { p.DeleteButtonClicked(); }},
        {"sureAllow", [](AlliancePanel& p, const std::any&) { p.sureAllow(); }},
        {"sureDisable", [](AlliancePanel& p, const std::any&) { p.sureDisable(); }},
        {"sureDelete", [](AlliancePanel& p, const std::any&) { p.sureDelete(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

AllianceManager* AlliancePanel::Manager() const { return allianceManager.Get(); }

engine::GameObject* AlliancePanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

void AlliancePanel::Initialize()
{
    initialize();
    WorldData::PauseAllAnimals(WorldData::PauseMode::Etc);
    condition = ListCondition::Unknown;
    allianceManager = GetGameObject().GetComponent<AllianceManager>();
}

void AlliancePanel::Close()
{
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Etc);
    AbstractPanel::Close();
}

void AlliancePanel::CloseButtonClicked() { Close(); }

void AlliancePanel::Update()
{
    AbstractPanel::Update();
    switch (condition) {
    case ListCondition::Unknown:
        condition = ListCondition::Communication;
        HttpRequest::Make<UserAllianceRequest>(Manager());
        makeScrollView();
        break;
    case ListCondition::Communication:
        if (!isCommunication()) {
            condition = allianceManager && !allianceManager->AllianceList().empty() ? ListCondition::Ok : ListCondition::Empty;
            makeScrollView();
        }
        break;
    case ListCondition::Empty:
    case ListCondition::Ok:
        if (isCommunication()) {
            condition = ListCondition::Communication;
        }
        break;
    }
}

void AlliancePanel::makeScrollView()
{
    engine::GameObject* emptyLabel = child(emptyLabelPath);
    engine::GameObject* communicationLabel = child(communicationLabelPath);
    if (condition == ListCondition::Communication) {
        if (communicationLabel) {
            communicationLabel->SetActive(true);
        }
        if (emptyLabel) {
            emptyLabel->SetActive(false);
        }
        return;
    }
    if (communicationLabel) {
        communicationLabel->SetActive(false);
    }
    if (!allianceManager || allianceManager->AllianceList().empty()) {
        condition = ListCondition::Empty;
        if (emptyLabel) {
            emptyLabel->SetActive(true);
        }
        return;
    }
    if (emptyLabel) {
        emptyLabel->SetActive(false);
    }
    condition = ListCondition::Ok;

    engine::GameObject* grid = GetGameObject().FindChild(gridPath);
    engine::GameObject* rowTemplate = grid ? grid->FindChild(rowTemplateName) : nullptr;
    if (!grid) {
        return;
    }
    int32_t index = 0;
    for (const std::shared_ptr<AllianceData>& alliance : allianceManager->AllianceList()) {
        const AllianceData::IndexLevel level = alliance->Level();
        if (level != AllianceData::IndexLevel::Pending && level != AllianceData::IndexLevel::Allow) {
            continue;
        }
        const std::string name = RowName(index++);
        engine::GameObject* row = grid->FindChild(name);
        if (!row && rowTemplate) {
            row = engine::SceneLoader::Clone(*rowTemplate, grid);
            if (row) {
                row->SetName(name);
                row->GetTransform().SetLocalPosition(engine::Vector3());
                row->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
                row->SetActive(true);
            }
        }
        if (!row) {
            continue;
        }
        if (engine::GameObject* back = row->FindChild("back")) {
            if (TouchAlliancePanel* touch = back->GetComponent<TouchAlliancePanel>()) {
                touch->Initialize(alliance->AllianceId());
            }
        }
        if (engine::GameObject* labelObject = row->FindChild("Label")) {
            if (engine::UILabel* label = labelObject->GetComponent<engine::UILabel>()) {
                label->SetText(level == AllianceData::IndexLevel::Pending
                                   ? StringExt::FormatText(SystemTextExt::Text(SystemText::PendingAlliance), {alliance->YouName()})
                                   : alliance->YouName());
            }
        }
    }
    for (int32_t number = index; number <= lastRowNumber; ++number) {
        engine::GameObject* row = grid->FindChild(RowName(number));
        if (!row) {
            break;
        }
        engine::DestroyImmediate(row);
    }
    if (engine::UIGrid* layout = grid->GetComponent<engine::UIGrid>()) {
        layout->Reposition();
    }
    if (engine::GameObject* view = GetGameObject().FindChild("ScrollView")) {
        if (engine::UIScrollView* scroll = view->GetComponent<engine::UIScrollView>()) {
            scroll->ResetPosition();
        }
    }
}

void AlliancePanel::ViewAlliance(uint32_t allianceId)
{
    AllianceManager* manager = Manager();
    AbstractRoot* root = Root();
    std::shared_ptr<AllianceData> alliance = manager ? manager->FindAlliance(allianceId) : nullptr;
    if (!alliance || !root) {
        return;
    }
    const bool invitedByMe = alliance->UserId() == WorldData::MyAccountNumber();
    const auto button = [this](SystemText label, std::string_view handler) {
        return AlertButton(SystemTextExt::Text(label), &GetGameObject(), std::string(handler), true,
                                       AtlasImage::button_foot_green, false, true);
    };
    std::string message;
    switch (alliance->Level()) {
    case AllianceData::IndexLevel::Allow:
        message = invitedByMe ? "(debug:自分から誘った同盟)" : "(debug:自分が誘われた同盟)";
        break;
    case AllianceData::IndexLevel::Pending:
        if (!invitedByMe) {
            root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::SureApprovalAlliance),
                                {button(SystemText::Close, "alertOKButtonClick"),
                                 button(SystemText::ButtonApproval, "AllowButtonClicked"),
                                 button(SystemText::ButtonRefusal, "DisableButtonClicked"),
                                 button(SystemText::ButtonDelete, "DeleteButtonClicked")},
                                std::nullopt, false);
            return;
        }
        message = SystemTextExt::Text(SystemText::WaitingApproval);
        break;
    default:
        return;
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, message, {button(SystemText::Close, "alertOKButtonClick")},
                        std::nullopt, false);
}

void AlliancePanel::confirm(SystemText title, std::string_view handler)
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    std::vector<AlertButton> buttons{
        AlertButton(SystemTextExt::Text(SystemText::No), &GetGameObject(), std::string("alertCloseButtonClick"), true,
                                AtlasImage::button_foot_green, false, true),
        AlertButton(SystemTextExt::Text(SystemText::Yes), &GetGameObject(), std::string(handler), true,
                                AtlasImage::button_foot_green, false, true)};
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, StringExt::FormatText(SystemTextExt::Text(SystemText::SureAlliance), {SystemTextExt::Text(title)}),
                        std::move(buttons), std::nullopt, false);
}

void AlliancePanel::AllowButtonClicked() { confirm(SystemText::ApprovalAlliance, "sureAllow"); }
void AlliancePanel::DisableButtonClicked() { confirm(SystemText::RefusalAlliance, "sureDisable"); }
void AlliancePanel::DeleteButtonClicked() { confirm(SystemText::DestructAlliance, "sureDelete"); }

void AlliancePanel::decided(bool ok, SystemText error)
{
    if (ok) {
        makeScrollView();
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(error),
                            AlertButton(SystemTextExt::Text(SystemText::OK), &GetGameObject(), std::string("alertOKButtonClick"),
                                                    true, AtlasImage::button_foot_green, false, true),
                            std::nullopt, false);
    }
}

void AlliancePanel::sureAllow() { decided(Manager() && Manager()->Allow(0), SystemText::ApprovalError); }
void AlliancePanel::sureDisable() { decided(Manager() && Manager()->Deny(0), SystemText::RefusalError); }
void AlliancePanel::sureDelete() { decided(Manager() && Manager()->Delete(0), SystemText::CannotDelete); }

} // namespace kingdom

namespace kingdom {

engine::GameObject* AbstractRoot::AddAlliancePanel()
{
    return AddPlainPanel<AlliancePanel>("AlliancePanel");
}

} // namespace kingdom
