// TalkEffect: the birth rules.
#include "talk/TalkEffect.h"

#include "people/FamilyData.h"
#include "people/HumanData.h"
#include "people/ProfileData.h"
#include "society/KingData.h"
#include "world/AreaData.h"
#include "world/AreaNameExt.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

bool TalkEffect::TestLastChild(const HumanData* mama)
{
    if (mama == nullptr) {
        return false;
    }
    const std::shared_ptr<ProfileData> profile = mama->Profile();
    if (!profile || !profile->IsMarriaged() || profile->LastChild() == 0) {
        return true;
    }
    const std::shared_ptr<HumanData> last = WorldData::FindHuman(profile->LastChild());
    if (!last) {
        return true;
    }
    return last->Age() > 0 && !last->IsFetus() && !last->IsBaby();
}

bool TalkEffect::pregnantCheckerBaby(const HumanData* chkHome, const AnimalData* chkMan)
{
    const HumanData* man = chkMan ? chkMan->GetHuman() : nullptr;
    return chkHome && man && !man->IsEnemyPvP() && AreaNameExt::IsEqual(man->HomeArea(), chkHome->HomeArea()) &&
           (man->IsFetus() || man->IsBaby());
}

bool TalkEffect::pregnantCheckerRoyal(const HumanData* mama, const HumanData* papa)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const KingData* kings = info ? info->KingData().get() : nullptr;
    const std::shared_ptr<HumanData> king = kings ? kings->Data() : nullptr;
    const std::shared_ptr<HumanData> prince = kings ? kings->PrinceData() : nullptr;
    if (!king || !prince || king->HomeArea() != prince->HomeArea()) {
        return true;
    }
    const auto is = [](const HumanData* a, const std::shared_ptr<HumanData>& b) {
        return a && a->ManId() == b->ManId();
    };
    const HumanData* tested = nullptr;
    if (is(mama, prince) || is(papa, prince)) {
        tested = king.get();
    } else if (is(mama, king) || is(papa, king)) {
        tested = prince.get();
    } else {
        return true;
    }
    if (tested->IsPregnancy()) {
        return false;
    }
    if (tested->IsMale()) {
        const std::shared_ptr<HumanData> spouse = tested->GetHusband();
        if (spouse && spouse->IsPregnancy()) {
            return false;
        }
    }
    return TestLastChild(tested);
}

bool TalkEffect::TestInfertility(const HumanData* mama, bool disableLifeCheck)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (mama == nullptr || !mama->IsFemale() || !mama->IsAdult() || mama->IsPregnancy() ||
        (info && info->TodayBaby() != 0)) {
        return true;
    }
    const std::shared_ptr<HumanData> husband = mama->GetHusband();
    if (!husband || (!disableLifeCheck && !WorldData::TestMakeBabyLife(mama))) {
        return true;
    }
    const bool withPlayer = mama->IsPlayer() || husband->IsPlayer();
    int32_t limit = 0;
    if (WorldData::CountFreeHouseNormal() >= 8) {
        limit = mama->IsOld() || husband->IsOld() ? 2 : 6;
    } else {
        limit = withPlayer ? 2 : 0;
    }
    const std::shared_ptr<FamilyData> family = mama->Profile() ? mama->Profile()->accessFamily() : nullptr;
    const int32_t children = family ? family->CountChildren() : 0;
    if (children >= limit) {
        return true;
    }
    if (!TestLastChild(mama) || !pregnantCheckerRoyal(mama, husband.get())) {
        return true;
    }
    if (mama->Company() == HumanData::Group::Royal || mama->Company() == HumanData::Group::Striker ||
        AreaData::GetHomeKeyword(mama->HomeArea()) == AreaData::HomeCategory::Residence) {
        for (const auto& [id, being] : WorldData::DictAnimals()) {
            if (pregnantCheckerBaby(mama, being.get())) {
                return true;
            }
        }
    }
    return false;
}

} // namespace kingdom
