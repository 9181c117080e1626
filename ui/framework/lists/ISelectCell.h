// ISelectCell: a panel whose rows hand a tap back as the row's index.
#pragma once

#include <cstdint>

namespace kingdom {

class ISelectCell {
public:
    virtual void SelectCell(int32_t index) = 0;

protected:
    ~ISelectCell() = default;
};

} // namespace kingdom
