// TalkCondition slots of standing: the player, kinds of being, institutions, the royal family, leaders, temple posts, migrants and free houses.
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using talkparty::bothHuman;
using talkparty::human;
using talkparty::strikers;
using StandingGroup = HumanData::Group;

namespace {

bool isGroup(AnimalData* a, StandingGroup group)
{
    const HumanData* h = human(a);
    return h && h->Company() == group;
}

// Not the exact opposite of being elite: a being that human() refuses gets false here, so animals
// do not count as ordinary people.
bool notElite(AnimalData* a)
{
    const HumanData* h = human(a);
    // The range depends on the order of the Group enumerators: a value placed between Royal and
    // Gunner becomes elite without any change here.
    return h && !(h->Company() >= StandingGroup::Royal && h->Company() <= StandingGroup::Gunner);
}

// Accepts three people, tried in turn: the king, the prince on record, and the prince's first
// child once the prince is adult. The last two depend on the saved king data, the first does not.
bool kingOrPrince(AnimalData* a)
{
    const HumanData* h = human(a);
    if (!h) {
        return false;
    }
    if (h->IsKing()) {
        return true;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Each link may be missing, and then the answer is false for anybody but the king. The shared
    // pointer is held by value, so the prince stays alive through the comparisons below.
    const std::shared_ptr<HumanData> prince = info && info->KingData() ? info->KingData()->PrinceData() : nullptr;
    if (!prince) {
        return false;
    }
    if (prince->ManId() == h->ManId()) {
        return true;
    }
    // While the prince is not yet adult, or has no profile, his first child gets no standing from
    // him.
    return prince->IsAdult() && prince->Profile() && prince->Profile()->FirstChild() == h->ManId();
}

// True for the patriarch or the successor of the striker company, and false while there is no such
// company.
bool strikerLeadChild(AnimalData* a)
{
    HumanData* h = human(a);
    const auto st = strikers();
    return h && st && (st->IsPatriarch(h) || st->IsSuccessor(h));
}

bool topOf(AnimalData* a, const std::shared_ptr<HumanData>& leader)
{
    // human(a) comes first because it guards the dereference of a, and it keeps animals from being
    // compared by id. The match relies on a citizen's AnimalId being the same number as his ManId.
    return human(a) && leader && leader->ManId() == a->AnimalId();
}

// Null when the companies, the gunners or their leader are missing. topOf takes that as false, so
// the slots need no check of their own.
std::shared_ptr<HumanData> gunnerLeader()
{
    const auto& companys = WorldData::Companys();
    return companys && companys->Gunners ? companys->Gunners->Leader() : nullptr;
}

std::shared_ptr<HumanData> knightLeader()
{
    const auto& companys = WorldData::Companys();
    return companys && companys->Knights ? companys->Knights->Leader() : nullptr;
}

bool templeMaster(AnimalData* a)
{
    const auto& companys = WorldData::Companys();
    // The citizen test precedes the id lookup, so a null being is not dereferenced and an animal's
    // id is not looked up among the masters.
    return human(a) && companys && companys->Temples && companys->Temples->IsMaster(a->AnimalId());
}

bool firstGeneration(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsFirstGeneration();
}

bool migrant(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsMigrantFlag();
}

bool royal(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsRoyal();
}

} // namespace

// ---- The player and kinds of being ----

bool TalkCondition::chkAllNPC(AnimalData* spk, AnimalData* lsn)
{
    // A missing being counts as not the player, so this holds for two nulls as well.
    return !(spk && spk->IsPlayer()) && !(lsn && lsn->IsPlayer());
}

// Stricter than chkMeNotPC below: an animal or a null speaker fails here but passes there, because
// this one asks for a citizen first.
bool TalkCondition::chkMeNPC(AnimalData* spk, AnimalData*) { return human(spk) && !spk->IsPlayer(); }
bool TalkCondition::chkYouNPC(AnimalData*, AnimalData* lsn) { return human(lsn) && !lsn->IsPlayer(); }
bool TalkCondition::chkYouNotImu(AnimalData*, AnimalData* lsn) { return !(lsn && lsn->IsImu()); }
bool TalkCondition::chkMeNotImu(AnimalData* spk, AnimalData*) { return !(spk && spk->IsImu()); }
bool TalkCondition::chkMeNotPC(AnimalData* spk, AnimalData*) { return !(spk && spk->IsPlayer()); }

// ---- Institutions ----

bool TalkCondition::chkNotElite(AnimalData* spk, AnimalData*) { return notElite(spk); }
bool TalkCondition::chkYouNotTraveler(AnimalData* spk, AnimalData* lsn) { return !chkYouTraveler(spk, lsn); }

bool TalkCondition::chkViewTempleGlass(AnimalData* spk, AnimalData* lsn)
{
    // human(spk) is dereferenced without a check because bothHuman has already accepted it. The
    // temple test concerns the speaker; the listener may belong to the temple.
    return bothHuman(spk, lsn) && human(spk)->Company() != StandingGroup::Temple;
}

bool TalkCondition::chkViewTravelSholder(AnimalData*, AnimalData*) { return false; }
bool TalkCondition::chkMeGunner(AnimalData* spk, AnimalData*) { return isGroup(spk, StandingGroup::Gunner); }
bool TalkCondition::chkMeKnight(AnimalData* spk, AnimalData*) { return isGroup(spk, StandingGroup::Knight); }
bool TalkCondition::chkSpkStriker(AnimalData* spk, AnimalData*) { return isGroup(spk, StandingGroup::Striker); }
// Requires a citizen as speaker, while chkYouNotFarmer below is a bare negation that holds
// whenever chkTeam says no.
bool TalkCondition::chkMeNotTraveler(AnimalData* spk, AnimalData*) { return human(spk) && !chkTeam(spk, StandingGroup::Traveler); }
// Moves the listener into the speaker's place and passes null for the other, so chkMeElite must
// not come to depend on its second being.
bool TalkCondition::chkYouElite(AnimalData*, AnimalData* lsn) { return chkMeElite(lsn, nullptr); }
bool TalkCondition::chkYouNotElite(AnimalData*, AnimalData* lsn) { return notElite(lsn); }
bool TalkCondition::chkYouNotFarmer(AnimalData*, AnimalData* lsn) { return !chkTeam(lsn, StandingGroup::Farmer); }

bool TalkCondition::youElite(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    if (!l) {
        return false;
    }
    // The groups are named one by one, not taken as a range as in notElite, so reordering the
    // enumerators does not change this answer. The king and royals pass whatever their group.
    const StandingGroup g = l->Company();
    return l->IsKing() || l->IsRoyal() || g == StandingGroup::Temple || g == StandingGroup::Farmer || g == StandingGroup::Knight ||
           g == StandingGroup::Striker || g == StandingGroup::Gunner;
}

bool TalkCondition::youPeople(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    // The king and royals are shut out before the group is read. Somebody whose group is in
    // neither list gets false from both youElite and youPeople.
    return l && !l->IsKing() && !l->IsRoyal() && (l->Company() == StandingGroup::People || l->Company() == StandingGroup::Traveler);
}

// ---- Royal family, leaders and temple posts ----

bool TalkCondition::chkMeRoyal(AnimalData* spk, AnimalData*) { return royal(spk); }
bool TalkCondition::chkYouRoyal(AnimalData*, AnimalData* lsn) { return royal(lsn); }
bool TalkCondition::chkMeKingOrPrince(AnimalData* spk, AnimalData*) { return kingOrPrince(spk); }
bool TalkCondition::chkYouKingOrPrince(AnimalData*, AnimalData* lsn) { return kingOrPrince(lsn); }
bool TalkCondition::chkMeStrikerLeadChild(AnimalData* spk, AnimalData*) { return strikerLeadChild(spk); }
bool TalkCondition::chkYouStrikerLeadChild(AnimalData*, AnimalData* lsn) { return strikerLeadChild(lsn); }
bool TalkCondition::chkMeTopGunner(AnimalData* spk, AnimalData*) { return topOf(spk, gunnerLeader()); }
bool TalkCondition::chkYouTopGunner(AnimalData*, AnimalData* lsn) { return topOf(lsn, gunnerLeader()); }
bool TalkCondition::chkMeTopKnight(AnimalData* spk, AnimalData*) { return topOf(spk, knightLeader()); }
bool TalkCondition::chkYouTopKnight(AnimalData*, AnimalData* lsn) { return topOf(lsn, knightLeader()); }
bool TalkCondition::chkMeFirst(AnimalData* spk, AnimalData*) { return firstGeneration(spk); }
bool TalkCondition::chkYouFirst(AnimalData*, AnimalData* lsn) { return firstGeneration(lsn); }
bool TalkCondition::chkMeMasterTemple(AnimalData* spk, AnimalData*) { return templeMaster(spk); }
bool TalkCondition::chkYouMasterTemple(AnimalData*, AnimalData* lsn) { return templeMaster(lsn); }
// The negated slots here also hold for an animal or a missing being, since the helper answers
// false for those.
bool TalkCondition::notTalkCheck304(AnimalData* spk, AnimalData* lsn) { return !chkMeStrikerLeadChild(spk, lsn); }
bool TalkCondition::notTalkCheck305(AnimalData* spk, AnimalData* lsn) { return !chkYouStrikerLeadChild(spk, lsn); }
bool TalkCondition::notTalkCheck308(AnimalData* spk, AnimalData* lsn) { return !chkMeTopKnight(spk, lsn); }
bool TalkCondition::notTalkCheck309(AnimalData* spk, AnimalData* lsn) { return !chkYouTopKnight(spk, lsn); }
bool TalkCondition::chkNotMySlaveTemple(AnimalData* spk, AnimalData* lsn) { return !chkMySlaveTemple(spk, lsn); }

// ---- Migrants and free houses ----

bool TalkCondition::chkEmptyPeople(AnimalData* spk, AnimalData* lsn) { return !chkFreeTraveler(spk, lsn); }
// Ignores both beings and asks the world alone: 16 free houses pass, 15 do not.
bool TalkCondition::chkFreeTravelerNPC(AnimalData*, AnimalData*) { return WorldData::CountFreeHouseNormal() > 15; }
bool TalkCondition::chkMeMigrant(AnimalData* spk, AnimalData*) { return migrant(spk); }
bool TalkCondition::chkYouMigrant(AnimalData*, AnimalData* lsn) { return migrant(lsn); }

bool TalkCondition::chkTodayMigrant(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    // Both flags are needed, so today's flag without the migrant flag is not enough.
    return s && s->IsMigrantFlag() && s->IsMigrantTodayFlag();
}

} // namespace kingdom
