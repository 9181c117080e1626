// DungeonController: the fights of a dungeon: announcements, the battle on the stage's markers, its end with rewards and experience, and the rewind after a defeat or death.
#include "field/DungeonController.h"

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/DungeonData.h"
#include "battle/MatchData.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "field/Animal.h"
#include "field/DungeonScreen.h"
#include "master/Master.h"
#include "master/MasterDungeonLottery.h"
#include "master/MasterEnemyGroup.h"
#include "master/MasterEnemyLottery.h"
#include "master/MasterTrap.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "platform/engine/GameObject.h"
#include "server/account/TovikKPI.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Group = MatchData::Group;
using Location = BattleData::Location;

// Lets a call site pass the enum value, since offerTutorial takes a plain id. Its result is
// dropped, so whether the tutorial opened changes nothing in the fight flow.
void offer(TutorialData::ID id) { DungeonController::offerTutorial(static_cast<int32_t>(id)); }

// Builds a button that reaches its handler by name on the target object. The strings passed here
// must therefore match the names the controller answers to in HandleMessage; the compiler will not
// notice a misspelled or renamed handler.
AlertPanel::ButtonParam handlerButton(SystemText label, engine::GameObject* target, std::string_view handler,
                                      AtlasImage image, bool fourceAutoClose)
{
    return AlertPanel::ButtonParam(SystemTextExt::Text(label), target, std::string(handler), true, image, fourceAutoClose, true);
}

// The three parameters that earn experience in a dungeon fight. CreateBattle stores the amounts
// under these codes and endBattle reads them back under the same ones, so both loops have to share
// this list.
constexpr std::array<AnimalData::ParamCode, 3> dungeonParamCodes{AnimalData::ParamCode::Agility, AnimalData::ParamCode::Strength,
                                                          AnimalData::ParamCode::Spirit};

} // namespace

// Event dungeons are tested first, so they get the event groups whatever the switch would say. For
// example, dungeon_challenge2 with isBoss true gives Pre2DungeonBoss, and an area that no case
// names gives DungeonBoss or Dungeon. startBattleEnd later tells a boss fight from the group
// chosen here.
MatchData::Group DungeonController::DungeonGroup(bool isBoss)
{
    const AreaName area = CurrentArea();
    if (AreaData::IsEventDungeon(area)) {
        return isBoss ? Group::EventDungeonBoss : Group::EventDungeon;
    }
    switch (area) {
    case AreaName::dungeon_challenge1:
        return isBoss ? Group::Pre1DungeonBoss : Group::Pre1Dungeon;
    case AreaName::dungeon_challenge2:
        return isBoss ? Group::Pre2DungeonBoss : Group::Pre2Dungeon;
    case AreaName::dungeon_challenge3:
        return isBoss ? Group::Pre3DungeonBoss : Group::Pre3Dungeon;
    case AreaName::dungeon_challenge4:
        return isBoss ? Group::Pre4DungeonBoss : Group::Pre4Dungeon;
    default:
        return isBoss ? Group::DungeonBoss : Group::Dungeon;
    }
}

// ---- Announcements ----

void DungeonController::enemyEvent()
{
    kingdom::DungeonData* dd = DungeonData();
    // An active avoid boost replaces the fight: one use is spent, the effect is shown, and the run
    // goes on through endEnemyAvoidEffect without CreateBattle being called.
    if (dd && dd->IsEnemyAvoid()) {
        dd->ExpendBoostItem(ItemType::EnemyAvoid, 1);
        // The run is parked in Wait while the effect plays. The way out is the effect's callback,
        // which is why the branch without a UI calls the end method directly.
        changeState(States::Wait);
        if (AbstractRoot* ui = AbstractRoot::Find()) {
            // The callback runs later, when the controller may already have been destroyed, so it
            // holds a Ref and asks it again instead of capturing this.
            engine::Ref<DungeonController> self(this);
            ui->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::EnemyAvoid, nullptr, [self] {
                if (DungeonController* c = self.Get()) {
                    c->endEnemyAvoidEffect();
                }
            });
        } else {
            endEnemyAvoidEffect();
        }
        return;
    }
    startMonsterAppearEffect();
}

void DungeonController::endEnemyAvoidEffect() { changeIdleOrWalking(); }

void DungeonController::startMonsterAppearEffect()
{
    playSE("se_battlestart");
    // The override stays in force for the length of the effect; endMonsterAppearEffect clears it
    // before the battle is set up.
    AreaData::eventBGM = "bgm_matchbefore";
    imuAnimation(&Animal::SurprisedAnimation);
    changeState(States::Wait);
    if (AbstractRoot* ui = AbstractRoot::Find()) {
        engine::Ref<DungeonController> self(this);
        ui->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::MonsterAppear, nullptr, [self] {
            if (DungeonController* c = self.Get()) {
                c->endMonsterAppearEffect();
            }
        });
    } else {
        endMonsterAppearEffect();
    }
}

void DungeonController::endMonsterAppearEffect()
{
    AreaData::eventBGM.reset();
    startMonsterBattle();
}

void DungeonController::startMonsterBattle()
{
    uint32_t group = 0;
    // An encounter trap that hit names its enemy group itself: its float value is converted to the
    // group id, so a value of 12.0 means group 12. In other cases the group comes from the
    // dungeon's enemy lottery, drawn with the leader's human data, or null without a leader.
    if (isHitTrap && currentTrap && currentTrap->Type() == TrapType::Encounter) {
        group = static_cast<uint32_t>(EngineUtility::FloatToInt(currentTrap->Value()));
    } else if (const kingdom::DungeonData* dd = DungeonData()) {
        const PartyMember* leader = Leader();
        if (const MasterEnemyLottery* row = dd->GetEnemyLotteryResult(leader ? leader->GetHuman() : nullptr)) {
            group = row->EnemyGroupId();
        }
    }
    // Group 0 stands for no draw. That case and a battle that could not be built both return the
    // party to Idle, so the run does not stay in the Wait state set for the effect.
    if (group != 0 && CreateBattle(group, false)) {
        changeState(States::Battle);
    } else {
        changeState(States::Idle);
    }
}

void DungeonController::startBossAppearEffect()
{
    playSE("se_bosswarning");
    AreaData::eventBGM = "bgm_matchbefore";
    imuAnimation(&Animal::SurprisedAnimation);
    changeState(States::Wait);
    if (AbstractRoot* ui = AbstractRoot::Find()) {
        engine::Ref<DungeonController> self(this);
        ui->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::BossAppear, nullptr, [self] {
            if (DungeonController* c = self.Get()) {
                c->endBossAppearEffect();
            }
        });
    } else {
        endBossAppearEffect();
    }
}

// The boss fight does not start by itself. The state stays Wait while the question is open, and
// one of its two handlers moves the run on: back a step, or into the fight.
void DungeonController::endBossAppearEffect()
{
    AreaData::eventBGM.reset();
    if (AbstractRoot* ui = AbstractRoot::Find()) {
        std::vector<AlertPanel::ButtonParam> buttons;
        buttons.push_back(handlerButton(SystemText::Back, &GetGameObject(), "bossConfirmBackButtonClick",
                                        AtlasImage::button_foot_green, false));
        buttons.push_back(handlerButton(SystemText::DungeonBossMoveOn, &GetGameObject(), "bossConfirmMoveOnButtonClick",
                                        AtlasImage::button_foot_green, true));
        ui->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::DungeonBossWarningMessage), std::move(buttons),
                          SystemTextExt::Text(SystemText::DungeonBossWarningTitle), true);
    }
    offer(TutorialData::ID::BeforeBoss);
}

void DungeonController::bossConfirmBackButtonClick()
{
    playSE("se_cancel");
    if (kingdom::DungeonData* dd = DungeonData()) {
        // Turning back undoes the step that led to the boss. It is saved before the fade begins,
        // so the stored run already has the party in front of the boss step.
        dd->DecStep();
    }
    save();
    updateStepGauge(true);
    changeState(States::Wait);
    engine::Ref<DungeonController> self(this);
    // Leaves Wait once the screen is visible again: it is handed to the fade-in, which itself
    // starts from the end of the fade-out. Without a main panel there is nothing to fade and it
    // runs at once.
    auto standUp = [self] {
        if (DungeonController* c = self.Get()) {
            c->changeIdleOrWalking();
        }
    };
    if (root && root->HasMainPanel()) {
        DungeonScreen* screen = root;
        root->StartFadeOut([screen, standUp] { screen->StartFadeIn(standUp); });
    } else {
        standUp();
    }
}

void DungeonController::bossConfirmMoveOnButtonClick()
{
    playSE("se_ok");
    engine::Ref<DungeonController> self(this);
    auto fight = [self] {
        if (DungeonController* c = self.Get()) {
            c->StartBossBattle();
        }
    };
    AbstractRoot* ui = AbstractRoot::Find();
    // The amulet panel takes the fight as its callback. When there is no UI or the panel reports
    // that it did not open, the fight starts right here, otherwise the run would stay in Wait.
    if (!ui || !ui->AddAmuletChangeListPanel(fight)) {
        fight();
    }
}

void DungeonController::StartBossBattle()
{
    const kingdom::DungeonData* dd = DungeonData();
    // A boss group that yields no battle, because its row is missing or has no enemies, counts as
    // a cleared stage, so the party is not held at the last step.
    if (!dd || !CreateBattle(dd->BossGroupId(), true)) {
        changeState(States::StageClear);
        return;
    }
    changeState(States::Battle);
    offer(TutorialData::ID::Boss1st);
    if (autoExploreFinished()) {
        GameSystem::SetEnableAutoExplore();
    }
}

// ---- The fight ----

bool DungeonController::CreateBattle(uint32_t enemyGroupId, bool isBoss)
{
    // The group is checked completely before RemoveBattle, so an unknown or empty group returns
    // false and leaves an existing battle untouched.
    const MasterEnemyGroup* group = Master::GetEnemyGroupRecord(enemyGroupId);
    if (!group) {
        return false;
    }
    bool anyEnemy = false;
    for (int32_t i = 0; i < 9; ++i) {
        anyEnemy = anyEnemy || group->GetEnemyId(i) != 0;
    }
    if (!anyEnemy) {
        return false;
    }
    RemoveBattle();
    // The list is indexed by Location, and the enum's own names are used to look up the scene
    // markers. Renaming a Location value or a marker breaks the link; a location without a marker
    // keeps a null point.
    std::vector<std::shared_ptr<GamePoint>> points(static_cast<size_t>(Location::Limit));
    for (int32_t location = 0; location < static_cast<int32_t>(Location::Limit); ++location) {
        const std::string_view name = EnumUtility::GetName(static_cast<Location>(location));
        if (engine::GameObject* marker = getMarker(name)) {
            points[static_cast<size_t>(location)] = std::make_shared<GamePoint>(
                CurrentArea(), marker->GetTransform().Position(), marker->GetTransform().EulerAngles());
        }
    }
    const std::shared_ptr<BattleData> battle = createBattle(DungeonGroup(isBoss), points);
    if (!battle) {
        return false;
    }
    // Reward retries depend on the Imu: 0 without one, otherwise 1 plus its enchant effect. An
    // effect value of 2 gives 3 retries, and an Imu without animal data still gives 1.
    int32_t retries = 0;
    if (const PartyMember* imu = Imu()) {
        const std::shared_ptr<AnimalData> ad = imu->GetAnimal();
        retries = 1 + (ad ? EngineUtility::FloatToInt(ad->GetEnchantEffectValue(ItemType::BattleRewardRetry, false)) : 0);
    }
    const PartyMember* leader = partyData ? partyData->GetMember(0) : nullptr;
    battle->SetReward(group->RewardLotteryId(), leader ? leader->GetHuman() : nullptr, retries);
    for (int32_t i = 0; i < 4; ++i) {
        const PartyMember* pm = GetMember(i);
        // Slots whose member has no human data take no place in the battle. The others enter with
        // their current HP and SP, so damage from earlier fights and traps carries over.
        const HumanData* human = pm ? pm->GetHuman() : nullptr;
        if (!human) {
            continue;
        }
        const std::shared_ptr<BattleMember> member =
            battle->AddMember(pm->Who(), pm->NowHP(), pm->MaxHP(), pm->NowSP(), pm->MaxSP(), pm->GetAgility(),
                              pm->GetStrength(), pm->GetSpirit(), offsetToAllyLocation(i));
        if (!member) {
            continue;
        }
        for (const AnimalData::ParamCode code : dungeonParamCodes) {
            // The experience is worked out when the battle is created, from the member's weapon
            // and the group's amount, and kept on the battle member. endBattle pays it out to
            // those who still have HP.
            const int32_t exp = pm->GetParamExpFromWeapon(static_cast<int32_t>(code), static_cast<int32_t>(group->Exp()));
            if (exp > 0) {
                member->SetParamExp(code, exp);
            }
        }
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    // The nine places of the group map in order onto the enemy locations, which must therefore be
    // consecutive: place 0 goes to EnemyFrontLeft, place 4 to the location four further on. An id
    // of 0 leaves its place empty without shifting the rest.
    for (int32_t place = 0; place < 9; ++place) {
        const uint32_t enemyId = group->GetEnemyId(place);
        if (enemyId == 0) {
            continue;
        }
        const std::shared_ptr<MonsterData> monster =
            MonsterData::GetNewMonster(enemyId, today, std::make_shared<GamePoint>(CurrentArea()));
        if (!monster) {
            continue;
        }
        // The local shared pointer ends with this pass of the loop, so the monster is registered
        // with the world before the battle is given its raw pointer.
        WorldData::AddAnimal(monster);
        battle->AddMember(monster.get(), place + static_cast<int32_t>(Location::EnemyFrontLeft));
    }
    save();
    return true;
}

// Links the data side of the battle to the scene: members get their actor, the actor gets its
// battle member and enters the Battle state. This comes before the base class starts the fight, so
// the actors are ready by then.
void DungeonController::startBattle()
{
    if (const std::shared_ptr<BattleData>& battle = CurrentBattleData()) {
        for (const std::shared_ptr<BattleMember>& member : battle->Members()) {
            const std::shared_ptr<AnimalData> ad = member ? member->Data() : nullptr;
            if (!ad) {
                continue;
            }
            Animal* actor = ad->ViewObject();
            // A member may have no actor in the scene yet, so one is added on demand.
            // AddCharacter's result is checked too, and a member left without an actor is skipped
            // here.
            if (!actor) {
                actor = AddCharacter(ad.get());
            }
            if (actor) {
                actor->SetBattleMember(member.get());
                actor->changeState(Animal::State::Battle);
            }
        }
    }
    AbstractController::startBattle();
}

void DungeonController::startBattleEnd()
{
    // Holds its own share of the battle, which keeps the object alive to the end of this method
    // even where endBattle is called on the way.
    const std::shared_ptr<BattleData> battle = CurrentBattleData();
    // A defeat leaves the battle in place and does not call endBattle. useRewindItemButtonClick
    // recognises a rematch by that battle, while rewindWarningYesButtonClick closes it when the
    // player gives up.
    if (!battle || !battle->IsWin()) {
        imuAnimation(&Animal::SadAnimation);
        rewindConfirm();
        offer(TutorialData::ID::FirstLose);
        return;
    }
    if (!battle->IsExistReward()) {
        endBattle();
        return;
    }
    const bool isBoss = MatchData::IsBoss(battle->MatchGroup());
    std::string reward = SystemTextExt::Text(isBoss ? SystemText::BattleGetRewardBoss : SystemText::BattleGetRewardMonster);
    // When the Imu found the treasure, its name goes into the text, which replaces the boss or
    // monster wording chosen above.
    if (battle->TreasureType() == RewardData::TreasureTypes::Imu && Imu()) {
        reward = StringExt::FormatText(SystemTextExt::Text(SystemText::FindReward), {Imu()->FullName().value_or("")});
    }
    AbstractRoot* ui = AbstractRoot::Find();
    if (isBoss) {
        kingdom::DungeonData* dd = DungeonData();
        TovikKPI::SendBoss(dd ? dd->StageId() : 0, battle->Turn());
        const MasterDungeonLottery* next = NextStageLotteryResult();
        // Decided before InitializeNextStageLotteryResultId resets the drawn result. The row is
        // held in next for the same reason, since asking for the result again afterwards could
        // give a different answer.
        const bool nextMessage = next && next->StageId() == 0 && !next->Message().empty();
        if (next && next->StageId() == 0 && dd) {
            dd->InitializeNextStageLotteryResultId();
        }
        if (nextMessage && ui) {
            ui->AddAlertPanel(AbstractRoot::AlertType::Normal, next->Message(),
                              handlerButton(SystemText::OK, &GetGameObject(), "battleGetRewardOKButtonClick",
                                            AtlasImage::button_foot_green, true),
                              std::nullopt, true);
            // Two alerts are open in this case. This button has no target and just closes its
            // alert; the button of the message alert is the one that calls endBattle, so the two
            // taps do not end the battle twice.
            ui->AddSmallAlertPanel(reward, AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), nullptr, true,
                                                                   AtlasImage::button_foot_green, false, true));
        } else if (ui) {
            ui->AddSmallAlertPanel(reward, handlerButton(SystemText::OK, &GetGameObject(), "battleGetRewardOKButtonClick",
                                                         AtlasImage::button_foot_green, true));
        } else {
            endBattle();
        }
    } else {
        // A normal fight does not wait for a tap: the reward is shown as a passing notice and the
        // battle ends at once.
        if (root) {
            root->ShowMicroAlert(reward);
        }
        endBattle();
    }
    playSE("se_get");
    offer(TutorialData::ID::Win1st);
}

void DungeonController::battleGetRewardOKButtonClick()
{
    playSE("se_ok");
    endBattle();
}

// Carries the outcome from the battle back to the party: reward, HP, SP and experience. It then
// picks the next state while the battle data is still at hand, lets the base class end the battle,
// and changes state last. Without a battle it does nothing, not even a state change.
void DungeonController::endBattle()
{
    const std::shared_ptr<BattleData> battle = CurrentBattleData();
    if (!battle) {
        return;
    }
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    HumanData* player = playerData();
    if (const std::optional<RewardData> reward = battle->GetRewardData(); reward && parties && player) {
        parties->AddReward(player->ManId(), reward->Type(), reward->Id(), reward->Num(),
                           static_cast<RewardData::TreasureTypes>(reward->TreasureType()));
    }
    kingdom::DungeonData* dd = DungeonData();
    int32_t dead = 0;
    for (const std::shared_ptr<BattleMember>& ally : battle->AllyMembers()) {
        // Counted before the ally is matched to a slot, so a fallen ally counts even if no slot is
        // found for it. The count is used below just to choose the Imu's reaction.
        if (ally->IsDead()) {
            ++dead;
        }
        ally->RemoveAmulet();
        const std::shared_ptr<AnimalData> ad = ally->Data();
        PartyMember* pm = nullptr;
        // Looks through the first three slots, the player and the citizens, by creature id. The
        // Imu's slot 3 is left out, so the Imu gets no HP, SP or experience from here.
        for (int32_t i = 0; i < 3 && ad; ++i) {
            if (memberIds[static_cast<size_t>(i)] == ad->AnimalId()) {
                pm = memberAt(i);
            }
        }
        if (!pm) {
            continue;
        }
        // The actor may have been turned and moved for the fight, so its rotation is reset and it
        // goes back to the point stored in its data, if there is one.
        if (Animal* actor = ad->ViewObject()) {
            actor->GetGameObject().GetTransform().SetEulerAngles({0, 0, 0});
            if (ad->NowPoint()) {
                actor->GetGameObject().GetTransform().SetPosition(ad->NowPoint()->Point());
            }
        }
        // HP and SP are written back before the test for empty HP. A member who ended at 0 HP
        // therefore keeps that 0 but earns no experience, and a fallen player does not advance the
        // achievements below.
        pm->SetNowHP(ally->NowHP());
        pm->SetNowSP(ally->NowSP());
        if (pm->IsEmptyHP()) {
            continue;
        }
        for (const AnimalData::ParamCode code : dungeonParamCodes) {
            const int32_t exp = ally->GetParamExp(code);
            if (exp > 0) {
                pm->AddRewardExp(static_cast<int32_t>(code), exp);
            }
        }
        for (int32_t s = 0; s < static_cast<int32_t>(BattleMember::SkillSlotCount); ++s) {
            const auto slot = static_cast<SkillSlot>(s);
            pm->AddRewardSkillExp(slot, ally->GetSkillExp(slot));
        }
        if (pm->IsPlayer()) {
            const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
            if (achievement) {
                achievement->UpdateCount(AchievementData::Condition::Monster, 1);
            }
            // True for the boss at the very end of a dungeon: last step, a boss present, and
            // neither a fixed next stage nor a lottery for one. A stage with next id 0 but a
            // lottery id of 7 still leads on, so it does not count.
            if (dd && dd->IsStepMax() && dd->IsExistBoss() && dd->NextStageId() == 0 && dd->NextStageLotteryId() == 0) {
                if (achievement) {
                    achievement->SetComplete(AchievementData::Kind::FirstBossKill);
                }
                if (dd->BossGroupId() == 22149 && CurrentArea() == AreaName::dungeon_challenge2) {
                    WorldData::SetIsVolgo25F(true);
                }
            }
        }
    }
    if (parties) {
        parties->SetIsChanged(true);
    }
    // A loss outweighs a treasure: the Imu is happy over a reward just when no ally died.
    if (dead > 0) {
        imuAnimation(&Animal::SadAnimation);
    } else if (battle->IsExistReward()) {
        imuAnimation(&Animal::HappyAnimation);
    }
    States next = States::Idle;
    if (battle->CurrentResult() == BattleData::Result::Lose) {
        next = States::Dead;
    } else {
        // Runs for outcomes other than Lose. After a defeat the Dead state first asks about a
        // rewind, so the dead end is settled later, in rewindWarningYesButtonClick.
        updateDeadEnd();
        if (dd && dd->IsStepMax()) {
            next = States::StageClear;
        } else {
            // Comes before the automatic exploration flag is read, so that a change the check
            // makes to that flag already decides between Walking and Idle.
            checkVergeOfDeathOrPoison();
            next = GameSystem::IsAutoExplore() ? States::Walking : States::Idle;
        }
    }
    AbstractController::endBattle();
    ChangeState(next);
}

// ---- Death and the rewind ----

void DungeonController::startDead()
{
    // Asks the same question as a lost fight. The answer differs by whether a battle is still
    // current: with one the item buys a rematch, without one it revives the party on the spot.
    imuAnimation(&Animal::SadAnimation);
    rewindConfirm();
}

void DungeonController::rewindConfirm()
{
    const MasterItem* item = RewindItem();
    HumanData* player = playerData();
    AbstractRoot* ui = AbstractRoot::Find();
    if (!item || !player || !ui) {
        // Without a way to rewind the run ends as giving up does.
        rewindWarningYesButtonClick();
        return;
    }
    // Automatic exploration stops before the question appears, so the run does not go on by itself
    // while the player decides.
    EndAutoExplore(true);
    const std::string name = item->Name().value_or("");
    // The number held decides the second button: with 0 it leads to the shop, with 1 or more it
    // uses the item. Nothing is spent here; the item is taken when the rewind is carried out.
    const int32_t count = player->FindBagItem(item->Id()).Count();
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.push_back(handlerButton(SystemText::No, &GetGameObject(), "rewindConfirmNoButtonClick",
                                    AtlasImage::button_foot_green, false));
    if (count >= 1) {
        buttons.push_back(handlerButton(SystemText::Yes, &GetGameObject(), "useRewindItemButtonClick",
                                        AtlasImage::button_foot_green, false));
    } else {
        buttons.push_back(handlerButton(SystemText::Shop, &GetGameObject(), "rewindConfirmShopButtonClick",
                                        AtlasImage::button_foot_red, false));
    }
    ui->AddAlertPanel(AbstractRoot::AlertType::Large,
                      StringExt::FormatText(SystemTextExt::Text(SystemText::DungeonRewindConfirm), {name, std::to_string(count)}),
                      std::move(buttons), StringExt::FormatText(SystemTextExt::Text(SystemText::UseConfirmFormat), {name}), true);
}

void DungeonController::rewindConfirmShopButtonClick()
{
    playSE("se_ok");
    engine::Ref<DungeonController> self(this);
    // Asks the question anew after the shop, so the item count and the second button reflect what
    // was bought. If the shop cannot be opened, the question returns immediately and the player is
    // not left without a choice.
    auto again = [self] {
        if (DungeonController* c = self.Get()) {
            c->rewindConfirm();
        }
    };
    AbstractRoot* ui = AbstractRoot::Find();
    if (!ui || !ui->AddShopPanel(RewindShopId, again)) {
        again();
    }
}

// Declining is not final: a warning follows whose No returns to the first question and whose Yes
// gives up the run.
void DungeonController::rewindConfirmNoButtonClick()
{
    const MasterItem* item = RewindItem();
    if (AbstractRoot* ui = AbstractRoot::Find(); ui && item) {
        std::vector<AlertPanel::ButtonParam> buttons;
        buttons.push_back(handlerButton(SystemText::No, &GetGameObject(), "rewindWarningNoButtonClick",
                                        AtlasImage::button_foot_green, false));
        buttons.push_back(handlerButton(SystemText::Yes, &GetGameObject(), "rewindWarningYesButtonClick",
                                        AtlasImage::button_foot_green, false));
        ui->AddAlertPanel(AbstractRoot::AlertType::Normal,
                          StringExt::FormatText(SystemTextExt::Text(SystemText::DungeonRewindWarning), {item->Name().value_or("")}),
                          std::move(buttons), SystemTextExt::Text(SystemText::Caution), true);
    }
    playSE("se_ok");
}

void DungeonController::rewindWarningNoButtonClick()
{
    playSE("se_ok");
    rewindConfirm();
}

void DungeonController::rewindWarningYesButtonClick()
{
    playSE("se_ok");
    if (IsPremiumArea()) {
        // Giving up in a premium area costs the human members all their HP and SP. The Imu and
        // empty slots are passed over.
        for (int32_t i = 0; i < 4; ++i) {
            PartyMember* pm = memberAt(i);
            if (pm && pm->IsHuman()) {
                pm->SetNowSP(0);
                pm->SetNowHP(0);
            }
        }
    }
    if (CurrentBattleData()) {
        endBattle();
        if (IsPremiumArea()) {
            // Has to be repeated because endBattle copies the battle's HP and SP over the members.
            // An ally who left the fight with 30 HP would be set to 0 above, back to 30 by
            // endBattle, and to 0 again here.
            for (int32_t i = 0; i < 4; ++i) {
                PartyMember* pm = memberAt(i);
                if (pm && pm->IsHuman()) {
                    pm->SetNowSP(0);
                    pm->SetNowHP(0);
                }
            }
        }
    }
    // Brings the dead end up to date with the final HP values, then stores the run before the
    // party leaves for the entrance.
    updateDeadEnd();
    save();
    ReturnEntranceArea(true);
}

void DungeonController::useRewindItemButtonClick()
{
    // With a battle still current the item is not charged yet. The player may change amulets
    // first, and startRewindRematch takes the item when the fight really restarts.
    if (CurrentBattleData()) {
        engine::Ref<DungeonController> self(this);
        auto rematch = [self] {
            if (DungeonController* c = self.Get()) {
                c->startRewindRematch();
            }
        };
        AbstractRoot* ui = AbstractRoot::Find();
        if (!ui || !ui->AddAmuletChangeListPanel(rematch)) {
            rematch();
        }
    } else {
        for (int32_t i = 0; i < 4; ++i) {
            PartyMember* pm = memberAt(i);
            if (!pm || !pm->IsHuman()) {
                continue;
            }
            // Read before HP is restored, so the SP given back is the value from before the
            // revival. HP goes to its maximum, while SP returns just to that earlier amount.
            const int32_t sp = pm->PrevSP();
            pm->SetNowHP(pm->MaxHP());
            pm->SetNowSP(sp);
            if (Animal* actor = actorOf(i)) {
                actor->RevivalAnimation();
            }
        }
        if (const MasterItem* item = RewindItem(); item && playerData()) {
            // A count of -1 removes one item from the player's bag. This happens before the save,
            // so the revived party and the spent item are stored together.
            playerData()->AddItem(item->Id(), -1);
        }
        save();
        if (kingdom::DungeonData* dd = DungeonData()) {
            dd->DecStep();
        }
        updateStepGauge(true);
        changeState(States::Idle);
    }
    playSE("se_time");
}

void DungeonController::startRewindRematch()
{
    // This may run from the amulet panel's callback, some time after the choice. If the battle has
    // gone by then, it returns before an item is taken.
    if (!currentBattleData) {
        return;
    }
    // The battle is reset first, then the item is taken and both are saved, and the Battle state
    // is entered last, so the fight restarts on data that is already reset and stored.
    resetBattleForRewind();
    if (const MasterItem* item = RewindItem(); item && playerData()) {
        playerData()->AddItem(item->Id(), -1);
    }
    save();
    changeState(States::Battle);
}

} // namespace kingdom
