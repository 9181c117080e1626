// MasterGuide: one page of a tutorial guide: who speaks it, its text, its picture and the page that follows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// Who speaks a guide page and where the picture stands.
#define KINGDOM_GUIDE_CHARACTER(X)                                                                  \
    X(None, -1) X(Miala, 0) X(Wiala, 1) X(Shop2, 2) X(Shop3, 3) X(Shop4, 4) X(Shop5, 5) X(Shop6, 6) \
    X(Tailor1, 7) X(Tailor2, 8) X(L1, 9) X(L2, 10) X(L3, 11) X(R1, 12) X(R2, 13) X(R3, 14) X(R4, 15) \
    X(R5, 16) X(R6, 17)
KINGDOM_ENUM(GuideCharacter, int32_t, KINGDOM_GUIDE_CHARACTER)
#undef KINGDOM_GUIDE_CHARACTER

class MasterGuide {
public:
    static constexpr std::string_view SerialTypeName = "MasterGuide";

    // A picture's size in pixels.
    struct ImageSize {
        int32_t width = 0;
        int32_t height = 0;
        bool operator==(const ImageSize&) const = default;
    };

    MasterGuide() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterGuide> FromJson(const engine::JsonValue& row);
    static MasterGuide FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    // 0 ends the guide.
    uint32_t NextId() const { return nextId; }
    // None without a character text; an empty or unknown name reads as Miala.
    GuideCharacter Character() const;
    // The speaker's member name as the row gives it (none without one).
    const std::optional<std::string>& CharacterName() const { return character; }
    // The text with every "\n" pair turned into a line break; nullopt for an absent or empty text.
    std::optional<std::string> Message() const;
    const std::optional<std::string>& Image() const { return image; }
    const std::optional<std::string>& Date() const { return date; }

    // The picture stands on the left for Miala, Shop2, Tailor2, L1, L2 and L3.
    static bool CheckLeftCharacter(GuideCharacter chara);
    // The picture size of Miala .. Tailor2; nullopt for every other character.
    static std::optional<ImageSize> GetImageSize(GuideCharacter chara);

private:
    static const MasterRowReader<MasterGuide>& reader();

    uint32_t id = 0;
    uint32_t nextId = 0;
    std::optional<std::string> character;
    std::optional<std::string> message;
    std::optional<std::string> image;
    std::optional<std::string> date;
};

} // namespace kingdom
