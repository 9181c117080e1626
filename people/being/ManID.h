// ManID: a reference to a citizen by id that resolves to the citizen's record on demand, with its own four-byte saved form.
#pragma once

#include <cstdint>
#include <memory>

namespace kingdom {

class HumanData;

// Holders keep a reference instead of the citizen's record, so that it survives the citizen's
// death, a reload of the world or the replacement of the record. Id 0 means nobody. The record
// last resolved is remembered without ownership: once the world lets go of it, the next Data()
// looks the id up again.
class ManID {
public:
    ManID() = default;
    explicit ManID(uint32_t who) : who(who) {}
    explicit ManID(const std::shared_ptr<HumanData>& man);

    uint32_t Who() const { return who; }

    // The citizen of the id: the remembered record while it still has the id, else the one the
    // world knows now. When the world knows none, the reference becomes nobody for good.
    std::shared_ptr<HumanData> Data() const;

    // The id alone, 4 bytes (the lists of leaders and rankers use this form; records that embed
    // a reference use SaveManager's form with a presence byte).
    void Save5792() const;
    static ManID Load5792();

    // References are equal when they name the same id.
    bool operator==(const ManID& other) const { return who == other.who; }

private:
    mutable uint32_t who = 0;
    mutable std::weak_ptr<HumanData> ptr;
};

} // namespace kingdom
