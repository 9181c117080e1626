// AreaController: the player's panels of the field: the death ending, the time skip with its fades, renames, the job's new house and the dungeon call.
#include "field/AreaController.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "server/user/User.h"
#include "society/PlayersLogData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/NamePlateCell.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/SkipData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// A panel callback that reaches this controller while it exists.
std::function<void()> AreaController::selfCallback(void (AreaController::*member)())
{
    engine::Ref<AreaController> self(this);
    return [self, member] {
        if (AreaController* c = self.Get()) {
            (c->*member)();
        }
    };
}

// ---- Death ending ----

void AreaController::PlayerDeadEnding()
{
    const HumanData* player = playerData();
    if (!player || !player->IsDeadViewPC()) {
        return;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (info && info->PlayersLog()) {
        info->PlayersLog()->AddDeadEnd();
    }
    AbstractRoot* at = AbstractRoot::Find();
    const bool opened = at && at->AddPlayerLogPanel(selfCallback(&AreaController::playerLogFinished));
    AreaData::eventBGM = "bgm_history";
    WorldData::PauseAllAnimals(WorldData::PauseMode::Ending);
    GameSystem::SetSleepEnabled(false);
    if (!opened) {
        playerLogFinished(); // a screen of the ending that cannot open counts as closed
    }
}

void AreaController::playerLogFinished()
{
    AbstractRoot* at = AbstractRoot::Find();
    if (!at || !at->AddHistoryLogPanel(selfCallback(&AreaController::historyLogFinished))) {
        historyLogFinished();
    }
}

void AreaController::historyLogFinished()
{
    AbstractRoot* at = AbstractRoot::Find();
    if (!at || !at->AddTheEndPanel(selfCallback(&AreaController::theEndFinished))) {
        theEndFinished();
    }
}

void AreaController::theEndFinished()
{
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Ending);
    GameSystem::SetSleepEnabled(true);
    AreaData::eventBGM.reset();
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->GoTitle();
    }
}

// ---- Time skip ----

bool AreaController::Skip(bool isUseSkipCount)
{
    if (WorldData::IsSkipping()) {
        return false;
    }
    if (isUseSkipCount && WorldData::GetLeftSkipCount() <= 0) {
        if (AbstractRoot* at = AbstractRoot::Find()) {
            at->AddSkipItemListPanel(nullptr);
        }
        return false;
    }
    AreaMainPanel* hud = root ? root->MainPanel() : nullptr;
    if (const std::optional<std::string> message = SkipData::ExecutePlayersSkipAction(); message && hud) {
        hud->ShowMicroAlert(*message);
    }
    WorldData::SetIsSkipping(true);
    if (isUseSkipCount) {
        WorldData::DecSkipCount(1);
    }
    if (hud) {
        hud->ResetFadePanel();
        engine::Ref<AreaController> self(this);
        hud->StartFadeOut(
            [self] {
                if (AreaController* c = self.Get()) {
                    c->skipFadeOutFinished();
                }
            },
            1.0f);
    } else {
        // Without the HUD there is no fade to wait for.
        skipFadeOutFinished();
    }
    return true;
}

void AreaController::skipFadeOutFinished()
{
    WorldData::SavePC(true, false);
    WorldData::ExecuteSkip();
    WorldData::SetIsSkipping(false);
    AreaMainPanel* hud = root ? root->MainPanel() : nullptr;
    if (!hud) {
        skipFadeInFinished();
        return;
    }
    engine::Ref<AreaController> self(this);
    hud->StartFadeIn(
        [self] {
            if (AreaController* c = self.Get()) {
                c->skipFadeInFinished();
            }
        },
        1.5f);
}

void AreaController::skipFadeInFinished()
{
    if (AreaMainPanel* hud = root ? root->MainPanel() : nullptr) {
        hud->EndFade();
    }
}

// ---- Renames ----

void AreaController::ItemRenameInputOpen(const MasterItem* item)
{
    if (!item || !User::IsEnableRename(item->Id())) {
        return;
    }
    renameItemData = item;
    if (AreaRoot* at = AreaRoot::FindAreaRoot()) {
        engine::Ref<AreaController> self(this);
        at->AddNameInputPanel(NameInputPanel::Modes::ItemName, item->Name().value_or(""), SystemTextExt::Text(SystemText::ItemNameInputMessage),
                              SystemTextExt::Text(SystemText::ItemNameInputTitle), [self](const std::string& name) {
                                  if (AreaController* c = self.Get()) {
                                      c->itemNameInputFinished(name);
                                  }
                              });
    }
}

void AreaController::itemNameInputFinished(const std::string& name)
{
    if (!renameItemData) {
        return;
    }
    User::ChangeItemName(renameItemData->Id(), name);
    renameItemData = nullptr;
}

void AreaController::RenameByItem(AnimalData* animal)
{
    if (!animal) {
        return;
    }
    renameAnimalByTalk = animal->AnimalId();
    AreaRoot* at = AreaRoot::FindAreaRoot();
    if (!at || (!animal->IsHuman() && !animal->IsImu())) {
        return;
    }
    engine::Ref<AreaController> self(this);
    const auto finished = [self](const std::string& name) {
        if (AreaController* c = self.Get()) {
            c->renameByItemInputFinished(name);
        }
    };
    const std::string name = animal->Name().value_or("");
    if (animal->IsHuman()) {
        const std::string sex = SystemTextExt::Text(animal->IsFemale() ? SystemText::Female : SystemText::Male);
        at->AddNameInputPanel(NameInputPanel::Modes::CharacterName, name,
                              StringExt::FormatText(SystemTextExt::Text(SystemText::ChildNameInputMessage), {sex}),
                              SystemTextExt::Text(SystemText::ChildNameInputTitle), finished);
    } else {
        at->AddNameInputPanel(NameInputPanel::Modes::CharacterName, name, SystemTextExt::Text(SystemText::CharacterNameInputMessage),
                              SystemTextExt::Text(SystemText::CharacterNameInputTitle), finished);
    }
}

void AreaController::renameByItemInputFinished(const std::string& name)
{
    const std::shared_ptr<AnimalData> animal = renameAnimalByTalk ? WorldData::FindAnimal(*renameAnimalByTalk) : nullptr;
    renameAnimalByTalk.reset();
    if (!animal) {
        return;
    }
    if (HumanData* human = animal->GetHuman()) {
        human->RenameBaby(name);
    } else if (auto* imu = dynamic_cast<ImuData*>(animal.get())) {
        imu->Rename(name);
    }
    if (AreaMainPanel* hud = root ? root->MainPanel() : nullptr) {
        if (NamePlateCell* plate = hud->FindNamePlate(animal.get())) {
            plate->Initialize(animal.get());
        }
    }
}

// ---- The job's new house ----

bool AreaController::SelectJobHousePanel(AreaName newJobHouse)
{
    HumanData* player = playerData();
    if (player == nullptr || player->HomeArea() == newJobHouse) {
        return false;
    }
    AbstractRoot* at = AbstractRoot::Find();
    engine::Ref<AreaController> self(this);
    // A choice that cannot open keeps the present home, as a choice of it would.
    return at && at->AddHouseSelectListPanel({player->HomeArea(), newJobHouse},
                                             [self](AreaName newHome) {
                                                 if (AreaController* c = self.Get()) {
                                                     c->finishJobHouseSelect(newHome);
                                                 }
                                             },
                                             SystemTextExt::Text(SystemText::HouseSelectJobMessage), player, nullptr);
}

void AreaController::finishJobHouseSelect(AreaName newHome)
{
    HumanData* player = playerData();
    if (player && newHome != player->HomeArea()) {
        player->ChangeNewHouseBySelectPanel(newHome, true, false);
    }
}

// ---- Dungeon call ----

void AreaController::CallDungeonPC()
{
    HumanData* player = playerData();
    const std::shared_ptr<HumanData> leader = player ? player->DungeonLeader() : nullptr;
    if (!leader) {
        return;
    }
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->SetIsPause(true);
    }
    const std::string message = StringExt::FormatText(
        SystemTextExt::Text(SystemText::DungeonCallPC), {leader->Name(), AreaData::GetAreaName(static_cast<AreaName>(leader->WantDungeon()))});
    openOneButtonAlert(message, "callDungeonCloseButtonClick");
}

void AreaController::callDungeonCloseButtonClick()
{
    playSE("se_ok");
    HumanData* player = playerData();
    const std::shared_ptr<HumanData> leader = player ? player->DungeonLeader() : nullptr;
    if (player && leader) {
        player->ChangeCurrentArea(static_cast<AreaName>(leader->WantDungeon()), true);
    }
}

} // namespace kingdom
