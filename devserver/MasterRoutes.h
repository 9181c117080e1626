// MasterRoutes: the development server's master scripts "check.php" and "load.php", answered from a folder of table files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"
#include "devserver/ScriptReply.h"

namespace kingdom::devserver {

class DevServer;
class DevServerState;

// The folder holds one file per table, named by the server table name ("master_exp.json"):
//   {"date": "2024-01-01 00:00:00", "rows": [{"id": "0", "level": "1", ...}, ...]}
// "date" is the table's date on the server; every row is an object of texts as the download
// carries it, and may hold its own "date" (else it carries the table's). An optional
// "notice.json" ({"notice_title": ..., "notice_details": ...}) adds a notice to the check.

// The check: one member per table file, {"date": <table date>}, in file-name order.
ScriptReply MasterCheckScript(const std::filesystem::path& folder, const DevServerState* state = nullptr);
// The load of "table_name": the rows whose date lies after "table_date" (every row when that is
// missing or empty), numbered "0", "1", ... in file order; no rows for an unknown table.
ScriptReply MasterLoadScript(const std::filesystem::path& folder, const engine::JsonValue& params,
                             const DevServerState* state = nullptr);
// With a state, both read the limited-event table from the state's chosen event table when it names
// one (DevServerState::eventTableFile), whatever the folder holds.

// Registers both scripts on the server, reading the folder at every call.
void RegisterMasterRoutes(DevServer& server, std::filesystem::path folder);
// The same over "<data folder>/master", or over the project's sample tables (data/master beside
// this source) when the server has no data folder.
void RegisterMasterRoutes(DevServer& server);
// The project's sample tables.
std::filesystem::path SampleMasterFolder();
// The sample's other limited-event table "events/<name>.json", which a server may serve in place of
// "master_limited_event.json" (DevServerOptions::eventTable): another event running. None when the
// name is no plain word or there is no such file.
std::optional<std::filesystem::path> SampleEventTable(std::string_view name);
// The file a table is read from: the state's chosen event table for "master_limited_event" when it
// names one, else "<folder>/<table>.json".
std::filesystem::path MasterTableFile(const std::filesystem::path& folder, std::string_view table,
                                      const DevServerState* state);
// The master file a script of the server reads ("master_shop.json", "event_ranking.json"): the
// state's chosen event table for the limited-event table, else the data folder's own copy, else the
// sample's, as the master routes serve them.
std::filesystem::path ServedMasterFile(const DevServerState& state, std::string_view fileName);
// The sample tables' list of expected misses: the lookups of the game whose miss is the rule's own
// answer, each with its reason (a Markdown table of table, key and why).
std::filesystem::path SampleExpectedMissesFile();
// Copies the sample tables (and the notice) into the folder when it holds no table file; true when
// the folder holds tables afterwards, false with the reason otherwise.
bool SeedMasterFolder(const std::filesystem::path& folder, std::string* error = nullptr);

} // namespace kingdom::devserver
