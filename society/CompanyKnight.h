// CompanyKnight: the knights' ranked list and their two yearly tournaments, with the company's saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/TournamentData.h"
#include "core/util/EnumTable.h"
#include "people/ManID.h"

namespace kingdom {

// The knights' queries, yearly change and houses come with the knights' own rules; this holds the
// company's saved fields and record.
class CompanyKnight {
public:
#define KINGDOM_KNIGHT_CATEGORY(X) X(Chivalric, 0) X(Choose, 1) X(Limit, 2)
    KINGDOM_ENUM_IN_CLASS(Category, int32_t, KINGDOM_KNIGHT_CATEGORY)
#undef KINGDOM_KNIGHT_CATEGORY

    using RefList = std::optional<std::vector<std::optional<ManID>>>;

    // An empty knight list, two fresh tournaments, changed.
    CompanyKnight();

    const std::optional<std::vector<std::shared_ptr<TournamentData>>>& Tournaments() const { return tournamentDatas; }
    const RefList& ListKnightsId() const { return listKnightsId; }
    RefList& ListKnightsId() { return listKnightsId; }
    const RefList& CacheNextList() const { return cacheNextList; }
    RefList& CacheNextList() { return cacheNextList; }

    // Knights whose entry resolves to a living citizen.
    int32_t CountLifeMember() const;

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // Tournament count (byte) and each tournament, then the knight list and next year's list as
    // citizen-reference lists.
    void Save5792() const;
    static std::shared_ptr<CompanyKnight> Load5792();

private:
    struct Loading {};
    explicit CompanyKnight(Loading) {}

    bool changed = true;
    std::optional<std::vector<std::shared_ptr<TournamentData>>> tournamentDatas;
    RefList listKnightsId;
    RefList cacheNextList;
};

} // namespace kingdom
