// Fuzz target: the master row reader: one downloaded JSON row for any of the design tables.
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzHarness.h"
#include "master/Master.h"
#include "platform/codec/Json.h"

// Input: the table's number (one byte), then the row's JSON text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
    if (size < 1) {
        return 0;
    }
    fuzz::Harness::Get();
    const auto type = static_cast<Master::Type>(data[0] % Master::TypeCount);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (std::optional<engine::JsonValue> row = engine::Json::Parse(text)) {
        Master::AddJsonRecord(type, *row);
        Master::DelJsonRecord(type, *row);
    }
    // The tables forget what was added, so that inputs do not pile up.
    Master::Initialize();
    return 0;
}
