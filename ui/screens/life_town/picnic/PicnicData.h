// PicnicData: one candidate of a picnic party, chosen or not, and why the candidate cannot come.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace kingdom {

class AnimalData;

class PicnicData {
public:
    PicnicData(std::shared_ptr<AnimalData> data, bool selected) : Data(std::move(data)), Selected(selected) {}

    // Why the candidate cannot come: none when it can; an empty text when it cannot and no reason
    // is shown (a stranger, or the player in a dungeon party or on a date).
    std::optional<std::string> WarningMsg() const;
    bool Validation() const { return !WarningMsg().has_value(); }

    std::shared_ptr<AnimalData> Data;
    bool Selected = false;
};

} // namespace kingdom
