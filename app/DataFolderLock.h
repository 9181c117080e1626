// DataFolderLock: one game at a time holds a data folder, by an exclusive lock on a file in it.
#pragma once

#include <string>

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
    // or the lock file cannot be opened. The lock lasts until this object goes (or the process ends).
    bool Take(const std::string& folder, std::string& why);

private:
    int fd = -1;
};

} // namespace kingdom
