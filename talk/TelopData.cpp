// TelopData: the queue, its report texts and its save form.
#include "talk/TelopData.h"

#include <memory>

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// The ticker is a first-in, first-out queue in an optional list: no list means off, an empty list
// means on with nothing to show. The report methods build a line from a system text and hand it to
// Append, the one way in, so its refusals apply to them all. Each real change sets the changed
// flag, refused calls leave it alone, and loading clears it.
void TelopData::EnableTelop()
{
    if (listTelopMsgs) {
        return;
    }
    listTelopMsgs.emplace();
    changed = true;
}

int32_t TelopData::Count() const { return listTelopMsgs ? static_cast<int32_t>(listTelopMsgs->size()) : 0; }

std::optional<std::string> TelopData::GetMessage() const
{
    if (!listTelopMsgs || listTelopMsgs->empty()) {
        return std::nullopt;
    }
    return listTelopMsgs->front();
}

std::optional<std::string> TelopData::GetLastMessage() const
{
    if (!listTelopMsgs || listTelopMsgs->empty()) {
        return std::nullopt;
    }
    return listTelopMsgs->back();
}

bool TelopData::Append(const std::optional<std::string>& msg)
{
    // With 20 lines waiting the new one is dropped; the oldest is not pushed out to make room.
    if (!msg || msg->empty() || !listTelopMsgs || Count() >= limitCount) {
        return false;
    }
    listTelopMsgs->push_back(*msg);
    changed = true;
    return true;
}

bool TelopData::Delete()
{
    if (!listTelopMsgs || listTelopMsgs->empty()) {
        return false;
    }
    // Erasing at the front moves the rest down, which stays cheap with so short a queue.
    listTelopMsgs->erase(listTelopMsgs->begin());
    changed = true;
    return true;
}

namespace {

std::optional<std::string> report(SystemText id, std::initializer_list<std::optional<std::string>> args)
{
    // A missing format gives no line, which Append refuses, so the report returns false.
    const std::optional<std::string> format = SystemTextExt::GetText(id);
    if (!format) {
        return std::nullopt;
    }
    return StringExt::FormatText(*format, args);
}

std::optional<std::string> nameOf(const HumanData* man)
{
    return man ? man->Name() : std::nullopt;
}

} // namespace

bool TelopData::MarriageReport(const HumanData* male, const HumanData* female)
{
    return Append(report(SystemText::TelopMarriage, {nameOf(male), nameOf(female)}));
}

bool TelopData::NewHouseReport(AreaName oldHouse, AreaName newHouse, const HumanData* leader)
{
    const std::optional<std::string> family = leader ? std::optional<std::string>(leader->FamilyName()) : std::nullopt;
    // The arguments fill numbered places in the text, so their order must match it.
    return Append(report(SystemText::TelopNewHouse,
                         {AreaData::GetAreaName(oldHouse), family, AreaData::GetAreaName(newHouse)}));
}

bool TelopData::ChangeMarryDate(int32_t year, int32_t day)
{
    // The day counts from zero inside and from one for readers: day 4 is shown as 5.
    return Append(report(SystemText::ChangeMarryDayTelop,
                         {nameOf(WorldData::PlayerData()), std::to_string(year), std::to_string(day + 1)}));
}

bool TelopData::CancelEventReport(const std::string& title)
{
    return Append(report(SystemText::TelopCancelEvent, {title}));
}

bool TelopData::DebugReport(const std::optional<std::string>& msg) { return listTelopMsgs && Append(msg); }

void TelopData::Save5792() const
{
    // An absent list is written as its 0 byte; the writer's false for it is no failure.
    SaveManager::Write(listTelopMsgs);
}

std::shared_ptr<TelopData> TelopData::Load5792()
{
    auto telop = std::make_shared<TelopData>();
    telop->listTelopMsgs = SaveManager::ReadListString();
    // A new object starts as changed, but a loaded one matches its save.
    telop->changed = false;
    return telop;
}

} // namespace kingdom
