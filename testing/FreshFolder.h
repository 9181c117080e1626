// FreshFolder: a new, empty folder under the system's temporary folder, with a name no other run holds.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kingdom::testing {

// The prefix and six random characters; mkdtemp never hands out a folder that exists already. (A
// name made of the process number meets, sooner or later, the folder a killed run left behind under
// the same number, files and all: a stored account there made a new guest's login fail.)
inline std::filesystem::path FreshTempFolder(std::string_view prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    }
    return pattern;
}

} // namespace kingdom::testing
