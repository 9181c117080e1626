// AllianceManager: the player's alliance list kept in "pl_alliance", the decisions waiting to be sent, and the selected alliance.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "server/features/AllianceData.h"

namespace kingdom {

// Decisions change the list at once, are written with it and sent right after a successful write
// (deletes, then denials, then approvals). A failed write keeps them, and the changed mark, for
// the next write.
class AllianceManager : public engine::Component {
public:
    using List = std::vector<std::shared_ptr<AllianceData>>;
    static constexpr std::string_view allianceFile = "pl_alliance";

    std::string_view TypeName() const override { return "AllianceManager"; }

    const List& AllianceList() const { return allianceList; }
    uint32_t CurrentUserId() const { return curAlliance ? curAlliance->UserId() : 0; }
    uint32_t CurrentAllianceId() const { return curAlliance ? curAlliance->AllianceId() : 0; }
    AllianceData::IndexLevel CurrentLevel() const
    {
        return curAlliance ? curAlliance->Level() : AllianceData::IndexLevel::Pending;
    }
    const std::shared_ptr<AllianceData>& CurrentAlliance() const { return curAlliance; }
    bool ChangedFlag() const { return changedFlag; }

    // True once per list answer.
    bool IsLoadEnd();
    // The first alliance with that invited account; it becomes the selected one (none when missing).
    std::shared_ptr<AllianceData> FindAlliance(uint32_t alliId);
    // Decide on the alliance of that invited account, or on the selected one for 0; false when none.
    bool Allow(uint32_t alwId);
    bool Deny(uint32_t denId);
    bool Delete(uint32_t delId);
    // A new list from the server: the old list's decisions are written and sent first.
    bool SaveAlliance(List newList);

protected:
    void Awake() override;

private:
    std::shared_ptr<AllianceData> select(uint32_t id);
    // Queues the selected alliance after the level change; kept in the list or removed.
    bool decide(uint32_t id, List& queue, bool keep, void (AllianceData::*change)());
    void saveAlliance();

    List allianceList;
    List allianceDeleted;
    List allianceDeny;
    List allianceAllow;
    bool changedFlag = false;
    std::shared_ptr<AllianceData> curAlliance;
    bool loaded = false;
};

} // namespace kingdom
