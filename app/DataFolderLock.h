// DataFolderLock: one game at a time holds a data folder, by an exclusive lock on a file in it.
#pragma once

#include <string>
#include <string_view>

namespace kingdom {

class DataFolderLock {
public:
    // The lock file, in the data folder itself (the development server's folder lies inside).
    static constexpr const char* FileName = ".kingdom.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of the folder without waiting; false, with why, when another process holds it
    // ("the WHAT 'FOLDER' is in use by another game") or the lock file cannot be opened (or is no
    // regular file: a FIFO or a link at its name is refused, not waited on or followed). The lock
    // lasts until this object goes (or the process ends).
    bool Take(const std::string& folder, std::string& why, std::string_view what = "data folder");

private:
    int fd = -1;
};

} // namespace kingdom
