// MasterRequest: the load answer's rows into the table, its cache file and the cache-clear mark.
#include "master/MasterRequest.h"

#include <nlohmann/json.hpp>

#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "core/util/IntegerText.h"
#include "server/http/AnswerRows.h"

namespace kingdom {

MasterRequest::MasterRequest(Master::Type type)
    : HttpRequest(makeParam(Master::GetName(type), Master::GetCashDate(type)), nullptr, nullptr), type(type)
{
}

RequestParams MasterRequest::makeParam(std::string_view name, const std::optional<std::string>& date)
{
    RequestParams param;
    param["table_name"] = std::string(name);
    param["table_date"] = date;
    return param;
}

int32_t MasterRequest::ApplyRows(Master::Type type, const JsonValue& result)
{
    if (!result.is_object()) {
        return 0;
    }
    if (type == Master::Type::Sale) {
        // A received sale replaces the stored rows of its sale id, so those go first.
        for (const auto& [name, value] : result.items()) {
            Master::DelJsonRecord(type, value);
        }
    }
    int32_t added = 0;
    for (const auto& [name, value] : result.items()) {
        int64_t index = 0;
        if (IntegerText::ParseSigned(name, 4, index) != IntegerText::Status::Ok) {
            continue; // not a row
        }
        if (Master::AddJsonRecord(type, value)) {
            ++added;
        } else {
            LogSkippedRow("the master table \"" + std::string(Master::GetName(type)) + "\"", name, value);
        }
    }
    if (added > 0) {
        Master::SaveCash(type);
        if (EnumUtility::IsEnumError()) {
            GameSystem::NeedReloadData();
        }
    }
    return added;
}

void MasterRequest::success()
{
    if (const JsonValue* result = Response()) {
        ApplyRows(type, *result);
    }
    HttpRequest::success();
}

} // namespace kingdom
