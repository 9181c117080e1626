// HairAndFaceChange: the hair and face page of the costume change screen; for now its page kinds.
#pragma once

#include <cstdint>

namespace kingdom {

class HairAndFaceChange {
public:
    // The two pages of the costume change screen.
    enum class ChangePanelType : int32_t { Costume = 0, Face = 1 };
};

} // namespace kingdom
