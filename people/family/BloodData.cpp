// BloodData: the relation search over households and profiles, the relation labels and the lover and marriage rules.
#include "people/family/BloodData.h"

#include <algorithm>
#include <array>
#include <concepts>

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using R = BloodData::Relation;
using Index = FamilyData::FamilyIndex;
using Group = HumanData::Group;

// A range test on the slot's number, so it holds as long as the child slots stay consecutive from
// Successor to Child6th in FamilyIndex.
bool isChildSlot(Index index)
{
    return index >= Index::Successor && index <= Index::Child6th;
}

bool contains(const std::optional<std::vector<uint32_t>>& ids, uint32_t id)
{
    // Id 0 stands for nobody and matches nothing. analyzeBasic relies on this when it passes
    // HusbandID() straight in without checking for a missing spouse first.
    return id != 0 && ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// The parents when both slots of the household of birth are filled.
std::optional<std::vector<uint32_t>> bothParents(const ProfileData& prof)
{
    std::optional<std::vector<uint32_t>> parents = prof.Parents();
    if (!parents || parents->size() != 2) {
        // A person with one recorded parent is treated here like one with none. traceAncestor and
        // the shared-parent step read Parents() directly and still use the single parent.
        return std::nullopt;
    }
    return parents;
}

// The slot that the household with that id gives the person; Limit without the household.
Index slotIn(const std::shared_ptr<FamilyData>& family, uint32_t who)
{
    return family ? family->Find(who) : Index::Limit;
}

// Turns what you is to my child into what you is to me. All four maps must cover what analyzeBasic
// can return (siblingMap leaves Wife and Husband to its caller): GetRelation returns the mapped
// value at once, so an uncovered term would end the search as Unknown without trying the later
// routes.
R childMap(R v)
{
    switch (v) {
    case R::Mother: return R::Wife;
    case R::Father: return R::Husband;
    case R::Daughter: return R::GrandDaughter;
    case R::Son: return R::GrandSon;
    case R::GrandMother: return R::MotherInLaw;
    case R::GrandFather: return R::FatherInLaw;
    // A sibling of my child is my child as well, so the elder and younger terms fall together.
    case R::OldestSister:
    case R::LittleSister: return R::Daughter;
    case R::OldestBrother:
    case R::LittleBrother: return R::Son;
    case R::GrandDaughter:
    case R::GrandSon: return R::GreatGrandChild;
    case R::BigSisterInLaw:
    case R::LittleSisterInLaw: return R::DaughterInLaw;
    case R::BigBrotherInLaw:
    case R::LittleBrotherInLaw: return R::SonInLaw;
    case R::Wife: return R::DaughterInLaw;
    case R::Husband: return R::SonInLaw;
    default: return R::Unknown;
    }
}

// Turns what you is to my parent into what you is to me. If you is the LittleBrother of my mother,
// the result is LittleUncle; here elder and younger are measured against the parent, not against
// me.
R parentMap(R v)
{
    switch (v) {
    case R::Mother: return R::GrandMother;
    case R::Father: return R::GrandFather;
    case R::Daughter: return R::OldestSister;
    case R::Son: return R::OldestBrother;
    case R::GrandMother: return R::GreatGrandMother;
    case R::GrandFather: return R::GreatGrandFather;
    case R::OldestSister: return R::ElderAunt;
    case R::OldestBrother: return R::ElderUncle;
    case R::LittleSister: return R::LittleAunt;
    case R::LittleBrother: return R::LittleUncle;
    case R::GrandDaughter: return R::Niece;
    case R::GrandSon: return R::Nephew;
    case R::BigSisterInLaw:
    case R::LittleSisterInLaw: return R::AuntInLaw;
    case R::BigBrotherInLaw:
    case R::LittleBrotherInLaw: return R::UncleInLaw;
    // The spouse of one parent counts as the other parent.
    case R::Wife: return R::Mother;
    case R::Husband: return R::Father;
    default: return R::Unknown;
    }
}

// Wife and Husband are settled by the caller (they depend on the age of you against me).
R siblingMap(R v)
{
    // The parents, siblings and siblings' spouses of my sibling stand in the same relation to me,
    // so those terms pass unchanged. Terms further down shift sideways: the sibling's Son becomes
    // Nephew, and a grandchild of either sex becomes GrandNiece.
    switch (v) {
    case R::Mother:
    case R::Father:
    case R::OldestSister:
    case R::OldestBrother:
    case R::LittleSister:
    case R::LittleBrother:
    case R::BigSisterInLaw:
    case R::LittleSisterInLaw:
    case R::BigBrotherInLaw:
    case R::LittleBrotherInLaw: return v;
    case R::Daughter: return R::Niece;
    case R::Son: return R::Nephew;
    case R::GrandMother:
    case R::GrandFather: return R::Relatives;
    case R::GrandDaughter:
    case R::GrandSon: return R::GrandNiece;
    default: return R::Unknown;
    }
}

// Turns what you is to my spouse into what you is to me. The spouse's children and grandchildren
// keep their terms and so count as my own, while the spouse's siblings become in-laws of the same
// age order.
R spouseMap(R v)
{
    switch (v) {
    case R::Mother: return R::MotherInLaw;
    case R::Father: return R::FatherInLaw;
    case R::Daughter:
    case R::Son:
    case R::GrandDaughter:
    case R::GrandSon: return v;
    case R::GrandMother:
    case R::GrandFather:
    case R::BigSisterInLaw:
    case R::LittleSisterInLaw:
    case R::BigBrotherInLaw:
    case R::LittleBrotherInLaw: return R::Relatives;
    case R::OldestSister: return R::BigSisterInLaw;
    case R::OldestBrother: return R::BigBrotherInLaw;
    case R::LittleSister: return R::LittleSisterInLaw;
    case R::LittleBrother: return R::LittleBrotherInLaw;
    case R::Wife:
    case R::Husband: return R::Me;
    default: return R::Unknown;
    }
}

// The relatives through whom the search goes further: each must be known and hold a slot in
// its own current household.
BloodData::familyInfo relative(uint32_t id)
{
    BloodData::familyInfo info(id);
    if (!info.IsExist() || info.index == Index::Limit) {
        return BloodData::familyInfo::None();
    }
    return info;
}

// Both have a home and it is the same one. A citizen without a household has no home, and two
// such citizens are not thereby one family.
bool sameHome(const HumanData& a, const HumanData& b)
{
    const AreaName home = a.HomeArea();
    return home != AreaName::unknown && AreaNameExt::IsEqual(home, b.HomeArea());
}

// ---- Posts of the temple, knights and gunners ----

bool sameCitizen(const std::shared_ptr<HumanData>& a, const HumanData* b) { return a && b && a->ManId() == b->ManId(); }

// The flag chooses which of the two posts is compared, so it must agree with the sex of man;
// IsCanMarryStriker checks the sex before each call.
bool templeSlave(const CompanyData& companys, const HumanData* man, bool female)
{
    if (!companys.Temples || !man) {
        return false;
    }
    return female ? companys.Temples->WhoMikoSlave() == man->ManId() : companys.Temples->WhoPriestSlave() == man->ManId();
}

bool knightsLeader(const CompanyData& companys, const HumanData* man)
{
    // The leader is compared by ManId through sameCitizen, so two objects for the same citizen
    // still match, and a post without a leader matches nobody.
    return companys.Knights && sameCitizen(companys.Knights->Leader(), man);
}

bool gunnersLeader(const CompanyData& companys, const HumanData* man)
{
    return companys.Gunners && sameCitizen(companys.Gunners->Leader(), man);
}

// Close kin (1..23), the person or the spouse.
bool isCloseKin(R rel)
{
    // Depends on the numbering of Relation: a new term placed within 1..23 becomes close kin here
    // without further change. GreatGrandChild (23) passes, while FemaleCousin (26) and MotherInLaw
    // (40) do not.
    const int32_t v = static_cast<int32_t>(rel);
    return (v >= static_cast<int32_t>(R::Mother) && v <= static_cast<int32_t>(R::GreatGrandChild)) || rel == R::Me ||
           rel == R::Wife || rel == R::Husband;
}

// Of the group and holding one of the leading jobs of the knights and gunners.
bool isMartialLeader(const HumanData* man, Group group)
{
    // The company is tested as well as the job because the job list is shared by both groups: a
    // Chairperson counts as a leader of whichever of the two groups the person belongs to.
    if (!man || man->Company() != group || !man->GetJobTitle()) {
        return false;
    }
    const JobTitle::Index job = man->GetJobTitle()->Value();
    return job == JobTitle::Index::KnightCaptain || job == JobTitle::Index::GunnerMaster ||
           job == JobTitle::Index::Chairperson;
}

std::shared_ptr<KingData> kingRecord()
{
    // Null when there is no save data; IsKingOrSuccessor then works as if no successor were named.
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info ? info->KingData() : nullptr;
}

} // namespace

// ---- familyInfo and package ----

BloodData::familyInfo::familyInfo(uint32_t id) : familyInfo(WorldData::FindProfile(id))
{
    // The delegated constructor leaves who at 0 when no profile is found. Setting it here keeps
    // the requested id, so a nonzero who does not prove that the person exists; IsExist does.
    who = id;
}

BloodData::familyInfo::familyInfo(const std::shared_ptr<ProfileData>& profile) : prof(profile)
{
    if (prof) {
        who = prof->ProfileId();
        // The slot is taken from the current household, not the household of birth, so a grown
        // child who leads a household of their own gets Leader here.
        index = slotIn(prof->CurFamilyData(), who);
    }
}

int32_t BloodData::familyInfo::Birthday() const
{
    // A profile without a birth date also gives 0, so 0 does not by itself mean that the profile
    // is missing.
    return prof && prof->BirthDay() ? prof->BirthDay()->Value() : 0;
}

bool BloodData::familyInfo::IsParentSlot() const
{
    return index == Index::Leader || index == Index::Partner;
}

BloodData::package::package(const std::shared_ptr<ProfileData>& me, const std::shared_ptr<ProfileData>& you)
    : package(familyInfo(me), familyInfo(you))
{
}

BloodData::package::package(uint32_t me, uint32_t you) : package(familyInfo(me), familyInfo(you)) {}

BloodData::package::package(familyInfo me, familyInfo you) : myInfo(std::move(me))
{
    // you is taken over only when me exists, which lets IsExist look at myInfo alone. The reverse
    // does not hold: youInfo may be empty in a package that exists, so analyzeBasic checks both
    // profiles.
    if (myInfo.IsExist()) {
        youInfo = std::move(you);
    }
}

bool BloodData::package::IsHusband() const
{
    // Two persons without a household both carry id 0, which must not count as a shared one.
    if (!myInfo.prof || !youInfo.prof || myInfo.prof->CurrentFamilyId() == 0 ||
        myInfo.prof->CurrentFamilyId() != youInfo.prof->CurrentFamilyId()) {
        return false;
    }
    return (myInfo.index == Index::Leader && youInfo.index == Index::Partner) ||
           (myInfo.index == Index::Partner && youInfo.index == Index::Leader);
}

bool BloodData::package::IsElder() const
{
    // The call reads backwards: asking my profile IsElder(you) answers whether you is the elder.
    // GetRelation and analyzeBasic use the profile method in the same sense.
    return myInfo.prof && myInfo.prof->IsElder(youInfo.prof.get());
}

// ---- Labels ----

std::optional<std::string> BloodData::Label(Relation rel)
{
    const int32_t value = static_cast<int32_t>(rel);
    // This check must come before the array access, since a Relation cast from an arbitrary number
    // could otherwise index outside the 62 labels.
    if (value < 0 || value >= RelationCount) {
        return std::nullopt;
    }
    // The lambda runs once, when this line is first reached, so the system texts must be available
    // by then. A later change of those texts does not show in the labels.
    static const std::array<std::optional<std::string>, RelationCount> labels = [] {
        std::array<std::optional<std::string>, RelationCount> texts;
        for (int32_t i = 0; i < RelationCount; ++i) {
            // The system texts must follow RelationUnknown in the same order as Relation.
            // GrandMother (7), for example, reads the text at RelationUnknown + 7, so inserting a
            // relation means inserting its text at the same place.
            texts[static_cast<size_t>(i)] =
                SystemTextExt::GetText(static_cast<SystemText>(static_cast<int32_t>(SystemText::RelationUnknown) + i));
        }
        return texts;
    }();
    return labels[static_cast<size_t>(value)];
}

// ---- The relation search ----

BloodData::Relation BloodData::switchSexIndex(ProfileData::SexCode sex, Relation female, Relation male)
{
    // An unknown sex code turns a tie that was found into Unknown. After analyzeBasic the search
    // then goes on to the next route, whereas the later steps of GetRelation return that Unknown
    // as the final answer.
    switch (sex) {
    case ProfileData::SexCode::Female:
        return female;
    case ProfileData::SexCode::Male:
        return male;
    default:
        return Relation::Unknown;
    }
}

BloodData::Relation BloodData::getBrother(const package& pkg, ProfileData::SexCode youSex)
{
    // Whenever IsElder does not confirm that you is the elder, the younger terms are used.
    return pkg.IsElder() ? switchSexIndex(youSex, Relation::OldestSister, Relation::OldestBrother)
                         : switchSexIndex(youSex, Relation::LittleSister, Relation::LittleBrother);
}

// The direct test of one pair, used by GetRelation first on me and then on my children, parents,
// siblings and spouse in my place. It does not search onward itself; Unknown tells the caller to
// try the next person. The tests run in order and the first tie with a known sex decides.
BloodData::Relation BloodData::analyzeBasic(const package& pkg)
{
    const ProfileData* me = pkg.myInfo.prof.get();
    const ProfileData* you = pkg.youInfo.prof.get();
    if (!me || !you) {
        return Relation::Unknown;
    }
    const ProfileData::SexCode youSex = you->Sex();
    // The couple test comes first, so a couple who also share a household of birth are named as
    // spouses, not as siblings.
    if (pkg.IsHusband()) {
        return switchSexIndex(youSex, Relation::Wife, Relation::Husband);
    }
    // The same household of birth makes siblings, even after both have moved out. Id 0 means that
    // none is recorded and must not join two strangers.
    if (me->OldFamilyId() != 0 && me->OldFamilyId() == you->OldFamilyId()) {
        return getBrother(pkg, youSex);
    }
    if (isChildSlot(slotIn(me->CurFamilyData(), pkg.youInfo.who))) {
        return pkg.myInfo.IsParentSlot() ? switchSexIndex(youSex, Relation::Daughter, Relation::Son)
                                         : getBrother(pkg, youSex);
    }
    // The mirror case, needed because the test above sees only you in a child slot. A child and
    // the leader of the same household are matched here, giving Mother or Father.
    if (isChildSlot(slotIn(you->CurFamilyData(), pkg.myInfo.who))) {
        return pkg.youInfo.IsParentSlot() ? switchSexIndex(youSex, Relation::Mother, Relation::Father)
                                          : getBrother(pkg, youSex);
    }
    // you is a grandparent when one of my parents is among the children of you. Both my parents
    // must be recorded, but one match is enough, so either side of the family works.
    if (const auto parents = bothParents(*me)) {
        const auto children = you->Children();
        if (contains(children, (*parents)[0]) || contains(children, (*parents)[1])) {
            return switchSexIndex(youSex, Relation::GrandMother, Relation::GrandFather);
        }
    }
    if (const auto parents = bothParents(*you)) {
        const auto children = me->Children();
        if (contains(children, (*parents)[0]) || contains(children, (*parents)[1])) {
            return switchSexIndex(youSex, Relation::GrandDaughter, Relation::GrandSon);
        }
    }
    const uint32_t youSpouse = you->HusbandID();
    if (contains(me->Brothers(), youSpouse)) {
        const std::shared_ptr<ProfileData> sibling = WorldData::FindProfile(youSpouse);
        return me->IsElder(sibling.get()) ? switchSexIndex(youSex, Relation::BigSisterInLaw, Relation::BigBrotherInLaw)
                                          : switchSexIndex(youSex, Relation::LittleSisterInLaw,
                                                           Relation::LittleBrotherInLaw);
    }
    return Relation::Unknown;
}

int32_t BloodData::traceAncestor(int32_t depth, const ProfileData& person, uint32_t target)
{
    // Depths 0 to 7 give eight generations. The limit also ends the recursion if the parent
    // records form a loop, and keeps the work bounded: with two parents each, at most 255 persons
    // have their parents read.
    if (depth > 7) {
        return -1;
    }
    const std::optional<std::vector<uint32_t>> parents = person.Parents();
    if (!parents || parents->empty()) {
        return -1;
    }
    // Checking the direct parents before going deeper means that the nearest possible match ends
    // the search of this branch without further lookups.
    if (contains(parents, target)) {
        return depth;
    }
    int32_t best = -1;
    for (uint32_t parent : *parents) {
        const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(parent);
        if (!prof) {
            continue;
        }
        const int32_t found = traceAncestor(depth + 1, *prof, target);
        // The same ancestor can be reached through both parents at different distances, so the
        // smallest depth is kept: found at 2 through one parent and at 3 through the other gives
        // 2.
        if (found >= 0 && (best < 0 || found < best)) {
            best = found;
        }
    }
    return best;
}

std::vector<uint32_t> BloodData::nearListAncestor(const ProfileData& person)
{
    std::vector<uint32_t> list{person.ProfileId()};
    // Adds the parents of prof (when both are recorded), each followed by its own line while
    // levels remain.
    auto addParents = [&list](const ProfileData& prof, int32_t levels, auto&& self) -> void {
        // The lambda receives itself as self because it cannot name itself while it is being
        // defined. Starting with 3 levels, it adds parents, grandparents and great-grandparents,
        // so the list holds at most 1 + 2 + 4 + 8 = 15 ids. An ancestor reached by two lines
        // appears twice, which does no harm to the membership test in GetRelation.
        const auto parents = bothParents(prof);
        if (!parents || levels <= 0) {
            return;
        }
        for (uint32_t parent : *parents) {
            const std::shared_ptr<ProfileData> parentProf = WorldData::FindProfile(parent);
            if (!parentProf) {
                // A parent without a profile is left out together with the whole line above.
                continue;
            }
            list.push_back(parent);
            self(*parentProf, levels - 1, self);
        }
    };
    addParents(person, 3, addParents);
    return list;
}

// Routes are tried in a fixed order and the first hit is returned, so moving a block can change
// the answer for a pair tied in several ways. The routes through a relative ask analyzeBasic what
// you is to that relative and translate the answer: if you is the OldestSister of my mother,
// parentMap gives ElderAunt.
BloodData::Relation BloodData::GetRelation(const std::shared_ptr<ProfileData>& me, const std::shared_ptr<ProfileData>& you)
{
    if (!me || !you) {
        return Relation::Unknown;
    }
    if (me->ProfileId() == you->ProfileId()) {
        return Relation::Me;
    }
    const familyInfo youInfo(you);
    const familyInfo myInfo(me);
    const ProfileData::SexCode youSex = you->Sex();

    if (const Relation basic = analyzeBasic(package(myInfo, youInfo)); basic != Relation::Unknown) {
        return basic;
    }

    // Through my children.
    if (myInfo.IsParentSlot()) {
        if (const auto children = me->Children()) {
            for (uint32_t child : *children) {
                const familyInfo childInfo = relative(child);
                if (!childInfo.IsExist()) {
                    continue;
                }
                // The child may be you. With a recorded household of birth, analyzeBasic then
                // matches the person with themselves and returns a sibling term, which childMap
                // turns into Daughter or Son whatever the age part says.
                if (const Relation v = analyzeBasic(package(childInfo, youInfo)); v != Relation::Unknown) {
                    return childMap(v);
                }
            }
        }
    }

    // Through my parents.
    if (const auto parents = bothParents(*me)) {
        const familyInfo first((*parents)[0]);
        const familyInfo second((*parents)[1]);
        // Both parents need a profile or this route is skipped altogether, but unlike children and
        // siblings they need no slot in a current household.
        if (first.IsExist() && second.IsExist()) {
            for (const familyInfo* parent : {&first, &second}) {
                if (const Relation v = analyzeBasic(package(*parent, youInfo)); v != Relation::Unknown) {
                    return parentMap(v);
                }
            }
        }
    }

    // Through my siblings.
    if (const auto brothers = me->Brothers()) {
        for (uint32_t brother : *brothers) {
            const familyInfo siblingInfo = relative(brother);
            if (!siblingInfo.IsExist()) {
                continue;
            }
            const Relation v = analyzeBasic(package(siblingInfo, youInfo));
            if (v == Relation::Unknown) {
                continue;
            }
            // Here the age of you against me decides between the big and little in-law terms,
            // unlike in analyzeBasic, where the sibling's age does.
            const bool youElder = me->IsElder(you.get());
            if (v == Relation::Wife) {
                return youElder ? Relation::BigSisterInLaw : Relation::LittleSisterInLaw;
            }
            if (v == Relation::Husband) {
                return youElder ? Relation::BigBrotherInLaw : Relation::LittleBrotherInLaw;
            }
            return siblingMap(v);
        }
    }

    // Through my spouse.
    if (const uint32_t spouse = me->HusbandID(); spouse != 0) {
        // HusbandID gives the spouse for either sex. The spouse needs only a profile, not a
        // household slot, so this route still works when the spouse is in no household.
        const familyInfo spouseInfo(spouse);
        if (spouseInfo.IsExist()) {
            if (const Relation v = analyzeBasic(package(spouseInfo, youInfo)); v != Relation::Unknown) {
                return spouseMap(v);
            }
        }
    }

    // A shared parent without being siblings by household.
    const auto myParents = me->Parents();
    // Read with Parents(), so one recorded and shared parent is enough. Such a pair gets the
    // cousin terms.
    const auto yourParents = you->Parents();
    if (myParents && yourParents) {
        for (uint32_t parent : *myParents) {
            if (contains(yourParents, parent)) {
                return switchSexIndex(youSex, Relation::FemaleCousin, Relation::MaleCousin);
            }
        }
    }

    // Straight lines up and down.
    if (const int32_t depth = traceAncestor(0, *me, you->ProfileId()); depth >= 0) {
        // The depth counts the generations between: 0 is a parent, 1 a grandparent, 3 a
        // great-great-grandparent, and 4 to 7 fall together as Ancestor. This finds parents whom
        // the household tests above missed.
        switch (depth) {
        case 0: return switchSexIndex(youSex, Relation::Mother, Relation::Father);
        case 1: return switchSexIndex(youSex, Relation::GrandMother, Relation::GrandFather);
        case 2: return switchSexIndex(youSex, Relation::GreatGrandMother, Relation::GreatGrandFather);
        case 3: return switchSexIndex(youSex, Relation::Great2GrandMother, Relation::Great2GrandFather);
        default: return Relation::Ancestor;
        }
    }
    // The same search with the roles exchanged: it climbs from you, and finding me there makes you
    // my descendant.
    if (const int32_t depth = traceAncestor(0, *you, me->ProfileId()); depth >= 0) {
        switch (depth) {
        case 0: return switchSexIndex(youSex, Relation::Daughter, Relation::Son);
        case 1: return switchSexIndex(youSex, Relation::GrandDaughter, Relation::GrandSon);
        // Both sexes share one label, yet the call still matters: an unknown sex code gives
        // Unknown.
        case 2: return switchSexIndex(youSex, Relation::GreatGrandChild, Relation::GreatGrandChild);
        case 3: return switchSexIndex(youSex, Relation::Great2GrandChild, Relation::Great2GrandChild);
        default: return Relation::Descendant;
        }
    }

    // A sibling of a grandparent.
    if (const auto parents = bothParents(*me)) {
        std::vector<uint32_t> grandParents;
        for (uint32_t parent : *parents) {
            const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(parent);
            if (const auto theirs = prof ? bothParents(*prof) : std::nullopt) {
                grandParents.insert(grandParents.end(), theirs->begin(), theirs->end());
            }
        }
        // Each parent adds either two ids or none, so this asks whether at least one parent has a
        // complete pair of parents; the other side may be missing.
        if (grandParents.size() >= 2) {
            for (uint32_t grand : grandParents) {
                const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(grand);
                if (prof && contains(prof->Brothers(), you->ProfileId())) {
                    return switchSexIndex(youSex, Relation::GreatAunt, Relation::GreatUncle);
                }
            }
        }
    }

    // A common near ancestor.
    {
        // Each list reaches up to the great-grandparents, so two persons whose nearest common
        // ancestor is a great-grandparent are still Relatives, while a link one generation further
        // back is not found here.
        const std::vector<uint32_t> mine = nearListAncestor(*me);
        const std::vector<uint32_t> yours = nearListAncestor(*you);
        for (uint32_t id : mine) {
            if (std::find(yours.begin(), yours.end(), id) != yours.end()) {
                return Relation::Relatives;
            }
        }
    }

    // Living relations that are not kinship.
    const std::shared_ptr<HumanData> meMan = me->IsLiving() ? me->LifeData() : nullptr;
    const std::shared_ptr<HumanData> youMan = you->IsLiving() ? you->LifeData() : nullptr;
    // The bonds are read from the citizens' life data, so both must be living. Kinship above was
    // worked out from profiles and households and covers the dead as well.
    if (meMan && youMan && meMan->IsLiving() && youMan->IsLiving()) {
        const HumanData* other = youMan.get();
        // The order decides when several bonds hold at once: a fiance who is also a lover is
        // reported as Fiance. Only me is asked, so the answer is the bond as me holds it.
        if (meMan->IsFiance(other)) return Relation::Fiance;
        if (meMan->IsLover(other)) return Relation::Lover;
        if (meMan->IsBestFriend(other)) return Relation::BestFriend;
        if (meMan->IsRival(other)) return Relation::Rival;
        if (meMan->IsGoodFriend(other)) return Relation::GoodFriend;
        if (meMan->IsFriend(other)) return Relation::Friends;
        if (meMan->IsAcquaintance(other)) return Relation::Acquaintance;
    }
    return Relation::Unknown;
}

// ---- Lovers and marriage ----

bool BloodData::testLoverRelation(const HumanData* me, const HumanData* you)
{
    // IsCanLover and IsCanMarriage call this first and rely on its null check, since the steps
    // after it dereference both pointers.
    if (!me || !you) {
        return false;
    }
    const ProfileData::SexCode mySex = me->Sex();
    const ProfileData::SexCode yourSex = you->Sex();
    if (mySex == yourSex || mySex == ProfileData::SexCode::Unknown || yourSex == ProfileData::SexCode::Unknown) {
        return false;
    }
    // Citizens without a household share none.
    if (me->FamilyId() != 0 && me->FamilyId() == you->FamilyId()) {
        return false;
    }
    if (!me->IsHuman() || !you->IsHuman()) {
        return false;
    }
    return !me->IsMarriaged() && !you->IsMarriaged() && me->IsAdult() && you->IsAdult();
}

bool BloodData::testMarriageRelation(const HumanData* me, const HumanData* you)
{
    // Needs both pointers to be valid. The numeric ranges admit 0, 24..31, 48..50 and everything
    // above 53, and so bar close kin, in-laws, the person and the spouse. Relatives (50) and Lover
    // (55) pass; MotherInLaw (40) does not. Renumbering Relation changes this rule.
    const int32_t rel = static_cast<int32_t>(GetRelation(me->Profile(), you->Profile()));
    return rel == static_cast<int32_t>(Relation::Unknown) ||
           (rel >= static_cast<int32_t>(Relation::Great2GrandMother) && rel <= static_cast<int32_t>(Relation::GreatUncle)) ||
           (rel >= static_cast<int32_t>(Relation::Ancestor) && rel <= static_cast<int32_t>(Relation::Relatives)) ||
           rel > static_cast<int32_t>(Relation::Husband);
}

bool BloodData::IsCanLover(const HumanData* me, const HumanData* you)
{
    if (!testLoverRelation(me, you)) {
        return false;
    }
    const auto barredWithRoyal = [](const HumanData& royal, const HumanData& other) {
        return royal.IsRoyal() && (other.IsFirstGeneration() || other.IsTopStriker());
    };
    // The lambda tests only its first argument as the royal, so it has to be asked in both orders.
    if (barredWithRoyal(*me, *you) || barredWithRoyal(*you, *me)) {
        return false;
    }
    return testMarriageRelation(me, you);
}

bool BloodData::testAdult(const HumanData* man)
{
    if (!man || !man->IsLiving() || !man->IsAdult()) {
        return false;
    }
    // Belonging to a company outside this list, such as Temple, rules out marriage even without
    // testJob. IsCanLover has no such test.
    switch (man->Company()) {
    case Group::Royal:
    case Group::Knight:
    case Group::Striker:
    case Group::Gunner:
    case Group::Farmer:
    case Group::People:
        return true;
    default:
        return false;
    }
}

bool BloodData::IsCanMarriage(bool testJob, const HumanData* me, const HumanData* you)
{
    if (!testLoverRelation(me, you) || !testAdult(me) || !testAdult(you)) {
        return false;
    }
    // testMarryJob picks its rule by the company of its first argument, so both orders are needed.
    // For a People citizen and a royal, the first order alone would pass without reading the royal
    // rule.
    if (testJob && (!testMarryJob(me, you) || !testMarryJob(you, me))) {
        return false;
    }
    return testMarriageRelation(me, you);
}

bool BloodData::testKnightLeader(const HumanData* man) { return isMartialLeader(man, Group::Knight); }

bool BloodData::testMagicLeader(const HumanData* man) { return isMartialLeader(man, Group::Gunner); }

bool BloodData::testMarryJob(const HumanData* me, const HumanData* you)
{
    // Royal status is tested before the company, so a royal serving in another company still falls
    // under the royal rule.
    if (me->IsRoyal()) {
        return isCanMarryRoyal(me, you);
    }
    switch (me->Company()) {
    case Group::Knight:
        // Only the pairing of a knight leader with a gunner leader is barred; the Gunner case
        // below states the same rule from the other side.
        return !(testKnightLeader(me) && testMagicLeader(you));
    case Group::Gunner:
        return !(testMagicLeader(me) && testKnightLeader(you));
    case Group::Striker:
        return IsCanMarryStriker(me, you);
    case Group::Farmer:
    case Group::People:
        return true;
    default:
        return false;
    }
}

bool BloodData::isCanMarryRoyal(const HumanData* me, const HumanData* you)
{
    if (you->Company() == Group::Royal) {
        return false;
    }
    // The king's line is barred from the heirs of the striker families, and from the first
    // generation except while the initial data is being made. Other royals only have to marry
    // outside the Royal company.
    if (IsKingOrSuccessor(me)) {
        if (IsStrikerOrSuccessor(you)) {
            return false;
        }
        if (!WorldData::IsMakingInitialData() && you->IsFirstGeneration()) {
            return false;
        }
    }
    return true;
}

bool BloodData::IsKingOrSuccessor(const HumanData* man)
{
    if (!man) {
        return false;
    }
    if (man->IsKing()) {
        return true;
    }
    const std::shared_ptr<KingData> king = kingRecord();
    const uint32_t successor = king ? king->SuccessorId() : 0;
    // IsParentID(successor) asks whether the successor is a parent of man, which brings in the
    // successor's children. The test against 0 keeps a missing successor from matching a missing
    // parent.
    return successor != 0 && (man->ManId() == successor || man->IsParentID(successor));
}

bool BloodData::IsStrikerOrSuccessor(const HumanData* man)
{
    // An heir counts only while in the Striker company. Without company data nobody counts as an
    // heir, and the marriage bars that depend on it fall away.
    if (!man || man->Company() != Group::Striker) {
        return false;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<CompanyStriker> strikers = companys ? companys->Strikers : nullptr;
    return strikers && (strikers->IsPatriarch(man) || strikers->IsSuccessor(man) || strikers->IsNextSuccessor(man));
}

bool BloodData::IsCanMarryStriker(const HumanData* me, const HumanData* you)
{
    if (!me || !you) {
        return false;
    }
    const bool myHeir = IsStrikerOrSuccessor(me);
    const bool yourHeir = IsStrikerOrSuccessor(you);
    if (myHeir && yourHeir) {
        return false;
    }
    // The remaining bars concern only a me who is an heir. When you is the heir they are not read
    // here; IsCanMarriage reaches them by asking testMarryJob in the other order as well.
    if (!myHeir) {
        return true;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (companys) {
        // When the call comes through IsCanMarriage, testAdult has already refused Temple members,
        // so these two tests matter to callers who use this public method directly.
        if (you->Company() == Group::Temple && you->IsFemale() && templeSlave(*companys, you, true)) {
            return false;
        }
        if (you->Company() == Group::Temple && you->IsMale() && templeSlave(*companys, you, false)) {
            return false;
        }
        if (you->Company() == Group::Knight && knightsLeader(*companys, you)) {
            return false;
        }
        if (you->Company() == Group::Gunner && gunnersLeader(*companys, you)) {
            return false;
        }
    }
    // The counterpart of the striker test in isCanMarryRoyal, so the bar between the two lines of
    // heirs also holds when this method is called alone.
    return !IsKingOrSuccessor(you);
}

// ---- Speaking as family ----

bool BloodData::TestSpeakRelation3(const HumanData* me, const HumanData* you)
{
    if (!me || !you) {
        return false;
    }
    return isCloseKin(GetRelation(me->Profile(), you->Profile()));
}

bool BloodData::TestSpeakFamily(const HumanData* me, const HumanData* you)
{
    if (!me || !you) {
        return false;
    }
    // Sharing a home is enough, even without kinship; the relation search runs only when the homes
    // differ or are missing.
    return sameHome(*me, *you) || TestSpeakRelation3(me, you);
}

bool BloodData::TestDeadHusbandRelation3(const HumanData* me, const HumanData* you)
{
    if (!me || !you || !me->Profile() || !you->Profile()) {
        return false;
    }
    // The spouses are looked up among all profiles, so that a dead spouse counts too.
    const auto closeKin = [](const std::shared_ptr<ProfileData>& a, const std::shared_ptr<ProfileData>& b) {
        return isCloseKin(GetRelation(a, b));
    };
    const uint32_t mySpouse = me->Profile()->HusbandID();
    if (mySpouse != 0) {
        // The spouse takes my place in the search. For my late husband's mother,
        // GetRelation(spouse, you) can give Mother (1), which is close kin, where asking from me
        // would give MotherInLaw (40), which is not.
        if (const std::shared_ptr<ProfileData> spouse = WorldData::FindProfile(mySpouse);
            spouse && closeKin(spouse, you->Profile())) {
            return true;
        }
    }
    // The same question from the other side: the spouse of you may be close kin of mine even when
    // my own spouse is missing or unrelated to you.
    const uint32_t yourSpouse = you->Profile()->HusbandID();
    if (yourSpouse != 0) {
        if (const std::shared_ptr<ProfileData> spouse = WorldData::FindProfile(yourSpouse);
            spouse && closeKin(spouse, me->Profile())) {
            return true;
        }
    }
    return false;
}

} // namespace kingdom
