// EnumUtility: parsing, lookup and draws over the name tables of the enumerations.
#include "core/util/EnumUtility.h"

#include <algorithm>

#include "core/util/IntegerText.h"
#include "core/util/Utf16.h"
#include "platform/engine/Random.h"

namespace kingdom {

// Parses, looks up and draws enumeration values as 64-bit patterns, so the same code serves every
// enumeration and the header's templates only convert types. MakeView gives each enumeration a
// view: its items in unsigned value order plus an index in name order. ParseBits searches the
// index and FindValue the items, so both orders must hold. A failed parse comes back as nullopt,
// which Parse turns into the shared error text.
std::string EnumUtility::errorEnum;

EnumUtility::TableView EnumUtility::MakeView(std::span<const EnumItem> items, bool isSigned, int bytes)
{
    TableView view{items, {}, isSigned, bytes};
    view.byName.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        view.byName[i] = static_cast<uint32_t>(i);
    }
    // Sorts indexes and leaves the items alone, because FindValue needs them in value order. Items
    // Zero, One, Minus give the index 2, 1, 0.
    std::sort(view.byName.begin(), view.byName.end(),
              [&](uint32_t a, uint32_t b) { return items[a].name < items[b].name; });
    return view;
}

std::optional<uint64_t> EnumUtility::ParseBits(const TableView& view, std::string_view str)
{
    std::string_view text = Utf16::Trim(str);
    if (text.empty()) {
        return std::nullopt;
    }
    if ((text[0] >= '0' && text[0] <= '9') || text[0] == '+' || text[0] == '-') {
        // No member name starts like a number, so a number text that does not read is a failure.
        if (view.isSigned) {
            int64_t value;
            if (IntegerText::ParseSigned(text, view.bytes, value) != IntegerText::Status::Ok) {
                return std::nullopt;
            }
            return static_cast<uint64_t>(value);
        }
        uint64_t value;
        if (IntegerText::ParseUnsigned(text, view.bytes, value) != IntegerText::Status::Ok) {
            return std::nullopt;
        }
        return value;
    }
    uint64_t result = 0;
    size_t pos = 0;
    while (true) {
        size_t comma = text.find(',', pos);
        std::string_view name = Utf16::Trim(text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
        auto it = std::lower_bound(view.byName.begin(), view.byName.end(), name,
                                   [&](uint32_t index, std::string_view key) { return view.items[index].name < key; });
        // An empty piece, such as the one after the comma in "Red,", matches no name and fails the
        // whole text.
        if (it == view.byName.end() || view.items[*it].name != name) {
            return std::nullopt;
        }
        result |= view.items[*it].value;
        if (comma == std::string_view::npos) {
            return result;
        }
        pos = comma + 1;
    }
}

const EnumItem* EnumUtility::FindValue(const TableView& view, uint64_t bits)
{
    auto it = std::lower_bound(view.items.begin(), view.items.end(), bits,
                               [](const EnumItem& item, uint64_t key) { return item.value < key; });
    return it != view.items.end() && it->value == bits ? &*it : nullptr;
}

std::string EnumUtility::NumberText(const TableView& view, uint64_t bits)
{
    return view.isSigned ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
}

uint64_t EnumUtility::RandomBits(const TableView& view)
{
    if (view.items.empty()) {
        return 0;
    }
    // Draws an entry, not a value, so a value with two names comes up twice as often as one with a
    // single name.
    int32_t index = engine::Random::Range(0, static_cast<int32_t>(view.items.size()));
    return view.items[static_cast<size_t>(index)].value;
}

void EnumUtility::RecordError(std::string_view str)
{
    // The prefix keeps the string non-empty even when the text is empty, so IsEnumError still
    // turns true.
    errorEnum = "unknown enum label ";
    errorEnum += str;
}

} // namespace kingdom
