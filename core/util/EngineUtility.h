// EngineUtility: the shared static helpers: lenient parses, clamps, random draws, lotteries, decimal float arithmetic, guards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class SerialInfo;
class Animator;
class Component;
class GameObject;
class Transform;
struct Bounds;
} // namespace engine

namespace kingdom {

class DateTime; // core/util/DateTime.h, for the text utilities

class EngineUtility {
public:
    // ---- Parsing. A parse never fails loudly: empty or invalid text gives 0 / false. ----

    // [white space][+|-]digits[white space]; a value outside the type fails.
    static int32_t ParseInt(std::string_view str_value);
    static uint32_t ParseUInt(std::string_view str_value);
    static int64_t ParseLong(std::string_view str_value);
    // "true" or "false" in any letter case, white space around allowed.
    static bool ParseBool(std::string_view str_value);

    // The fixed number culture's style: white space around, a sign in front or behind, ","
    // separators in the integer part, one "."; no exponent. out_value is 0 unless the text
    // parses; the value is the correctly rounded float / double of the decimal text.
    static bool TryParseFloat(std::string_view str_value, float& out_value);
    static bool TryParseDouble(std::string_view str_value, double& out_value);
    static float ParseFloat(std::string_view str_value);
    static double ParseDouble(std::string_view str_value);

    // Digits grouped by three with ",", "-" in front: 1234567 -> "1,234,567".
    static std::string CommaNumber3(int32_t num);

    // ---- Clamps: min(maxVal, max(minVal, chkVal)), so maxVal wins when the bounds cross. ----

    static int32_t Range(int32_t minVal, int32_t maxVal, int32_t chkVal);
    static float Range(float minVal, float maxVal, float chkVal);
    static engine::Vector3 Range(const engine::Vector3& minVal, const engine::Vector3& maxVal, const engine::Vector3& chkVal);

    // ---- Random draws. ----

    // The engine random source's draw in [0, 2147483647).
    static int32_t Random();
    // [min, max) from the engine random source once enabled; before that from a clock-seeded
    // fallback, which gives 0 (not min) when max - min < 1.
    static int32_t RangeRandom(int32_t min, int32_t max);
    // Switches RangeRandom to the engine random source for the rest of the run.
    static void SetEnableRandomAwake();
    // Test support only: returns RangeRandom to its fallback so that tests can see both paths.
    static void ResetRandomForTests();

    // Weighted pick: an index into waits. The draw (0..sum inclusive by default) falls into the
    // cumulative range of a non-zero weight; a draw past every range goes to the largest weight
    // (the first of equals); a sum below 1 gives 0 without drawing.
    static int32_t Lottery(std::span<const int32_t> waits);
    static int32_t Lottery(std::span<const int32_t> waits, const std::function<int32_t(int32_t)>& randomFunc);

    // ---- Decimal arithmetic: each float is taken as its 7-significant-digit decimal, the
    // operation is exact decimal arithmetic, and the result is the nearest float. ----

    // Truncated toward zero after the 7-digit rounding; saturates at the int range, NaN gives 0.
    static int32_t FloatToInt(float value);
    // Plainly truncated toward zero (no rounding first); saturates at the int range, NaN gives 0.
    static int32_t TruncToInt(float value);
    static float AddFloat(float x, float y);
    static float MultipleFloat(float x, float y);
    // Division by zero gives 0.
    static float DivisionFloat(float x, float y);

    // ---- Colours. ----

    // Each channel c is 0 when c < 1, else c / 255 (no upper clamp).
    static engine::Color MakeColor(int32_t r, int32_t g, int32_t b, int32_t a);
    static engine::Color HalfColor(const engine::Color& color);
    static engine::Color DoubleColor(const engine::Color& color);

    // ---- Guards. ----

    // True when any argument is null, tested in order; false for none. An engine handle counts
    // as present once it was given an object, even if that object has been destroyed since.
    template <class... Ts>
    static bool AnyNull(const Ts&... objects)
    {
        return (IsNullReference(objects) || ...);
    }

    // True when 0 <= index < the collection's size; a null collection gives false.
    template <class C>
        requires requires(const C& c) { std::size(c); }
    static bool IsValidRange(const C& my, int32_t index)
    {
        return index >= 0 && static_cast<size_t>(index) < static_cast<size_t>(std::size(my));
    }
    template <class C>
        requires requires(const C& c) { std::size(c); }
    static bool IsValidRange(const C* my, int32_t index)
    {
        return my != nullptr && IsValidRange(*my, index);
    }
    template <class C>
    static bool IsValidRange(const std::shared_ptr<C>& my, int32_t index)
    {
        return my != nullptr && IsValidRange(*my, index);
    }

    // ---- Lenient reads of an object being read back by the object serializer: a missing entry
    // gives 0 / nullopt; a present entry that cannot be converted fails the read (info.Fail()). ----

    static int32_t GetSerializationInfoInt32(engine::SerialInfo& info, std::string_view name);
    static uint32_t GetSerializationInfoUInt32(engine::SerialInfo& info, std::string_view name);
    static std::optional<std::string> GetSerializationInfoString(engine::SerialInfo& info, std::string_view name);
    // Any type with engine::SerialTraits; defined in core/util/ObjectExtension.h.
    template <class T>
    static std::optional<T> GetSerializationInfoValue(engine::SerialInfo& info, std::string_view name);

    // ==== Text utilities: line breaking, katakana, name characters, server date fields, link tags.
    // Lengths, positions and character tests count UTF-16 code units (core/util/Utf16.h). ====

    // Japanese line breaking: every visible unit is fontSize wide; a line break goes in before the
    // unit that would pass width, or before the last unit that fits when the unit after it may not
    // open a line or the unit itself may not end one. Text between "[" and "]" (colour codes) takes
    // no width; a newline restarts the count. A unit that opens a line is never pushed down, so
    // every width ends with every unit kept (below 2 x fontSize the no-break rules give way).
    // nullopt for no text.
    static std::optional<std::string> GetKinsokuText(std::optional<std::string_view> text, int32_t width, int32_t fontSize);
    // The units that may not open a line / may not end a line.
    static bool IsTopKinsoku(char16_t c);
    static bool IsBottomKinsoku(char16_t c);
    // English line break: at most one newline followed by indent spaces, at unit limit when a space
    // stands there (the space stays), else in place of the nearest space at limit - 2 down to 1.
    static std::string SetBreakLine(std::string_view text, int32_t limit, int32_t indent);
    // Backslash followed by n becomes a newline; nullopt for an empty text.
    static std::optional<std::string> ReplaceLineCode(std::string_view text);

    // Half-width katakana: U+FF61, U+FF64 and U+FF66..U+FF9F; a text when not empty and all of it.
    static bool IsKatakanaHalf(char16_t ch);
    static bool IsKatakanaHalf(std::string_view text);
    // Half-width katakana (voiced forms first) replaced by the full-width forms.
    static std::string ToKatakanaFromKatakanaHalf(std::string_view srcString);

    // True when every unit is allowed in a name in the current language and the name holds more
    // than the name separator (the system text NameSeparator); false for an empty name.
    static bool TestCharacterNameCode(std::string_view name);
    // True when the text holds a barred character (quotes, comma, semicolon, emoji and other
    // symbols, anything outside the basic plane); in English also when TestCharacterNameCode
    // fails. False for no text.
    static bool IsContainsSymbol(std::optional<std::string_view> text);

    // Fields of a server date text "yyyy-MM-dd HH:mm:ss"; 0 when the field is not a number or the
    // text is too short to hold it.
    static int32_t ConvertServerDateYear(std::string_view date);
    static int32_t ConvertServerDateMonth(std::string_view date);
    static int32_t ConvertServerDateDay(std::string_view date);
    static int32_t ConvertServerDateHour(std::string_view date);
    static int32_t ConvertServerDateMinute(std::string_view date);
    static int32_t ConvertServerDateSecond(std::string_view date);
    // The end date when it comes before the server-corrected now moved on by the given years,
    // months and days, else DateTime::MaxValue() (no limit to show); an unreadable end text reads
    // as 2001-01-01 00:00:00.
    static DateTime TestLimitDate(std::string_view endTime, int32_t addYear, int32_t addMonth, int32_t addDay);

    // The links of the tags <url = "..."> in order ("url" in any letter case).
    static std::vector<std::string> GetATag(std::string_view text);
    // The text without its tags <url = "..."> (lower-case "url" only).
    static std::string DeleteATag(std::string_view text);
    // ==== End of the text utilities. ====

    // ==== Scene side: lookups by name, platform, layers, animation state, removal, bounds and
    // component copies. Null arguments are tolerated (nothing happens, or null / false). The
    // templates are defined in core/util/SceneObjectExtensions.h. ====

    // The active object of that name or path ("A/B"); failing that, and when the name does not
    // already hold "(Clone)", the active object named name + "(Clone)" (a template's copy).
    static engine::GameObject* FindSceneObject(std::string_view name);
    // Inside the editor, or a desktop player for macOS or Windows (mouse in place of touches).
    static bool IsPlatformPC();
    // The descendant at the exact path (inactive ones included); else the first object, depth
    // first from root itself, whose name contains the text (inactive ones only when asked).
    static engine::Transform* FindChild(engine::Transform* root, std::string_view name, bool includeInactive);
    static engine::GameObject* FindChild(engine::GameObject* root, std::string_view name, bool includeInactive);
    // The layer of the object and of every descendant, inactive ones included. By name: a name no
    // layer has changes nothing (logged).
    static void SetLayer(engine::GameObject* target, int layer);
    static void SetLayer(engine::GameObject* target, std::string_view layerName);
    // Whether layer 0 is in the state of that short name or full path.
    static bool IsPlayingAnimation(const engine::Animator* animator, std::string_view animationName);
    // Deactivates and destroys the object / each of its direct children, active or not.
    static void DisableAndDestroy(engine::GameObject* gobj);
    static void DisableAndDestroyChild(engine::GameObject* gobj);
    // The box that holds the origin and the own bounds of every mesh under the object (inactive
    // ones included, transforms not applied); an empty box at the origin for a null object.
    static engine::Bounds GetMaxBounds(engine::GameObject* gobj);
    // The component T of the object itself, also when the object or its parents are inactive.
    template <class T>
    static T* GetInactiveComponent(engine::GameObject* go);
    // The destination's component of the source component's actual type (added when missing) given the
    // source's public fields (engine::FieldWriter), then its enabled flag and tag; null for a
    // null argument or a type that cannot be added.
    template <class T>
    static T* CopyComponent(T* original, engine::GameObject* destination);
    static engine::Component* CopyComponentUntyped(engine::Component* original, engine::GameObject* destination);
    // ==== End of the scene side. ====

private:
    static bool IsNullReference(std::nullptr_t) { return true; }
    template <class T>
    static bool IsNullReference(const T* p)
    {
        return p == nullptr;
    }
    template <class T>
    static bool IsNullReference(const std::shared_ptr<T>& p)
    {
        return p == nullptr;
    }
    template <class T>
    static bool IsNullReference(const engine::Ref<T>& r)
    {
        return !r.IsAssigned();
    }

    static bool isEnableRandom;
};

} // namespace kingdom
