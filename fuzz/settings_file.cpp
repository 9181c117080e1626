// Fuzz target: the settings file the app reads at start.
#include <cstdint>
#include <span>

#include "core/system/AppSettings.h"
#include "fuzz/FuzzHarness.h"

// Input: the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
    fuzz::Harness& harness = fuzz::Harness::Get();
    harness.ClearRoot();
    harness.WriteRootFile("settings.json", std::span(data, size));
    AppSettings::Load(harness.RootPath("settings.json"));
    AppSettings::IsValidCipherKey(AppSettings::CipherKey());
    return 0;
}
