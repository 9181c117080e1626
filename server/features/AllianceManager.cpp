// AllianceManager: reading and writing "pl_alliance" and sending the queued decisions.
#include "server/features/AllianceManager.h"

#include <algorithm>

#include "core/storage/FileSystem.h"
#include "server/features/UserAllianceRequest.h"

namespace kingdom {

void AllianceManager::Awake()
{
    allianceList.clear();
    allianceDeleted.clear();
    allianceDeny.clear();
    allianceAllow.clear();
    loaded = false;
    changedFlag = false;
    FileSystem* files = FileSystem::Current();
    // No file system or no stored list leaves the list empty. The variable must outlive the loop
    // below, because rows points into it.
    std::optional<engine::SerialValue> stored = files ? files->ReadCryptoObj(allianceFile, true) : std::nullopt;
    const engine::SerialValue::List* rows = stored ? stored->Get<engine::SerialValue::List>() : nullptr;
    if (!rows) {
        return;
    }
    for (const engine::SerialValue& row : *rows) {
        const std::shared_ptr<engine::SerialObject>* object = row.Get<std::shared_ptr<engine::SerialObject>>();
        // A row of another type is skipped alone, so one bad entry does not cost the rest of the
        // list.
        if (!object || !*object || (*object)->type != AllianceData::SerialTypeName) {
            continue;
        }
        engine::SerialInfo info(**object);
        if (std::optional<AllianceData> data = AllianceData::FromSerial(info)) {
            allianceList.push_back(std::make_shared<AllianceData>(std::move(*data)));
        }
    }
    changedFlag = false;
}

// Reading clears the mark, so if two callers poll it, only the first learns of the answer.
bool AllianceManager::IsLoadEnd()
{
    const bool was = loaded;
    loaded = false;
    return was;
}

// A miss clears the earlier selection as well. Several invitations to one player share the same
// invited account, so the first in list order is found until it leaves the list.
std::shared_ptr<AllianceData> AllianceManager::FindAlliance(uint32_t alliId)
{
    auto it = std::find_if(allianceList.begin(), allianceList.end(),
                           [alliId](const std::shared_ptr<AllianceData>& a) { return a->AllianceId() == alliId; });
    curAlliance = it == allianceList.end() ? nullptr : *it;
    return curAlliance;
}

std::shared_ptr<AllianceData> AllianceManager::select(uint32_t id)
{
    return id != 0 ? FindAlliance(id) : curAlliance;
}

// The local target keeps the record alive when it leaves the list and the selection. The mark must
// be set before saveAlliance, which otherwise returns at once. The result is true once the
// decision is queued, even if the write fails. Delete passes no change, since its record leaves
// the list anyway.
bool AllianceManager::decide(uint32_t id, List& queue, bool keep, void (AllianceData::*change)())
{
    std::shared_ptr<AllianceData> target = select(id);
    if (!target) {
        return false;
    }
    if (change) {
        ((*target).*change)();
    }
    queue.push_back(target);
    if (!keep) {
        // Compares pointers, so exactly this record goes, even if another has the same accounts.
        std::erase(allianceList, target);
    }
    curAlliance = nullptr;
    changedFlag = true;
    saveAlliance();
    return true;
}

bool AllianceManager::Allow(uint32_t alwId) { return decide(alwId, allianceAllow, true, &AllianceData::SetAllow); }
bool AllianceManager::Deny(uint32_t denId) { return decide(denId, allianceDeny, false, &AllianceData::SetDeny); }
bool AllianceManager::Delete(uint32_t delId) { return decide(delId, allianceDeleted, false, nullptr); }

bool AllianceManager::SaveAlliance(List newList)
{
    // Does nothing unless an earlier write failed. If it fails again, the queues survive the new
    // list and go out with the next successful write.
    saveAlliance();
    allianceList = std::move(newList);
    changedFlag = true;
    curAlliance = nullptr;
    // Set before the write, so a failed write does not hide the answer from IsLoadEnd.
    loaded = true;
    saveAlliance();
    return true;
}

void AllianceManager::saveAlliance()
{
    if (!changedFlag) {
        return;
    }
    engine::SerialValue::List rows;
    for (const std::shared_ptr<AllianceData>& a : allianceList) {
        rows.emplace_back(a->GetObjectData());
    }
    FileSystem* files = FileSystem::Current();
    // The mark stays set after a failed write, so the next change or answer writes again.
    if (!files || !files->WriteCryptoObj(allianceFile, engine::SerialValue(std::move(rows)))) {
        return;
    }
    changedFlag = false;
    const auto send = [this](List& queue, UserAllianceRequest::Command cmd) {
        // The queue is emptied before the first request is made, so a later write cannot send the
        // same decision twice.
        List sent = std::move(queue);
        queue.clear();
        for (const std::shared_ptr<AllianceData>& a : sent) {
            HttpRequest::Make<UserAllianceRequest>(this, *a, cmd);
        }
    };
    send(allianceDeleted, UserAllianceRequest::Command::Delete);
    send(allianceDeny, UserAllianceRequest::Command::Deny);
    send(allianceAllow, UserAllianceRequest::Command::Allow);
}

} // namespace kingdom
