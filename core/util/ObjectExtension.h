// ObjectExtension: copies of values through the object serializer, and the generic lenient serializer read.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/util/EngineUtility.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

class ObjectExtension {
public:
    // Writes src with the object serializer and reads the bytes back: a copy that shares nothing
    // with src. nullopt when the serializer cannot write or read the value back.
    template <class T>
    static std::optional<T> DeepClone(const T& src)
    {
        std::vector<uint8_t> bytes = engine::ObjectSerializer::Write(engine::SerialTraits<T>::To(src));
        std::optional<engine::SerialValue> read = engine::ObjectSerializer::Read(bytes);
        if (!read) {
            return std::nullopt;
        }
        return engine::SerialTraits<T>::From(*read);
    }

    // A null source gives null.
    template <class T>
    static std::optional<T> DeepClone(const std::optional<T>& src)
    {
        return src ? DeepClone(*src) : std::nullopt;
    }
};

// Missing or null: nullopt. Present but not convertible to T: the read fails.
template <class T>
std::optional<T> EngineUtility::GetSerializationInfoValue(engine::SerialInfo& info, std::string_view name)
{
    const engine::SerialValue* member = info.Find(name);
    if (member == nullptr || member->IsNull()) {
        return std::nullopt;
    }
    std::optional<T> value = engine::SerialTraits<T>::From(*member);
    if (!value) {
        info.Fail();
    }
    return value;
}

} // namespace kingdom
