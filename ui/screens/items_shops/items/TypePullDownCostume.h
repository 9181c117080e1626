// TypePullDownCostume: the costume parts a costume list filters by, and their pull-down labels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_TYPE_PULL_DOWN_COSTUME(X) X(All, 0) X(Costume, 1) X(Head, 2) X(Face, 3) X(Back, 4) X(Hip, 5) X(Wedding, 6)
KINGDOM_ENUM(TypePullDownCostume, int32_t, KINGDOM_TYPE_PULL_DOWN_COSTUME)
#undef KINGDOM_TYPE_PULL_DOWN_COSTUME

class TypePullDownCostumeExt {
public:
    // The system text of the part's label; none for a value above Wedding.
    static std::optional<std::string> GetLabelText(TypePullDownCostume type);
};

} // namespace kingdom
