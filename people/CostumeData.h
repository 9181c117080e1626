// CostumeData: the costume item a being wears (0 when none), with its saved record.
#pragma once

#include <cstdint>
#include <memory>

namespace kingdom {

// Never changed after construction: dressing or undressing gives the being a new CostumeData.
class CostumeData {
public:
    explicit CostumeData(uint32_t itemId = 0) : current(itemId) {}

    // The worn item id as one uint32.
    void Save5792() const;
    static std::shared_ptr<CostumeData> Load5792();

private:
    uint32_t current = 0; // the worn costume item, 0 when none
};

} // namespace kingdom
