// MasterRoutes: the development server's master scripts "check.php" and "load.php", answered from a folder of table files.
#pragma once

#include <filesystem>
#include <string>

#include "platform/codec/Json.h"
#include "devserver/ScriptReply.h"

namespace kingdom::devserver {

class DevServer;

// The folder holds one file per table, named by the server table name ("master_exp.json"):
//   {"date": "2024-01-01 00:00:00", "rows": [{"id": "0", "level": "1", ...}, ...]}
// "date" is the table's date on the server; every row is an object of texts as the download
// carries it, and may hold its own "date" (else it carries the table's). An optional
// "notice.json" ({"notice_title": ..., "notice_details": ...}) adds a notice to the check.

// The check: one member per table file, {"date": <table date>}, in file-name order.
ScriptReply MasterCheckScript(const std::filesystem::path& folder);
// The load of "table_name": the rows whose date lies after "table_date" (every row when that is
// missing or empty), numbered "0", "1", ... in file order; no rows for an unknown table.
ScriptReply MasterLoadScript(const std::filesystem::path& folder, const engine::JsonValue& params);

// Registers both scripts on the server, reading the folder at every call.
void RegisterMasterRoutes(DevServer& server, std::filesystem::path folder);
// The same over "<data folder>/master", or over the project's sample tables (data/master beside
// this source) when the server has no data folder.
void RegisterMasterRoutes(DevServer& server);
// The project's sample tables.
std::filesystem::path SampleMasterFolder();
// Copies the sample tables (and the notice) into the folder when it holds no table file; true when
// the folder holds tables afterwards, false with the reason otherwise.
bool SeedMasterFolder(const std::filesystem::path& folder, std::string* error = nullptr);

} // namespace kingdom::devserver
