// TalkEffect: the birth rules.
#include "talk/TalkEffect.h"

#include <memory>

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
    if (!mama) {
        return false;
    }
    const std::shared_ptr<ProfileData> profile = mama->Profile();
    if (!mama->IsMarriaged() || !profile || profile->LastChild() == 0) {
        return true;
    }
    const std::shared_ptr<HumanData> child = WorldData::FindHuman(profile->LastChild());
    if (!child) {
        return true;
    }
    return child->Age() > 0 && !child->IsFetus() && !child->IsBaby();
}

bool TalkEffect::pregnantCheckerBaby(AreaName home, const HumanData* man)
{
    return man && !man->IsEnemyPvP() && AreaNameExt::IsEqual(man->HomeArea(), home) &&
           (man->IsFetus() || man->IsBaby());
}

bool TalkEffect::pregnantCheckerRoyal(const HumanData* mama, const HumanData* papa)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<KingData> kings = info ? info->KingData() : nullptr;
    const std::shared_ptr<HumanData> king = kings ? kings->Data() : nullptr;
    const std::shared_ptr<HumanData> prince = kings ? kings->PrinceData() : nullptr;
    if (!king || !prince || !AreaNameExt::IsEqual(king->HomeArea(), prince->HomeArea())) {
        return true;
    }
    const auto is = [](const HumanData* parent, const std::shared_ptr<HumanData>& who) {
        return parent && parent->ManId() == who->ManId();
    };
    HumanData* tested = nullptr;
    if (!is(mama, prince) && !is(papa, prince)) {
        if (!is(mama, king) && !is(papa, king)) {
            return true;
        }
        tested = prince.get();
    } else {
        tested = king.get();
    }
    if (tested->IsPregnancy()) {
        return false;
    }
    if (tested->IsMale()) {
        if (const std::shared_ptr<HumanData> wife = tested->GetHusband(); wife && wife->IsPregnancy()) {
            return false;
        }
    }
    return TestLastChild(tested);
}

bool TalkEffect::TestInfertility(const HumanData* mama, bool disableLifeCheck)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!mama || !mama->IsFemale() || !mama->IsAdult() || mama->IsPregnancy() || (info && info->TodayBaby() != 0)) {
        return true;
    }
    const std::shared_ptr<HumanData> husband = mama->GetHusband();
    if (!husband || (!disableLifeCheck && !WorldData::TestMakeBabyLife(mama))) {
        return true;
    }
    int32_t limit = 0;
    if (WorldData::CountFreeHouseNormal() >= 8) {
        limit = mama->IsOld() || husband->IsOld() ? 2 : 6;
    } else {
        limit = mama->IsPlayer() || husband->IsPlayer() ? 2 : 0;
    }
    const std::shared_ptr<FamilyData> family = mama->Familys();
    if (family && family->CountChildren() >= limit) {
        return true;
    }
    if (!TestLastChild(mama) || !pregnantCheckerRoyal(mama, husband.get())) {
        return true;
    }
    const HumanData::Group company = mama->Company();
    if (company == HumanData::Group::Royal || company == HumanData::Group::Striker ||
        AreaData::GetHomeKeyword(mama->HomeArea()) == AreaData::HomeCategory::Residence) {
        for (const auto& [id, animal] : WorldData::DictAnimals()) {
            const auto* man = animal && animal->IsHuman() ? dynamic_cast<const HumanData*>(animal.get()) : nullptr;
            if (pregnantCheckerBaby(mama->HomeArea(), man)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace kingdom
