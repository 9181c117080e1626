// MasterGuideBook: the guide-book entry's fields as the download and the cache carry them.
#include "master/MasterGuideBook.h"

#include "core/util/EnumUtility.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// One table of keys serves the download, the cache reading and the cache writing of an entry. The
// achievement is held as text and turned into a kind only on request, so the cache gets back the
// text that was read.
const MasterRowReader<MasterGuideBook>& MasterGuideBook::reader()
{
    using R = MasterRowReader<MasterGuideBook>;
    static const R table{
        R::Field<&MasterGuideBook::id>("id"),
        R::Field<&MasterGuideBook::guideId>("guide_id"),
        R::Field<&MasterGuideBook::volumeId>("volume_id"),
        R::Field<&MasterGuideBook::title>("title"),
        R::Field<&MasterGuideBook::finishedQuestId>("finished_quest_id"),
        R::Field<&MasterGuideBook::finishedAchievement>("finished_achievement"),
        R::Field<&MasterGuideBook::date>("date"),
    };
    return table;
}

std::optional<MasterGuideBook> MasterGuideBook::FromJson(const engine::JsonValue& row)
{
    MasterGuideBook entry;
    // A row that does not read yields nothing at all, not an entry with some fields left at their
    // defaults.
    if (!reader().ReadJson(row, entry)) {
        return std::nullopt;
    }
    return entry;
}

MasterGuideBook MasterGuideBook::FromCache(const engine::SerialInfo& entry)
{
    MasterGuideBook row;
    reader().ReadCache(entry, row);
    return row;
}

engine::SerialObject MasterGuideBook::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

AchievementData::Kind MasterGuideBook::FinishedAchievement() const
{
    // The parser is asked only when a text is present: "FirstDungeon" gives Kind::FirstDungeon,
    // while a row without the key gives None.
    if (!finishedAchievement) {
        return AchievementData::Kind::None;
    }
    return EnumUtility::Parse<AchievementData::Kind>(*finishedAchievement);
}

} // namespace kingdom
