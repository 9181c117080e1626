// DungeonThinkNextStagePanel: the choice between the next stage and the end of the run after a cleared stage, with each companion's message and face and the keeping of companions; DungeonThinkNextStageCell: one companion.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/PartyManager.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class AnimalModelDrawer;
class DungeonController;

// Fields (paths from the cell's object): "NameLabel", "MessageLabel", "KeepButton", "KeepIcon". The
// model view is the creature model drawer on the cell's object.
class DungeonThinkNextStageCell : public AbstractListCell {
public:
    using PartyMember = PartyManager::PartyData::PartyMember;

    std::string_view TypeName() const override { return "DungeonThinkNextStageCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Shows the member with its model, message and keep button; without a member the cell hides.
    void Initialize(const PartyMember* partyMember);
    // The message and face of the member's table entry for the end or the keep flag.
    void Reflesh();
    void KeepButtonClick();

    bool IsInitialized() const { return member != 0; }
    bool IsKeep() const { return isKeep; }
    // White when kept, grey otherwise.
    void SetIsKeep(bool value);
    int32_t Face() const { return face; }
    // The member in the controller's party; null when the cell shows none.
    PartyMember* GetPartyMember() const;
    AnimalModelDrawer* ModelDrawer() const;
    void SetModelDrawerEnabled(bool enabled);

    engine::UILabel* NameLabel() const;
    engine::UILabel* MessageLabel() const;
    engine::GameObject* KeepButton() const;
    engine::UISprite* KeepIcon() const;

private:
    void modelDrawerLoaded(AnimalModelDrawer* drawer);
    // Applies the face to a loaded citizen model.
    void applyFace() const;

    std::string nameLabelPath, messageLabelPath, keepButtonPath, keepIconPath;
    uint32_t member = 0;
    int32_t face = 0;
    bool isKeep = false;
};

// Fields (paths from the panel's object): those of AbstractPanel and "NextStageObjects" [...],
// "FinishObjects" [...], "MemberCells" [4; cell 0 unused, may be empty], "KeepItemDescriptionLabel",
// "KeepItemCountLabel". Sets no world pause of its own.
class DungeonThinkNextStagePanel : public AbstractPanel {
public:
    static constexpr uint32_t KeepItemId = 4022;
    static constexpr uint32_t PremiumItemId = 4420;
    static constexpr uint32_t KeepItemShopId = 110;
    static constexpr uint32_t PremiumShopId = 101;
    static constexpr int32_t MemberCellCount = 4;

    std::string_view TypeName() const override { return "DungeonThinkNextStagePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // ---- Virtual operations ----

    // The base handling, then the member models show again.
    void alertOKButtonClick() override;
    void initialize() override;
    // At the end straight to the results; otherwise the question whether to end the run.
    void CloseButtonClick() override;
    // Moves the party to the next stage and closes.
    virtual void changeNextStage();

    // ---- Properties ----

    int32_t KeepCount() const;
    bool IsKeepMember() const { return KeepCount() > 0; }
    std::optional<std::string> keepItemName() const;
    int32_t keepItemHaveCount() const;
    bool isHaveKeepItem() const { return keepItemHaveCount() >= KeepCount(); }
    bool isFinish() const;
    // The run's explore points while the dungeon is in its holding period, else 0.
    int32_t clearPoint() const;
    DungeonThinkNextStageCell* getMemberCell(int32_t offset) const;
    const std::vector<std::string>& NextStageObjectPaths() const { return nextStageObjectPaths; }
    const std::vector<std::string>& FinishObjectPaths() const { return finishObjectPaths; }
    engine::UILabel* KeepItemDescriptionLabel() const;
    engine::UILabel* KeepItemCountLabel() const;

    // ---- Steps a derived panel reuses ----

    // The drawn next-stage row's message; true when shown.
    bool showNextStageLotteryResult();
    // The premium notice for a non-member in a premium area who could otherwise go on; true when shown.
    bool checkPremiumOut();
    // The refusal of the current area for the player; true when shown.
    bool showCannotExploreAlert();
    void showKeepItemUseAlert();
    void setModelDrawerEnabled(bool enabled);

    // ---- Alert handlers ----

    void lotteryResultOKButtonClick();
    void insert9605();
    void cannotExploreOk();
    void itemUseYesButtonClick();
    void goShopButtonClick();
    void stageClearAlertNoButtonClick();
    void stageClearAlertYesButtonClick();
    void stageClearAlertOKButtonClick();
    void shopClosed();

protected:
    static DungeonController* controller();
    engine::GameObject* child(const std::string& path) const;
    void setObjectsActive(const std::vector<std::string>& paths, bool active) const;

private:
    std::vector<std::string> nextStageObjectPaths, finishObjectPaths, memberCellPaths;
    std::string keepItemDescriptionPath, keepItemCountPath;
};

} // namespace kingdom
