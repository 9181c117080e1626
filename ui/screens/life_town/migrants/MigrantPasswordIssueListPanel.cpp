// MigrantPasswordIssueListPanel: the three tabs of characters that may be issued a share code, and the registered migrants behind them; the root's opener.
#include "ui/screens/life_town/migrants/MigrantPasswordIssueListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/features/MigrantData.h"
#include "society/FriendInfo.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/migrants/MigrantCharacterInfoDrawer.h"
#include "ui/screens/life_town/migrants/MigrantCharacterProfilePanel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- MigrantPasswordIssueListPanel ----

void MigrantPasswordIssueListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

bool MigrantPasswordIssueListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MigrantPasswordIssueListPanel> table{
        {"Tab1ButtonClick", [](MigrantPasswordIssueListPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](MigrantPasswordIssueListPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
        {"Tab3ButtonClick", [](MigrantPasswordIssueListPanel& p, const std::any&) { p.Tab3ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UILabel* MigrantPasswordIssueListPanel::MessageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

MigrantPasswordIssueListCell* MigrantPasswordIssueListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<MigrantPasswordIssueListCell>() : nullptr;
}

void MigrantPasswordIssueListPanel::Initialize()
{
    // The pause is taken here and given back in Close.
    pause.Hold(WorldData::PauseMode::Etc);
    if (engine::UILabel* message = MessageLabel()) {
        message->SetText(SystemTextExt::Text(SystemText::MigrantPasswordIssueMessage));
    }
    addCommonParts(SystemTextExt::Text(SystemText::MigrantPasswordIssue), true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::ListNoCell));
    // The current tab starts at 0, so this first call is not ignored as a repeat. Passing false
    // asks for no rebuild yet; the rows are refreshed when the server answers.
    changeTab(1, false);
    startViewList();
    initialize();
}

// Choosing the tab already shown does nothing, so neither the rows are rebuilt nor the sound
// played.
void MigrantPasswordIssueListPanel::changeTab(int tab, bool isReflesh)
{
    if (tab == currentTab) {
        return;
    }
    currentTab = tab;
    if (ToggleController* tabs = toggleController()) {
        // Tabs count from 1 and toggles from 0, so tab 3 activates toggle 2.
        tabs->SetActiveToggle(tab - 1);
    }
    if (isReflesh) {
        RefleshCellList();
    }
    playSE("se_tab");
}

// The held request blocks a second one and stays in place after the answer, because it is handed
// to the profile panel later. The callbacks test a Ref, so a late answer for a destroyed panel is
// dropped.
void MigrantPasswordIssueListPanel::startViewList()
{
    if (migrantData) {
        return;
    }
    const engine::Ref<MigrantPasswordIssueListPanel> self = this;
    migrantData = MigrantData::ViewList(
        [self] {
            if (MigrantPasswordIssueListPanel* p = self.Get()) {
                p->viewListSuccess();
            }
        },
        [self] {
            if (MigrantPasswordIssueListPanel* p = self.Get()) {
                p->viewListError();
            }
        });
}

void MigrantPasswordIssueListPanel::viewListSuccess() { RefleshCellList(); }

// A failed request still refreshes the rows, since they come from local data and not from the
// server's list.
void MigrantPasswordIssueListPanel::viewListError() { RefleshCellList(); }

void MigrantPasswordIssueListPanel::createCell(const MigrantCharacter& mc, const std::optional<std::string>& title)
{
    engine::GameObject* go = AbstractListPanel::createCell();
    if (MigrantPasswordIssueListCell* cell = go ? go->GetComponent<MigrantPasswordIssueListCell>() : nullptr) {
        cell->Initialize(this, mc, title);
    }
}

// Friends and family carry the player's kinship towards them as their title.
void MigrantPasswordIssueListPanel::createCell(HumanData* hd)
{
    // Null is accepted and skipped here, so callers may pass a friend without human data. The
    // dead, the hidden and children get no row.
    if (!hd || !hd->IsLiving() || hd->IsHide() || !hd->IsAdult()) {
        return;
    }
    // One person gets one row per build. The pointers kept in the list serve only for this
    // comparison.
    if (std::find(listed.begin(), listed.end(), hd) != listed.end()) {
        return;
    }
    listed.push_back(hd);
    std::optional<std::string> title;
    if (hd->IsPlayer()) {
        // The player's own row is marked as the current character. Without a player to relate to,
        // the title stays empty.
        title = SystemTextExt::Text(SystemText::NowPC);
    } else if (const HumanData* player = WorldData::PlayerData()) {
        title = BloodData::Label(BloodData::GetRelation(player->Profile(), hd->Profile()));
    }
    createCell(MigrantCharacter(hd), title);
}

void MigrantPasswordIssueListPanel::createCellList()
{
    // The record of people already shown covers a single build. Left uncleared, it would suppress
    // everyone who was listed the time before.
    listed.clear();
    HumanData* player = WorldData::PlayerData();
    switch (currentTab) {
    case 1: {
        createCell(player);
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        // Slots count from 1 up to and including the limit, so a limit of 3 visits slots 1, 2 and
        // 3. Without save data the loop does not run.
        for (int32_t slotNo = 1; info && slotNo <= info->LimitSlot(); ++slotNo) {
            const std::shared_ptr<SlotPC> slot = info->GetSlotPC(slotNo);
            if (!slot || info->IsEmptySlot(slotNo)) {
                continue;
            }
            // A stored character has no HumanData here, so its row is made directly and does not
            // pass the living, adult and duplicate checks.
            createCell(MigrantCharacter(slot.get()),
                       slot->IsPlayer() ? std::optional<std::string>(SystemTextExt::Text(SystemText::NowPC))
                                        : slot->GenerationText());
        }
        break;
    }
    case 2:
        if (player && player->ListFriends()) {
            for (const FriendInfo& entry : *player->ListFriends()) {
                // Only entries that exist and have reached good friendship are offered.
                if (!entry.IsExist() || !entry.IsOverGoodFriend()) {
                    continue;
                }
                const std::shared_ptr<AnimalData> other = entry.Data();
                createCell(other ? other->GetHuman() : nullptr);
            }
        }
        break;
    case 3:
        if (player) {
            for (const std::shared_ptr<HumanData>& member : player->ListFamily()) {
                createCell(member.get());
            }
        }
        break;
    default:
        break;
    }
    // Runs after each build, whichever tab is shown, so that the notice for an empty list fits the
    // new rows.
    updateNoCellLabel();
}

void MigrantPasswordIssueListPanel::SelectCell(MigrantPasswordIssueListCell* cell)
{
    AbstractRoot* root = Root();
    if (!cell || !root || !cell->Character()) {
        return;
    }
    const engine::Ref<MigrantPasswordIssueListPanel> self = this;
    // The held request goes along with the chosen character, so the panels opened from here can
    // work with the registered migrants. It may still be waiting for its answer at this point.
    root->AddMigrantCharacterProfilePanel(migrantData, &*cell->Character(), MigrantCharacterProfilePanel::Modes::PasswordIssue,
                                          [self] {
                                              if (MigrantPasswordIssueListPanel* p = self.Get()) {
                                                  p->passwordIssueFinished();
                                              }
                                          });
}

void MigrantPasswordIssueListPanel::passwordIssueFinished()
{
    // The request has to be dropped first, because startViewList returns at once while one is
    // held. The new answer then includes what the server has registered since.
    migrantData.reset();
    startViewList();
}

void MigrantPasswordIssueListPanel::Close()
{
    // A second call must neither release the pause again nor repeat the base class's closing.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractListPanel::Close();
}

// ---- MigrantPasswordIssueListCell ----

void MigrantPasswordIssueListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "TitleLabel", titleLabelPath);
}

engine::UILabel* MigrantPasswordIssueListCell::TitleLabel() const
{
    engine::GameObject* o = titleLabelPath.empty() ? nullptr : GetGameObject().FindChild(titleLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

MigrantCharacterInfoDrawer* MigrantPasswordIssueListCell::InfoDrawer() const
{
    return GetGameObject().GetComponent<MigrantCharacterInfoDrawer>();
}

// The row keeps its own copy of the character, which SelectCell reads when the row is clicked. A
// missing title sets an empty text, so the label does not keep what it showed before.
void MigrantPasswordIssueListCell::Initialize(MigrantPasswordIssueListPanel* panel, const MigrantCharacter& mc,
                                              const std::optional<std::string>& title)
{
    parentPanel = panel;
    character = mc;
    if (engine::UILabel* label = TitleLabel()) {
        label->SetText(title.value_or(""));
    }
    if (MigrantCharacterInfoDrawer* d = InfoDrawer()) {
        d->Initialize(mc);
    }
}

void MigrantPasswordIssueListCell::OnClick()
{
    AbstractListCell::OnClick();
    // The panel is held through a Ref, so a click on a row whose panel is gone goes no further
    // than the base class.
    if (MigrantPasswordIssueListPanel* list = parentPanel.Get()) {
        list->SelectCell(this);
    }
}

engine::GameObject* AbstractRoot::AddMigrantPasswordIssueListPanel()
{
    return AddPlainPanel<MigrantPasswordIssueListPanel>("MigrantPasswordIssueListPanel");
}

} // namespace kingdom
