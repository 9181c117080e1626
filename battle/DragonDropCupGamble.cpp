// DragonDropCup: the betting pool (stakes, tickets, odds and payouts) and a citizen's visit to the betting place.
#include <algorithm>
#include <cstdint>

#include "battle/DragonDropCup.h"
#include "core/util/EngineUtility.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Slots 0 to 11 have a ticket kind. The pool can hold a fighter in a later slot, but nobody can
// buy a ticket on him.
constexpr size_t ticketCount = 12;

// A fighter's position in listInfo decides which ticket item stands for him, so slots must keep
// their order once tickets are sold. 0 means that the slot has no ticket.
uint32_t ticketOfSlot(size_t slot)
{
    return slot < ticketCount ? ItemLabel::Gibbles()[slot] : 0;
}

} // namespace

// An empty slot has no fighter id and gives null, which AlLFighter uses to skip it.
std::shared_ptr<HumanData> DragonDropCup::GambleData::GambleInfo::Fighter() const
{
    return fighter ? fighter->Data() : nullptr;
}

// Fighters are matched by id, not by pointer. The result points into listInfo: callers subtract
// listInfo.data() from it to get the slot number, and adding another fighter may invalidate it.
const DragonDropCup::GambleData::GambleInfo* DragonDropCup::GambleData::findFighter(const HumanData* man) const
{
    if (man == nullptr) {
        return nullptr;
    }
    const auto it = std::find_if(listInfo.begin(), listInfo.end(),
                                 [man](const GambleInfo& info) { return info.Owner() == man->ManId(); });
    return it == listInfo.end() ? nullptr : &*it;
}

DragonDropCup::GambleData::GambleInfo* DragonDropCup::GambleData::findFighter(const HumanData* man)
{
    // The search lives in the const overload; the cast only gives back the write access that this
    // non-const object already has.
    return const_cast<GambleInfo*>(std::as_const(*this).findFighter(man));
}

// The part of the average above 100 becomes extra opening stake: 130 gives 30, while 100 or less,
// or no man, gives 0.
int32_t DragonDropCup::GambleData::option3S(const HumanData* man)
{
    const int32_t average = man ? man->AverageValue3S() : 0;
    return average > 100 ? average - 100 : 0;
}

bool DragonDropCup::GambleData::AddFighter(const std::shared_ptr<HumanData>& man)
{
    // A missing fighter still takes up a slot, so those added after him keep their own slot
    // numbers and tickets.
    if (!man) {
        listInfo.push_back(GambleInfo{});
        return true;
    }
    if (findFighter(man.get()) != nullptr) {
        return false;
    }
    const size_t slot = listInfo.size();
    listInfo.push_back(GambleInfo{ManID(man), 0});
    if (slot < initialCounts.size()) {
        // The draw adds 0 to 9. A fighter with an average of 130 and a draw of 7 starts 37 above
        // his slot's table value. The null patron below means that nobody pays for this stake.
        const int32_t stake = initialCounts[slot] + EngineUtility::RangeRandom(0, 10) + option3S(man.get());
        AddSupport(nullptr, man.get(), stake);
    }
    return true;
}

// No slots at all gives nullopt. Empty slots are left out, so a position in this list need not be
// the slot number.
std::optional<std::vector<std::shared_ptr<HumanData>>> DragonDropCup::GambleData::AlLFighter() const
{
    if (listInfo.empty()) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<HumanData>> list;
    for (const GambleInfo& info : listInfo) {
        if (std::shared_ptr<HumanData> man = info.Fighter()) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

int32_t DragonDropCup::GambleData::Price()
{
    // The first ticket's price is looked up once and then kept. A missing row leaves 0, so the
    // next call looks again.
    if (price == 0) {
        const MasterItem* row = Master::GetItemRecord(ticketOfSlot(0));
        price = row ? row->Price() : 0;
    }
    return price;
}

uint32_t DragonDropCup::GambleData::Fighter2Gibble(const HumanData* fighter) const
{
    const GambleInfo* info = findFighter(fighter);
    return info ? ticketOfSlot(static_cast<size_t>(info - listInfo.data())) : 0;
}

// All refusals come before the first change, so a failed bet leaves money, tickets and stakes as
// they were. Without a patron the stake is simply added, which is how AddFighter opens a slot.
bool DragonDropCup::GambleData::AddSupport(const std::shared_ptr<HumanData>& patron, const HumanData* fighter, int32_t count)
{
    GambleInfo* info = findFighter(fighter);
    if (info == nullptr) {
        return false;
    }
    if (patron) {
        const uint32_t ticket = ticketOfSlot(static_cast<size_t>(info - listInfo.data()));
        const MasterItem* row = ticket != 0 ? Master::GetItemRecord(ticket) : nullptr;
        if (row == nullptr) {
            return false;
        }
        // In 64 bits, so that a large count cannot wrap past the money test.
        const int64_t cost = int64_t{count} * row->Price();
        // A zero or negative count fails here, and so does a ticket priced at 0. Passing also
        // proves that the cost is no more than the patron's money, so the narrowing below loses
        // nothing.
        if (cost < 1 || cost > patron->Money()) {
            return false;
        }
        patron->AddMoney(static_cast<int32_t>(-cost));
        patron->AddItem(ticket, count);
    }
    // The total and the slot's count must grow by the same amount, because the odds are the ratio
    // of the two.
    totalCount += count;
    info->Add(count);
    return true;
}

// The odds are the whole pool divided by this fighter's share: 100 of 1000 tickets is a share of
// 0.1 and gives 10.0. Each new bet on one fighter therefore lengthens the odds of the others.
float DragonDropCup::GambleData::competitive(const GambleInfo& info) const
{
    return 1.0f / (static_cast<float>(info.count) / static_cast<float>(totalCount));
}

float DragonDropCup::GambleData::Competitive(const HumanData* fighter) const
{
    const GambleInfo* info = findFighter(fighter);
    return info ? competitive(*info) : 0.0f;
}

std::optional<DragonDropCup::GambleData::GibbleCash>
DragonDropCup::GambleData::GetCash(const std::shared_ptr<HumanData>& patron, const HumanData* winner, bool winDragon)
{
    // Settling pays for the winner's tickets first and then takes back tickets of every kind, so a
    // second visit finds nothing to pay.
    if (!patron) {
        return std::nullopt;
    }
    std::optional<GibbleCash> paid;
    const GambleInfo* info = findFighter(winner);
    const uint32_t ticket = info ? ticketOfSlot(static_cast<size_t>(info - listInfo.data())) : 0;
    if (ticket != 0 && patron->CountItem(ticket) >= 1) {
        GibbleCash cash;
        cash.itemId = ticket;
        cash.competitive = competitive(*info);
        cash.count = patron->CountItem(ticket);
        const MasterItem* row = Master::GetItemRecord(ticket);
        const float stake = static_cast<float>(cash.count) * static_cast<float>(row ? row->Price() : 0);
        cash.gold = row ? EngineUtility::FloatToInt(cash.competitive * stake) : 0;
        if (winDragon) {
            // Doubling is done in 64 bits and capped, so a huge win cannot overflow. Three tickets
            // at 100 with odds of 10.0 pay 3000, or 6000 when winDragon is set.
            cash.gold = static_cast<int32_t>(std::min<int64_t>(int64_t{cash.gold} * 2, INT32_MAX));
        }
        if (cash.gold > 0) {
            patron->AddMoney(cash.gold);
            paid = cash;
        }
    }
    // This runs whether or not anything was paid, so losing tickets do not last into a later cup.
    for (const uint32_t id : ItemLabel::Gibbles()) {
        if (const int32_t held = patron->CountItem(id); held > 0) {
            patron->AddItem(id, -held);
        }
    }
    return paid;
}

// ---- The cup's side of the betting ----

float DragonDropCup::GetCompetitive(const HumanData* fighter) const
{
    return gambleData ? gambleData->Competitive(fighter) : 0.0f;
}

uint32_t DragonDropCup::Fighter2Gibble(const HumanData* fighter) const
{
    return gambleData ? gambleData->Fighter2Gibble(fighter) : 0;
}

bool DragonDropCup::AddSupport(const std::shared_ptr<HumanData>& patron, const HumanData* fighter, int32_t count)
{
    // The null patron must be stopped here: the pool would take it for an opening stake and add
    // the count without payment.
    if (!patron || fighter == nullptr || count <= 0 || !gambleData || !gambleData->AddSupport(patron, fighter, count)) {
        return false;
    }
    changed = true;
    return true;
}

std::optional<DragonDropCup::GambleData::GibbleCash> DragonDropCup::GetCash(const std::shared_ptr<HumanData>& patron)
{
    if (!gambleData) {
        return std::nullopt;
    }
    // With no tournament winner yet, the pool finds no slot and pays nothing, but it still takes
    // the patron's tickets.
    return gambleData->GetCash(patron, TournamentWinner().get(), dragonLose);
}

// The order of the candidates matters, since each one takes as many tickets as the remaining money
// and the stack limit allow. With 1050 at 100 each, the first gets ten and the 50 left over ends
// the loop.
bool DragonDropCup::buyTickets(const std::shared_ptr<HumanData>& man,
                               const std::vector<std::shared_ptr<HumanData>>& candidates, int32_t price)
{
    bool bought = false;
    for (const std::shared_ptr<HumanData>& fighter : candidates) {
        if (man->Money() < price) {
            break;
        }
        const uint32_t ticket = Fighter2Gibble(fighter.get());
        if (ticket == 0 || man->IsLimitStackItem(ticket, 1)) {
            continue;
        }
        const int32_t count = std::min(man->Money() / price, man->RemainingStackItem(ticket));
        if (count >= 1 && AddSupport(man, fighter.get(), count)) {
            bought = true;
        }
    }
    return bought;
}

bool DragonDropCup::GibblePanelNPC(const std::shared_ptr<HumanData>& man)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* date = info ? info->Today().get() : nullptr;
    if (!man || date == nullptr) {
        return false;
    }
    switch (date->TestDragonDrop()) {
    // The result tells whether gold was paid; a visitor with losing tickets gets false although
    // his tickets are gone.
    case GameDate::PeriodDD::Cash:
        return GetCash(man).has_value();
    case GameDate::PeriodDD::Subscription:
        break;
    default:
        return false;
    }
    const int32_t price = GambleData::Price();
    const std::vector<std::shared_ptr<HumanData>> fighters = Fighters();
    // A price of 0 must stop here, because buyTickets divides by it.
    if (price <= 0 || man->Money() < price || fighters.empty()) {
        return false;
    }
    const auto isFighter = [&fighters](uint32_t id) {
        return std::any_of(fighters.begin(), fighters.end(), [id](const std::shared_ptr<HumanData>& f) { return f->ManId() == id; });
    };
    std::vector<std::shared_ptr<HumanData>> candidates;
    // A fighter bets on himself alone; his friends are not looked at.
    if (isFighter(man->ManId())) {
        candidates.push_back(man);
    } else if (const auto& friends = man->ListFriends()) {
        for (const FriendInfo& f : *friends) {
            std::shared_ptr<HumanData> friendMan = f.IsExist() ? WorldData::FindHuman(f.Who()) : nullptr;
            if (friendMan && friendMan->IsLiving() && isFighter(friendMan->ManId())) {
                candidates.push_back(std::move(friendMan));
            }
        }
        // Reached only by a man who has a friend list but no living friend among the fighters.
        // Without a list the candidates stay empty and he buys nothing.
        if (candidates.empty()) {
            // Odds closer than 0.01 count as equal.
            const auto oddsDiff = [this](const std::shared_ptr<HumanData>& a, const std::shared_ptr<HumanData>& b) {
                return EngineUtility::FloatToInt((GetCompetitive(a.get()) - GetCompetitive(b.get())) * 100.0f);
            };
            // The favourite has the lowest odds, the long shot the highest. The strict comparisons
            // below keep the earlier fighter when odds count as equal.
            std::shared_ptr<HumanData> favourite = fighters.front();
            std::shared_ptr<HumanData> longShot = fighters.front();
            for (const std::shared_ptr<HumanData>& f : fighters) {
                if (oddsDiff(f, favourite) < 0) {
                    favourite = f;
                }
                if (oddsDiff(f, longShot) > 0) {
                    longShot = f;
                }
            }
            // A man with both traits has the favourite first in line, so the long shot gets what
            // money is left. With neither trait he does not bet.
            if (man->IsDiligence()) {
                candidates.push_back(favourite);
            }
            if (man->IsPositive()) {
                candidates.push_back(longShot);
            }
        }
    }
    return buyTickets(man, candidates, price);
}

} // namespace kingdom
