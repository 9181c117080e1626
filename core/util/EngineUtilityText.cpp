// EngineUtility, text side: kinsoku line breaking, English breaks, katakana, name and symbol tests, server date fields, link tags.
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/EngineUtility.h"
#include "core/util/Utf16.h"

namespace kingdom {

namespace {

// Sorted, so that membership is a binary search.
constexpr std::array<char16_t, 59> topKinsoku = {
    u'!',    u')',    u',',    u'-',    u':',    u';',    u'=',    u'?',    u']',    u'\u2019', u'\u201D', u'\u2025',
    u'\u2026', u'\u266A', u'\u3001', u'\u3002', u'\u3005', u'\u3009', u'\u300B', u'\u300D', u'\u300F', u'\u3011',
    u'\u3015', u'\u301C', u'\u301F', u'\u3041', u'\u3043', u'\u3045', u'\u3047', u'\u3049', u'\u3063', u'\u3083',
    u'\u3085', u'\u3087', u'\u308E', u'\u30A1', u'\u30A3', u'\u30A5', u'\u30A7', u'\u30A9', u'\u30C3', u'\u30E3',
    u'\u30E5', u'\u30E7', u'\u30EE', u'\u30F5', u'\u30F6', u'\u30FB', u'\u30FC', u'\u30FD', u'\u30FE', u'\uFF01',
    u'\uFF09', u'\uFF0C', u'\uFF1A', u'\uFF1B', u'\uFF1F', u'\uFF3D', u'\uFF5E',
};

// Characters that may not end a line. The half-width "{" is not among them although the full-width
// one is, so a break right after "{" is allowed.
constexpr std::array<char16_t, 14> bottomKinsoku = {
    u'(',      u'[',      u'\u2018', u'\u201C', u'\u3008', u'\u300A', u'\u300C',
    u'\u300E', u'\u3010', u'\u3014', u'\u301D', u'\uFF08', u'\uFF3B', u'\uFF5B',
};

template <size_t N>
constexpr bool IsSorted(const std::array<char16_t, N>& a)
{
    for (size_t i = 1; i < N; ++i) {
        if (!(a[i - 1] < a[i])) {
            return false;
        }
    }
    return true;
}
// std::binary_search gives wrong answers on unsorted data, so a character added in the wrong
// place, or twice, stops the build here.
static_assert(IsSorted(topKinsoku) && IsSorted(bottomKinsoku));

// Full-width form from half-width form; the two-unit voiced forms first so that they are replaced
// before their base letters. The late pair ヱ from ｴ never applies (エ took every ｴ already).
constexpr std::pair<std::string_view, std::string_view> katakanaTable[] = {
    {"ガ", "ｶﾞ"}, {"ギ", "ｷﾞ"}, {"グ", "ｸﾞ"}, {"ゲ", "ｹﾞ"}, {"ゴ", "ｺﾞ"}, {"ザ", "ｻﾞ"}, {"ジ", "ｼﾞ"},
    {"ズ", "ｽﾞ"}, {"ゼ", "ｾﾞ"}, {"ゾ", "ｿﾞ"}, {"ダ", "ﾀﾞ"}, {"ヂ", "ﾁﾞ"}, {"ヅ", "ﾂﾞ"}, {"デ", "ﾃﾞ"},
    {"ド", "ﾄﾞ"}, {"バ", "ﾊﾞ"}, {"ビ", "ﾋﾞ"}, {"ブ", "ﾌﾞ"}, {"ベ", "ﾍﾞ"}, {"ボ", "ﾎﾞ"}, {"ヴ", "ｳﾞ"},
    {"ヷ", "ﾜﾞ"}, {"ヸ", "ｲﾞ"}, {"ヹ", "ｴﾞ"}, {"ヺ", "ｦﾞ"}, {"パ", "ﾊﾟ"}, {"ピ", "ﾋﾟ"}, {"プ", "ﾌﾟ"},
    {"ペ", "ﾍﾟ"}, {"ポ", "ﾎﾟ"}, {"ア", "ｱ"},  {"イ", "ｲ"},  {"ウ", "ｳ"},  {"エ", "ｴ"},  {"オ", "ｵ"},
    {"カ", "ｶ"},  {"キ", "ｷ"},  {"ク", "ｸ"},  {"ケ", "ｹ"},  {"コ", "ｺ"},  {"サ", "ｻ"},  {"シ", "ｼ"},
    {"ス", "ｽ"},  {"セ", "ｾ"},  {"ソ", "ｿ"},  {"タ", "ﾀ"},  {"チ", "ﾁ"},  {"ツ", "ﾂ"},  {"テ", "ﾃ"},
    {"ト", "ﾄ"},  {"ナ", "ﾅ"},  {"ニ", "ﾆ"},  {"ヌ", "ﾇ"},  {"ネ", "ﾈ"},  {"ノ", "ﾉ"},  {"ハ", "ﾊ"},
    {"ヒ", "ﾋ"},  {"フ", "ﾌ"},  {"ヘ", "ﾍ"},  {"ホ", "ﾎ"},  {"マ", "ﾏ"},  {"ミ", "ﾐ"},  {"ム", "ﾑ"},
    {"メ", "ﾒ"},  {"モ", "ﾓ"},  {"ヤ", "ﾔ"},  {"ユ", "ﾕ"},  {"ヨ", "ﾖ"},  {"ラ", "ﾗ"},  {"リ", "ﾘ"},
    {"ル", "ﾙ"},  {"レ", "ﾚ"},  {"ロ", "ﾛ"},  {"ワ", "ﾜ"},  {"ヲ", "ｦ"},  {"ン", "ﾝ"},  {"ヱ", "ｴ"},
    {"ァ", "ｧ"},  {"ィ", "ｨ"},  {"ゥ", "ｩ"},  {"ェ", "ｪ"},  {"ォ", "ｫ"},  {"ャ", "ｬ"},  {"ュ", "ｭ"},
    {"ョ", "ｮ"},  {"ッ", "ｯ"},  {"ー", "ｰ"},  {"、", "､"},  {"。", "｡"},
};
// The array size is deduced from the list, so an entry lost or doubled while editing shows only
// through this count. Change it together with the table.
static_assert(std::size(katakanaTable) == 89);

constexpr std::u16string_view characterNameCodeOk_jp =
    u"ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶー・";
// The apostrophe passes here but is also in ngSymbolCodeTable, so "O'Neil" passes
// TestCharacterNameCode and is still reported by IsContainsSymbol.
constexpr std::u16string_view characterNameCodeOk_en =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ' 0123456789-!:";

struct UnitRange {
    char16_t lo, hi;
};

// Letters allowed in English names beyond the plain list.
constexpr UnitRange extraEnglishLetters[] = {
    {0x00A1, 0x00A1}, {0x00C0, 0x00C4}, {0x00C6, 0x00D6}, {0x00D8, 0x00DF}, {0x00E0, 0x00E4}, {0x00E6, 0x00F6},
    {0x00F8, 0x00FF}, {0x0131, 0x0131}, {0x0141, 0x0142}, {0x0152, 0x0153}, {0x0160, 0x0161}, {0x0178, 0x0178},
    {0x017D, 0x017E}, {0x03B1, 0x03C1}, {0x03C3, 0x03C9},
};

constexpr char16_t ngSymbolCodeTable[] = {0x0022, 0x0027, 0x0060, 0x201D, 0x2019, 0xFF40, 0x003B, 0x002C};

// Text is tested one UTF-16 unit at a time, so characters above U+FFFF cannot be listed by their
// own code. The surrogate range 0xD800 to 0xDFFF catches them all: U+1F600 arrives as 0xD83D
// 0xDE00, and both halves fall in it.
constexpr UnitRange symbolSet[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2047, 0x2047}, {0x2122, 0x2122}, {0x2139, 0x2139},
    {0x2194, 0x2199}, {0x21A9, 0x21AA}, {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3},
    {0x24C2, 0x24C2}, {0x25AA, 0x25AB}, {0x25B6, 0x25B6}, {0x25C0, 0x25C0}, {0x25FB, 0x25FE}, {0x2600, 0x2601},
    {0x260E, 0x260E}, {0x2611, 0x2611}, {0x2614, 0x2615}, {0x261D, 0x261D}, {0x263A, 0x263A}, {0x2648, 0x2653},
    {0x2660, 0x2660}, {0x2663, 0x2663}, {0x2665, 0x2666}, {0x2668, 0x2668}, {0x267B, 0x267B}, {0x267F, 0x267F},
    {0x2693, 0x2693}, {0x26A0, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE},
    {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2700, 0x27BF}, {0x2934, 0x2935}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
    {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0xD800, 0xDFFF}, {0xFE00, 0xFE0F},
    {0xFFFD, 0xFFFD},
};

template <size_t N>
bool InRanges(char16_t c, const UnitRange (&ranges)[N])
{
    return std::any_of(std::begin(ranges), std::end(ranges), [c](const UnitRange& r) { return c >= r.lo && c <= r.hi; });
}

// Positions count UTF-16 units. A text too short for the whole field gives 0, and so does a field
// that ParseInt cannot read, so a caller cannot tell a failure from a real 0 in hour, minute or
// second. For "2019-12", start 5 and length 2 need 7 units and give 12, while start 8 needs 10 and
// gives 0.
int32_t ServerDateField(std::string_view date, int32_t start, int32_t length)
{
    if (Utf16::Length(date) < start + length) {
        return 0;
    }
    return EngineUtility::ParseInt(Utf16::Substring(date, start, length));
}

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// The members are positions in the whole text, not offsets from the tag. For <url="ab"> at 0,
// linkStart is 6, linkEnd 8 and end 10; an empty link has linkStart equal to linkEnd.
struct TagMatch {
    size_t end = 0; // one past the closing ">"
    size_t linkStart = 0;
    size_t linkEnd = 0;
};

// A link tag starting at `at`: "<url", optional white space, "=", optional white space, a quote mark,
// the link (no quote mark of either kind), a quote mark of either kind, then up to the first ">".
std::optional<TagMatch> MatchTag(std::u16string_view s, size_t at, bool anyCase)
{
    constexpr std::u16string_view open = u"<url";
    // The subtraction is unsigned, so `at` must not lie beyond the end of the text. Both callers
    // keep it below s.size().
    if (s.size() - at < open.size()) {
        return std::nullopt;
    }
    for (size_t k = 0; k < open.size(); ++k) {
        const char16_t c = anyCase ? LowerAscii(s[at + k]) : s[at + k];
        if (c != open[k]) {
            return std::nullopt;
        }
    }
    size_t i = at + open.size();
    auto skipWhite = [&] {
        while (i < s.size() && Utf16::IsWhiteSpace(s[i])) {
            ++i;
        }
    };
    auto isQuote = [](char16_t c) { return c == u'"' || c == u'\''; };
    skipWhite();
    if (i >= s.size() || s[i] != u'=') {
        return std::nullopt;
    }
    ++i;
    skipWhite();
    if (i >= s.size() || !isQuote(s[i])) {
        return std::nullopt;
    }
    TagMatch m;
    m.linkStart = ++i;
    // A ">" inside the link does not end the tag, as only a quote mark stops this loop.
    while (i < s.size() && !isQuote(s[i])) {
        ++i;
    }
    if (i >= s.size()) {
        return std::nullopt;
    }
    m.linkEnd = i++;
    while (i < s.size() && s[i] != u'>') {
        ++i;
    }
    if (i >= s.size()) {
        return std::nullopt;
    }
    m.end = i + 1;
    return m;
}

} // namespace

bool EngineUtility::IsTopKinsoku(char16_t c) { return std::binary_search(topKinsoku.begin(), topKinsoku.end(), c); }

bool EngineUtility::IsBottomKinsoku(char16_t c) { return std::binary_search(bottomKinsoku.begin(), bottomKinsoku.end(), c); }

// Works in place on a UTF-16 copy. Each unit outside square brackets takes fontSize, and `used` is
// the width taken on the current line. The newline goes before a unit that overflows, or before
// the last one that fits if a break after it would offend the no-break sets. With width 100 and
// size 20, "あいうえお。" reaches お at 100; 。 may not open the next line, so お moves down too.
std::optional<std::string> EngineUtility::GetKinsokuText(std::optional<std::string_view> text, int32_t width, int32_t fontSize)
{
    if (!text) {
        return std::nullopt;
    }
    std::u16string s = Utf16::ToUtf16(*text);
    int64_t used = 0; // 64 bits: large font sizes must not wrap around
    bool inCode = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        // Codes such as [ff0000] take no width. Up to the closing "]" nothing is looked at, not
        // even a newline, so an unmatched "[" ends the breaking for the rest of the text.
        if (c == u'[') {
            inCode = true;
            continue;
        }
        if (c == u']' || inCode) {
            if (c == u']') {
                inCode = false;
            }
            continue;
        }
        if (c == u'\n') {
            used = 0;
            continue;
        }
        // A unit that already opens its line stays there: a break before it would only make an
        // empty line and bring the same unit back, for ever when the line is narrower than two units.
        const bool opensLine = used == 0;
        used += fontSize;
        bool breakBefore = false;
        if (used > width) {
            breakBefore = !opensLine;
        } else if (used + fontSize > width) {
            const bool nextMayNotOpen = i + 1 < s.size() && IsTopKinsoku(s[i + 1]);
            breakBefore = !opensLine && (nextMayNotOpen || IsBottomKinsoku(c));
        }
        if (breakBefore) {
            // At i + 1 the unit c opens its line, so no second break is made before it. Each unit
            // thus gets at most one newline, which is what makes the loop end.
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(i), u'\n');
            used = 0; // the next position holds c again and counts it on the new line
        }
    }
    return Utf16::ToUtf8(s);
}

// Makes at most one break, with positions counted in UTF-16 units. The text comes back unchanged
// when it fits the limit, when the limit is below 1, or when no suitable space is found.
std::string EngineUtility::SetBreakLine(std::string_view text, int32_t limit, int32_t indent)
{
    std::u16string s = Utf16::ToUtf16(text);
    // Testing limit < 1 first keeps a negative number away from the cast to size_t. Past this line
    // s[limit] exists.
    if (limit < 1 || static_cast<size_t>(limit) >= s.size()) {
        return std::string(text);
    }
    std::u16string breakText = u"\n";
    if (indent > 0) {
        breakText.append(static_cast<size_t>(indent), u' ');
    }
    const auto at = static_cast<size_t>(limit);
    // A space exactly at the limit is kept: the new line starts with the indent and then that
    // space.
    if (s[at] == u' ') {
        s.insert(at, breakText);
        return Utf16::ToUtf8(s);
    }
    // Searches back for the nearest space, which is replaced here and not kept. Unit 0 is left
    // out, so the first line is not empty. With a space at 10 and limit 35 the search runs from 33
    // down to 10.
    for (int32_t p = limit - 2; p >= 1; --p) {
        if (s[static_cast<size_t>(p)] == u' ') {
            s.replace(static_cast<size_t>(p), 1, breakText);
            return Utf16::ToUtf8(s);
        }
    }
    return std::string(text);
}

// Turns a backslash followed by n into one newline; empty text gives null, not an empty string.
// Working on bytes is enough, as no byte of a longer UTF-8 sequence equals either character.
std::optional<std::string> EngineUtility::ReplaceLineCode(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool EngineUtility::IsKatakanaHalf(char16_t ch) { return ch == 0xFF61 || ch == 0xFF64 || (ch >= 0xFF66 && ch <= 0xFF9F); }

bool EngineUtility::IsKatakanaHalf(std::string_view text)
{
    const std::u16string s = Utf16::ToUtf16(text);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char16_t c) { return IsKatakanaHalf(c); });
}

// Makes one pass over the text per table entry, in table order. A UTF-8 sequence cannot match in
// the middle of another, so a byte search is enough. A voiced mark whose base has no combined
// entry stays: "ｱﾞ" becomes "アﾞ".
std::string EngineUtility::ToKatakanaFromKatakanaHalf(std::string_view srcString)
{
    std::string s(srcString);
    for (const auto& [full, half] : katakanaTable) {
        // The search goes on behind the inserted form, whose length can differ from the replaced
        // one: "ｶﾞ" has six bytes and "ガ" three.
        for (size_t at = s.find(half); at != std::string::npos; at = s.find(half, at + full.size())) {
            s.replace(at, half.size(), full);
        }
    }
    return s;
}

// Refuses at the first unit that is not allowed. A name made of nothing but separators has no
// content and is refused too: with the separator "・", "ヴァン・ルー" passes and "・・" does not.
bool EngineUtility::TestCharacterNameCode(std::string_view name)
{
    const bool english = LanguageSettings::IsEnglish();
    const std::optional<std::string> separatorText = SystemTextExt::GetText(SystemText::NameSeparator);
    const std::u16string separator = separatorText ? Utf16::ToUtf16(*separatorText) : std::u16string();
    const std::u16string units = Utf16::ToUtf16(name);
    if (units.empty()) {
        return false;
    }
    const std::u16string_view allowed = english ? characterNameCodeOk_en : characterNameCodeOk_jp;
    bool hasContent = false;
    for (char16_t u : units) {
        if (allowed.find(u) != std::u16string_view::npos) {
            // Without a separator text every allowed unit is content.
            if (!separatorText || separator != std::u16string_view(&u, 1)) {
                hasContent = true;
            }
            continue;
        }
        if (!english || !InRanges(u, extraEnglishLetters)) {
            return false;
        }
        hasContent = true;
    }
    return hasContent;
}

// English text is tested twice: whatever fails the name test is reported, the empty text included,
// and then the symbol lists apply. Otherwise only the symbol lists count, so empty text and
// hiragana pass.
bool EngineUtility::IsContainsSymbol(std::optional<std::string_view> text)
{
    if (!text) {
        return false;
    }
    if (LanguageSettings::IsEnglish() && !TestCharacterNameCode(*text)) {
        return true;
    }
    const std::u16string units = Utf16::ToUtf16(*text);
    return std::any_of(units.begin(), units.end(), [](char16_t u) {
        return std::find(std::begin(ngSymbolCodeTable), std::end(ngSymbolCodeTable), u) != std::end(ngSymbolCodeTable) ||
               InRanges(u, symbolSet);
    });
}

// The six readers take fixed positions of a text laid out like "2019-12-24 10:30:00" and do not
// look at the marks between the fields.
int32_t EngineUtility::ConvertServerDateYear(std::string_view date) { return ServerDateField(date, 0, 4); }
int32_t EngineUtility::ConvertServerDateMonth(std::string_view date) { return ServerDateField(date, 5, 2); }
int32_t EngineUtility::ConvertServerDateDay(std::string_view date) { return ServerDateField(date, 8, 2); }
int32_t EngineUtility::ConvertServerDateHour(std::string_view date) { return ServerDateField(date, 11, 2); }
int32_t EngineUtility::ConvertServerDateMinute(std::string_view date) { return ServerDateField(date, 14, 2); }
int32_t EngineUtility::ConvertServerDateSecond(std::string_view date) { return ServerDateField(date, 17, 2); }

// Returns the end date only if it comes strictly before now plus the given span; otherwise,
// equality included, the result is DateTime::MaxValue().
DateTime EngineUtility::TestLimitDate(std::string_view endTime, int32_t addYear, int32_t addMonth, int32_t addDay)
{
    const DateTime end = GameSystem::DateString2Time(endTime, DateTime(2001, 1, 1));
    // Before the game-system object exists there is no server offset yet: the device time.
    DateTime horizon = GameSystem::CorrectedNow();
    // The order matters because years and months stop at the last day of a short month. From
    // 2020-01-30, one month and then one day give 2020-03-01; the day first would give 2020-02-29.
    if (addYear != 0) {
        horizon = horizon.AddYears(addYear);
    }
    if (addMonth != 0) {
        horizon = horizon.AddMonths(addMonth);
    }
    if (addDay != 0) {
        horizon = horizon.AddDays(addDay);
    }
    return end < horizon ? end : DateTime::MaxValue();
}

std::vector<std::string> EngineUtility::GetATag(std::string_view text)
{
    std::vector<std::string> links;
    const std::u16string s = Utf16::ToUtf16(text);
    for (size_t i = 0; i < s.size();) {
        if (auto m = MatchTag(s, i, true)) {
            links.push_back(Utf16::ToUtf8(std::u16string_view(s).substr(m->linkStart, m->linkEnd - m->linkStart)));
            // Goes on behind the tag, so matches do not overlap. After a failed match the loop
            // moves one unit only, so a tag inside an unfinished one is still found:
            // <url=<url="a"> gives "a".
            i = m->end;
        } else {
            ++i;
        }
    }
    return links;
}

// Matches lower-case tags only, unlike GetATag. The text between tags stays, and so does "</url>",
// which does not begin with "<url".
std::string EngineUtility::DeleteATag(std::string_view text)
{
    const std::u16string s = Utf16::ToUtf16(text);
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (auto m = MatchTag(s, i, false)) {
            i = m->end;
        } else {
            out.push_back(s[i++]);
        }
    }
    return Utf16::ToUtf8(out);
}

} // namespace kingdom
