// AlliancePanel: the list of the player's pending and approved alliances, with the invited side's approve, refuse and delete.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AllianceManager;

// Asks the server for the list when it opens and whenever the request queue has gone idle after
// being busy; the rows "aList_000", ... under "ScrollView/Grid" are made from its child
// "allianceList". The AllianceManager is the one on the panel's own object.
class AlliancePanel : public AbstractPanel {
public:
#define KINGDOM_ALLIANCE_LIST_CONDITION(X) X(Unknown, 0) X(Communication, 1) X(Empty, 2) X(Ok, 3)
    KINGDOM_ENUM_IN_CLASS(ListCondition, int32_t, KINGDOM_ALLIANCE_LIST_CONDITION)
#undef KINGDOM_ALLIANCE_LIST_CONDITION

    static constexpr std::string_view gridPath = "ScrollView/Grid";
    static constexpr std::string_view rowTemplateName = "allianceList";
    // "aList_{0:D3}".
    static std::string RowName(int32_t index);

    std::string_view TypeName() const override { return "AlliancePanel"; }
    // Fields: those of AbstractPanel and {"EmptyLabel": "<path>", "CommunicationLabel": "<path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    // The window of the alliance with that invited account, by its level and side.
    void ViewAlliance(uint32_t allianceId);
    void CloseButtonClicked();
    void AllowButtonClicked();
    void DisableButtonClicked();
    void DeleteButtonClicked();
    void sureAllow();
    void sureDisable();
    void sureDelete();
    void Close() override;

    ListCondition Condition() const { return condition; }
    AllianceManager* Manager() const;

protected:
    void Update() override;

private:
    void makeScrollView();
    void confirm(SystemText title, std::string_view handler);
    void decided(bool ok, SystemText error);
    engine::GameObject* child(const std::string& path) const;

    engine::Ref<AllianceManager> allianceManager;
    ListCondition condition = ListCondition::Unknown;
    std::string emptyLabelPath;
    std::string communicationLabelPath;
};

} // namespace kingdom
