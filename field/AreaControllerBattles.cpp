// AreaController: field battles: making a fight of two creatures or against a monster group, the fighters' starting values, the start with its spectators, the end with experience, fatigue and rewards, the match winners and the rewind rematch.
#include "field/AreaController.h"

#include <algorithm>
#include <array>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/DragonDropCup.h"
#include "battle/MatchData.h"
#include "battle/RewardData.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "field/actors/Mofu.h"
#include "field/zones/ZoneMatch.h"
#include "master/Master.h"
#include "master/MasterEnemyGroup.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "server/features/UserArenaData.h"
#include "server/user/UserTableWriteRequest.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/AchievementData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Group = MatchData::Group;
using Location = BattleData::Location;
using ParamCode = AnimalData::ParamCode;

constexpr std::array<ParamCode, 3> paramCodes{ParamCode::Agility, ParamCode::Strength, ParamCode::Spirit};
// Doubles as a mark: seatSpectators puts seated onlookers on this layer, and endBattle sends back
// only actors it finds on it. A change of layer during the fight would leave an onlooker in the
// seat.
constexpr int32_t spectatorLayer = 11;
constexpr int32_t walkingLayer = 15;

// Gives a separate point, so later changes to the creature's own point don't shift its place in
// the battle. A null point stays null.
std::shared_ptr<GamePoint> copyPoint(const std::shared_ptr<GamePoint>& point)
{
    return point ? std::make_shared<GamePoint>(*point) : nullptr;
}

void completeAchievement(AchievementData::Kind kind)
{
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->SetComplete(kind);
    }
}

} // namespace

// ---- Making a battle ----

void AreaController::CreateBattle(MatchData::Group matchGroup, AnimalData* ally, AnimalData* enemy,
                                  uint32_t rewardLotteryId)
{
    // Missing fighters are turned away before RemoveBattle, so a bad call leaves a running battle
    // as it was. Past that line the former battle is gone, even when createBattle fails.
    if (!ally || !enemy) {
        return;
    }
    RemoveBattle();
    // Brings a lone player to the ally side, because the reward and the carried-over SP below go
    // to the ally only. With two players or none, the order given by the caller stays.
    if (!ally->IsPlayer() && enemy->IsPlayer()) {
        std::swap(ally, enemy);
    }
    // One slot per location, null unless filled. The fighters' present points go in first as a
    // fallback.
    std::vector<std::shared_ptr<GamePoint>> places(static_cast<size_t>(Location::Limit));
    places[static_cast<size_t>(Location::AllyCenter)] = copyPoint(ally->NowPoint());
    places[static_cast<size_t>(Location::EnemyFrontCenter)] = copyPoint(enemy->NowPoint());
    // Markers in the match zone win over the points set above. They are found by the text name of
    // the location, so a marker's name must match its enum name; a location without a marker keeps
    // what it had.
    if (const ZoneMatch* zone = findZoneMatch()) {
        for (int32_t location = 0; location < static_cast<int32_t>(Location::Limit); ++location) {
            const engine::GameObject* marker = zone->LocationMarker(EnumUtility::ToString(static_cast<Location>(location)));
            if (marker) {
                const engine::Transform& t = marker->GetTransform();
                places[static_cast<size_t>(location)] = std::make_shared<GamePoint>(CurrentArea(), t.Position(), t.EulerAngles());
            }
        }
    }
    if (!createBattle(matchGroup, std::move(places))) {
        return;
    }
    // Zero means a fight without a reward lottery; the battle then gets no SetReward call at all.
    if (rewardLotteryId != 0) {
        currentBattleData->SetReward(rewardLotteryId, ally->GetHuman(), 0);
    }
    // Needs the battle made above, since joinFighter adds to currentBattleData and reads its group
    // for the experience. The ally may bring stored SP; the enemy starts at 0.
    joinFighter(*ally, Location::AllyCenter, matchGroup, getNowSP(ally, matchGroup), enemy);
    joinFighter(*enemy, Location::EnemyFrontCenter, matchGroup, 0, ally);
    WorldData::SetDisableSimleSavePC();
    WorldData::SavePC(true, false);
    changeState(State::Battle);
}

// Fight against a monster group. The ally joins through joinFighter, while the monsters are
// created here from the group's row, one for each filled enemy place. An unknown group or a null
// ally returns before the old battle is removed.
void AreaController::CreateBattle(AnimalData* ally, uint32_t enemyGroupId, std::vector<std::shared_ptr<GamePoint>> points)
{
    const MasterEnemyGroup* row = Master::GetEnemyGroupRecord(enemyGroupId);
    if (!row || !ally) {
        return;
    }
    RemoveBattle();
    // The points are passed on without a move because the loop below still reads them to place the
    // monsters.
    if (!createBattle(Group::Monster, points)) {
        return;
    }
    currentBattleData->SetReward(row->RewardLotteryId(), ally->GetHuman(), 0);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    for (int32_t location = 0; location <= static_cast<int32_t>(Location::Limit); ++location) {
        if (location == static_cast<int32_t>(Location::AllyCenter)) {
            // A null opponent keeps joinFighter from working out experience by comparing
            // parameters; the loop below sets it from the group's row instead.
            const std::shared_ptr<BattleMember> member =
                joinFighter(*ally, Location::AllyCenter, Group::Monster, getNowSP(ally, Group::Monster), nullptr);
            if (!member) {
                continue;
            }
            for (ParamCode code : paramCodes) {
                // The row's experience is split by the weapon: each of the three parameters asks
                // for its own share, and shares of zero or less are not stored.
                const int32_t exp = ally->GetParamExpFromWeapon(code, static_cast<int32_t>(row->Exp()));
                if (exp > 0) {
                    member->SetParamExp(code, exp);
                }
            }
        } else if (BattleData::IsEnemyLocation(location)) {
            // Enemy places are turned into indexes that start at 0 for EnemyFrontLeft, so the
            // place two after it reads enemy 2 of the row. An id of 0 leaves the place empty.
            const uint32_t enemyId = row->GetEnemyId(location - static_cast<int32_t>(Location::EnemyFrontLeft));
            if (enemyId == 0) {
                continue;
            }
            // The caller's list may be shorter than the number of locations; a place beyond its
            // end gets a null point instead of a read out of range.
            const std::shared_ptr<GamePoint> point =
                static_cast<size_t>(location) < points.size() ? points[static_cast<size_t>(location)] : nullptr;
            const std::shared_ptr<MonsterData> monster = MonsterData::GetNewMonster(enemyId, today, point);
            if (!monster) {
                continue;
            }
            // The world gets the shared pointer before the battle and the actor are given raw
            // ones, since the local owner ends with this pass of the loop.
            WorldData::AddAnimal(monster);
            const std::shared_ptr<BattleMember> member = currentBattleData->AddMember(monster.get(), location);
            if (member) {
                if (Animal* actor = AddCharacter(monster.get())) {
                    actor->SetBattleMember(member.get());
                }
            }
        }
    }
    WorldData::SetDisableSimleSavePC();
    WorldData::SavePC(true, false);
    changeState(State::Battle);
}

// Adds one fighter to the current battle, with values taken from the boosted parameters.
// currentBattleData must exist already. Returns whatever AddMember gives, which callers check for
// null.
std::shared_ptr<BattleMember> AreaController::joinFighter(AnimalData& who, BattleData::Location location,
                                                          MatchData::Group matchGroup, int32_t nowSP,
                                                          const AnimalData* opponent)
{
    const int32_t agility = who.WrapAgilityBoost();
    const int32_t strength = who.WrapStrengthBoost();
    const int32_t spirit = who.WrapSpiritBoost();
    const int32_t maxHP = getMaxHP(&who, agility, strength, spirit, matchGroup);
    const int32_t maxSP = getMaxSP(&who, agility, strength, spirit, matchGroup);
    // maxHP is passed twice, as present and as maximum value, so a fighter starts at full health.
    // SP is held between 0 and maxSP: stored 200 with a maximum of 183 becomes 183. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    std::shared_ptr<BattleMember> member =
        currentBattleData->AddMember(who.AnimalId(), maxHP, maxHP, std::clamp(nowSP, 0, std::max(0, maxSP)), maxSP, agility,
                                     strength, spirit, static_cast<int32_t>(location));
    // Only humans with a known opponent get experience here, one value per parameter. The
    // comparison uses the plain Now values, not the boosted ones read above.
    if (member && opponent && who.IsHuman()) {
        for (ParamCode code : paramCodes) {
            member->SetParamExp(code, getExpToVsNPC(who.GetParam(code).Now, opponent->GetParam(code).Now));
        }
    }
    return member;
}

// ---- Starting values ----

int32_t AreaController::getMaxHP(const AnimalData* animal, int32_t agility, int32_t strength, int32_t spirit,
                                 MatchData::Group matchGroup) const
{
    // Strength counts three times outside PvP. With 100 in all three parameters the sum is 500,
    // and 500 * 4 / 5 gives 400. The 64-bit sum keeps large values from overflowing before the
    // division.
    if (!MatchData::IsPvp(matchGroup)) {
        return static_cast<int32_t>((int64_t{agility} + spirit + 3 * int64_t{strength}) * 4 / 5);
    }
    // In PvP strength counts twice. With 100 in all three, x is 4000, and 4000 / 3.4 is cut to
    // 1176 before the boost is applied. The result is cut a second time, so merging the two steps
    // could change it by a point.
    const int64_t x = (int64_t{agility} + 2 * int64_t{strength} + spirit) * 10;
    const int32_t base = EngineUtility::TruncToInt(static_cast<float>(x) / 3.4f);
    return EngineUtility::TruncToInt(static_cast<float>(base) * GetPvpBoostValue(animal));
}

int32_t AreaController::getMaxSP(const AnimalData* /*animal*/, int32_t agility, int32_t strength, int32_t spirit,
                                 MatchData::Group matchGroup) const
{
    // A fixed start plus a ninth of the parameter sum, rounded down. With 100 in all three, 300 /
    // 9 is 33, which gives 83, or 183 in PvP.
    const int64_t sum = int64_t{agility} + strength + spirit;
    return static_cast<int32_t>((MatchData::IsPvp(matchGroup) ? 150 : 50) + sum / 9);
}

// Only the player in a PvP fight carries SP over from the last one, as stored by endBattle. All
// others start at 0.
int32_t AreaController::getNowSP(const AnimalData* animal, MatchData::Group matchGroup) const
{
    return MatchData::IsPvp(matchGroup) && animal && animal->IsPlayer() ? playerNowSP() : 0;
}

// Experience for one parameter, from the fighter's value ap and the opponent's value ep. It
// depends on the current battle's group and is 0 without a battle.
int32_t AreaController::getExpToVsNPC(int32_t ap, int32_t ep) const
{
    if (!currentBattleData) {
        return 0;
    }
    const Group group = currentBattleData->MatchGroup();
    int32_t base = 0;
    // The fixed amounts return before IsMatch is asked, so they hold even for a group that also
    // counts as a match, and the parameters play no part in them.
    if (group == Group::Mofu) {
        return 40;
    }
    if (group == Group::VsDragon) {
        return 5000;
    }
    if (MatchData::IsMatch(group)) {
        base = 100;
    } else if (group == Group::FreeBattle) {
        switch (CurrentArea()) {
        case AreaName::area_arena1:
        case AreaName::area_arena2:
            base = 100;
            break;
        case AreaName::area_arena3:
            base = 50;
            break;
        default:
            base = 10;
            break;
        }
    } else {
        // The remaining groups give nothing here; experience against a monster group is set by
        // CreateBattle.
        return 0;
    }
    // Guards the division below against a zero ap and gives the minimum of 1 for a zero on either
    // side.
    if (ap == 0 || ep == 0) {
        return 1;
    }
    // The division comes first, so a weaker opponent gives the minimum.
    const int64_t result = int64_t{base} * (ep / ap);
    // With base 100, ap 30 and ep 70, the whole-number ratio is 2 and the result 200; with ep 20
    // the ratio is 0 and the result 1. Very large products are capped at INT32_MAX before the
    // cast.
    return result > 0 ? static_cast<int32_t>(std::min<int64_t>(result, INT32_MAX)) : 1;
}

int32_t AreaController::playerNowSP() { return engine::PlayerPrefs::GetInt(PlayerNowSpKey, 0); }

void AreaController::SetPlayerNowSP(int32_t value) { engine::PlayerPrefs::SetInt(PlayerNowSpKey, value); }

ZoneMatch* AreaController::findZoneMatch() const
{
    engine::GameObject* object = GetFieldObject(WorldData::Tag::Match);
    return object ? object->GetComponent<ZoneMatch>() : nullptr;
}

// ---- Start ----

void AreaController::startBattle()
{
    // Puts the fighters' actors into battle state, seats the onlookers and hands over to the base
    // class. It goes ahead only when each member has an actor on the field.
    if (!currentBattleData) {
        return;
    }
    for (const std::shared_ptr<BattleMember>& member : currentBattleData->Members()) {
        const std::shared_ptr<AnimalData> data = member->Data();
        Animal* actor = data ? data->ViewObject() : nullptr;
        if (!actor) {
            // A dragon without an actor is added to the current area's animals before the delay is
            // cancelled below.
            if (data && data->IsDragon()) {
                WorldData::AppendCurrentAreaAnimals(data);
            }
            // If the missing fighter can't be brought in, the battle is dropped and the area goes
            // back to walking. Otherwise the method just returns and keeps the battle data, so
            // that a later call can go through the members again.
            if (!data || !WorldData::CancelDelayForBattle(data)) {
                RemoveBattle();
                changeState(State::Walking);
            }
            return;
        }
        actor->SetBattleMember(member.get());
        actor->changeState(Animal::State::Battle);
        if (auto* mofu = data->IsMofu() ? dynamic_cast<Mofu*>(actor) : nullptr) {
            mofu->ReturnBattle();
        }
    }
    // Has to follow the loop: seatSpectators leaves out actors in battle, and the loop is what
    // puts the fighters into it.
    if (currentBattleData->IsMatch()) {
        seatSpectators();
    }
    if (root) {
        root->ActivePanels(false);
    }
    SetForceIsZoom(true);
    AbstractController::startBattle();
}

// Moves loaded actors who aren't fighting to the guest markers, one each, in the order of
// Characters(). When the seats run out, the rest stay where they are. NowPoint is not written
// here, because endBattle uses it to send the onlookers back.
void AreaController::seatSpectators()
{
    const ZoneMatch* zone = findZoneMatch();
    if (!zone) {
        return;
    }
    std::vector<engine::GameObject*> seats;
    for (engine::GameObject* marker : zone->GuestMarkers()) {
        // The marker list can hold the root object that groups the seats; it is not a seat and is
        // left out by name.
        if (marker->Name() != ZoneMatch::GuestMarkersRootName) {
            seats.push_back(marker);
        }
    }
    size_t next = 0;
    for (Animal* actor : Characters()) {
        if (next >= seats.size()) {
            break;
        }
        if (!actor->IsLoadedModel() || actor->IsBattle()) {
            continue;
        }
        const engine::Transform& seat = seats[next++]->GetTransform();
        // The agent is switched off before the actor is moved and stays off for the whole fight;
        // endBattle switches it on again after moving the actor back.
        actor->SetAgentEnabled(false);
        actor->GetTransform().SetPosition(seat.Position());
        actor->GetTransform().SetRotation(seat.Rotation());
        actor->RemovePermanencyEffectAll();
        EngineUtility::SetLayer(&actor->GetGameObject(), spectatorLayer);
    }
}

// ---- End ----

void AreaController::startBattleEnd()
{
    // Chooses how a finished fight closes. PvP ends directly on a win or a loss, a fight without
    // the player ends whatever the result, and the player's own fight may first show the result
    // panel or the rewind question.
    BattleData* battle = currentBattleData.get();
    if (!battle) {
        return;
    }
    const BattleData::Result result = battle->CurrentResult();
    const bool won = result == BattleData::Result::Win;
    const bool lost = result == BattleData::Result::Lose;
    if (battle->IsPvp()) {
        if (won || lost) {
            endBattle();
        }
        return;
    }
    if (!battle->IsPlayerBattle()) {
        endBattle();
        return;
    }
    if (won) {
        // The stored panel keeps a repeated call from opening a second one.
        if (!battleResultExpPanel) {
            battleResultExpPanel = root ? root->AddBattleResultExpPanel(this) : nullptr;
            // Without the result screen the battle ends at once.
            if (!battleResultExpPanel) {
                endBattle();
            }
        }
    } else if (lost && battle->IsMatch() && RewindItem()) {
        // The battle isn't ended here, so its data stay available for a rematch. The dialog's
        // answers lead either to endBattle or to startRewindRematch.
        rewindConfirm();
        if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
            tutorial->Panel(playerData(), TutorialData::ID::FirstLose, nullptr, true);
        }
    } else if (lost) {
        endBattle();
    }
}

void AreaController::endBattle()
{
    if (!currentBattleData) {
        return;
    }
    // This copy keeps the battle and its members alive until the method returns, whatever the
    // calls below do to currentBattleData. The group is copied too, since it decides the follow-up
    // at the end.
    const std::shared_ptr<BattleData> battle = currentBattleData;
    const Group group = battle->MatchGroup();
    bool playerTookPart = false;
    std::optional<RewardData> reward;
    std::shared_ptr<HumanData> winner;
    for (const std::shared_ptr<BattleMember>& member : battle->Members()) {
        const std::shared_ptr<AnimalData> data = member->Data();
        HumanData* human = data ? data->GetHuman() : nullptr;
        if (!human || data->IsMonster()) {
            continue;
        }
        const bool isPlayer = human->IsPlayer();
        if (isPlayer) {
            if (group == Group::FreeBattle) {
                completeAchievement(AchievementData::Kind::FirstPractice);
            }
            playerTookPart = true;
        }
        member->RemoveAmulet();
        // Being alive is what counts as winning here. If several humans survive, the last in the
        // member list is kept as winner; if none does, winner stays null.
        if (member->IsAlive()) {
            if (isPlayer) {
                reward = battle->GetRewardData();
                if (group == Group::FreeBattle) {
                    completeAchievement(AchievementData::Kind::WinPractice);
                }
            }
            // Experience has only been held by the battle member so far; this moves it to the
            // human, so the dead gain nothing.
            for (ParamCode code : paramCodes) {
                const int32_t exp = member->GetParamExp(code);
                if (exp > 0) {
                    human->AddParamExp(code, exp);
                }
            }
            // Skill experience is booked under the attribute of the weapon the human holds now,
            // slot by slot.
            for (int32_t slot = 0; slot < static_cast<int32_t>(BattleMember::SkillSlotCount); ++slot) {
                const int32_t exp = member->GetSkillExp(static_cast<SkillSlot>(slot));
                if (exp > 0) {
                    human->AddSkillExp(human->WeaponAttribute(), static_cast<SkillSlot>(slot), exp);
                }
            }
            if (isPlayer) {
                // Comes after the loop above so that the new skill experience is included.
                UserSkillWriteRequest::SaveSkill();
            }
            // Looked up again by id because GetHuman gives a raw pointer, while SetWinner in
            // endMatch takes a shared one.
            winner = WorldData::FindHuman(human->AnimalId());
        } else {
            // The loser's fatigue goes up by the full maximum, however rested they were before.
            human->AddFatigue(human->MaxFatigue(), false);
            human->AddHappy(HappyData::Type::MatchLose);
        }
        // Stored after a win and a loss alike; getNowSP reads it at the next PvP fight.
        if (isPlayer && battle->IsPvp()) {
            SetPlayerNowSP(member->NowSP());
        }
    }
    // Undoes seatSpectators for actors still on the spectator layer. Those without a stored point
    // keep the seat's position but get their agent, effects and layer back.
    if (battle->IsMatch()) {
        for (Animal* actor : Characters()) {
            AnimalData* data = actor->Data();
            if (!actor->IsLoadedModel() || actor->IsBattle() || !data || data->IsMonster() ||
                actor->GetGameObject().Layer() != spectatorLayer) {
                continue;
            }
            if (const std::shared_ptr<GamePoint>& point = data->NowPoint()) {
                actor->GetTransform().SetPosition(point->Point());
                actor->GetTransform().SetEulerAngles(point->Angle());
            }
            actor->SetAgentEnabled(true);
            actor->UpdatePermanencyEffect();
            EngineUtility::SetLayer(&actor->GetGameObject(), walkingLayer);
        }
    }
    changeState(State::Walking);
    GameSystem::SetDisableAutoBattle();
    AbstractController::endBattle();
    if (root) {
        root->ActivePanels(true);
    }
    RefleshZoom();
    // Each ended battle takes one path at most. The lottery reward is paid only outside matches
    // and PvP, and only if the player took part; after a defeat it is empty, and receiveReward
    // then just saves.
    if (MatchData::IsMatch(group)) {
        endMatch(group, winner);
    } else if (MatchData::IsPvp(group)) {
        pvpEndBattle(winner && winner->IsPlayer());
    } else if (playerTookPart) {
        receiveReward(reward);
    }
}

void AreaController::receiveReward(const std::optional<RewardData>& reward)
{
    HumanData* player = playerData();
    if (!player) {
        return;
    }
    // Saving is still needed without a reward, because endBattle has already changed fatigue,
    // happiness or experience.
    if (!reward) {
        WorldData::SavePC(false, false);
        return;
    }
    const uint32_t id = reward->Id();
    const int32_t num = reward->Num();
    bool added = false;
    switch (reward->Type()) {
    case ArticleType::Skill:
        // A skill or weapon the player already has isn't added again; added then stays false and
        // no panel is shown.
        if (!player->IsHaveSkill(id)) {
            added = player->AddSkill(id, SkillSlot::None, 0);
        }
        break;
    case ArticleType::Weapon:
        if (!player->IsHaveWeapon(id)) {
            added = player->AddWeapon(id);
        }
        break;
    case ArticleType::Item:
        if (!player->IsLimitStackItem(id, 1)) {
            player->AddItem(id, num);
            added = true;
        }
        break;
    default:
        break;
    }
    const MasterItem* item = reward->Type() == ArticleType::Item ? Master::GetItemRecord(id) : nullptr;
    HumanData* pc = WorldData::PlayerData();
    // The limited-event points save the player themselves.
    if (!(item && num > 0 && item->EventPoint() > 0 && pc && pc->AddEventPoint(item->EventPoint() * num))) {
        WorldData::SavePC(false, false);
    }
    if (AbstractRoot* at = added ? AbstractRoot::Find() : nullptr) {
        at->AddItemGetPanel(id, reward->Type(), num, nullptr);
    }
}

void AreaController::EndBattle() { endBattle(); }

// Records the winner of a match and starts its closing event. A null winner leaves the cup and
// league records untouched, yet the closing event still takes place.
void AreaController::endMatch(MatchData::Group matchGroup, const std::shared_ptr<HumanData>& win)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    using Label = ScheduleSystem::EventLabel;
    Label closing = Label::Unknown;
    switch (matchGroup) {
    case Group::KnightT:
        if (win && companys && companys->Knights) {
            companys->Knights->SetWinner(CompanyKnight::Category::Chivalric, win);
        }
        closing = Label::KnightCup2;
        break;
    case Group::ChooseT:
        if (win && companys && companys->Knights) {
            companys->Knights->SetWinner(CompanyKnight::Category::Choose, win);
        }
        closing = Label::ChooseCup2;
        break;
    case Group::StrikerL:
        if (win && companys && companys->Strikers) {
            companys->Strikers->SetWinner(win);
        }
        closing = Label::StrikersLeague2;
        break;
    case Group::DDCup:
        if (win && companys && companys->DDCup) {
            companys->DDCup->SetWinner(win);
        }
        closing = Label::DragonDropCup2;
        break;
    case Group::VsDragon:
        if (companys && companys->DDCup) {
            // Here a missing winner has a meaning of its own: no human survived, so the dragon is
            // recorded as winning.
            if (win) {
                companys->DDCup->SetDragonLose();
            } else {
                companys->DDCup->SetDragonWin();
            }
        }
        closing = Label::DragonBattle2;
        break;
    default:
        return;
    }
    // Runs after the switch, so the result is already recorded when the closing event is made.
    makeEventOf(closing, nullptr, nullptr);
}

// ---- Rewind ----

void AreaController::rewindConfirm()
{
    // Asks whether to use the rewind item after a lost match. If the item, the screen root or the
    // player is missing, there is nothing to ask with and the loss stands.
    const MasterItem* item = RewindItem();
    AbstractRoot* at = AbstractRoot::Find();
    HumanData* player = playerData();
    if (!item || !at || !player) {
        endBattle();
        return;
    }
    const std::string name = item->Name().value_or("");
    const int32_t count = player->FindBagItem(item->Id()).Count();
    std::vector<AlertPanel::ButtonParam> buttons;
    // Each button names its handler as text, so renaming one of these click methods means changing
    // the string as well.
    buttons.emplace_back(SystemTextExt::Text(SystemText::No), &GetGameObject(), "rewindConfirmNoButtonClick", true,
                         AtlasImage::button_foot_green, false, true);
    // With at least one item in the bag the second button uses it; with none it leads to the shop
    // instead.
    if (count >= 1) {
        buttons.emplace_back(SystemTextExt::Text(SystemText::Yes), &GetGameObject(), "useRewindItemButtonClick", true,
                             AtlasImage::button_foot_green, false, true);
    } else {
        buttons.emplace_back(SystemTextExt::Text(SystemText::Shop), &GetGameObject(), "rewindConfirmShopButtonClick", true,
                             AtlasImage::button_foot_red, false, true);
    }
    const std::string message =
        StringExt::FormatText(SystemTextExt::Text(SystemText::MatchRewindConfirm), {name, std::to_string(count)});
    const std::string title = StringExt::FormatText(SystemTextExt::Text(SystemText::UseConfirmFormat), {name});
    if (!at->AddAlertPanel(AbstractRoot::AlertType::Large, message, std::move(buttons), title, true)) {
        endBattle(); // no dialog: the loss stands
    }
}

void AreaController::rewindConfirmShopButtonClick()
{
    playSE("se_ok");
    AbstractRoot* at = AbstractRoot::Find();
    // The callback may run after this controller is gone, so it holds a Ref and tests it, not a
    // bare this.
    engine::Ref<AreaController> self(this);
    // The shop's closing asks again; without the shop screen the question comes back at once.
    if (!at || !at->AddShopPanel(105, [self] {
            if (AreaController* controller = self.Get()) {
                controller->rewindConfirm();
            }
        })) {
        rewindConfirm();
    }
}

// Declining doesn't end the match yet: a second dialog warns first. Its Yes accepts the loss
// through endBattle, its No goes back to rewindConfirm. If the warning can't be shown, the loss
// stands.
void AreaController::rewindConfirmNoButtonClick()
{
    const MasterItem* item = RewindItem();
    AbstractRoot* at = AbstractRoot::Find();
    if (!item || !at) {
        endBattle();
        return;
    }
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.emplace_back(SystemTextExt::Text(SystemText::No), &GetGameObject(), "rewindWarningNoButtonClick", true,
                         AtlasImage::button_foot_green, false, true);
    buttons.emplace_back(SystemTextExt::Text(SystemText::Yes), &GetGameObject(), "rewindWarningYesButtonClick", true,
                         AtlasImage::button_foot_green, false, true);
    const std::string message = StringExt::FormatText(SystemTextExt::Text(SystemText::MatchRewindWarning), {item->Name().value_or("")});
    if (!at->AddAlertPanel(AbstractRoot::AlertType::Normal, message, std::move(buttons), SystemTextExt::Text(SystemText::Caution), true)) {
        endBattle();
        return;
    }
    playSE("se_ok");
}

void AreaController::rewindWarningYesButtonClick()
{
    playSE("se_ok");
    endBattle();
}

void AreaController::rewindWarningNoButtonClick()
{
    playSE("se_ok");
    rewindConfirm();
}

void AreaController::useRewindItemButtonClick()
{
    // The item isn't taken yet; startRewindRematch does that once the preparation screen calls
    // back. The count isn't tested here, since rewindConfirm offers this button only with one or
    // more in the bag.
    if (currentBattleData && currentBattleData->IsMatch()) {
        AbstractRoot* at = AbstractRoot::Find();
        engine::Ref<AreaController> self(this);
        // Without the preparation screen the rematch starts at once.
        if (!at || !at->AddMatchPreparePanel(false, [self] {
                if (AreaController* controller = self.Get()) {
                    controller->startRewindRematch();
                }
            })) {
            startRewindRematch();
        }
    }
    playSE("se_time");
}

void AreaController::startRewindRematch()
{
    // Without a battle it returns before the item is touched, so nothing is used up for a rematch
    // that can't happen.
    if (!currentBattleData) {
        return;
    }
    resetBattleForRewind();
    if (const MasterItem* item = RewindItem()) {
        if (HumanData* player = playerData()) {
            player->AddItem(item->Id(), -1);
        }
    }
    // Saved after the item has been taken and before the fight begins, so the used item is part of
    // the save.
    WorldData::SavePC(false, false);
    changeState(State::Battle);
}

} // namespace kingdom
