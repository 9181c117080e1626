// CompanyData: the yearly payroll of every working adult and the salaries of the royal family and the commoners.
#include <cmath>
#include <limits>

#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Job = JobTitle::Index;

float points(int32_t value) { return static_cast<float>(value); }

} // namespace

// Turns a salary into whole money, pays it when it is at least 1, and returns the amount even if
// nothing was paid. A null man is allowed and gives the calculation alone; a negative salary is
// returned but never deducted.
int32_t CompanyData::PaySalary(const std::shared_ptr<HumanData>& man, float salary)
{
    int32_t amount = 0;
    if (std::isnan(salary)) {
        amount = 0;
    } else if (salary >= 2147483648.0f) {
        amount = std::numeric_limits<int32_t>::max();
    } else if (salary <= -2147483648.0f) {
        amount = std::numeric_limits<int32_t>::min();
    } else {
        amount = static_cast<int32_t>(salary);
    }
    if (man && amount >= 1) {
        man->AddMoney(amount);
    }
    return amount;
}

// The rank group picks the base and both rates; as the rank rises, the job rate falls and the
// explore rate grows. For a group other than A or B with a base of 10000, 1000 job points and 100
// explore points give 1200 + 400 + 10000 = 11600.
int32_t CompanyData::PayMartialSalary(const std::shared_ptr<HumanData>& man, float baseA, float baseB, float baseOther)
{
    if (!man) {
        return 0;
    }
    float base = baseOther;
    float jobRate = 1.2f;
    float exploreRate = 4.0f;
    switch (man->RankGroup()) {
    case FusionRank::A: base = baseA; jobRate = 1.0f; exploreRate = 8.0f; break;
    case FusionRank::B: base = baseB; jobRate = 1.1f; exploreRate = 6.0f; break;
    default: break;
    }
    // The two products are summed before the base is added.
    const float products = jobRate * points(man->JobPointLocal()) + exploreRate * points(man->ExplorePointLocal());
    return PaySalary(man, base + products);
}

int32_t CompanyData::calcPayrollPeople(const std::shared_ptr<HumanData>& man)
{
    return PaySalary(man, 1.2f * points(man->JobPointLocal()));
}

// The king is settled first, since everyone else is measured against his home. With no king, or a
// home other than his, a royal is paid as a commoner. The pointer is not checked here; CalcPayroll
// filters out null entries before calling.
int32_t CompanyData::calcPayrollRoyal(const std::shared_ptr<HumanData>& man)
{
    const float job = points(man->JobPointLocal());
    if (man->IsKing()) {
        return PaySalary(man, 100000.0f + 1.0f * job);
    }
    const SaveInfo* info = WorldData::SaveData().get();
    const std::shared_ptr<HumanData> king = info && info->KingData() ? info->KingData()->Data() : nullptr;
    if (!king || man->HomeArea() != king->HomeArea()) {
        return calcPayrollPeople(man);
    }
    if (man->IsHandTitle(static_cast<uint8_t>(Job::KingHusband)) ||
        man->IsHandTitle(static_cast<uint8_t>(Job::KingHusbandOld))) {
        return PaySalary(man, 40000.0f + 1.0f * job);
    }
    return PaySalary(man, 20000.0f + 1.2f * job);
}

// Pays everyone who qualifies but returns only the player's amount, which stays 0 if the player is
// a child, dead or otherwise skipped.
int32_t CompanyData::CalcPayroll()
{
    using Group = HumanData::Group;
    int32_t playerPay = 0;
    // A copy: paying may not change the index, but the walk must not depend on it.
    const HumanMap people = dictHumansData;
    for (const auto& [id, man] : people) {
        if (!man || !man->IsLiving() || !man->IsAdult() || man->IsEnemyPvP()) {
            continue;
        }
        int32_t pay = 0;
        // Each institution computes and pays by its own rule, and one that does not exist pays 0.
        // Groups without a case, such as travellers and pupils, also get 0.
        switch (man->Company()) {
        case Group::Royal: pay = calcPayrollRoyal(man); break;
        case Group::Temple: pay = Temples ? Temples->CalcPayroll(man.get()) : 0; break;
        case Group::Knight: pay = Knights ? Knights->CalcPayroll(man) : 0; break;
        case Group::Striker: pay = Strikers ? Strikers->CalcPayroll(man.get()) : 0; break;
        case Group::Gunner: pay = Gunners ? Gunners->CalcPayroll(man) : 0; break;
        case Group::Farmer: pay = Farmers ? Farmers->CalcPayroll(man) : 0; break;
        case Group::People: pay = calcPayrollPeople(man); break;
        default: break;
        }
        if (man->IsPlayer()) {
            playerPay = pay;
        }
    }
    return playerPay;
}

} // namespace kingdom
