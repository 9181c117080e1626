// MasterRoutes: the master scripts over the table files of a folder.
#include "devserver/MasterRoutes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/DevServerState.h"
#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

namespace {

// Serves master tables from JSON files: one script answers the date of each table, the other the
// rows newer than a given date, so a device can load just what changed. The files are read at each
// call, so an edit shows in the next answer. An event table chosen in the state takes the place of
// the limited-event file for both scripts and for ServedMasterFile. ReadJsonFile gives the same
// empty result for a file that is missing, broken or no object, and its callers treat all three as
// no data.
std::optional<engine::JsonValue> ReadJsonFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = engine::Json::Parse(text);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    return json;
}

// The table files, by name.
std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Steps with an error code, so a folder that is missing or cannot be opened gives an empty
    // list; SeedMasterFolder relies on that for a folder not made yet.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        // The prefix keeps "notice.json" out, which is no table and is handled apart.
        if (it->is_regular_file() && path.extension() == ".json" && path.stem().string().rfind("master_", 0) == 0) {
            files.push_back(path);
        }
    }
    // A directory is listed in no fixed order; sorting makes the answers and the copying
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// A table name is a plain word, so that a parameter can never name a path outside the folder.
bool IsTableName(std::string_view name)
{
    // The test for empty is needed because all_of holds for no characters at all. Dots and slashes
    // fail, so "../master_exp" is refused, and so are capital letters.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

// The state may be null, and then the folder alone decides. The path is not checked for existence;
// reading it shows whether there is a table.
std::filesystem::path MasterTableFile(const std::filesystem::path& folder, std::string_view table,
                                      const DevServerState* state)
{
    if (state && !state->eventTableFile.empty() && table == "master_limited_event") {
        return state->eventTableFile;
    }
    return folder / (std::string(table) + ".json");
}

std::filesystem::path ServedMasterFile(const DevServerState& state, std::string_view fileName)
{
    if (!state.eventTableFile.empty() && fileName == "master_limited_event.json") {
        return state.eventTableFile;
    }
    if (!state.DataDir().empty()) {
        // Decided file by file, so a data folder with a few tables of its own gets the others from
        // the samples.
        std::filesystem::path own = std::filesystem::path(state.DataDir()) / "master" / fileName;
        std::error_code ec;
        if (std::filesystem::exists(own, ec)) {
            return own;
        }
    }
    return SampleMasterFolder() / fileName;
}

ScriptReply MasterCheckScript(const std::filesystem::path& folder, const DevServerState* state)
{
    engine::JsonValue result = engine::JsonValue::object();
    for (const auto& path : TableFiles(folder)) {
        const auto table = ReadJsonFile(MasterTableFile(folder, path.stem().string(), state));
        const auto date = table ? engine::Json::GetString(*table, "date") : std::nullopt;
        // A table that cannot be read or has no date is left out of the check, and the rest are
        // still answered.
        if (date) {
            result[path.stem().string()] = {{"date", *date}};
        }
    }
    // The notice's texts stand beside the tables in the same object, and each is added only if
    // present.
    if (const auto notice = ReadJsonFile(folder / "notice.json")) {
        for (const char* key : {"notice_title", "notice_details"}) {
            if (const auto text = engine::Json::GetString(*notice, key)) {
                result[key] = *text;
            }
        }
    }
    return ScriptReply::Ok(std::move(result));
}

ScriptReply MasterLoadScript(const std::filesystem::path& folder, const engine::JsonValue& params,
                             const DevServerState* state)
{
    const std::optional<std::string> name = ParamText(params, "table_name");
    if (!name || !IsTableName(*name)) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    // An empty date means everything, so a device without the table gets all its rows.
    const std::string since = ParamText(params, "table_date").value_or("");
    engine::JsonValue result = engine::JsonValue::object();
    const auto table = ReadJsonFile(MasterTableFile(folder, *name, state));
    // An unknown table is a normal answer without rows; the error above is for a missing or
    // malformed name.
    if (!table) {
        return ScriptReply::Ok(std::move(result));
    }
    const std::string tableDate = engine::Json::GetString(*table, "date").value_or("");
    const engine::JsonValue* rows = engine::Json::GetArray(*table, "rows");
    int index = 0;
    for (const auto& row : rows ? *rows : engine::JsonValue::array()) {
        if (!row.is_object()) {
            continue;
        }
        // Dates share one fixed form, so text order is time order.
        const std::string rowDate = engine::Json::GetString(row, "date").value_or(tableDate);
        // A row dated exactly at the given date counts as known and is not sent again. With a
        // table of 2024-02-01 and a given date of 2024-01-15, a row of 2024-01-01 is skipped and a
        // row without a date, taking the table's, is sent.
        if (!since.empty() && rowDate <= since) {
            continue;
        }
        engine::JsonValue sent = row;
        if (!sent.contains("date")) {
            sent["date"] = rowDate;
        }
        // The number rises only for rows that are sent, so the keys run from "0" without gaps
        // whatever was skipped.
        result[std::to_string(index++)] = std::move(sent);
    }
    return ScriptReply::Ok(std::move(result));
}

void RegisterMasterRoutes(DevServer& server, std::filesystem::path folder)
{
    // The handlers hold their own copy of the folder, since they are called long after this
    // parameter is gone.
    server.Register("check.php", ScriptAccess::Open,
                    [folder](const ScriptCall&, DevServerState& state) { return MasterCheckScript(folder, &state); });
    server.Register("load.php", ScriptAccess::Open, [folder](const ScriptCall& call, DevServerState& state) {
        return MasterLoadScript(folder, call.params, &state);
    });
}

std::filesystem::path SampleMasterFolder()
{
    // The checkout's folder, whatever the working folder of the program that serves it.
    return KINGDOM_DEV_MASTER_SOURCE;
}

std::optional<std::filesystem::path> SampleEventTable(std::string_view name)
{
    // Tested before the name becomes part of a path, which keeps the lookup inside the "events"
    // folder.
    if (!IsTableName(name)) {
        return std::nullopt;
    }
    std::filesystem::path file = SampleMasterFolder() / "events" / (std::string(name) + ".json");
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? std::optional<std::filesystem::path>(std::move(file)) : std::nullopt;
}

std::filesystem::path SampleExpectedMissesFile()
{
    return SampleMasterFolder() / "ids" / "misses.md";
}

bool SeedMasterFolder(const std::filesystem::path& folder, std::string* error)
{
    // One table is enough to leave the folder alone; missing ones are not added to it.
    if (!TableFiles(folder).empty()) {
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path source = SampleMasterFolder();
    std::vector<std::filesystem::path> files = TableFiles(source);
    if (std::filesystem::exists(source / "notice.json", ec)) {
        files.push_back(source / "notice.json");
    }
    for (const auto& path : files) {
        // A file already there, such as the folder's own notice, is kept, and skipping it is no
        // error. A folder that could not be created shows up here as a failed copy.
        std::filesystem::copy_file(path, folder / path.filename(), std::filesystem::copy_options::skip_existing, ec);
        if (ec) {
            if (error) {
                *error = path.filename().string() + ": " + ec.message();
            }
            return false;
        }
    }
    // Catches a source without tables, where the loop had nothing or just the notice to copy and
    // so reported no error.
    if (TableFiles(folder).empty()) {
        if (error) {
            *error = "no table in " + source.string();
        }
        return false;
    }
    return true;
}

void RegisterMasterRoutes(DevServer& server)
{
    const std::string& data = server.DataDir();
    // Chosen once, for the whole folder, when the routes are registered: with a data folder, these
    // two scripts do not fall back to the samples for a single missing table as ServedMasterFile
    // does.
    RegisterMasterRoutes(server, data.empty() ? SampleMasterFolder() : std::filesystem::path(data) / "master");
}

} // namespace kingdom::devserver
