// VoskConData: the contest's entrant lookups, votes and saved form.
#include "battle/VoskConData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"

namespace kingdom {

VoskConData::VoskInfo::VoskInfo(ManID man, int32_t point) : man(std::move(man)), point(point)
{
    changed = true;
}

void VoskConData::VoskInfo::IncPoint()
{
    point += 1;
    changed = true;
}

void VoskConData::VoskInfo::Save5792() const
{
    SaveManager::Write(man);
    SaveManager::Write(point);
}

VoskConData::VoskInfo VoskConData::VoskInfo::Load5792()
{
    const std::optional<ManID> who = SaveManager::ReadManID();
    const int32_t point = SaveManager::ReadInt();
    VoskInfo entry(who.value_or(ManID()), point);
    changed = false;
    return entry;
}

void VoskConData::SetIsChanged(bool value)
{
    changed = value;
    VoskInfo::SetIsChanged(value);
}

VoskConData::HumanList VoskConData::listOf(const std::optional<EntryList>& list)
{
    HumanList result;
    if (list) {
        for (const VoskInfo& entry : *list) {
            if (std::shared_ptr<HumanData> man = entry.Human()) {
                result.push_back(std::move(man));
            }
        }
    }
    return result;
}

std::shared_ptr<HumanData> VoskConData::memberOf(const std::optional<EntryList>& list, int32_t index)
{
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
        return nullptr;
    }
    return (*list)[static_cast<size_t>(index)].Human();
}

void VoskConData::incMember(std::optional<EntryList>& list, int32_t index)
{
    if (list && index >= 0 && static_cast<size_t>(index) < list->size()) {
        (*list)[static_cast<size_t>(index)].IncPoint();
    }
}

void VoskConData::saveList(const std::optional<EntryList>& list)
{
    const size_t count = list ? std::min<size_t>(list->size(), 255) : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        (*list)[i].Save5792();
    }
}

std::optional<VoskConData::EntryList> VoskConData::loadList()
{
    const uint8_t count = SaveManager::ReadByte();
    if (count == 0) {
        return std::nullopt;
    }
    EntryList list;
    list.reserve(count);
    for (uint8_t i = 0; i < count; ++i) {
        list.push_back(VoskInfo::Load5792());
    }
    return list;
}

void VoskConData::Save5792() const
{
    saveList(listMale);
    saveList(listFemale);
}

std::shared_ptr<VoskConData> VoskConData::Load5792()
{
    auto contest = std::make_shared<VoskConData>();
    contest->listMale = loadList();
    contest->listFemale = loadList();
    contest->SetIsChanged(false);
    return contest;
}

} // namespace kingdom
