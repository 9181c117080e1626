// MasterRowReader: the text helpers that the row reader keeps out of its header.
#include "master/MasterRowReader.h"

#include "core/util/EngineUtility.h"

namespace kingdom::master_detail {

float ParseFloatText(std::string_view text)
{
    return EngineUtility::ParseFloat(text);
}

} // namespace kingdom::master_detail
