// MasterLocalNotice: one notice or campaign announcement for the title, the shops and the phone's notifications.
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

class MasterLocalNotice {
public:
    static constexpr std::string_view SerialTypeName = "MasterLocalNotice";

#define KINGDOM_MASTER_LOCAL_NOTICE_CATEGORY(X)                                                          \
    X(Unknown, 0) X(Notice, 1) X(Gacha, 2) X(Gacha2, 3) X(Info, 4) X(Gacha3, 5) X(Shop1, 6) X(Shop2, 7) \
    X(Shop3, 8) X(Shop4, 9) X(Shop5, 10) X(Shop6, 11) X(ShopCharges, 12) X(TradeShop1, 13)             \
    X(TradeShop2, 14) X(TradeShop3, 15) X(Campaign, 16)
    KINGDOM_ENUM_IN_CLASS(CategoryType, int32_t, KINGDOM_MASTER_LOCAL_NOTICE_CATEGORY)
#undef KINGDOM_MASTER_LOCAL_NOTICE_CATEGORY

    MasterLocalNotice() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string. A
    // present category text that is empty reads as Notice; a row without "category" is Unknown,
    // as its cache form reads it, so that the row reads the same after a restart.
    static std::optional<MasterLocalNotice> FromJson(const engine::JsonValue& row);
    static MasterLocalNotice FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t NoticeId() const { return noticeId; }
    const std::optional<std::string>& Message() const { return msg; }
    const std::optional<std::string>& BegDate() const { return begDate; }
    const std::optional<std::string>& EndDate() const { return endDate; }
    // Its time of day schedules the phone notification of a Notice row.
    const std::optional<std::string>& ViewDate() const { return viewDate; }
    const std::optional<std::string>& Url() const { return url; }
    const std::optional<std::string>& Banner() const { return banner; }
    uint32_t GuideId() const { return guideId; }
    const std::optional<std::string>& Date() const { return date; }
    CategoryType GetCategory() const { return category; }

    // begDate <= the server-corrected now < endDate; false without a game-system object or a date.
    bool IsActiveDate() const;
    bool IsCampaign() const { return category == CategoryType::Campaign; }
    // Shop1 .. TradeShop3.
    bool IsShopNotice() const;

private:
    static const MasterRowReader<MasterLocalNotice>& reader();
    // An empty text is Notice; any other text is read as a category name.
    void setCategory(std::string_view text);

    uint32_t noticeId = 0;
    std::optional<std::string> msg;
    std::optional<std::string> begDate;
    std::optional<std::string> endDate;
    std::optional<std::string> viewDate;
    std::optional<std::string> url;
    std::optional<std::string> banner;
    uint32_t guideId = 0;
    std::optional<std::string> date;
    CategoryType category = CategoryType::Unknown;
};

} // namespace kingdom
