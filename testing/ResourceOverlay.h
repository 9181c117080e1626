// ResourceOverlay: the shipped resources seen through a fresh folder of the test's own, where text files that the test writes take the place of shipped ones.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/Resources.h"
#include "testing/FreshFolder.h"

namespace kingdom::testing {

// Made before the resources are first read; the resources are read from the shipped root again
// once it goes.
class ResourceOverlay {
public:
    // Every shipped resource but the named files of "Text" ("TutorialData.txt"), which are the
    // test's own to write.
    explicit ResourceOverlay(const std::vector<std::string>& ownTextFiles) : folder(FreshTempFolder("kingdom_resources_"))
    {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::absolute(engine::Resources::Root());
        fs::create_directories(folder / "Text");
        const auto link = [](const fs::path& from, const fs::path& to) {
            if (fs::is_directory(from)) {
                fs::create_directory_symlink(from, to);
            } else {
                fs::create_symlink(from, to);
            }
        };
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "Text") {
                link(entry.path(), folder / entry.path().filename());
            }
        }
        for (const auto& entry : fs::directory_iterator(shipped / "Text")) {
            const std::string name = entry.path().filename().string();
            if (std::find(ownTextFiles.begin(), ownTextFiles.end(), name) == ownTextFiles.end()) {
                link(entry.path(), folder / "Text" / name);
            }
        }
        engine::Resources::SetRoot(folder.string());
    }
    ~ResourceOverlay()
    {
        engine::Resources::SetRoot("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;

    // Writes one of the test's own text files (replacing what it held).
    void WriteText(const std::string& file, const std::string& contents) const
    {
        std::ofstream(folder / "Text" / file) << contents;
    }

private:
    std::filesystem::path folder;
};

} // namespace kingdom::testing
