// EngineUtility: lenient reads of named entries while the object serializer reads an object back.
#include "core/util/EngineUtility.h"

#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

namespace {

// Missing: 0 and no failure (the field is newer than the file). Present: it must convert; a null
// entry cannot become a number either.
template <class T, class Convert>
T LenientNumber(engine::SerialInfo& info, std::string_view name, Convert convert)
{
    const engine::SerialValue* member = info.Find(name);
    if (member == nullptr) {
        return 0;
    }
    std::optional<T> value = convert(*member);
    if (!value) {
        info.Fail();
        return 0;
    }
    return *value;
}

} // namespace

int32_t EngineUtility::GetSerializationInfoInt32(engine::SerialInfo& info, std::string_view name)
{
    return LenientNumber<int32_t>(info, name, [](const engine::SerialValue& v) { return v.ToInt32(); });
}

uint32_t EngineUtility::GetSerializationInfoUInt32(engine::SerialInfo& info, std::string_view name)
{
    return LenientNumber<uint32_t>(info, name, [](const engine::SerialValue& v) { return v.ToUInt32(); });
}

std::optional<std::string> EngineUtility::GetSerializationInfoString(engine::SerialInfo& info, std::string_view name)
{
    const engine::SerialValue* member = info.Find(name);
    if (member == nullptr || member->IsNull()) {
        return std::nullopt;
    }
    std::optional<std::string> value = member->ToString();
    if (!value) {
        info.Fail();
    }
    return value;
}

} // namespace kingdom
