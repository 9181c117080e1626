// HumanData: the citizen's part in the council's votes and the personality questions asked of it.
#include "people/citizen/HumanData.h"

#include "people/profile/PersonalityData.h"

namespace kingdom {

bool HumanData::TestApprovalOrDisapproval(const HumanData* pc, uint32_t answer, bool reverse) const
{
    return personality ? personality->TestApprovalOrDisapproval(this, pc, answer, reverse) : false;
}

bool HumanData::TestChangeDiscussion() const
{
    return personality && personality->TestChangeDiscussion();
}

bool HumanData::IsRivalCharacter() const
{
    using Rank = PersonalityData::Rank;
    return personality && personality->positive() >= Rank::High && personality->diligence() >= Rank::High &&
           personality->gentle() <= Rank::Low;
}

} // namespace kingdom
