// CompanyData: the registry that holds the kingdom's institutions and yearly contests, the citizen registry, and the "ws_companys" record.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <optional>

#include <tsl/ordered_map.h>

#include "people/citizen/HumanGroup.h"
#include "society/CompanyLeaders.h"
#include "society/RivalData.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class CompanyFarmer;
class CompanyGunner;
class CompanyKnight;
class CompanyLeaders;
class CompanySchool;
class CompanyStriker;
class CompanyTemple;
class CompanyTraveler;
class DragonDropCup;
class FishingCompetition;
class HumanData;
class MatchData;

// The institutions share no base class: the registry calls each by name. It owns them; the
// citizens of the registry belong to the world's creature table and are only referenced here.
class CompanyData {
public:
    using HumanMap = tsl::ordered_map<uint32_t, std::shared_ptr<HumanData>>;

    // Fresh institutions and contests, changed; the citizen registry is built from the world.
    CompanyData();
    ~CompanyData();

    // Called at every period step of the clock; does nothing.
    void OnChangeKoku();

    // Enters a citizen into the citizen registry unless one of the same id is there; nothing for
    // null or id 0.
    void AddListHuman(const std::shared_ptr<HumanData>& man);
    // The citizen of the registry with that id, or null.
    std::shared_ptr<HumanData> FindHuman(uint32_t id) const;
    // A citizen died or left the kingdom: the king record and every institution forget it, and it
    // leaves the registry; changed.
    void KillData(const HumanData* man);
    // An adult leaves its job: the knights, gunners, farmers and council forget it; changed.
    void AdultNormalResignation(const HumanData* man);
    // The citizen registry becomes every living citizen of the world's creature table; changed.
    void CleanupListHuman();
    HumanMap& DictHumans() { return dictHumansData; }
    // A citizen of the registry drawn uniformly, null when it is empty.
    std::shared_ptr<HumanData> RandomHuman() const;

    // Citizens of the registry that are not hidden; babies and children among them.
    int32_t AllCount() const;
    int32_t BabyCount() const;
    int32_t ChildCount() const;
    // Unborn children among all creatures of the world.
    int32_t FetusCount() const;

    // Today's living members of the knights, strikers, gunners and farmers, and the living adult
    // commoners.
    void InitCountPeopleDaily();
    // The count of that group (counted first when needed), 0 for a group that is not counted.
    int32_t CountPeople(HumanGroup team);
    // The group is one of the four companies and at or below its shortage threshold.
    bool TestCountPeople(HumanGroup team);
    // Whether the kingdom wants another commoner.
    bool TestTravelPeople();
    // The player's rivals are chosen anew; changed.
    void InitialyzeRivals();
    // Pays every living adult citizen the year's salary of its institution; the player's pay.
    int32_t CalcPayroll();
    // A salary worked out in single precision: truncated toward zero (saturating), paid when it
    // is at least 1; the amount either way.
    static int32_t PaySalary(const std::shared_ptr<HumanData>& man, float salary);
    // The knights' and gunners' salary: the base of the rank group (first post, second post,
    // others) plus 1.0, 1.1 or 1.2 times the year's job points and 8, 6 or 4 times its explore
    // points.
    static int32_t PayMartialSalary(const std::shared_ptr<HumanData>& man, float baseA, float baseB, float baseOther);

    // ---- Dispatch to the institutions ----

    // The deputy a company offers for its council seat (none for Limit), never one of disables.
    std::shared_ptr<HumanData> ScanDeputy(CompanyLeaders::Groups group, std::vector<std::shared_ptr<HumanData>> disables);
    // The next chief of the knights, strikers, gunners or farmers; null for every other group.
    std::shared_ptr<HumanData> NextChief(HumanGroup group);
    // The council's chairperson becomes the citizen; changed.
    void SetNewPresident(const std::shared_ptr<HumanData>& man);
    // Whether the citizen may take a place among the knights or a leading place among the gunners.
    bool TestDudaStriker(const HumanData* man, int32_t needF) const;
    // Hands out the articles of a distribution category; with rescue7652 only the weapons and
    // skills, so that a kit is restored without doubling items or money. Always false.
    bool Distribution(const std::shared_ptr<HumanData>& man, uint32_t cid, bool rescue7652);
    // The life-stage kit (only repaired unless the stage is new) and the kit of the citizen's job;
    // rescue repairs every kit. Always false.
    bool DistributionByNewJob(const std::shared_ptr<HumanData>& man, bool rescue, bool isNewStudent, bool isNewAdult);
    // The ids of every skill the distribution table hands out, in table order; kept once built.
    const std::vector<uint32_t>& PickupAllInitSkillList();
    // Whether the citizen must leave the leader's house lHouse that top now heads.
    bool TestLeaderHouseExitFamily(const HumanData* man, const HumanData* top, AreaName lHouse) const;
    // Moves the households of the people in exit out of the house, each once; emptied when done,
    // left as it is when the kingdom runs out of free houses.
    void ExpelLeaderHouse(std::vector<std::shared_ptr<HumanData>>& exit, AreaName from);
    // The dragon slayer's prize of a knight, striker or gunner; nothing for others.
    void DistributionByDragonSlayer(const std::shared_ptr<HumanData>& man);
    // The cup winner: the dragon is set for him, he gets the dragon prize up to 400,000 and the
    // winner's kit of his company (knight, striker or gunner).
    void DistributionByHero(const std::shared_ptr<HumanData>& man);
    // The cup's runner-up: a quarter of a dragon prize of at least 4, up to 100,000, and his kit.
    void DistributionByDDCupSecond(const std::shared_ptr<HumanData>& man);

    // The registry or any member but the rivals has unsaved changes (the match register by its
    // shared flag).
    bool IsChanged() const;
    // Clears the change flags of the registry and of the same members.
    void ChangeCancel();

    // The twelve members' records in order: council, knights, gunners, strikers, temple,
    // farmers, travellers, school, dragon drop cup, fishing competition, matches, rivals. The
    // registry writes nothing of its own.
    void Save5792() const;
    // Reads the twelve members; not changed. The citizen registry is left empty: the world loader
    // calls CleanupListHuman once every creature is read.
    static std::shared_ptr<CompanyData> Load5792();

    std::shared_ptr<CompanyLeaders> Leaders;
    std::shared_ptr<CompanyKnight> Knights;
    std::shared_ptr<CompanyGunner> Gunners;
    std::shared_ptr<CompanyStriker> Strikers;
    std::shared_ptr<CompanyTemple> Temples;
    std::shared_ptr<CompanyFarmer> Farmers;
    std::shared_ptr<CompanyTraveler> Traveler;
    std::shared_ptr<CompanySchool> School;
    std::shared_ptr<DragonDropCup> DDCup;
    std::shared_ptr<FishingCompetition> FishCompe;
    std::shared_ptr<MatchData> Matches;
    // The player's rivals.
    std::shared_ptr<RivalData> Rivals;
    // The citizens by id, in the order they were entered.
    HumanMap dictHumansData;

private:
    struct Loading {};
    explicit CompanyData(Loading);

    bool changed = true;
    // Null until counted; cleared whenever the registry's people change.
    std::optional<tsl::ordered_map<HumanGroup, int32_t>> countCompany;
    // Not saved: the distribution table's skill ids.
    std::vector<uint32_t> cacheInitSkills;

    int32_t calcPayrollRoyal(const std::shared_ptr<HumanData>& man);
    int32_t calcPayrollPeople(const std::shared_ptr<HumanData>& man);
};

} // namespace kingdom
