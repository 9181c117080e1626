// TalkMessage: the 94 talk placeholders of a line filled for one speaker and one listener, then the master message keywords.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"

namespace kingdom {

class AnimalData;

#define KINGDOM_TALK_MESSAGE_KEYS(X)                                                                      \
    X(MyName, 0) X(YourName, 1) X(Library, 2) X(Tavern, 3) X(dungeon1, 4) X(dungeon2, 5) X(dungeon3, 6)    \
    X(dungeon4, 7) X(SpeakGoal, 8) X(TravelGift1, 9) X(TravelGift2, 10) X(TravelGift3, 11)                 \
    X(PriceHigh1, 12) X(PriceHigh2, 13) X(PriceHigh3, 14) X(PriceRegular1, 15) X(PriceRegular2, 16)        \
    X(PriceRegular3, 17) X(PriceLow1, 18) X(PriceLow2, 19) X(PriceLow3, 20) X(Introduce0me, 21)            \
    X(Introduce1me, 22) X(Introduce2me, 23) X(Introduce0you, 24) X(Introduce1you, 25) X(Introduce2you, 26) \
    X(HavingItem, 27) X(YourFamilyName, 28) X(decided_dungeon, 29) X(ListenerGlass, 30)                    \
    X(ListenerShoulder, 31) X(Activity, 32) X(ListenerHead, 33) X(PreLibrary, 34) X(PreTavern, 35)         \
    X(PreHuman, 36) X(Human, 37) X(Library1, 38) X(Library2, 39) X(Library3, 40) X(Tavern1, 41)            \
    X(Tavern2, 42) X(Tavern3, 43) X(PreLibrary1, 44) X(PreLibrary2, 45) X(PreLibrary3, 46)                 \
    X(PreTavern1, 47) X(PreTavern2, 48) X(PreTavern3, 49) X(PreHuman1, 50) X(PreHuman2, 51)                \
    X(PreHuman3, 52) X(Human1, 53) X(Human2, 54) X(Human3, 55) X(Title1, 56) X(Title2, 57) X(Title3, 58)  \
    X(LibTitle1, 59) X(LibTitle2, 60) X(LibTitle3, 61) X(TavTitle1, 62) X(TavTitle2, 63) X(TavTitle3, 64) \
    X(FinTitle1, 65) X(FinTitle2, 66) X(FinTitle3, 67) X(FinLibTitle1, 68) X(FinLibTitle2, 69)            \
    X(FinLibTitle3, 70) X(FinTavTitle1, 71) X(FinTavTitle2, 72) X(FinTavTitle3, 73) X(ListenerHip, 74)    \
    X(Library4, 75) X(PreLibrary4, 76) X(LibTitle4, 77) X(FinLibTitle4, 78) X(Tavern4, 79)                 \
    X(PreTavern4, 80) X(TavTitle4, 81) X(FinTavTitle4, 82) X(GiftFood1, 83) X(GiftFood2, 84)               \
    X(GiftFood3, 85) X(GiftLunch1, 86) X(GiftLunch2, 87) X(GiftLunch3, 88) X(Treat1, 89) X(Treat2, 90)     \
    X(Treat3, 91) X(DDPrize1, 92) X(DDPrize2, 93)

// A static class without state.
class TalkMessage {
public:
    KINGDOM_ENUM_IN_CLASS(msgKeys, int32_t, KINGDOM_TALK_MESSAGE_KEYS)
    static constexpr std::string_view headKey = "$(";
    static constexpr std::string_view footKey = ")$";
    static constexpr int32_t MaxPasses = 30;
    static constexpr int32_t MaxRerun = 8;

    // The text with its placeholders filled; none when a value the text needs is missing.
    // Names and texts that players write are put in as they stand: nothing in them is expanded.
    static std::optional<std::string> Convert(const std::string& msg, AnimalData* speaker, AnimalData* listener);
    // The same, leaving the players' texts protected for a caller that expands further.
    static std::optional<std::string> ConvertProtected(const std::string& msg, AnimalData* speaker, AnimalData* listener);

    static std::string key2str(msgKeys key);
    // The zero-based index the placeholder's digits give.
    static int32_t str2index(std::string_view text);
    // The dragon cup prize of the winner (win) or the second.
    static int32_t getDragonPrizeTotal(bool win);

    // Put into an expanded text so that nothing expands it later; Restore gives it back.
    static std::string Protect(std::string_view text);
    static std::string Restore(std::string text);

private:
    static std::optional<std::string> convert(const std::string& msg, AnimalData* speaker, AnimalData* listener, int32_t depth);
};

} // namespace kingdom
