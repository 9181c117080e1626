// BattleData: fighters, sides, the enemy advance, turns, reward, music and the saved record of a battle.
#include "battle/BattleData.h"

#include <algorithm>

#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "core/storage/SaveManager.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterDungeonStage.h"
#include "master/MasterLotteryCitizen.h"
#include "master/MasterRewardLottery.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Holds one battle from creation to saved record: fighters join and leave by creature id, enemy
// rows close up, turns are counted, and the outcome, reward and music follow from that state. Each
// fighter is given a raw pointer to its battle, so the battle must stay at its address while they
// use it. The change flag is static, so a change in one battle marks them all. The result has to
// be set to Win before a drawn reward can be read. Save5792 and Load5792 must agree field by
// field.
BattleData::BattleData(MatchData::Group group, AreaName area, std::optional<PointArray> points)
    : battleId(NewSerialID()), matchGroup(group), area(area), points(std::move(points))
{
    changeFlag = true;
}

BattleData::~BattleData() = default;

uint32_t BattleData::NewSerialID()
{
    // Without a world there is no counter to draw from, so the id is 0 and the flag stays as it
    // was. A drawn id counts as a change even if no battle is built with it.
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const uint32_t id = info ? info->NextBattleId() : 0;
    if (id != 0) {
        changeFlag = true;
    }
    return id;
}

bool BattleData::IsDungeon() const { return MatchData::IsDungeon(matchGroup); }
bool BattleData::IsMatch() const { return MatchData::IsMatch(matchGroup); }
bool BattleData::IsMonster() const { return MatchData::IsMonster(matchGroup); }
bool BattleData::IsMofu() const { return MatchData::IsMofu(matchGroup); }
bool BattleData::IsBoss() const { return MatchData::IsBoss(matchGroup); }
bool BattleData::IsEvent() const { return MatchData::IsEvent(matchGroup); }
bool BattleData::IsPvp() const { return MatchData::IsPvp(matchGroup); }
bool BattleData::IsFreeBattle() const { return MatchData::IsFreeBattle(matchGroup); }

std::shared_ptr<GamePoint> BattleData::GetPoint(int32_t location) const
{
    // The location is used directly as the index, so the negative check must come before the cast
    // to an unsigned size.
    if (!points || location < 0 || location >= static_cast<int32_t>(points->size())) {
        return nullptr;
    }
    return (*points)[static_cast<size_t>(location)];
}

std::shared_ptr<BattleMember> BattleData::AddMember(uint32_t add, int32_t nowHP, int32_t maxHP, int32_t nowSP,
                                                    int32_t maxSP, int32_t agility, int32_t strength, int32_t spirit,
                                                    int32_t location)
{
    // Id 0 means no creature here. Limit is one past the last place; it is the only location
    // refused, so callers must pass a valid one otherwise.
    if (add == 0 || location == static_cast<int32_t>(Location::Limit)) {
        return nullptr;
    }
    // A creature fights at most once per battle. On a repeated add the given HP, SP, abilities and
    // location are ignored and the fighter keeps its present state.
    if (std::shared_ptr<BattleMember> existing = FindMember(add)) {
        return existing;
    }
    auto member = std::make_shared<BattleMember>(this, add, nowHP, maxHP, nowSP, maxSP, agility, strength, spirit,
                                                 location);
    // The newcomer must be in the list before the loop below, so that it gets its own targets too
    // and the others can find it.
    members.push_back(member);
    if (std::shared_ptr<AnimalData> ad = WorldData::FindAnimal(add)) {
        ad->SetIsBattleMember(true);
    }
    // The others see the newcomer as an opponent or a friend from now on.
    for (const auto& m : members) {
        m->updateComboTarget();
    }
    changeFlag = true;
    return member;
}

std::shared_ptr<BattleMember> BattleData::AddMember(const MonsterData* md, int32_t location)
{
    if (md == nullptr) {
        return nullptr;
    }
    // The first MaxHP is the current HP and the 0 is the current SP.
    return AddMember(md->AnimalId(), md->MaxHP(), md->MaxHP(), 0, md->MaxSP(), md->AgilityNow(), md->StrengthNow(),
                     md->SpiritNow(), location);
}

std::shared_ptr<BattleMember> BattleData::FindMember(uint32_t who) const
{
    for (const auto& m : members) {
        if (m->Who() == who) {
            return m;
        }
    }
    return nullptr;
}

std::shared_ptr<BattleMember> BattleData::FindMemberAt(int32_t location) const
{
    for (const auto& m : members) {
        if (m->GetLocation() == location) {
            return m;
        }
    }
    return nullptr;
}

void BattleData::forgetMember(const BattleMember* gone)
{
    for (const auto& m : members) {
        m->forget(gone);
    }
}

namespace {

// The creature leaves the battle; a monster leaves the world with it.
void releaseCreature(uint32_t who)
{
    std::shared_ptr<AnimalData> ad = WorldData::FindAnimal(who);
    // The creature may have left the world already; then there is no mark to clear.
    if (!ad) {
        return;
    }
    ad->SetIsBattleMember(false);
    if (ad->IsMonster()) {
        WorldData::RemoveAnimal(ad);
    }
}

} // namespace

void BattleData::RemoveMember(uint32_t remove)
{
    if (remove == 0) {
        return;
    }
    const auto it = std::find_if(members.begin(), members.end(), [remove](const auto& m) { return m->Who() == remove; });
    if (it == members.end()) {
        return;
    }
    // This copy keeps the fighter alive after the erase, since forgetMember still needs its
    // address to clear the others' links.
    const std::shared_ptr<BattleMember> gone = *it;
    members.erase(it);
    forgetMember(gone.get());
    changeFlag = true;
    // Released last, when no remaining fighter refers to it, because a monster is taken out of the
    // world here.
    releaseCreature(remove);
}

void BattleData::RemoveAllMember()
{
    // The list is emptied before any creature is released, so the battle no longer shows fighters
    // whose creatures are going. No links are cleared one by one, as no fighter stays behind.
    const MemberList leaving = std::move(members);
    members.clear();
    for (const auto& m : leaving) {
        releaseCreature(m->Who());
    }
    changeFlag = true;
}

void BattleData::CleanMembers()
{
    MemberList kept;
    for (const auto& m : members) {
        if (WorldData::IsExistAnimal(m->Who())) {
            kept.push_back(m);
        }
    }
    // Equal sizes mean that nobody was dropped, so the flag is not raised and no needless save
    // follows.
    if (kept.size() == members.size()) {
        return;
    }
    // Links are cleared while the old list still owns the leaving fighters; replacing the list
    // first could leave the pointers passed here dangling. The creatures are not released, since
    // they no longer exist.
    for (const auto& m : members) {
        if (!WorldData::IsExistAnimal(m->Who())) {
            forgetMember(m.get());
        }
    }
    members = std::move(kept);
    changeFlag = true;
}

BattleData::MemberList BattleData::AllyMembers() const
{
    MemberList list;
    std::copy_if(members.begin(), members.end(), std::back_inserter(list), [](const auto& m) { return m->IsAlly(); });
    return list;
}

BattleData::MemberList BattleData::EnemyMembers() const
{
    MemberList list;
    std::copy_if(members.begin(), members.end(), std::back_inserter(list), [](const auto& m) { return m->IsEnemy(); });
    return list;
}

int32_t BattleData::AllyCount() const
{
    return static_cast<int32_t>(std::count_if(members.begin(), members.end(), [](const auto& m) { return m->IsAlly(); }));
}

int32_t BattleData::EnemyCount() const
{
    return static_cast<int32_t>(
        std::count_if(members.begin(), members.end(), [](const auto& m) { return m->IsEnemy(); }));
}

int32_t BattleData::EscapeEnemyCount() const
{
    return static_cast<int32_t>(std::count_if(members.begin(), members.end(),
                                               [](const auto& m) { return m->IsEnemy() && m->IsEscape(); }));
}

std::shared_ptr<BattleMember> BattleData::Player() const
{
    for (const auto& m : members) {
        if (m->IsPlayer()) {
            return m;
        }
    }
    return nullptr;
}

bool BattleData::IsAliveAlly() const
{
    return std::any_of(members.begin(), members.end(), [](const auto& m) { return m->IsAlly() && m->IsAlive(); });
}

bool BattleData::IsAliveEnemy() const
{
    return std::any_of(members.begin(), members.end(), [](const auto& m) { return m->IsEnemy() && m->IsAlive(); });
}

bool BattleData::IsLose() const
{
    // With the player in the battle, only the player's HP decides: living companions do not
    // prevent the loss, and their fall does not cause it. Without the player, the battle is lost
    // once no ally lives, which includes a battle that has no allies.
    if (const std::shared_ptr<BattleMember> player = Player()) {
        return player->NowHP() == 0;
    }
    return !IsAliveAlly();
}

float BattleData::getTotalHPPersent(bool isAlly) const
{
    int32_t now = 0;
    int32_t max = 0;
    for (const auto& m : members) {
        // Fallen fighters count in neither sum, so the fraction can rise when one falls: 30 of 100
        // and 50 of 100 give 80/200 = 0.4, but after the first falls it is 50/100 = 0.5.
        if ((isAlly ? m->IsAlly() : m->IsEnemy()) && m->IsAlive()) {
            now += m->NowHP();
            max += m->MaxHP();
        }
    }
    if (now < 1 || max < 1) {
        return 0.0f;
    }
    return static_cast<float>(now) / static_cast<float>(max);
}

std::vector<engine::GameObject*> BattleData::MemberObjects() const
{
    std::vector<engine::GameObject*> list;
    for (const auto& m : members) {
        // Fighters without a view object are skipped, so positions in this list need not match
        // those in the member list.
        if (Animal* actor = m->ViewObject()) {
            list.push_back(&actor->GetGameObject());
        }
    }
    return list;
}

bool BattleData::UpdateEnemyLocation()
{
    // Only living fighters hold a row, so one occupied by the fallen alone counts as empty.
    const auto countAlive = [this](bool (*row)(int32_t)) {
        return std::count_if(members.begin(), members.end(),
                             [row](const auto& m) { return row(m->GetLocation()) && m->IsAlive(); });
    };
    // Every count is taken before anyone moves, so a row that the middle row has just left does
    // not pull the back row forward in the same call.
    const auto front = countAlive(IsEnemyFrontLocation);
    const auto middle = countAlive(IsEnemyMiddleLocation);
    bool moved = false;
    if (front == 0) {
        for (const auto& m : members) {
            if (m->IsEnemyMiddle() && m->IsAlive() && m->AdvanceLocation()) {
                m->UpdatePosition(BattleMember::UpdatePositionTime);
                moved = true;
            }
        }
    }
    if (middle == 0) {
        for (const auto& m : members) {
            if (m->IsEnemyBack() && m->IsAlive() && m->AdvanceLocation()) {
                // With both rows ahead empty, a back fighter takes two steps in one call. If only
                // the middle is empty it takes one, as the front is still held. The first step
                // already counts as the move, so the second result is not checked.
                if (front == 0) {
                    m->AdvanceLocation();
                }
                m->UpdatePosition(BattleMember::UpdatePositionTime);
                moved = true;
            }
        }
    }
    if (moved) {
        EscapeAnimation();
    }
    return moved;
}

void BattleData::EscapeAnimation()
{
    for (const auto& m : members) {
        m->EscapeAnimation();
    }
}

void BattleData::ResetTurn()
{
    turn = 0;
    changeFlag = true;
}

int32_t BattleData::LimitTurn() const
{
    if (MatchData::IsMonster(matchGroup) || MatchData::IsMofu(matchGroup) || matchGroup == MatchData::Group::VsDragon) {
        return 0;
    }
    return LimitTurnCount;
}

bool BattleData::NextTurn()
{
    // The turn is raised before the test. With a limit of 6, the sixth call after a reset gives
    // turn 6 and true; the seventh gives false and leaves the turn at 7.
    ++turn;
    changeFlag = true;
    const int32_t limit = LimitTurn();
    return limit == 0 || turn <= limit;
}

void BattleData::SetCurrentResult(Result value)
{
    currentResult = value;
    changeFlag = true;
}

void BattleData::SetReward(uint32_t rewardLotteryId, HumanData* hd, int32_t retryCount)
{
    if (rewardLotteryId == 0) {
        return;
    }
    std::optional<MasterLotteryCitizen> citizen;
    if (hd != nullptr) {
        citizen = MasterLotteryCitizen::Of(*hd);
    }
    // The first draw is not a retry: a retryCount of 2 allows 3 draws, while 0 and negative values
    // allow one.
    const int32_t draws = retryCount < 0 ? 1 : retryCount + 1;
    for (int32_t i = 0; i < draws; ++i) {
        const MasterRewardLottery* row =
            Master::GetRewardLotteryResult(rewardLotteryId, citizen ? &*citizen : nullptr, retryCount > 0);
        // A missing row or article id 0 is a blank and uses up one draw. If all draws are blank, a
        // reward set earlier stays in place.
        if (row == nullptr || row->ArticleId() == 0) {
            continue;
        }
        // The treasure type records how the reward was won: Monster on the first draw, Imu on a
        // retry.
        rewardData = RewardData(row->ArticleType(), row->ArticleId(), row->Num(),
                                i == 0 ? RewardData::TreasureTypes::Monster : RewardData::TreasureTypes::Imu);
        changeFlag = true;
        return;
    }
}

std::optional<RewardData> BattleData::GetRewardData() const
{
    // The escape test compares counts, so a battle with no enemies left in its list also counts as
    // all escaped (0 equals 0) and yields no reward.
    if (currentResult != Result::Win || IsEscapeAllEnemy()) {
        return std::nullopt;
    }
    return rewardData;
}

RewardData::TreasureTypes BattleData::TreasureType() const
{
    return rewardData ? static_cast<RewardData::TreasureTypes>(rewardData->TreasureType())
                      : RewardData::TreasureTypes::None;
}

std::string BattleData::BGMName() const
{
    // The current dungeon stage takes precedence over the kind of battle; an empty name there
    // falls through to the table below.
    if (const MasterDungeonStage* stage = WorldData::GetCurrentDungeonStage()) {
        const std::string& name = IsBoss() ? stage->BgmBossBattle() : stage->BgmBattle();
        if (!name.empty()) {
            return name;
        }
    }
    using G = MatchData::Group;
    switch (matchGroup) {
    case G::KnightT:
    case G::ChooseT:
    case G::StrikerL:
        return "bgm_match";
    case G::DDCup:
        return "bgm_ddmatch";
    case G::VsDragon:
        return "bgm_dragonmatch";
    case G::DungeonBoss:
        return "bgm_bossbattle";
    case G::EventDungeon:
        return "bgm_evbattle";
    case G::EventDungeonBoss:
        return "bgm_evbossbattle";
    case G::EventPvp:
        return "bgm_pvpbattle";
    case G::Pre1Dungeon:
        return "bgm_pre1battle";
    case G::Pre2Dungeon:
        return "bgm_pre2battle";
    case G::Pre3Dungeon:
        return "bgm_pre3battle";
    case G::Pre4Dungeon:
        return "bgm_pre4battle";
    case G::Pre1DungeonBoss:
        return "bgm_pre1bossbattle";
    case G::Pre2DungeonBoss:
        return "bgm_pre2bossbattle";
    case G::Pre3DungeonBoss:
        return "bgm_pre3bossbattle";
    case G::Pre4DungeonBoss:
        return "bgm_pre4bossbattle";
    default:
        return "bgm_battle";
    }
}

void BattleData::Save5792() const
{
    // The order and the width of each cast are the record format. Load5792 reads the same
    // sequence, so a change here needs the same change there, and older records would no longer
    // fit.
    SaveManager::Write(battleId);
    SaveManager::Write(static_cast<uint8_t>(matchGroup));
    SaveManager::Write(static_cast<uint8_t>(currentResult));
    SaveManager::Write(turn);
    SaveManager::Write(static_cast<uint16_t>(area));
    SaveManager::Write(static_cast<uint8_t>(rewardData ? 1 : 0));
    if (rewardData) {
        rewardData->Save5792();
    }
    SaveManager::Write(static_cast<uint16_t>(members.size()));
    for (const auto& m : members) {
        m->Save5792();
    }
    SaveManager::Write(static_cast<uint8_t>(points ? points->size() : 0));
    if (points) {
        for (const auto& p : *points) {
            // Empty entries are written as a 0 byte rather than skipped, because a point's index
            // is its location.
            SaveManager::Write(static_cast<uint8_t>(p ? 1 : 0));
            if (p) {
                p->Save5792();
            }
        }
    }
}

std::shared_ptr<BattleData> BattleData::Load5792()
{
    // The private constructor draws no serial id, since the stored one is read next; make_shared
    // could not reach it.
    std::shared_ptr<BattleData> battle(new BattleData());
    battle->battleId = SaveManager::ReadUInt();
    battle->matchGroup = static_cast<MatchData::Group>(SaveManager::ReadByte());
    battle->currentResult = static_cast<Result>(SaveManager::ReadByte());
    battle->turn = SaveManager::ReadInt();
    battle->area = static_cast<AreaName>(SaveManager::ReadUShort());
    if (SaveManager::ReadByte() == 1) {
        battle->rewardData = RewardData::Load5792();
    }
    const uint16_t count = SaveManager::ReadUShort();
    // A fighter record holds at least its fixed fields and three counts (58 bytes).
    const uint16_t reads = SaveManager::CheckCount(count, 58) ? count : 0;
    for (uint16_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
        std::shared_ptr<BattleMember> m = BattleMember::Load5792();
        // The back pointer is not part of the record as written here, so it is set again for the
        // new battle.
        m->SetBattle(battle.get());
        battle->members.push_back(std::move(m));
    }
    const uint8_t pointCount = SaveManager::ReadByte();
    if (pointCount > 0 && SaveManager::CheckCount(pointCount, 1)) {
        // The list has its full length from the start, so entries marked absent or not reached
        // stay null at their own location. A count of 0 leaves the array missing, even if an empty
        // one was saved.
        PointArray list(pointCount);
        for (uint8_t i = 0; i < pointCount && !SaveManager::IsError(); ++i) {
            // A present point is its byte and a 27-byte record.
            if (SaveManager::CheckCount(1, 1) && SaveManager::ReadByte() == 1 && SaveManager::CheckCount(1, 27)) {
                list[i] = GamePoint::Load5792();
            }
        }
        battle->points = std::move(list);
    }
    if (SaveManager::IsError()) {
        return nullptr;
    }
    // Targets are worked out only once every fighter is loaded, since they depend on who else is
    // in the battle.
    for (const auto& m : battle->members) {
        m->updateComboTarget();
    }
    // The battle now matches its record, so nothing needs writing. A failed load returns earlier
    // and leaves the flag alone.
    changeFlag = false;
    return battle;
}

} // namespace kingdom
