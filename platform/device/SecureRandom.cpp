// getrandom(2) read to the full length, through interruptions and short reads.
#include "platform/device/SecureRandom.h"

#include <cerrno>
#include <sys/random.h>

namespace engine {

bool SecureRandom::Fill(std::span<uint8_t> out)
{
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::getrandom(out.data() + done, out.size() - done, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::vector<uint8_t> SecureRandom::Bytes(size_t n)
{
    std::vector<uint8_t> bytes(n);
    if (!Fill(bytes)) {
        return {};
    }
    return bytes;
}

} // namespace engine
