// MasterRemembered: a row that another row looks up once and keeps a copy of.
#pragma once

#include <optional>

namespace kingdom {

// The kept copy, or the row that lookup() finds now, kept; a miss is not kept, so the next call
// looks again. A copy rather than a pointer, so that a reload of the other table leaves it valid.
template <class Row, class Lookup>
const Row* MasterRemember(std::optional<Row>& kept, Lookup lookup)
{
    if (!kept) {
        if (const Row* found = lookup()) {
            kept = *found;
        }
    }
    return kept ? &*kept : nullptr;
}

} // namespace kingdom
