// CompanyTraveler: arrivals, departures, commoners turned travellers, settling, the travellers' homes and their saved record.
#include "society/CompanyTraveler.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/Utf16.h"
#include "economy/ItemLabel.h"
#include "economy/QuestData.h"
#include "people/citizen/HumanData.h"
#include "server/account/TovikKPI.h"
#include "server/features/MigrantData.h"
#include "server/user/User.h"
#include "server/user/UserTableWriteRequest.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "world/AchievementData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/FriendInfo.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Accepts null because a stay's Data() can come back empty, which the loops over leftTravel have
// to survive.
bool living(const std::shared_ptr<HumanData>& man) { return man && man->IsLiving(); }

// Houses beyond which commoners are crowded out and travellers may settle.
constexpr int32_t crowdedHouses = 7;

} // namespace

bool CompanyTraveler::PackTravel::TestWho(const HumanData* man) const
{
    // Compares ids, not objects; a null man or an entry without a reference matches nobody.
    return man && who && who->Who() == man->ManId();
}

// Works out the free homes anew on each call by striking the homes of current travellers from the
// full list, so no separate occupancy record has to be kept in step.
std::vector<AreaName> CompanyTraveler::freeHomes() const
{
    std::vector<AreaName> homes = AreaData::TravelerHomes();
    for (const PackTravel& stay : leftTravel) {
        const std::shared_ptr<HumanData> man = stay.Data();
        // Somebody in critical condition no longer blocks a home, even though the entry stays in
        // leftTravel until CleanOldTravelPC removes it.
        if (man && !man->IsCriticalCondition()) {
            std::erase(homes, man->HomeArea());
        }
    }
    return homes;
}

// Returns unknown when no home is free. With rnd it may also return unknown while homes are free,
// the more often the fuller the homes are.
AreaName CompanyTraveler::ScanFreeHome(bool rnd) const
{
    const std::vector<AreaName> homes = freeHomes();
    if (homes.empty()) {
        return AreaName::unknown;
    }
    if (rnd) {
        const auto all = static_cast<int32_t>(AreaData::TravelerHomes().size());
        // RangeRandom excludes its upper bound. With 4 homes and 1 free the draw is 0 to 3 and
        // only 0 passes, a chance of one in four; with all 4 free no draw is refused.
        if (EngineUtility::RangeRandom(0, all) >= static_cast<int32_t>(homes.size())) {
            return AreaName::unknown;
        }
    }
    return homes[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(homes.size())))];
}

// Takes an id rather than a person, so it also works once the human is deleted. It leaves changed
// alone; the callers here set it themselves.
void CompanyTraveler::removeEntries(uint32_t who)
{
    std::erase_if(leftTravel, [who](const PackTravel& stay) { return stay.Id() == who; });
}

// Keeps one entry per person: somebody already listed gets the new stay, and only others are
// appended. Null is ignored without setting changed.
void CompanyTraveler::setLeftTravel(const std::shared_ptr<HumanData>& who, int32_t left)
{
    if (!who) {
        return;
    }
    changed = true;
    for (PackTravel& stay : leftTravel) {
        if (stay.TestWho(who.get())) {
            stay.SetLeft(left);
            return;
        }
    }
    leftTravel.emplace_back(ManID(who), left);
}

void CompanyTraveler::SetupDefaultLife(const std::shared_ptr<HumanData>& man)
{
    // The upper bound is excluded, so a stay is 10 to 14.
    setLeftTravel(man, 10 + EngineUtility::RangeRandom(0, 5));
}

std::shared_ptr<HumanData> CompanyTraveler::Welcome(ProfileData::SexCode sex)
{
    changed = true;
    // The random refusal makes arrivals rarer as the homes fill up, so null is a normal outcome
    // here.
    const AreaName home = ScanFreeHome(true);
    if (home == AreaName::unknown) {
        return nullptr;
    }
    // The + 1 is needed for AgeMax itself to be drawn, because the upper bound is excluded.
    const int32_t age = EngineUtility::RangeRandom(AgeMin, AgeMax + 1);
    std::vector<std::shared_ptr<HumanData>> gone;
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        // The dictionary holds animals as well, so the human test must come before the static
        // cast.
        if (mob && mob->IsHuman()) {
            auto man = std::static_pointer_cast<HumanData>(mob);
            if (man->IsTraveler() && !man->IsLiving()) {
                gone.push_back(std::move(man));
            }
        }
    }
    std::shared_ptr<HumanData> man;
    // Reuse begins with the fourth dead traveller: with 3 of them a new record is made, with 4 one
    // of them is drawn at random and brought back.
    if (gone.size() > 3) {
        man = gone[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(gone.size())))];
        // This branch settles an unknown sex itself before recycling; the other one passes it on
        // to CreateTraveler.
        if (sex == ProfileData::SexCode::Unknown && WorldData::SaveData()) {
            sex = WorldData::SaveData()->NextSex();
        }
        man->RecycleTraveler(sex, age, home);
        if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
            companys->AddListHuman(man);
        }
    } else {
        man = WorldData::CreateTraveler(home, sex, age, nullptr, nullptr, std::nullopt, std::nullopt, nullptr, nullptr);
        if (!man) {
            return nullptr;
        }
    }
    // Both branches meet here. A recycled person who still has an entry gets its stay renewed, not
    // a second entry.
    SetupDefaultLife(man);
    return man;
}

// Counts down the stays and lets at most one traveller go per call, returning that person's name.
// Null means nobody left by name, which includes an expired entry whose human no longer exists.
std::optional<std::string> CompanyTraveler::GoodBye()
{
    if (leftTravel.empty()) {
        return std::nullopt;
    }
    changed = true;
    std::optional<size_t> leaving;
    for (size_t i = 0; i < leftTravel.size(); ++i) {
        // DecLeft must stay the first operand: && would otherwise skip the countdown of the
        // entries after the one that leaves. Further expired entries wait for a later call.
        if (leftTravel[i].DecLeft() <= 0 && !leaving) {
            leaving = i;
        }
    }
    if (!leaving) {
        return std::nullopt;
    }
    const std::shared_ptr<HumanData> man = leftTravel[*leaving].Data();
    if (!man) {
        leftTravel.erase(leftTravel.begin() + static_cast<std::ptrdiff_t>(*leaving));
        return std::nullopt;
    }
    // The name is copied out before the human may be deleted below.
    std::optional<std::string> name = man->FullName();
    // The player is not deleted but put in critical condition. That frees the home in freeHomes,
    // while person and entry remain for CleanOldTravelPC.
    if (man->IsPlayer()) {
        man->SetCriticalCondition();
    } else {
        const uint32_t who = man->ManId();
        WorldData::DeleteHuman(who);
        removeEntries(who);
    }
    return name;
}

std::shared_ptr<HumanData> CompanyTraveler::People2Travel()
{
    // Asked without chance, so this fails only when no home is free at all.
    const AreaName home = ScanFreeHome(false);
    if (home == AreaName::unknown) {
        return nullptr;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::vector<std::shared_ptr<HumanData>> humans = WorldData::GetHumans();
    std::vector<std::shared_ptr<HumanData>> candidates;
    size_t largest = 0;
    int32_t target = -1;
    for (int32_t age = ProfileData::AgeAdult; age < ProfileData::AgeOld; ++age) {
        std::vector<std::shared_ptr<HumanData>> group;
        for (const std::shared_ptr<HumanData>& man : humans) {
            if (man && man->Age() == age && !man->IsPlayer() && !man->IsEnemyPvP()) {
                group.push_back(man);
            }
        }
        // A group is appended only when it is larger than every earlier one, so on a tie the
        // younger age stays the target. Sizes 3, 5, 4, 6 add the groups of 3, 5 and 6 and make the
        // last one the target.
        if (group.size() > largest) {
            largest = group.size();
            target = age;
            candidates.insert(candidates.end(), group.begin(), group.end());
        }
    }
    // Brings the largest age group to the front and keeps the order otherwise; in the example the
    // groups are then tried as 6, 3, 5.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [target](const std::shared_ptr<HumanData>& man) { return man->Age() == target; });
    const std::shared_ptr<HumanData> player = WorldData::FindHuman(HumanData::PlayerId());
    for (const std::shared_ptr<HumanData>& man : candidates) {
        // Only an unattached first-generation commoner may go, and nobody the knights or gunners
        // have in view as a candidate.
        if (!man->IsFirstGeneration() || man->Company() != HumanData::Group::People || man->IsMarriaged() ||
            man->GetFiance() || man->IsVoskChild() ||
            (companys && companys->Knights && companys->Knights->IsChoiceEntry(man.get())) ||
            (companys && companys->Gunners && companys->Gunners->IsCandidate(man.get()))) {
            continue;
        }
        if (player) {
            const FriendInfo relation = player->FindFriend(man->ManId());
            // Both must hold to keep somebody here: a lover of the player who is not also over
            // friend can still be sent away.
            if (relation.IsLover() && relation.IsOverFriend()) {
                continue;
            }
        }
        man->ClearLover();
        man->ChangeToTraveler(false, nullptr);
        man->ChangeNewHouse(home, true, false);
        // Travel2People prefers travellers with this flag, so clearing it keeps a former commoner
        // from being settled again as a fresh arrival.
        man->SetIsNewPeople(false);
        // A stay of 1, against the 10 to 14 of an arriving traveller, puts this person among the
        // first to leave.
        setLeftTravel(man, 1);
        return man;
    }
    return nullptr;
}

std::shared_ptr<HumanData> CompanyTraveler::Travel2People(ProfileData::SexCode sex)
{
    // Settling needs more than crowdedHouses free houses: 7 are too few, 8 are enough.
    if (leftTravel.empty() || WorldData::CountFreeHouseNormal() <= crowdedHouses) {
        return nullptr;
    }
    // The sex is a wish, not a condition: with nobody of that sex the list comes back whole. A
    // filled list therefore never becomes empty, which the random index and front() below rely on.
    const auto ofSex = [sex](std::vector<std::shared_ptr<HumanData>> list) {
        if (sex != ProfileData::SexCode::Unknown &&
            std::any_of(list.begin(), list.end(), [sex](const auto& man) { return man->Sex() == sex; })) {
            std::erase_if(list, [sex](const auto& man) { return man->Sex() != sex; });
        }
        return list;
    };
    std::vector<std::shared_ptr<HumanData>> all;
    std::vector<std::shared_ptr<HumanData>> fresh;
    std::vector<int32_t> lefts;
    for (const PackTravel& stay : leftTravel) {
        std::shared_ptr<HumanData> man = stay.Data();
        if (!living(man) || man->IsPlayer()) {
            continue;
        }
        if (man->IsNewPeople()) {
            fresh.push_back(man);
        }
        all.push_back(man);
    }
    std::shared_ptr<HumanData> chosen;
    // New people go first, one drawn at random, and skip the tests that the other travellers must
    // pass.
    if (!fresh.empty()) {
        fresh = ofSex(std::move(fresh));
        chosen = fresh[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(fresh.size())))];
    } else {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        // The minimum of 3 counts travellers of both sexes, because the filter by sex runs only
        // afterwards.
        if (!companys || !companys->TestTravelPeople() || all.size() < 3) {
            return nullptr;
        }
        all = ofSex(std::move(all));
        const auto leftOf = [this](const std::shared_ptr<HumanData>& man) {
            for (const PackTravel& stay : leftTravel) {
                if (stay.TestWho(man.get())) {
                    return stay.Left();
                }
            }
            return 0;
        };
        // The shortest remaining stay wins; the stable sort leaves equal stays in list order.
        std::stable_sort(all.begin(), all.end(), [&leftOf](const auto& a, const auto& b) { return leftOf(a) < leftOf(b); });
        chosen = all.front();
    }
    return ChangeTraveler2People(chosen) ? chosen : nullptr;
}

bool CompanyTraveler::ChangeTraveler2People(const std::shared_ptr<HumanData>& hd)
{
    // The person is changed first and the entry removed only on success, so a refusal leaves the
    // traveller's stay as it was.
    if (!hd || !hd->ChangeFromTravelerToPeople()) {
        return false;
    }
    removeEntries(hd->ManId());
    changed = true;
    return true;
}

std::shared_ptr<HumanData> CompanyTraveler::ScanNewStriker()
{
    changed = true;
    // Takes the first traveller in list order who can be changed, with no regard to sex, free
    // houses or numbers, unlike Travel2People. The loop runs over a copy because a success erases
    // from leftTravel.
    for (const PackTravel& stay : std::vector<PackTravel>(leftTravel)) {
        std::shared_ptr<HumanData> man = stay.Data();
        if (living(man) && !man->IsPlayer() && ChangeTraveler2People(man)) {
            return man;
        }
    }
    return nullptr;
}

void CompanyTraveler::CleanOldTravelPC()
{
    // The copy is essential: removeEntries erases from leftTravel while the loop goes on, which
    // would invalidate iterators into the list itself.
    for (const PackTravel& stay : std::vector<PackTravel>(leftTravel)) {
        const std::shared_ptr<HumanData> man = stay.Data();
        if (man && man->IsCriticalCondition()) {
            const uint32_t who = man->ManId();
            WorldData::DeleteHuman(who);
            removeEntries(who);
            changed = true;
        }
    }
}

// Prefers to bring the player in as a traveller, evicting others if need be, and otherwise makes
// an ordinary adult. Either way the new person becomes the current player and gets items,
// equipment, quests and achievements started. Null when nobody could be created.
std::shared_ptr<HumanData> CompanyTraveler::MakePlayer(const std::string& name, const std::string& family,
                                                       ProfileData::SexCode sex,
                                                       const std::shared_ptr<AppearanceData>& appear,
                                                       const std::shared_ptr<PersonalityData>& personality,
                                                       bool isSetGlass)
{
    changed = true;
    AreaName home = ScanFreeHome(false);
    for (int32_t i = 0; i < makeRoomTries && home == AreaName::unknown; ++i) {
        // Evicts whoever has the shortest stay left, the first in the list on a tie. An empty list
        // yields end(), which must not be dereferenced, hence the break.
        const auto shortest = std::min_element(leftTravel.begin(), leftTravel.end(),
                                               [](const PackTravel& a, const PackTravel& b) { return a.Left() < b.Left(); });
        if (shortest == leftTravel.end()) {
            break;
        }
        const uint32_t who = shortest->Id();
        HumanData::SetPlayerId(0);
        WorldData::DeleteHuman(who);
        // Without this the next round would pick the same entry again.
        removeEntries(who);
        home = ScanFreeHome(false);
    }
    std::shared_ptr<HumanData> man;
    if (home != AreaName::unknown) {
        man = WorldData::CreateTraveler(home, sex, ProfileData::AgeAdult, appear, personality, name, family, nullptr,
                                        nullptr);
        if (man) {
            setLeftTravel(man, playerStay);
        }
    }
    // Reached without a home or when CreateTraveler fails. This adult gets no entry in leftTravel,
    // so LeftDayTravelerPC returns -1 for them.
    if (!man) {
        man = WorldData::CreateAdult(name, family, sex);
        if (!man) {
            return nullptr;
        }
    }

    HumanData::SetPlayerId(man->ManId());
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (info) {
        info->ResetPlayersLog();
    }
    WorldData::SaveCurrentAreaName(WorldData::NewPortArea());

    const std::shared_ptr<ObtainedList> obtained = info ? info->ObtainedList() : nullptr;
    if (obtained) {
        // Recording is off only while the starting items are handed out. Nothing may return before
        // it is switched on again below, or later items would go unrecorded.
        obtained->SetNotRecord(true);
    }
    man->AddInitialItem();
    if (isSetGlass) {
        man->SetAccessory(AccessoryType::Glass, ItemLabel::InitialGlass, false);
    }
    if (obtained) {
        obtained->SetNotRecord(false);
    }

    // Static, so there is an empty list to pass when the user has no weapon list.
    static const std::vector<WeaponData> noWeapons;
    const User::WeaponList& weapons = User::Weapon();
    man->AutoEquipWeapon(weapons ? *weapons : noWeapons);
    man->AutoEquipSkills();
    if (QuestData* quests = man->Quests()) {
        quests->RestartQuest();
    }
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->RestartAchievement();
    }
    if (!WorldData::IsMakingInitialData()) {
        UserWeaponWriteRequest::SaveWeapon();
        UserSkillWriteRequest::SaveSkill();
    }
    return man;
}

// Returns -1 when there is no player or the player is not a traveller, which keeps that apart from
// a stay that has run down to 0.
int32_t CompanyTraveler::LeftDayTravelerPC() const
{
    const uint32_t player = HumanData::PlayerId();
    for (const PackTravel& stay : leftTravel) {
        if (player != 0 && stay.Id() == player) {
            return stay.Left();
        }
    }
    return -1;
}

bool CompanyTraveler::CheckMakeGuestPassword(const std::string& pass)
{
    // The length is counted in UTF-16 units, not bytes: an accented letter such as é takes two
    // bytes in UTF-8 but counts once.
    return !pass.empty() && !EngineUtility::IsContainsSymbol(std::string_view(pass)) && Utf16::Length(pass) == lengthMigrant;
}

// True means a request is under way and cb will be called later. A bad password or a lack of homes
// calls cb with null at once and returns false.
bool CompanyTraveler::MakeGuest(const std::string& pass, MigrantCallback cb)
{
    // One exchange at a time: a second call is turned down without its callback being called, and
    // the pending callback stays in place.
    if (migrantGuestRequest) {
        return false;
    }
    cbMigrant = std::move(cb);
    if (CheckMakeGuestPassword(pass) && ScanFreeHome(false) != AreaName::unknown) {
        // The lambdas hold a bare this, and the reply may come after this object is gone. The weak
        // pointer expires with alive, so it must be tested before any member is touched.
        const std::weak_ptr<bool> living = alive;
        migrantGuestRequest = MigrantData::ViewOne(
            pass,
            [this, living] {
                if (!living.expired()) {
                    successGuest();
                }
            },
            [this, living] {
                if (!living.expired()) {
                    errorGuest();
                }
            });
        return true;
    }
    const MigrantCallback failed = std::move(cbMigrant);
    cbMigrant = nullptr;
    migrantGuestRequest.reset();
    if (failed) {
        failed(nullptr);
    }
    return false;
}

void CompanyTraveler::errorGuest()
{
    // The exchange is over before the caller hears of it, so that it may ask again at once.
    const MigrantCallback cb = std::move(cbMigrant);
    // A moved-from callback is not guaranteed to be empty, so it is cleared explicitly.
    cbMigrant = nullptr;
    migrantGuestRequest.reset();
    if (cb) {
        cb(nullptr);
    }
}

void CompanyTraveler::successGuest()
{
    // The local keeps the request alive to the end, since list and mig point into it, while the
    // member is already free for a new exchange.
    const std::shared_ptr<MigrantData> request = std::move(migrantGuestRequest);
    migrantGuestRequest.reset();
    const MigrantCallback cb = std::move(cbMigrant);
    cbMigrant = nullptr;

    // Looked up again, because the home found when the request was sent may have been taken in the
    // meantime.
    const AreaName home = ScanFreeHome(false);
    const std::optional<std::vector<MigrantCharacter>>* list = request ? &request->ListMigrant() : nullptr;
    std::shared_ptr<HumanData> man;
    uint32_t migId = 0;
    // The order matters: the pointer, the optional and the vector are each checked before the next
    // is read. Only the first character of the list is used.
    if (home != AreaName::unknown && list && *list && !(*list)->empty()) {
        const MigrantCharacter& mig = (*list)->front();
        man = WorldData::CreateTraveler(home, mig.Sex(), mig.Age(), mig.GetAppearanceData(), mig.Personality(),
                                        mig.NameFirst(), mig.NameFamily(), mig.TalentData().get(),
                                        mig.GetEnchantData().get());
        if (man) {
            man->ChangeFromPassword(mig);
            changed = true;
            man->SetIsMigrantFlag(true);
            SetupDefaultLife(man);
            man->AddInitialItem();
            migId = mig.MigrantId();
        }
    }
    if (cb) {
        // Called on failure too, with null, so the caller gets an answer in either case.
        cb(man);
    }
    if (man) {
        TovikKPI::SendMigrant(migId);
    }
}

void CompanyTraveler::Save5792() const
{
    // The count is stored in one byte, so the format holds at most 255 stays. Load5792 must read
    // the same fields in the same order: count, then reference and remaining stay for each.
    SaveManager::Write(static_cast<uint8_t>(leftTravel.size()));
    for (const PackTravel& stay : leftTravel) {
        SaveManager::Write(stay.Who());
        SaveManager::Write(stay.Left());
    }
}

std::shared_ptr<CompanyTraveler> CompanyTraveler::Load5792()
{
    auto travelers = std::make_shared<CompanyTraveler>();
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        std::optional<ManID> who = SaveManager::ReadManID();
        const int32_t left = SaveManager::ReadInt();
        // Entries are added directly, not through setLeftTravel, which would need the human and
        // merge repeated ones.
        travelers->leftTravel.emplace_back(std::move(who), left);
    }
    // What was just read matches the save, so there is nothing to write back yet.
    travelers->changed = false;
    return travelers;
}

} // namespace kingdom
