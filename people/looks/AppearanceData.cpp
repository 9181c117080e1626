// AppearanceData: setters, inheritance, random looks, the beard chance, the JSON text, the text lookups and the saved record.
#include "people/looks/AppearanceData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "field/models/HairColorData.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "platform/engine/Random.h"

namespace kingdom {

// Builds, changes, stores and describes a person's looks, kept as eight plain bytes. The setters
// clamp what they are given, while the JSON text and the saved record are taken over unclamped.
// JsonKeys, ToJsonString, Save5792 and Load5792 share one field order and must change together.
// The random ranges leave out their upper end, which is why counts are passed as limits. The hair
// colour sets are shared by the whole program and stay cached until ResetResource.
const int32_t AppearanceData::CountSkinColor = EnumUtility::Length<AppearanceData::SkinColors>();
// Counts None too, so it is 4, and a draw from 1 up to it gives only real beards.
const int32_t AppearanceData::CountBeard = EnumUtility::Length<AppearanceData::BeardType>();

namespace {

constexpr int32_t MaxShape = AppearanceData::CountEyes - 1;
constexpr int32_t DefaultHairStyles = 12;
// The item whose second effect value is the number of hair styles a player may choose.
constexpr uint32_t HairStyleItemId = ItemLabel::HairCatalog;

// The member names of the text form, in record order.
constexpr std::array<const char*, 8> JsonKeys{"orgHairCol", "skinCol", "eyes", "eyeBrow",
                                              "mouth",      "hair",    "hairCol", "beard"};

uint8_t Clamp(int32_t lo, int32_t hi, int32_t value)
{
    // The clamp comes before the narrowing: 256 becomes the upper limit, while narrowing first
    // would wrap it to 0.
    return static_cast<uint8_t>(EngineUtility::Range(lo, hi, value));
}

// Even odds between the two parents' values, one draw per choice.
uint8_t ChooseParent(uint8_t mama, uint8_t papa)
{
    return EngineUtility::RangeRandom(0, 1000) < 500 ? mama : papa;
}

// A shape in the group of five of the chosen parent's shape.
uint8_t InheritShape(uint8_t mama, uint8_t papa)
{
    // Whole division finds the group: 27 / 5 = 5, so the child gets 25..29.
    const int32_t group = ChooseParent(mama, papa) / AppearanceData::CountParts;
    const int32_t shape = EngineUtility::RangeRandom(0, AppearanceData::CountParts) + group * AppearanceData::CountParts;
    // A parent with staff face 30 or 31 falls in group 6 and the draw gives 30..34, so the clamp
    // makes the child's shape 29.
    return Clamp(0, MaxShape, shape);
}

// A decimal byte 0..255, the whole text; none otherwise.
std::optional<uint8_t> ParseByte(const std::string& text)
{
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Text such as 12x stops before the end, a sign or leading space does not parse for an
    // unsigned value, and 300 parses but is over the limit.
    if (ec != std::errc() || ptr != end || value > 255 || text.empty()) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

} // namespace

AppearanceData::AppearanceData(const HumanData* mother, const HumanData* father)
{
    const std::shared_ptr<AppearanceData> mamaLooks = mother ? mother->Appearance() : nullptr;
    const std::shared_ptr<AppearanceData> papaLooks = father ? father->Appearance() : nullptr;
    // A parent without looks still takes part in the draws, with white hair, skin 0 and shapes of
    // group 0.
    const AppearanceData mama = mamaLooks ? *mamaLooks : AppearanceData();
    const AppearanceData papa = papaLooks ? *papaLooks : AppearanceData();

    // The setter turns a white-haired parent's 0 into brown 1 and sets hairCol as well. Reading
    // orgHairCol keeps a parent's dye from being passed on.
    SetOriginalHairColor(ChooseParent(mama.orgHairCol, papa.orgHairCol));
    const int32_t lo = std::min(mama.skinCol, papa.skinCol);
    const int32_t hi = std::max(mama.skinCol, papa.skinCol);
    // Any skin between the two can come out, not just a parent's own: 1 and 3 give 1, 2 or 3. The
    // + 1 lets hi be drawn and keeps the range from being empty when the parents match.
    skinCol = static_cast<uint8_t>(EngineUtility::RangeRandom(lo, hi + 1));
    eyes = InheritShape(mama.eyes, papa.eyes);
    eyeBrow = InheritShape(mama.eyeBrow, papa.eyeBrow);
    mouth = InheritShape(mama.mouth, papa.mouth);
    // The hair style is drawn afresh; neither parent's style counts.
    hair = static_cast<uint8_t>(EngineUtility::RangeRandom(0, CountHairStyle));
    beard = 0;
}

AppearanceData::AppearanceData(std::string_view json)
{
    const std::optional<engine::JsonValue> root = engine::Json::Parse(json);
    const bool usable = !json.empty() && root && root->is_object();
    // Each member that cannot be read is drawn as random looks would draw it.
    auto member = [&](size_t key, int32_t lo, int32_t hi) -> uint8_t {
        if (usable) {
            if (std::optional<std::string> text = engine::Json::GetString(*root, JsonKeys[key])) {
                if (std::optional<uint8_t> value = ParseByte(*text)) {
                    return *value;
                }
            }
        }
        return static_cast<uint8_t>(EngineUtility::RangeRandom(lo, hi));
    };
    auto present = [&](size_t key) -> std::optional<uint8_t> {
        if (!usable) {
            return std::nullopt;
        }
        std::optional<std::string> text = engine::Json::GetString(*root, JsonKeys[key]);
        return text ? ParseByte(*text) : std::nullopt;
    };
    orgHairCol = member(0, 1, CountOriginalHairColor);
    skinCol = member(1, 0, CountSkinColor);
    eyes = member(2, 0, CountEyes);
    eyeBrow = member(3, 0, CountEyeBrow);
    mouth = member(4, 0, CountMouth);
    // orgHairCol must be set before this line, since a missing current colour means undyed hair.
    hairCol = present(6).value_or(orgHairCol);
    hair = member(5, 0, CountHairStyle);
    beard = present(7).value_or(0);
}

std::shared_ptr<AppearanceData> AppearanceData::CreateRandom()
{
    auto looks = std::make_shared<AppearanceData>();
    looks->orgHairCol = static_cast<uint8_t>(engine::Random::Range(1, CountOriginalHairColor));
    looks->skinCol = static_cast<uint8_t>(engine::Random::Range(0, CountSkinColor));
    looks->eyes = static_cast<uint8_t>(engine::Random::Range(0, CountEyes));
    looks->eyeBrow = static_cast<uint8_t>(engine::Random::Range(0, CountEyeBrow));
    looks->mouth = static_cast<uint8_t>(engine::Random::Range(0, CountMouth));
    looks->hair = static_cast<uint8_t>(engine::Random::Range(0, CountHairStyle));
    looks->hairCol = looks->orgHairCol;
    looks->beard = 0;
    return looks;
}

void AppearanceData::SetOriginalHairColor(int32_t value)
{
    // 0 becomes 1 and 99 becomes 8. A dye has to be set after this call, because the next line
    // overwrites it.
    orgHairCol = Clamp(HairColorBrown, HairColorGreen, value);
    hairCol = orgHairCol;
}

void AppearanceData::SetSkinColor(int32_t value) { skinCol = Clamp(0, CountSkinColor - 1, value); }
void AppearanceData::SetEyes(int32_t value) { eyes = Clamp(0, MaxShape, value); }
void AppearanceData::SetEyeBrow(int32_t value) { eyeBrow = Clamp(0, MaxShape, value); }
void AppearanceData::SetMouth(int32_t value) { mouth = Clamp(0, MaxShape, value); }
// The limit is looked up at each call, so it follows the item row present at that moment. A style
// stored earlier is not clamped again when the row changes.
void AppearanceData::SetHairStyle(int32_t value) { hair = Clamp(0, CountCustomHairStyle() - 1, value); }
void AppearanceData::SetCustomHairColor(int32_t value) { hairCol = Clamp(0, CountCustomHairColor - 1, value); }
void AppearanceData::SetCurrentBeard(int32_t value) { beard = Clamp(0, CountBeard - 1, value); }

// Checks neither sex nor age, so that choice is left to the caller. A bearded person returns
// before any random draw.
bool AppearanceData::OnChangeAdultBeard()
{
    if (beard != static_cast<uint8_t>(BeardType::None)) {
        return false;
    }
    if ((EngineUtility::Random() & 0xF) != 0) {
        return false;
    }
    beard = static_cast<uint8_t>(EngineUtility::RangeRandom(1, CountBeard));
    return true;
}

void AppearanceData::SetupTavern()
{
    eyes = eyeBrow = mouth = TavernFace;
}

void AppearanceData::SetupLibrary()
{
    eyes = eyeBrow = mouth = LibraryFace;
}

std::string AppearanceData::ToJsonString() const
{
    engine::JsonValue root = engine::JsonValue::object();
    // The position in this list picks the name in JsonKeys, so both must keep the same order.
    // Values are written as text because the reading constructor asks for strings.
    const std::array<uint8_t, 8> values{orgHairCol, skinCol, eyes, eyeBrow, mouth, hair, hairCol, beard};
    for (size_t i = 0; i < values.size(); ++i) {
        root[JsonKeys[i]] = std::to_string(values[i]);
    }
    return engine::Json::Dump(root);
}

int32_t AppearanceData::CountCustomHairStyle()
{
    const MasterItem* row = Master::GetItemRecord(HairStyleItemId);
    if (row == nullptr) {
        return DefaultHairStyles;
    }
    // The fraction is dropped: 14.9 gives 14. The range then lifts 5 to 12 and lowers 20 to 16,
    // the number of HairType values.
    const int32_t styles = EngineUtility::FloatToInt(row->EffectValue2());
    return EngineUtility::Range(DefaultHairStyles, EnumUtility::Length<HairType>(), styles);
}

std::optional<std::string> AppearanceData::GetHairColorText(int32_t hairColor)
{
    if (hairColor < 0 || hairColor >= CountOriginalHairColor) {
        return std::nullopt;
    }
    // Works by offset from the first name, so the SystemText entries must follow each other in
    // colour order.
    return SystemTextExt::GetText(static_cast<SystemText>(static_cast<int32_t>(SystemText::HairColorWhite) + hairColor));
}

// Widened to 64 bits first, so adding 1 to the largest int32_t cannot overflow.
std::string AppearanceData::GetSkinColorText(int32_t skinColor) { return std::to_string(int64_t{skinColor} + 1); }

std::string AppearanceData::GetHairStyleText(int32_t hairType) { return std::to_string(int64_t{hairType} + 1); }

std::optional<std::string> AppearanceData::GetBeardText(int32_t beardType)
{
    if (beardType < 0 || beardType >= CountBeard) {
        return std::nullopt;
    }
    return SystemTextExt::GetText(static_cast<SystemText>(static_cast<int32_t>(SystemText::BeardNone) + beardType));
}

std::string AppearanceData::GetBeardTextureName(int32_t beardType, int32_t /*hairColor*/)
{
    return "beard_" + std::to_string(beardType);
}

std::optional<std::string> AppearanceData::GetHairModelName(uint32_t cosId, HairType hairType)
{
    const MasterCostume* row = Master::GetCostumeRecord(cosId);
    return row ? row->GetHairModelName(hairType) : std::nullopt;
}

std::optional<std::string> AppearanceData::GetHairTextureName(uint32_t cosId, HairType hairType)
{
    const MasterCostume* row = Master::GetCostumeRecord(cosId);
    return row ? row->GetHairTextureName(hairType) : std::nullopt;
}

namespace {

std::vector<std::shared_ptr<const HairColorData>>& hairColorDatas()
{
    static std::vector<std::shared_ptr<const HairColorData>> sets;
    return sets;
}

} // namespace

std::shared_ptr<const HairColorData> AppearanceData::GetHairColorData(int32_t hairColor)
{
    std::vector<std::shared_ptr<const HairColorData>>& sets = hairColorDatas();
    if (sets.empty()) {
        const std::optional<nlohmann::ordered_json> table = ResourceLoad::Json("HairColor");
        if (!table) {
            // Leaves the cache empty, which is what makes the next lookup try again.
            return nullptr;
        }
        for (int32_t no = 0; no < CountCustomHairColor; ++no) {
            sets.push_back(std::make_shared<const HairColorData>(*table, no));
        }
    }
    for (const std::shared_ptr<const HairColorData>& set : sets) {
        if (set->ColorNo() == hairColor) {
            return set;
        }
    }
    return nullptr;
}

// Sets handed out earlier stay valid, since their holders share ownership.
void AppearanceData::ResetResource() { hairColorDatas().clear(); }

void AppearanceData::Save5792() const
{
    for (uint8_t value : {orgHairCol, skinCol, eyes, eyeBrow, mouth, hair, hairCol, beard}) {
        SaveManager::Write(value);
    }
}

std::shared_ptr<AppearanceData> AppearanceData::Load5792()
{
    auto looks = std::make_shared<AppearanceData>();
    // Writes the fields directly, in the order Save5792 uses. The setters would change staff faces
    // 30 and 31 to 29 on loading.
    for (uint8_t* field : {&looks->orgHairCol, &looks->skinCol, &looks->eyes, &looks->eyeBrow, &looks->mouth,
                           &looks->hair, &looks->hairCol, &looks->beard}) {
        *field = SaveManager::ReadByte();
    }
    return looks;
}

} // namespace kingdom
