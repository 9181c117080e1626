// CompanyLeaders: council seats and the council's saved record.
#include "society/CompanyLeaders.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

CompanyLeaders::Groups CompanyLeaders::ConvertGroup(HumanData::Group group)
{
    switch (group) {
    case HumanData::Group::Knight: return Groups::Knight;
    case HumanData::Group::Striker: return Groups::Striker;
    case HumanData::Group::Gunner: return Groups::Gunner;
    case HumanData::Group::Farmer: return Groups::Farmer;
    default: return Groups::Limit;
    }
}

bool CompanyLeaders::IsLeader(const HumanData* man) const
{
    return man != nullptr && leader && man->ManId() != 0 && leader->Who() == man->ManId();
}

void CompanyLeaders::Save5792() const
{
    SaveManager::Write(leader);
    const size_t count = members ? members->size() : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        SaveManager::Write((*members)[i].Who());
    }
}

std::shared_ptr<CompanyLeaders> CompanyLeaders::Load5792()
{
    auto council = std::make_shared<CompanyLeaders>();
    council->leader = SaveManager::ReadManID();
    const uint8_t count = SaveManager::ReadByte();
    if (count != 0) {
        council->members.emplace();
        for (uint8_t i = 0; i < count; ++i) {
            council->members->emplace_back(SaveManager::ReadUInt());
        }
    }
    council->changed = false;
    return council;
}

} // namespace kingdom
