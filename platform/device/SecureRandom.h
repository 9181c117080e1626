// Bytes from the operating system's cryptographic random source (getrandom(2)).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Unseeded and never repeatable: for identifiers that must not be guessed, not for game draws
// (those go through the engine random source). A run with a fixed seed makes even these repeat
// (the install id and the development server's keys land in the saved account): Seed switches to
// a stream of its own, apart from the engine's, until Unseed.
class SecureRandom {
public:
    static void Seed(uint64_t seed);
    static void Unseed();
    // Fills the whole span; false (contents unspecified) when the source fails.
    static bool Fill(std::span<uint8_t> out);
    // n random bytes; empty when the source fails.
    static std::vector<uint8_t> Bytes(size_t n);
};

} // namespace engine
