// MigrantCharacterListPanel: asks the server for the player's registered migrants and lists their cards; the root's opener.
#include "ui/screens/life_town/migrants/MigrantCharacterListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/GameObject.h"
#include "server/features/MigrantData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/migrants/MigrantCharacterInfoDrawer.h"
#include "ui/screens/life_town/migrants/MigrantCharacterProfilePanel.h"

namespace kingdom {

// ---- MigrantCharacterListPanel ----

void MigrantCharacterListPanel::Initialize()
{
    initialize();
    addCommonParts(SystemTextExt::Text(SystemText::MigrantCharacterListTitle), true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::HumanListNoCell));
    // The answer may come after the panel has been closed. The callbacks hold a Ref instead of a
    // bare pointer and do nothing once it gives null.
    const engine::Ref<MigrantCharacterListPanel> self = this;
    // The request object is kept because createCellList reads the received list from it and
    // SelectCell hands it on to the profile.
    migrantData = MigrantData::ViewList(
        [self] {
            if (MigrantCharacterListPanel* p = self.Get()) {
                p->viewListSuccess();
            }
        },
        [self] {
            if (MigrantCharacterListPanel* p = self.Get()) {
                p->viewListError();
            }
        });
}

// The answer or its failure alike rebuilds the cells; a failed request leaves none.
void MigrantCharacterListPanel::viewListSuccess() { RefleshCellList(); }

void MigrantCharacterListPanel::viewListError() { RefleshCellList(); }

// Can run without a request or a list, and then makes no rows. Once the answer is in,
// viewListSuccess has the cells rebuilt from it.
void MigrantCharacterListPanel::createCellList()
{
    if (migrantData && migrantData->ListMigrant()) {
        for (const MigrantCharacter& mc : *migrantData->ListMigrant()) {
            engine::GameObject* go = createCell();
            if (MigrantCharacterListCell* cell = go ? go->GetComponent<MigrantCharacterListCell>() : nullptr) {
                cell->Initialize(this, mc);
            }
        }
    }
    // Outside the condition, so the label is also brought up to date when there was nothing to
    // list.
    updateNoCellLabel();
}

// Null both for an index without a row and for a row object that bears no cell component.
MigrantCharacterListCell* MigrantCharacterListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<MigrantCharacterListCell>() : nullptr;
}

// Reached from a row's OnClick. Registered mode only shows the migrant, so no finished callback is
// given. The pointer leads into the cell's own copy; the profile copies it again in its
// Initialize, so the row may be rebuilt while the profile is open.
void MigrantCharacterListPanel::SelectCell(MigrantCharacterListCell* cell)
{
    AbstractRoot* root = Root();
    if (!cell || !root || !cell->Character()) {
        return;
    }
    root->AddMigrantCharacterProfilePanel(migrantData, &*cell->Character(), MigrantCharacterProfilePanel::Modes::Registered,
                                          nullptr);
}

// ---- MigrantCharacterListCell ----

MigrantCharacterInfoDrawer* MigrantCharacterListCell::InfoDrawer() const
{
    return GetGameObject().GetComponent<MigrantCharacterInfoDrawer>();
}

void MigrantCharacterListCell::Initialize(MigrantCharacterListPanel* panel, const MigrantCharacter& mc)
{
    parentPanel = panel;
    // A copy, so the row does not depend on the request's list staying in place.
    character = mc;
    if (MigrantCharacterInfoDrawer* d = InfoDrawer()) {
        d->Initialize(mc);
    }
}

void MigrantCharacterListCell::OnClick()
{
    AbstractListCell::OnClick();
    // The list is held by Ref, so a click with no list behind it ends here.
    if (MigrantCharacterListPanel* list = parentPanel.Get()) {
        list->SelectCell(this);
    }
}

engine::GameObject* AbstractRoot::AddMigrantCharacterListPanel()
{
    return AddPlainPanel<MigrantCharacterListPanel>("MigrantCharacterListPanel");
}

} // namespace kingdom
