// CompanyTemple: the temple's four posts (head shrine maiden, head priest and their apprentices), with its saved record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/util/EnumTable.h"
#include "people/ManID.h"

namespace kingdom {

// Who may hold a post, the daily supplement and the hand-over come with the temple's own rules;
// this holds the posts and their record.
class CompanyTemple {
public:
#define KINGDOM_TEMPLE_RANK(X) X(MikoMaster, 0) X(PriestMaster, 1) X(MikoSlave, 2) X(PriestSlave, 3) X(Limit, 4)
    KINGDOM_ENUM_IN_CLASS(TempleRank, int32_t, KINGDOM_TEMPLE_RANK)
#undef KINGDOM_TEMPLE_RANK

    using Posts = std::array<std::optional<ManID>, 4>;

    // Four empty posts, changed.
    CompanyTemple() = default;

    const Posts& DicMembers() const { return dicMembers; }
    Posts& DicMembers() { return dicMembers; }

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The four posts as one citizen-reference list (presence 1, count 4).
    void Save5792() const;
    // A missing list, a count of 0 or above 4 leaves every post empty.
    static std::shared_ptr<CompanyTemple> Load5792();

private:
    bool changed = true;
    Posts dicMembers;
};

} // namespace kingdom
