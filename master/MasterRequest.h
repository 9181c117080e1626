// MasterRequest: the download of one master table ("load.php"): rows merged by the table's add step, then the table's cache file.
#pragma once

#include <cstdint>
#include <string_view>

#include "master/Master.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

// Made and queued with HttpRequest::Make<MasterRequest>(type). Asks for the rows changed since
// the table's cache date.
class MasterRequest : public HttpRequest {
public:
    explicit MasterRequest(Master::Type type);

    std::string_view File() const override { return "load.php"; }
    Master::Type TableType() const { return type; }

    // "table_name" and "table_date".
    static RequestParams makeParam(std::string_view name, const std::optional<std::string>& date);

    // The rows of a load answer. For the sale table, the stored rows that the answer's members
    // replace as a set are removed first. Then every member whose name reads as a 32-bit integer, in answer
    // order, built as a row of the table and added with its add step (a member that builds no row
    // is skipped). With at least one row added the table is written to its cache file, and an
    // enumeration text that was no member name since start asks the title for a cache clear.
    // The number of rows added.
    static int32_t ApplyRows(Master::Type type, const JsonValue& result);

protected:
    void success() override;

private:
    Master::Type type;
};

} // namespace kingdom
