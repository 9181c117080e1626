// MasterGuide: the guide page's fields as the download and the cache carry them, its speaker and picture.
#include "master/MasterGuide.h"

#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// Ties the row's fields to their keys in one table, which serves reading a download, reading the
// cache and writing the cache, so the three use the same keys. The row keeps its texts as they
// were read; the speaker and the line breaks are worked out whenever they are asked for. Side and
// picture size depend only on the character passed in, not on a row.
const MasterRowReader<MasterGuide>& MasterGuide::reader()
{
    using R = MasterRowReader<MasterGuide>;
    // Built on the first call and shared by all rows afterwards.
    static const R table{
        R::Field<&MasterGuide::id>("id"),
        R::Field<&MasterGuide::nextId>("next_id"),
        R::Field<&MasterGuide::character>("character"),
        R::Field<&MasterGuide::message>("message"),
        R::Field<&MasterGuide::image>("image"),
        R::Field<&MasterGuide::date>("date"),
    };
    return table;
}

std::optional<MasterGuide> MasterGuide::FromJson(const engine::JsonValue& row)
{
    MasterGuide guide;
    // On failure the partly filled guide is dropped, so the caller gets a whole row or none.
    if (!reader().ReadJson(row, guide)) {
        return std::nullopt;
    }
    return guide;
}

MasterGuide MasterGuide::FromCache(const engine::SerialInfo& entry)
{
    MasterGuide guide;
    reader().ReadCache(entry, guide);
    return guide;
}

engine::SerialObject MasterGuide::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

GuideCharacter MasterGuide::Character() const
{
    // Only an absent text gives None. An empty one is present, so it goes on to the parser and
    // comes back as Miala.
    if (!character) {
        return GuideCharacter::None;
    }
    // An unknown name gives the first member in unsigned value order, Miala (None is -1).
    return EnumUtility::Parse<GuideCharacter>(*character);
}

std::optional<std::string> MasterGuide::Message() const
{
    if (!message || message->empty()) {
        return std::nullopt;
    }
    // The replacement is made on the returned text; the stored message keeps its two-character
    // codes, which the cache then carries unchanged.
    return EngineUtility::ReplaceLineCode(*message);
}

bool MasterGuide::CheckLeftCharacter(GuideCharacter chara)
{
    switch (chara) {
    case GuideCharacter::Miala:
    case GuideCharacter::Shop2:
    case GuideCharacter::Tailor2:
    case GuideCharacter::L1:
    case GuideCharacter::L2:
    case GuideCharacter::L3:
        return true;
    default:
        return false;
    }
}

std::optional<MasterGuide::ImageSize> MasterGuide::GetImageSize(GuideCharacter chara)
{
    switch (chara) {
    case GuideCharacter::Miala:
        return ImageSize{326, 558};
    case GuideCharacter::Wiala:
        return ImageSize{424, 558};
    case GuideCharacter::Shop2:
        return ImageSize{358, 558};
    case GuideCharacter::Shop3:
        return ImageSize{374, 558};
    case GuideCharacter::Shop4:
        return ImageSize{358, 552};
    case GuideCharacter::Shop5:
        return ImageSize{302, 558};
    case GuideCharacter::Shop6:
        return ImageSize{567, 560};
    case GuideCharacter::Tailor1:
        return ImageSize{280, 558};
    case GuideCharacter::Tailor2:
        return ImageSize{278, 562};
    default:
        return std::nullopt;
    }
}

} // namespace kingdom
