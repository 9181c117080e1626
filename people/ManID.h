// ManID: a reference to a citizen by id, with its own four-byte saved form.
#pragma once

#include <cstdint>

namespace kingdom {

// Holders keep a reference instead of the citizen's record, so that it survives the citizen's
// death, a reload of the world or the replacement of the record. Id 0 means nobody.
class ManID {
public:
    ManID() = default;
    explicit ManID(uint32_t who) : who(who) {}

    uint32_t Who() const { return who; }

    // The id alone, 4 bytes (the lists of leaders and rankers use this form; records that embed
    // a reference use SaveManager's form with a presence byte).
    void Save5792() const;
    static ManID Load5792();

    bool operator==(const ManID&) const = default;

private:
    uint32_t who = 0;
};

} // namespace kingdom
