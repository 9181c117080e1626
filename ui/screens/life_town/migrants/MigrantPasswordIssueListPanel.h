// MigrantPasswordIssueListPanel: the player's adult characters, stored characters, good friends and family, each of which may be issued a share code.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "server/features/MigrantCharacter.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class HumanData;
class MigrantCharacterInfoDrawer;
class MigrantData;
class MigrantPasswordIssueListCell;

// Fields: those of AbstractListPanel and "MessageLabel"; the rows bear a
// MigrantPasswordIssueListCell with its MigrantCharacterInfoDrawer.
class MigrantPasswordIssueListPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "MigrantPasswordIssueListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    void changeTab(int tab, bool isReflesh);
    void Tab1ButtonClick() { changeTab(1, true); }
    void Tab2ButtonClick() { changeTab(2, true); }
    void Tab3ButtonClick() { changeTab(3, true); }
    // Asks the server for the registered migrants unless a request is held.
    void startViewList();
    void viewListSuccess();
    void viewListError();
    void createCell(HumanData* hd);
    void createCell(const MigrantCharacter& mc, const std::optional<std::string>& title);
    void SelectCell(MigrantPasswordIssueListCell* cell);
    // A code was issued: the held request goes and the server is asked again.
    void passwordIssueFinished();
    void Close() override;

    int CurrentTab() const { return currentTab; }
    const std::shared_ptr<MigrantData>& RequestData() const { return migrantData; }
    engine::UILabel* MessageLabel() const;
    MigrantPasswordIssueListCell* Cell(int index) const;

protected:
    void createCellList() override;

private:
    std::string messageLabelPath;
    std::shared_ptr<MigrantData> migrantData;
    int currentTab = 0;
    std::vector<const HumanData*> listed;
    WorldPauseHold pause;
};

// The root object of a row; the MigrantCharacterInfoDrawer sits on the same object.
class MigrantPasswordIssueListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "MigrantPasswordIssueListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(MigrantPasswordIssueListPanel* parentPanel, const MigrantCharacter& mc,
                    const std::optional<std::string>& title);
    void OnClick() override;

    const std::optional<MigrantCharacter>& Character() const { return character; }
    engine::UILabel* TitleLabel() const;
    MigrantCharacterInfoDrawer* InfoDrawer() const;

private:
    std::string titleLabelPath;
    engine::Ref<MigrantPasswordIssueListPanel> parentPanel;
    std::optional<MigrantCharacter> character;
};

} // namespace kingdom
