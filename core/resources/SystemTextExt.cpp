// SystemTextExt: the text cache of the current language, built once from the text table "SystemText" + language suffix.
#include "core/resources/SystemTextExt.h"

#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/resources/LanguageSettings.h"
#include "core/resources/LookupMisses.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "platform/codec/Json.h"

namespace kingdom {

namespace {

// The one cache for whichever language was read last. Both vectors are indexed by id value and
// resized together in Build, so an index valid for bufTexts is valid for named.
struct TextCache {
    // One entry per id value; an absent entry reads as no text.
    std::vector<std::optional<std::string>> bufTexts;
    // Whether the table names the id (an empty text is named, a missing one not).
    std::vector<bool> named;
    // The language bufTexts was built for. A lookup compares it with the current language and
    // rebuilds on a difference.
    std::optional<Languages> dicLanguage;
};

TextCache& Cache()
{
    static TextCache cache;
    return cache;
}

// Exact-case map from member name to id, filled on first use and unchanged after that. Its keys
// are views of the names in the enum table, so that table has to outlive the map.
const std::unordered_map<std::string_view, SystemText>& ByName()
{
    static const std::unordered_map<std::string_view, SystemText> byName = [] {
        std::unordered_map<std::string_view, SystemText> map;
        for (const EnumItem& item : EnumUtility::Items<SystemText>()) {
            map.emplace(item.name, static_cast<SystemText>(static_cast<int32_t>(item.value)));
        }
        return map;
    }();
    return byName;
}

// Relies on the list ascending, so that the last item holds the highest value. The values have
// gaps, so the number of members would be too small a size.
size_t CacheSize()
{
    const auto items = EnumUtility::Items<SystemText>();
    return items.empty() ? 1 : static_cast<size_t>(items.back().value) + 1;
}

// Replaces the whole cache with the current language's table. The language is noted before the
// read, and a failed read leaves one blank entry: bufTexts is then not empty, so later lookups do
// not try the file again until the language changes or ClearCache runs.
void Build(TextCache& cache)
{
    cache.bufTexts.clear();
    cache.named.clear();
    cache.dicLanguage = LanguageSettings::CurrentLanguage();
    const auto table = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "SystemText", ""));
    if (!table) {
        cache.bufTexts.resize(1);
        cache.named.resize(1);
        return;
    }
    cache.bufTexts.resize(CacheSize());
    cache.named.resize(CacheSize());
    for (const auto& [key, value] : table->items()) {
        SystemText id = SystemText::None;
        // Keys that are neither a member name nor a declared value are skipped. A name and a
        // number may mean the same id, and the entry visited later overwrites the earlier one.
        if (!SystemTextExt::tryParse(key, id)) {
            continue;
        }
        const auto index = static_cast<size_t>(static_cast<int32_t>(id));
        if (index >= cache.bufTexts.size()) {
            continue;
        }
        // Null for a value that is not a string, such as 5; the id then has no text and counts as
        // not named.
        const auto* text = value.get_ptr<const std::string*>();
        cache.bufTexts[index] = text ? EngineUtility::ReplaceLineCode(*text) : std::nullopt;
        cache.named[index] = text != nullptr;
    }
}

// The current language's table names no text of the id: told once (an id that the list does not
// declare by its value).
void tellTextMissing(SystemText id, const LookupCaller& where)
{
    // An undeclared value has no name and is recorded as its number, for example 99999.
    const std::string_view name = EnumUtility::GetName(id);
    LookupMisses::Record("text", LanguageSettings::GetResourceFileName("", "SystemText", ""),
                         name.empty() ? std::to_string(static_cast<int32_t>(id)) : std::string(name), where);
}

// The text of the id; a miss is told when where names the caller.
std::optional<std::string> lookUpText(SystemText id, const LookupCaller* where)
{
    TextCache& cache = Cache();
    if (cache.bufTexts.empty() || cache.dicLanguage != LanguageSettings::CurrentLanguage()) {
        Build(cache);
    }
    const auto value = static_cast<int32_t>(id);
    // After a failed read only id 0 is in range, and its entry is blank, so every id reads as no
    // text.
    const bool inRange = value >= 0 && static_cast<size_t>(value) < cache.bufTexts.size();
    if (where && !(inRange && cache.named[static_cast<size_t>(value)])) {
        tellTextMissing(id, *where);
    }
    return inRange ? cache.bufTexts[static_cast<size_t>(value)] : std::nullopt;
}

} // namespace

std::optional<std::string> SystemTextExt::GetText(SystemText id, LookupCaller where)
{
    return lookUpText(id, &where);
}

std::optional<std::string> SystemTextExt::FindText(SystemText id)
{
    return lookUpText(id, nullptr);
}

std::string SystemTextExt::Text(SystemText id, LookupCaller where)
{
    // Passes its own where on, so a recorded miss carries the location given to Text.
    return GetText(id, where).value_or("");
}

std::string SystemTextExt::JoinWords(std::initializer_list<std::string> texts)
{
    const auto blank = [](char c) { return c == ' ' || c == '\n'; };
    std::string joined;
    for (const std::string& text : texts) {
        if (text.empty()) {
            continue;
        }
        if (!joined.empty() && !LanguageSettings::IsJapanese() && !blank(joined.back()) && !blank(text.front())) {
            joined += ' ';
        }
        joined += text;
    }
    return joined;
}

bool SystemTextExt::tryParse(std::string_view text, SystemText& id)
{
    // Set before any check, so that every failing return leaves None behind.
    id = SystemText::None;
    const auto& byName = ByName();
    if (auto it = byName.find(text); it != byName.end()) {
        id = it->second;
        return true;
    }
    int32_t number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be consumed: "83" passes, while "OK,Yes", a trailing character or a
    // number too large for int32_t fails.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    const auto candidate = static_cast<SystemText>(number);
    if (!EnumUtility::IsDefined(candidate)) {
        return false;
    }
    id = candidate;
    return true;
}

void SystemTextExt::ClearCache()
{
    // Emptying bufTexts is what forces the next lookup to build; named is cleared there before it
    // is read again.
    Cache().bufTexts.clear();
    Cache().dicLanguage.reset();
}

} // namespace kingdom
