// AtlasImageExt: the name cache and the per-language size and offset tables.
#include "ui/framework/controls/AtlasImageExt.h"

#include <vector>

#include "core/resources/LanguageSettings.h"
#include "core/util/EnumUtility.h"

namespace kingdom {

namespace {

using A = AtlasImage;

// Japanese and English values of one sprite.
struct Pair {
    // Both values default to 0, so an empty Pair from width or height stands for a sprite without
    // a hand-set size.
    int32_t jp = 0;
    int32_t en = 0;
};

// The language is read on each call, so a size follows a language switch at once; whatever is not
// English takes the Japanese value.
int32_t pick(Pair p) { return LanguageSettings::IsEnglish() ? p.en : p.jp; }

Pair same(int32_t v) { return {v, v}; }

// Compares enum values, so each of the two runs must stay contiguous in AtlasImage. A member
// inserted between icon_ons_1 and icon_ons_28 would pass as one of them and be given 40 by 40.
bool isOns(A image)
{
    const auto v = static_cast<int32_t>(image);
    return (v >= static_cast<int32_t>(A::icon_ons_1) && v <= static_cast<int32_t>(A::icon_ons_28)) ||
           (v >= static_cast<int32_t>(A::icon_ons_29) && v <= static_cast<int32_t>(A::icon_ons_38));
}

bool isFlower(A image)
{
    return image == A::icon_AtriumFlower1 || image == A::icon_AtriumFlower2 || image == A::icon_TropicalBee ||
           image == A::icon_TropicalFlower || image == A::icon_TropicalFruit;
}

// Gives the widths of both languages and leaves the choice to pick. menu_shop yields {62, 53}, so
// GetWidth returns 62 in Japanese and 53 in English.
Pair width(A image)
{
    // The two groups are tested before the switch, so a case added below for one of their members
    // would never be reached.
    if (isOns(image)) {
        return same(40);
    }
    if (isFlower(image)) {
        return same(72);
    }
    switch (image) {
    case A::critical_mark: return same(212);
    case A::encount_mark: return same(94);
    case A::guard_mark: return same(201);
    case A::counter_mark: return same(190);
    case A::break_mark:
    case A::cbreak_mark: return same(192);
    case A::menu_event: return {68, 67};
    case A::menu_quest: return {73, 66};
    case A::menu_giftbox: return {74, 71};
    case A::menu_notice: return {68, 57};
    case A::menu_lottery: return {62, 71};
    case A::menu_shop: return {62, 53};
    case A::menu_setting: return {66, 76};
    case A::menu_fast: return {68, 75};
    case A::menu_friend: return {72, 71};
    case A::menu_warp: return {72, 74};
    case A::menu_kingdom: return {72, 73};
    case A::menu_character: return {76, 77};
    case A::menu_combat: return {74, 73};
    case A::menu_support: return {70, 69};
    case A::menu_guide: return same(57);
    case A::NP_Repel:
    case A::NP_Pain:
    case A::NP_Rival: return same(208);
    case A::NP_Family:
    case A::NP_Others:
    case A::NP_Others2:
    case A::NP_Self: return same(190);
    case A::NP_Best:
    case A::NP_Close:
    case A::NP_Friend: return same(206);
    case A::NP_Lover: return same(204);
    case A::NP_Fiance: return same(211);
    case A::NF_Repel:
    case A::NF_Pain:
    case A::NF_Rival: return same(222);
    case A::NF_Family:
    case A::NF_Others:
    case A::NF_Self: return same(204);
    case A::NF_Best:
    case A::NF_Close:
    case A::NF_Friend: return same(220);
    case A::NF_Lover: return same(218);
    case A::NF_Fiance: return same(225);
    case A::miss_mark: return same(145);
    case A::fishing_alert: return {214, 187};
    // An empty Pair makes GetWidth return 0, which callers must read as no hand-set width and not
    // as a real size.
    default: return {};
    }
}

// A table separate from width, so a new sprite needs an entry in both. The NP_ and NF_ sprites
// have a width only: NP_Lover is 204 wide and its height comes back as 0.
Pair height(A image)
{
    if (isOns(image)) {
        return same(40);
    }
    if (isFlower(image)) {
        return same(72);
    }
    switch (image) {
    case A::critical_mark: return same(80);
    case A::encount_mark: return same(94);
    case A::guard_mark:
    case A::miss_mark: return same(46);
    case A::counter_mark: return same(82);
    case A::break_mark: return same(88);
    case A::cbreak_mark: return same(96);
    case A::menu_event: return {33, 32};
    case A::menu_quest: return {62, 63};
    case A::menu_giftbox: return {54, 52};
    case A::menu_notice: return {61, 60};
    case A::menu_lottery: return {61, 63};
    case A::menu_shop: return same(62);
    case A::menu_setting: return {58, 60};
    case A::menu_fast: return {61, 58};
    case A::menu_friend: return {57, 54};
    case A::menu_warp: return {63, 64};
    case A::menu_kingdom: return {54, 55};
    case A::menu_character: return {58, 55};
    case A::menu_combat: return {59, 56};
    case A::menu_support: return {61, 65};
    case A::menu_guide: return {62, 61};
    case A::fishing_alert: return {40, 72};
    default: return {};
    }
}

// x then y, Japanese then English.
struct Offset {
    // The order matters because the entries below are filled by position: menu_quest {0, 5, 1, 4}
    // means (0, 5) in Japanese and (1, 4) in English.
    int32_t jx, jy, ex, ey;
};

// An entry may itself hold zeros, as menu_kingdom does for English; the optional keeps that apart
// from a sprite with no entry, though GetOffset returns a zero vector for both.
std::optional<Offset> offset(A image)
{
    switch (image) {
    case A::menu_event: return Offset{-1, 1, -1, 1};
    case A::menu_quest: return Offset{0, 5, 1, 4};
    case A::menu_giftbox: return Offset{0, 2, 2, 2};
    case A::menu_notice: return Offset{1, 6, 0, 6};
    case A::menu_lottery: return Offset{1, 6, 2, 4};
    case A::menu_shop: return Offset{2, 3, 4, 3};
    case A::menu_setting: return Offset{2, 4, 0, 4};
    case A::menu_fast: return Offset{2, 6, 0, 7};
    case A::menu_friend: return Offset{1, 4, 2, 5};
    case A::menu_warp: return Offset{0, 6, 1, 6};
    case A::menu_kingdom: return Offset{1, 2, 0, 0};
    case A::menu_character: return Offset{0, 4, 0, 4};
    case A::menu_combat: return Offset{1, 4, 0, 6};
    case A::menu_support: return Offset{0, 6, 0, 4};
    case A::menu_guide: return Offset{0, 5, 0, 6};
    default: return std::nullopt;
    }
}

// Made on the first call: one name per member, at the member's value.
const std::vector<std::string>& cacheNames()
{
    // A function-local static is initialised once, even when the first calls come from several
    // threads, and the list is never changed afterwards, so returning a reference to it is enough.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list(static_cast<size_t>(EnumUtility::Length<AtlasImage>()));
        for (const auto& item : EnumUtility::Items<AtlasImage>()) {
            const auto value = static_cast<int64_t>(item.value);
            // Names are stored at the member's value and not in order of listing, so a value below
            // 0 or past the end is skipped here to keep the write inside the list.
            if (value >= 0 && static_cast<size_t>(value) < list.size()) {
                list[static_cast<size_t>(value)] = std::string(item.name);
            }
        }
        return list;
    }();
    return names;
}

} // namespace

std::optional<std::string> AtlasImageExt::GetName(AtlasImage image)
{
    const auto& names = cacheNames();
    const auto value = static_cast<int32_t>(image);
    // The sign is tested before the cast, since a negative value turned into size_t becomes a huge
    // index. Both -1 and the first value past the list give nullopt.
    if (value < 0 || static_cast<size_t>(value) >= names.size()) {
        return std::nullopt;
    }
    return names[static_cast<size_t>(value)];
}

int32_t AtlasImageExt::GetWidth(AtlasImage image) { return pick(width(image)); }

int32_t AtlasImageExt::GetHeight(AtlasImage image) { return pick(height(image)); }

engine::Vector3 AtlasImageExt::GetOffset(AtlasImage image)
{
    const auto o = offset(image);
    if (!o) {
        return engine::Vector3();
    }
    // Read once, so that x and y come from the same language. For menu_shop the result is (4, 3,
    // 0) in English and (2, 3, 0) in Japanese.
    const bool en = LanguageSettings::IsEnglish();
    return engine::Vector3(static_cast<float>(en ? o->ex : o->jx), static_cast<float>(en ? o->ey : o->jy), 0.0f);
}

} // namespace kingdom
