// MigrantCharacterProfilePanel: one migrant with its model and card, shown as registered, to be taken in by its code, or to be issued a code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"
#include "platform/engine/Object.h"
#include "server/features/MigrantCharacter.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanData;
class HumanModelDrawer;
class MigrantCharacterInfoDrawer;
class MigrantData;

// Fields: those of AbstractPanel and "MessageLabel", "MessageObject", "DecisionButton" (paths),
// "ModeOnlyObjects": [3 paths]; the HumanModelDrawer and the MigrantCharacterInfoDrawer sit on the
// panel's own object.
class MigrantCharacterProfilePanel : public AbstractPanel {
public:
    using Modes = MigrantProfileModes;
    static constexpr int ModeCount = 3;

    using FinishedDelegate = std::function<void()>;

    std::string_view TypeName() const override { return "MigrantCharacterProfilePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Nothing happens without a migrant.
    void Initialize(std::shared_ptr<MigrantData> md, const MigrantCharacter* mc, Modes mode,
                    FinishedDelegate finishedDelegate);
    void DecisionButtonClick();
    void CopyButtonClick();
    void alertCloseButtonClick() override;
    void finishButtonClick();
    void reloadModel();
    void Close() override;

    // The travellers' answer to the taking-in: the new traveller, or none.
    void makeGuestFinished(const std::shared_ptr<HumanData>& guest);
    void errorMigrant();

    Modes Mode() const { return mode; }
    bool isRegistered() const { return mode == Modes::Registered; }
    bool isRegistration() const { return mode == Modes::Registration; }
    bool isPasswordIssue() const { return mode == Modes::PasswordIssue; }
    const std::optional<MigrantCharacter>& Character() const { return character; }
    const std::shared_ptr<MigrantData>& RequestData() const { return migrantData; }
    engine::UILabel* MessageLabel() const;
    engine::GameObject* MessageObject() const { return child(messageObjectPath); }
    engine::GameObject* DecisionButton() const { return child(decisionButtonPath); }
    engine::GameObject* ModeOnlyObject(int index) const;
    HumanModelDrawer* ModelDrawer() const;
    MigrantCharacterInfoDrawer* InfoDrawer() const;

private:
    engine::GameObject* child(const std::string& path) const;
    void setModelEnabled(bool enabled);
    void loadModel();
    void callFinished();

    std::string messageLabelPath;
    std::string messageObjectPath;
    std::string decisionButtonPath;
    std::array<std::string, ModeCount> modeOnlyObjectPaths;
    FinishedDelegate finishedDelegate;
    Modes mode = Modes::Registered;
    std::shared_ptr<MigrantData> migrantData;
    std::optional<MigrantCharacter> character;
};

} // namespace kingdom
