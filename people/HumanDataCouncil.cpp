// HumanData: the citizen's part in the council's votes, decided by the personality.
#include "people/HumanData.h"

#include "people/PersonalityData.h"

namespace kingdom {

bool HumanData::TestApprovalOrDisapproval(const HumanData* pc, uint32_t answer, bool reverse) const
{
    return personality ? personality->TestApprovalOrDisapproval(this, pc, answer, reverse) : false;
}

} // namespace kingdom
