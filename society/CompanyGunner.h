// CompanyGunner: the gunners' ranking, their candidates, the election short list and the next gunner master, with the company's saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "people/ManID.h"
#include "society/RankManager.h"

namespace kingdom {

class HumanData;

// The gunners' queries, applications, election and new year come with the gunners' own rules;
// this holds the company's saved fields and record.
class CompanyGunner {
public:
    using RefList = std::optional<std::vector<std::optional<ManID>>>;
    using HumanList = std::optional<std::vector<std::shared_ptr<HumanData>>>;

    // A new ranking, no candidates, no next chief, changed.
    CompanyGunner() : rankData(std::make_shared<RankManager>()), rankCandidate(std::in_place) {}

    const std::shared_ptr<RankManager>& RankData() const { return rankData; }
    const RefList& RankCandidate() const { return rankCandidate; }
    RefList& RankCandidate() { return rankCandidate; }
    const std::optional<ManID>& NextChiefId() const { return nextChief; }
    void SetNextChiefId(std::optional<ManID> value) { nextChief = std::move(value); }
    const HumanList& ListVoteMember() const { return listVoteMember; }
    HumanList& ListVoteMember() { return listVoteMember; }

    // The ranking's living members.
    int32_t CountLifeMember() const { return rankData ? rankData->CountLifeMember() : 0; }

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The ranking with its presence byte, the candidates, the short list (ids) and the next chief.
    void Save5792() const;
    // The short list's ids are resolved to citizens (none for an unknown id).
    static std::shared_ptr<CompanyGunner> Load5792();

private:
    bool changed = true;
    std::shared_ptr<RankManager> rankData;
    RefList rankCandidate;
    std::optional<ManID> nextChief;
    HumanList listVoteMember;
};

} // namespace kingdom
