// MigrantCharacterListPanel: the characters this player has registered on the server for other kingdoms, each with its share code.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Object.h"
#include "server/features/MigrantCharacter.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace kingdom {

class MigrantCharacterInfoDrawer;
class MigrantCharacterListCell;
class MigrantData;

// Fields: those of AbstractListPanel; the rows bear a MigrantCharacterListCell with its
// MigrantCharacterInfoDrawer.
class MigrantCharacterListPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "MigrantCharacterListPanel"; }

    void Initialize();
    void SelectCell(MigrantCharacterListCell* cell);
    void viewListSuccess();
    void viewListError();

    const std::shared_ptr<MigrantData>& RequestData() const { return migrantData; }
    MigrantCharacterListCell* Cell(int index) const;

protected:
    void createCellList() override;

private:
    std::shared_ptr<MigrantData> migrantData;
};

// The root object of a row; the MigrantCharacterInfoDrawer sits on the same object.
class MigrantCharacterListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "MigrantCharacterListCell"; }

    void Initialize(MigrantCharacterListPanel* parentPanel, const MigrantCharacter& mc);
    void OnClick() override;

    const std::optional<MigrantCharacter>& Character() const { return character; }
    MigrantCharacterInfoDrawer* InfoDrawer() const;

private:
    engine::Ref<MigrantCharacterListPanel> parentPanel;
    std::optional<MigrantCharacter> character;
};

} // namespace kingdom
