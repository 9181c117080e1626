// FriendInfo: one being's relation to another (rank, impression, marks, remembered looks), its changes and its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"

namespace kingdom {

class AnimalData;
class FriendData;

// Closeness of a relation: odd ranks below 7 climb the friendly ladder, even ones the hostile one,
// and the lover, engagement and marriage stages sit on top.
#define KINGDOM_FRIEND_RANK(X)                                                                       \
    X(Unknown, 0) X(Acquaintance, 1) X(DontLike, 2) X(Friends, 3) X(Disagreeable, 4) X(GoodFriend, 5)  \
    X(Rival, 6) X(BestFriend, 7) X(FreshLover, 8) X(HandLover, 9) X(KissLover, 10) X(OldLover, 11)     \
    X(Fiance, 12) X(Husband, 13)
KINGDOM_ENUM(FriendRank, uint8_t, KINGDOM_FRIEND_RANK)
#undef KINGDOM_FRIEND_RANK

// The shown labels of the ranks.
class FriendRankExt {
public:
    // The rank's label, from a table built on first use and kept for the run; nullopt outside 0..13.
    static std::optional<std::string> GetLabel(int32_t rank);
    static std::optional<std::string> GetLabel(FriendRank rank) { return GetLabel(static_cast<int32_t>(rank)); }
};

// A value record held in its being's friend list, copied whole. The other being is looked up by
// id on first use and cached without ownership.
class FriendInfo {
public:
    // Bits of the mark word; the low byte is the player's own sticky-note number.
#define KINGDOM_FRIEND_MASKS(X)                                                                      \
    X(MaskHello, 0x8000) X(MaskTalk, 0x4000) X(MaskPregnancyKnown, 0x2000) X(MaskBornLeft5day, 0x1000) \
    X(MaskKitokuKnown, 0x0800) X(Introduce, 0x0400) X(GiftDaily, 0x0200)
    KINGDOM_ENUM_IN_CLASS(masks, uint16_t, KINGDOM_FRIEND_MASKS)
#undef KINGDOM_FRIEND_MASKS

    static constexpr float zeroImp = 0.9f; // the daily fading
    static constexpr int32_t maxImp = 30000;
    static constexpr int32_t minImp = -30000;
    static constexpr int32_t impVeryLike = 20000;
    static constexpr int32_t impVeryHate = -20000;

    // The empty record: no relation.
    FriendInfo() = default;
    static FriendInfo None() { return FriendInfo(); }
    // A new acquaintance with the being of that id (0 gives the empty record); notes its looks.
    explicit FriendInfo(uint32_t who);
    // A first impression of a being: an acquaintance, the being cached; notes its looks.
    explicit FriendInfo(const std::shared_ptr<AnimalData>& being);
    // The conversion of a relation of the older save generation (its looks as that record noted them).
    explicit FriendInfo(const FriendData& old);

    bool IsExist() const { return who != 0; }
    uint32_t Who() const { return who; }
    FriendRank Rank() const { return rank; }
    void setRank(FriendRank value) { rank = value; }
    int16_t Impression() const { return impression; }
    uint16_t UserMark() const { return userMark; }
    // The sticky-note number: the low byte of the mark word.
    uint8_t Fusen() const { return static_cast<uint8_t>(userMark & 0xFF); }
    std::optional<std::string> MyLabel() const { return FriendRankExt::GetLabel(rank); }
    uint8_t Hair() const { return hair; }
    uint8_t HairCol() const { return hairCol; }
    uint8_t Beard() const { return beard; }
    uint32_t Costume() const { return costume; }
    uint32_t Glass() const { return glass; }
    // The friend list is kept in descending order of this value.
    int32_t SortValue() const { return impression + static_cast<int32_t>(rank) * 60000; }
    // The other being, looked up once; null when it is not in the world.
    std::shared_ptr<AnimalData> Data() const;

    // ---- Rank tests ----

    bool IsAcquaintance() const { return rank == FriendRank::Acquaintance; }
    bool IsFriend() const { return rank == FriendRank::Friends; }
    bool IsGoodFriend() const { return rank == FriendRank::GoodFriend; }
    bool IsRival() const { return rank == FriendRank::Rival; }
    bool IsBestFriend() const { return rank == FriendRank::BestFriend; }
    bool IsLover1_3() const { return rank >= FriendRank::FreshLover && rank <= FriendRank::KissLover; }
    bool IsLover() const { return rank >= FriendRank::FreshLover && rank <= FriendRank::OldLover; }
    bool IsOldLover() const { return rank == FriendRank::OldLover; }
    bool IsFiance() const { return rank == FriendRank::Fiance; }
    bool IsHusband() const { return rank == FriendRank::Husband; }
    bool IsOverLovers() const { return rank >= FriendRank::BestFriend; }
    bool IsOverAcquaintance() const { return rank != FriendRank::Unknown && !testOtherGroup(); }
    bool IsOverFriend() const { return rank >= FriendRank::Friends && !testOtherGroup(); }
    bool IsOverGoodFriend() const { return rank >= FriendRank::GoodFriend && !testOtherGroup(); }
    // The even ranks below 7: no relation or the hostile ladder.
    bool testOtherGroup() const { return rank < FriendRank::BestFriend && static_cast<uint8_t>(rank) % 2 == 0; }
    // The other is a living citizen and the two are old lovers.
    bool IsCanEngagement() const;
    bool IsVeryLike() const { return impression >= impVeryLike; }
    bool IsVeryHate() const { return impression <= impVeryHate; }

    // ---- Marks ----

    bool chkUserMark(uint16_t bits) const { return (userMark & bits) != 0; }
    void setUserMark(uint16_t bits) { userMark = static_cast<uint16_t>(userMark | bits); }
    void clrUserMark(uint16_t bits) { userMark = static_cast<uint16_t>(userMark & ~bits); }
    bool IsAlreadyTalk() const { return chk(masks::MaskTalk); }
    void ClearTodayTalkMark() { clr(masks::MaskTalk); }
    void SetGiftDaily() { set(masks::GiftDaily); }
    bool IsGiftDaily() const { return chk(masks::GiftDaily); }
    // True, and the greeting marked, when the greeting was not said yet today.
    bool SayAutoHello();
    // The automatic greeting was said today.
    bool IsAutoHello() const { return chk(masks::MaskHello); }
    void ResetAutoHello() { clr(masks::MaskHello); }
    // The known-facts marks: assigning true sets the mark, assigning false changes nothing.
    bool IsKnownPregnancy() const { return chk(masks::MaskPregnancyKnown); }
    void SetIsKnownPregnancy(bool value) { setWhenTrue(masks::MaskPregnancyKnown, value); }
    bool IsKnownBornLeft5() const { return chk(masks::MaskBornLeft5day); }
    void SetIsKnownBornLeft5(bool value) { setWhenTrue(masks::MaskBornLeft5day, value); }
    bool IsKnownKitoku() const { return chk(masks::MaskKitokuKnown); }
    void SetIsKnownKitoku(bool value) { setWhenTrue(masks::MaskKitokuKnown, value); }
    void ResetPregnancyReportFlag()
    {
        clrUserMark(static_cast<uint16_t>(masks::MaskPregnancyKnown) | static_cast<uint16_t>(masks::MaskBornLeft5day));
    }
    bool IsIntroduce() const { return chk(masks::Introduce); }
    void SetIsIntroduce(bool value) { value ? set(masks::Introduce) : clr(masks::Introduce); }

    // ---- Changes of impression and rank ----

    // The impression moves by add (summed in 32 bits, clamped to -30000..30000) and the two are
    // marked as having talked today; returns the new impression.
    int32_t AddImpression(int32_t add);
    // The fading of one day: the day's greeting, talk and gift marks clear, the impression keeps 90
    // percent (toward zero), and a relation not in the negative softens one step down the hostile
    // ladder (Rival, Disagreeable, DontLike, Acquaintance).
    void ToZero();
    // A lover (8..11) becomes an acquaintance with impression 0; false for any other rank.
    bool ClearLover();
    // Ranks up to OldLover become FreshLover, or Fiance, with impression 0; fiancés and spouses stay.
    void SetLover();
    void SetFiance();
    // Fiance falls back to OldLover (impression kept).
    void CancelFiance();
    // A spouse with impression 0, whatever the rank was.
    void SetHusband();
    // A lover (8..11) becomes a best friend (impression kept); false for any other rank.
    bool ChangeLoverToBestFriend();
    // From now to next (impression 0) when the rank is now and the two differ.
    bool ChangeFriendRank(FriendRank now, FriendRank next);
    // One step up the lover ladder to next (9, 10 or 11 only, from the rank just below), impression 0.
    void StepupLove(FriendRank next);

    // ---- Looks ----

    // Notes a citizen's hair, hair colour, beard, costume and glasses and then empties its gift
    // lists; nothing for another kind of being or one not found.
    void UpdateAppearanceTalkEnd();
    // The noted looks differ from the present ones (false when the being is not found).
    bool IsChangeHairStyle() const;
    // An old citizen whose custom colour went back to 0 does not count.
    bool IsChangeHairColor() const;
    // Only for a male adult citizen.
    bool IsChangeBeard() const;
    bool IsChangeCostume() const;
    bool IsChangeGlass() const;

    // who (uint32); when it is not 0, rank (byte), impression (int16), userMark (uint16), hair,
    // hairCol, beard (bytes), costume and glass (uint32): 4 or 20 bytes.
    void Save5792() const;
    static FriendInfo Load5792();

    // Relations are compared by whom they concern.
    bool operator==(const FriendInfo& other) const { return who == other.who; }

private:
    bool chk(masks bit) const { return chkUserMark(static_cast<uint16_t>(bit)); }
    void set(masks bit) { setUserMark(static_cast<uint16_t>(bit)); }
    void clr(masks bit) { clrUserMark(static_cast<uint16_t>(bit)); }
    void setWhenTrue(masks bit, bool value)
    {
        if (value) {
            set(bit);
        }
    }

    mutable std::weak_ptr<AnimalData> animalData;
    uint32_t who = 0;
    FriendRank rank = FriendRank::Unknown;
    int16_t impression = 0;
    uint16_t userMark = 0;
    uint8_t hair = 0;
    uint8_t hairCol = 0;
    uint8_t beard = 0;
    uint32_t costume = 0;
    uint32_t glass = 0;
};

} // namespace kingdom
