// ShippedTables: the development server's master tables, served and put into the registry as the title's first download brings them.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "devserver/MasterRoutes.h"
#include "master/Master.h"
#include "master/MasterRequest.h"
#include "platform/codec/Json.h"

namespace kingdom::testing {

// The rows of a shipped table as its first load answers them (an object of rows); the test fails
// when the table cannot be served.
inline engine::JsonValue ShippedRows(Master::Type type)
{
    const engine::JsonValue params = {{"table_name", Master::GetName(type)}, {"table_date", std::string(Master::InitialDate)}};
    const auto answer = devserver::MasterLoadScript(devserver::SampleMasterFolder(), params);
    EXPECT_TRUE(answer.IsOk()) << Master::GetName(type) << " in " << devserver::SampleMasterFolder();
    return answer.IsOk() ? answer.result : engine::JsonValue::object();
}

// Puts a shipped table into the registry; the number of rows added.
inline int32_t LoadShippedTable(Master::Type type) { return MasterRequest::ApplyRows(type, ShippedRows(type)); }

} // namespace kingdom::testing
