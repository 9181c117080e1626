// One file of the save slot as the file store reads it for a load: the form found, opened once, and its stored bytes or why it was refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kingdom {

// What FileSystem::ReadSlotFile gives: the stored bytes of the form it opened (as the file holds
// them: a compressed form is not yet unpacked), for the reader to decode as they are.
struct SlotFile {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    // The plain "_org" form was opened (else the compressed one).
    bool plain = false;
    // Of the form opened or refused; empty without a save root.
    std::string path;
    std::vector<uint8_t> bytes;
    // The zlib crc32 of the bytes (read only).
    uint32_t check = 0;
    // Refused: why, naming the file ("'PATH' is not a regular file", "'PATH' is larger than 64 KB", ...).
    std::string why;
    // Refused for its size alone: a regular file larger than the bound.
    bool tooLarge = false;
};

} // namespace kingdom
