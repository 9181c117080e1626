// AreaTableFolder: a temporary resource folder holding the area table a test writes, read through the game's resource loader.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/FreshFolder.h"
#include "world/areas/AreaData.h"

namespace kingdom::testing {

// Made for one test (the folder is named after it) and removed at its end, with the area table's
// caches dropped on both sides and the system texts read from the folder forgotten.
class AreaTableFolder {
public:
    explicit AreaTableFolder(const std::string& prefix)
        : shipped(engine::Resources::Root()),
          root(FreshTempFolder(prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_"))
    {
        std::filesystem::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    }
    ~AreaTableFolder()
    {
        AreaData::Reset();
        engine::Resources::SetRoot("");
        SystemTextExt::ClearCache();
        EnumUtility::ResetErrorForTests();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    AreaTableFolder(const AreaTableFolder&) = delete;
    AreaTableFolder& operator=(const AreaTableFolder&) = delete;

    // The area table becomes the JSON text given.
    void WriteAreas(std::string_view json) const
    {
        AreaData::Reset();
        std::ofstream(root / "Text" / "AreaData_en.txt", std::ios::binary) << json;
        ResourceLoad::Unload();
    }
    const std::filesystem::path& Root() const { return root; }
    // A text resource of the shipped game ("Text/" + name) is copied into the folder.
    void CopyShipped(std::string_view name) const
    {
        std::error_code ignored;
        std::filesystem::copy_file(shipped / "Text" / name, root / "Text" / name,
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }

private:
    engine::Runtime runtime;
    std::filesystem::path shipped;
    std::filesystem::path root;
};

} // namespace kingdom::testing
