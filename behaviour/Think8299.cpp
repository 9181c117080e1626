// Think8299: the child's day rules.
#include "behaviour/Think8299.h"

namespace kingdom {

bool Think8299::IsChildDay8299(HumanData* /*man*/)
{
    // pending: the child's day rules
    return false;
}

} // namespace kingdom
