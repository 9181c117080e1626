// Fuzz target: the object files: the serializer's reader, the cipher in front of it and the typed objects read from it.
#include <cstdint>
#include <span>

#include "core/storage/Cipher.h"
#include "core/util/DateTime.h"
#include "fuzz/FuzzHarness.h"
#include "platform/codec/ObjectSerializer.h"
#include "server/account/AccountData.h"

namespace {

void ReadObjects(std::span<const uint8_t> bytes)
{
    if (std::optional<engine::SerialValue> value = engine::ObjectSerializer::Read(bytes)) {
        engine::SerialTraits<kingdom::AccountData>::From(*value);
        engine::SerialTraits<kingdom::DateTime>::From(*value);
    }
}

} // namespace

// Input: the lowest bit of the first byte chooses the enciphered file (deciphered first) or the
// plain one of a slot; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
    if (size < 1) {
        return 0;
    }
    fuzz::Harness::Get(); // the cipher key comes from the settings
    const std::span<const uint8_t> file(data + 1, size - 1);
    if ((data[0] & 1) != 0) {
        if (std::optional<std::vector<uint8_t>> plain = Cipher::DecryptArray(file)) {
            ReadObjects(*plain);
        }
    } else {
        ReadObjects(file);
    }
    return 0;
}
