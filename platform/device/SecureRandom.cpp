// getrandom(2) read to the full length, through interruptions and short reads.
#include "platform/device/SecureRandom.h"

#include <cerrno>
#include <mutex>
#include <optional>
#include <sys/random.h>

namespace engine {

namespace {
// The seeded stream (splitmix64); the development server's thread draws from it too.
std::mutex seededMutex;
// Empty means the system source is used; a value is the stream's position, which moves on with
// each block of up to eight bytes.
std::optional<uint64_t> seededState;
} // namespace

void SecureRandom::Seed(uint64_t seed)
{
    const std::lock_guard lock(seededMutex);
    seededState = seed;
}

void SecureRandom::Unseed()
{
    const std::lock_guard lock(seededMutex);
    seededState.reset();
}

bool SecureRandom::Fill(std::span<uint8_t> out)
{
    {
        // Held for the whole seeded fill, so two threads can't mix their blocks or race on the
        // state, and released before the system calls.
        const std::lock_guard lock(seededMutex);
        if (seededState) {
            // A partial block still costs a full step: 10 bytes take two steps and drop 6 bytes of
            // the second, so two draws of 5 give other bytes than one of 10.
            for (size_t i = 0; i < out.size(); i += 8) {
                uint64_t z = (*seededState += 0x9E3779B97F4A7C15ull);
                z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
                z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
                z ^= z >> 31;
                for (size_t b = 0; b < 8 && i + b < out.size(); ++b) {
                    // Shifting out the lowest byte first gives the same stream on any byte order.
                    out[i + b] = static_cast<uint8_t>(z >> (8 * b));
                }
            }
            return true;
        }
    }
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
    // Asking for 0 bytes also gives an empty vector, so emptiness means failure only when n is
    // above 0.
    if (!Fill(bytes)) {
        return {};
    }
    return bytes;
}

} // namespace engine
