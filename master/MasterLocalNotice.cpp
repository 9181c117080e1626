// MasterLocalNotice: the notice row's download and cache forms, its category and its date window.
#include "master/MasterLocalNotice.h"

#include "core/util/EnumUtility.h"
#include "master/MasterDateWindow.h"
#include "master/MasterRowReader.h"
#include "master/MasterRowText.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

namespace {

constexpr std::string_view keyCategory = "category";

} // namespace

// The category is left out of this table because its empty text has a meaning of its own.
// FromJson, FromCache and GetObjectData therefore each handle it separately, under keyCategory.
const MasterRowReader<MasterLocalNotice>& MasterLocalNotice::reader()
{
    using R = MasterRowReader<MasterLocalNotice>;
    static const R table{
        R::Field<&MasterLocalNotice::noticeId>("notice_id"),
        R::Field<&MasterLocalNotice::msg>("msg"),
        R::Field<&MasterLocalNotice::begDate>("beg_date"),
        R::Field<&MasterLocalNotice::endDate>("end_date"),
        R::Field<&MasterLocalNotice::viewDate>("view_date"),
        R::Field<&MasterLocalNotice::url>("url"),
        R::Field<&MasterLocalNotice::banner>("banner"),
        R::Field<&MasterLocalNotice::guideId>("guide_id"),
        R::Field<&MasterLocalNotice::date>("date"),
    };
    return table;
}

void MasterLocalNotice::setCategory(std::string_view text)
{
    // Empty is decided before Parse, which would otherwise treat it as a name to look up.
    category = text.empty() ? CategoryType::Notice : EnumUtility::Parse<CategoryType>(text);
}

std::optional<MasterLocalNotice> MasterLocalNotice::FromJson(const engine::JsonValue& row)
{
    MasterLocalNotice notice;
    if (!reader().ReadJson(row, notice)) {
        return std::nullopt;
    }
    std::optional<std::string_view> text;
    // This fails for a category that is present but no string, such as the number 1. An absent key
    // succeeds and leaves text unset.
    if (!MasterRowText::FromJson(row, keyCategory, text)) {
        return std::nullopt;
    }
    // An absent key must not reach setCategory as an empty text, which would turn Unknown into
    // Notice.
    if (text) {
        notice.setCategory(*text);
    }
    return notice;
}

MasterLocalNotice MasterLocalNotice::FromCache(const engine::SerialInfo& entry)
{
    MasterLocalNotice notice;
    reader().ReadCache(entry, notice);
    // The same distinction as in FromJson: without the member, the default Unknown stays.
    if (const std::optional<std::string_view> text = MasterRowText::FromCache(entry, keyCategory)) {
        notice.setCategory(*text);
    }
    return notice;
}

engine::SerialObject MasterLocalNotice::GetObjectData() const
{
    engine::SerialObject entry = reader().WriteCache(*this, SerialTypeName);
    // The resolved name is stored, not the downloaded text: an empty text comes back as "Notice",
    // and an unknown name such as "Sale" as Unknown.
    entry.members.insert_or_assign(std::string(keyCategory), engine::SerialValue(EnumUtility::ToString(category)));
    return entry;
}

bool MasterLocalNotice::IsActiveDate() const
{
    return MasterDateWindow::IsNowWithin(begDate, endDate);
}

bool MasterLocalNotice::IsShopNotice() const
{
    // The test relies on the enum's numbering: 6 to 15 are shops, including ShopCharges at 12, and
    // Campaign at 16 is outside. A category numbered inside that range counts as a shop.
    const int32_t value = static_cast<int32_t>(category);
    return value >= static_cast<int32_t>(CategoryType::Shop1) && value <= static_cast<int32_t>(CategoryType::TradeShop3);
}

} // namespace kingdom
