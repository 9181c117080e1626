// DataFolderLock: flock on the data folder's lock file, held for the life of the game.
#include "app/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kingdom {

DataFolderLock::~DataFolderLock()
{
    if (fd >= 0) {
        ::close(fd); // closing the file lets the lock go
    }
}

bool DataFolderLock::Take(const std::string& folder, std::string& why, std::string_view what)
{
    const std::string path = (std::filesystem::path(folder) / FileName).string();
    // The lock belongs to this open file, not to the process, so O_CLOEXEC keeps a program started
    // by the game from inheriting the descriptor and holding the folder after the game ends.
    const int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (opened < 0) {
        why = "the lock file '" + path + "' cannot be opened: " + std::strerror(errno);
        return false;
    }
    struct stat info = {};
    // A FIFO opens without error for reading and writing, so the type is checked here, on the
    // descriptor that will be locked.
    if (::fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(opened);
        why = "the lock file '" + path + "' is not a regular file";
        return false;
    }
    int locked = 0;
    do {
        locked = ::flock(opened, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(opened);
        why = error == EWOULDBLOCK ? "the " + std::string(what) + " '" + folder + "' is in use by another game"
                                   : "the " + std::string(what) + " '" + folder + "' cannot be locked: " + std::strerror(error);
        return false;
    }
    // Stored only once the lock is held: after a refused first Take, fd stays -1 and the
    // destructor closes nothing.
    fd = opened;
    return true;
}

} // namespace kingdom
