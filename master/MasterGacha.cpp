// MasterGacha: the gacha row's download and cache forms (its type read last), its date window and type tests.
#include "master/MasterGacha.h"

#include "core/util/EnumUtility.h"
#include "master/MasterDateWindow.h"
#include "master/MasterRowReader.h"
#include "master/MasterRowText.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

namespace {

// A gacha row is read and written in two steps. The field table handles the plain members, and the
// type, stored by name, goes through setType under the key held here. Both readers run the table
// first and the type second, and the writer keeps that order.
constexpr std::string_view keyType = "gacha_id";

} // namespace

const MasterRowReader<MasterGacha>& MasterGacha::reader()
{
    using R = MasterRowReader<MasterGacha>;
    static const R table{
        R::Field<&MasterGacha::id>("id"),
        R::Field<&MasterGacha::itemId>("item_id"),
        R::Field<&MasterGacha::lottery1Id>("lottery_1_id"),
        R::Field<&MasterGacha::lottery2Id>("lottery_2_id"),
        R::Field<&MasterGacha::lottery3Id>("lottery_3_id"),
        R::Field<&MasterGacha::begDate>("beg_date"),
        R::Field<&MasterGacha::endDate>("end_date"),
        R::Field<&MasterGacha::banner>("banner"),
        R::Field<&MasterGacha::url>("url"),
        R::Field<&MasterGacha::sort>("sort"),
        R::Field<&MasterGacha::date>("date"),
    };
    return table;
}

void MasterGacha::setType(std::string_view text)
{
    // An empty text never reaches the parser, so it cannot raise the enumeration-error mark.
    gachaId = text.empty() ? GachaType::Unknown : EnumUtility::Parse<GachaType>(text);
}

std::optional<MasterGacha> MasterGacha::FromJson(const engine::JsonValue& row)
{
    MasterGacha gacha;
    if (!reader().ReadJson(row, gacha)) {
        return std::nullopt;
    }
    std::optional<std::string_view> text;
    // False means a value that is no JSON string, such as the number 5, and rejects the row. A
    // missing key succeeds with text unset, so the type keeps its default.
    if (!MasterRowText::FromJson(row, keyType, text)) {
        return std::nullopt;
    }
    if (text) {
        gacha.setType(*text);
    }
    return gacha;
}

MasterGacha MasterGacha::FromCache(const engine::SerialInfo& entry)
{
    MasterGacha gacha;
    reader().ReadCache(entry, gacha);
    if (const std::optional<std::string_view> text = MasterRowText::FromCache(entry, keyType)) {
        gacha.setType(*text);
    }
    return gacha;
}

engine::SerialObject MasterGacha::GetObjectData() const
{
    engine::SerialObject entry = reader().WriteCache(*this, SerialTypeName);
    // Stored by name, so renumbering the enumeration keeps old entries readable, while renaming a
    // member does not.
    entry.members.insert_or_assign(std::string(keyType), engine::SerialValue(EnumUtility::ToString(gachaId)));
    return entry;
}

bool MasterGacha::IsActiveDate() const
{
    return MasterDateWindow::IsNowWithin(begDate, endDate);
}

bool MasterGacha::IsGachaTailor() const
{
    // The values are listed one by one because they are not contiguous: 2 to 4, then 9 to 14, with
    // weapon, interior and amber between. A new tailor type must be added here or it answers
    // false.
    switch (gachaId) {
    case GachaType::GachaTailor1:
    case GachaType::GachaTailor2:
    case GachaType::GachaTailor3:
    case GachaType::GachaTailor4:
    case GachaType::GachaTailor5:
    case GachaType::GachaTailor6:
    case GachaType::GachaTailor7:
    case GachaType::GachaTailor8:
    case GachaType::GachaTailor9:
        return true;
    default:
        return false;
    }
}

} // namespace kingdom
