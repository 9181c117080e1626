// FriendInfo: one being's relation to another (rank, impression, marks, remembered looks) and its saved record.
#pragma once

#include <cstdint>
#include <memory>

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

    static constexpr int32_t maxImp = 30000;
    static constexpr int32_t minImp = -30000;

    // The empty record: no relation.
    FriendInfo() = default;
    static FriendInfo None() { return FriendInfo(); }
    // A new acquaintance with the being of that id (0 gives the empty record).
    explicit FriendInfo(uint32_t who);
    // A first impression of a being: an acquaintance, the being cached.
    explicit FriendInfo(const std::shared_ptr<AnimalData>& being);
    // The conversion of a relation of the older save generation.
    explicit FriendInfo(const FriendData& old);

    bool IsExist() const { return who != 0; }
    uint32_t Who() const { return who; }
    FriendRank Rank() const { return rank; }
    void setRank(FriendRank value) { rank = value; }
    int16_t Impression() const { return impression; }
    uint16_t UserMark() const { return userMark; }
    uint8_t Hair() const { return hair; }
    uint8_t HairCol() const { return hairCol; }
    uint8_t Beard() const { return beard; }
    uint32_t Costume() const { return costume; }
    uint32_t Glass() const { return glass; }
    // The friend list is kept in descending order of this value.
    int32_t SortValue() const { return impression + static_cast<int32_t>(rank) * 60000; }
    // The automatic greeting was said today.
    bool IsAutoHello() const { return (userMark & static_cast<uint16_t>(masks::MaskHello)) != 0; }
    void ResetAutoHello() { userMark = static_cast<uint16_t>(userMark & ~static_cast<uint16_t>(masks::MaskHello)); }
    // The fading of one day: the day's greeting, talk and gift marks clear, the impression keeps 90
    // percent (toward zero), and a relation not in the negative softens one step down the hostile
    // ladder (Rival, Disagreeable, DontLike, Acquaintance).
    void ToZero();
    // The other being, looked up once; null when it is not in the world.
    std::shared_ptr<AnimalData> Data() const;

    // who (uint32); when it is not 0, rank (byte), impression (int16), userMark (uint16), hair,
    // hairCol, beard (bytes), costume and glass (uint32): 4 or 20 bytes.
    void Save5792() const;
    static FriendInfo Load5792();

    // Relations are compared by whom they concern.
    bool operator==(const FriendInfo& other) const { return who == other.who; }

private:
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
