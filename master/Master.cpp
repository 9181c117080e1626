// Master: table names, Initialize, the lottery date window and the calls that reach a table by its type.
#include "master/Master.h"

#include "core/resources/LookupMisses.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"

namespace kingdom {

namespace {

// "EnemyGroup" -> "enemy_group".
std::string SnakeCase(std::string_view name)
{
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c >= 'A' && c <= 'Z') {
            // An underscore goes before each capital except a leading one, so "DungeonStage" gives
            // "dungeon_stage" and two capitals in a row would each get their own.
            if (i > 0) {
                out += '_';
            }
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

// Matches "null" in any ASCII letter case. The length test comes first, so the loop never indexes
// past the end of the word.
bool IsNullWord(std::string_view text)
{
    constexpr std::string_view word = "null";
    if (text.size() != word.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

// The two cases are names the general rule would get wrong: GuideBook would come out as
// "master_guide_book" and LocalNotice as "master_local_notice".
std::string Master::GetName(Type type)
{
    switch (type) {
    case Type::GuideBook:
        return "master_guidebook";
    case Type::LocalNotice:
        return "master_notice";
    default:
        break;
    }
    const std::string_view name = EnumUtility::GetName(type);
    // A value outside the enumeration has no name; it yields an empty string and not a bare
    // "master_".
    return name.empty() ? std::string() : "master_" + SnakeCase(name);
}

std::string Master::GetCashName(Type type)
{
    std::string name = GetName(type);
    // Only the leading six characters are swapped, so "master_guidebook" becomes "c_guidebook"; an
    // empty name stays empty.
    if (name.rfind("master", 0) == 0) {
        name.replace(0, 6, "c");
    }
    return name;
}

std::optional<Master::Type> Master::FindType(std::string_view serverName)
{
    // Casting the counter to a type relies on the values running from 0 to TypeCount - 1 without
    // gaps. Comparing against GetName covers its two special names too.
    for (int32_t i = 0; i < TypeCount; ++i) {
        const Type type = static_cast<Type>(i);
        if (GetName(type) == serverName) {
            return type;
        }
    }
    return std::nullopt;
}

void Master::Initialize()
{
    initCashIndex();
    // No rows are read here; each table is only emptied, and its load waits for the first use.
    for (int32_t i = 0; i < TypeCount; ++i) {
        if (const TableOps* ops = tableOps(static_cast<Type>(i))) {
            ops->reset();
        }
    }
}

bool Master::TestRangeLotteryDate(std::string_view begDate, std::string_view endDate)
{
    // One missing bound lifts the whole window: with "NULL" as begDate the result is true whatever
    // endDate says.
    if (begDate.empty() || endDate.empty() || IsNullWord(begDate) || IsNullWord(endDate)) {
        return true;
    }
    if (const GameSystem* gs = GameSystem::Instance()) {
        return gs->IsDateWithin(begDate, endDate);
    }
    return true;
}

void Master::RecordMiss(Type type, std::string_view key, const LookupCaller& where)
{
    LookupMisses::Record("master", GetName(type), key, where);
}

void Master::RecordMissingId(Type type, uint32_t id, const LookupCaller& where)
{
    RecordMiss(type, "id " + std::to_string(id), where);
}

void Master::RecordMissingLottery(Type type, uint32_t lotteryId, const LookupCaller& where)
{
    RecordMiss(type, "lottery " + std::to_string(lotteryId), where);
}

void Master::LoadTable(Type type)
{
    if (const TableOps* ops = tableOps(type)) {
        ops->load();
    }
}

bool Master::IsTableLoaded(Type type)
{
    const TableOps* ops = tableOps(type);
    // A type without a table answers false, the same as a table not yet loaded.
    return ops && ops->isLoaded();
}

bool Master::AddJsonRecord(Type type, const engine::JsonValue& row)
{
    const TableOps* ops = tableOps(type);
    // The tests run left to right, so a missing table or a missing step ends in false before
    // anything is called.
    return ops && ops->addJson && ops->addJson(row);
}

bool Master::DelJsonRecord(Type type, const engine::JsonValue& row)
{
    const TableOps* ops = tableOps(type);
    // Most callers' types may lack this step, so false does not by itself mean that the row was
    // unreadable.
    return ops && ops->delJson && ops->delJson(row);
}

} // namespace kingdom
