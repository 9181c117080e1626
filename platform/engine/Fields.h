// Fields: typed reads and writes of a component's serialized fields in scene and template data.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"

namespace engine {

// Each read leaves `out` untouched and returns false when the member is missing or of another
// JSON type, so a component keeps its defaults for what the data does not give. A member that is
// there but of another type (or a number out of the type's range) is also refused: the open Check,
// if any, records it, and the scene loader then refuses the whole description.
class Fields {
public:
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, bool& out);
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, int& out);
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, float& out);
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, std::string& out);
    // [x, y, z].
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, Vector3& out);
    // [r, g, b] or [r, g, b, a], channels from 0 to 1 (alpha 1 when left out).
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, Color& out);
    // Arrays; an element of another type fails the whole read.
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, std::vector<float>& out);
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, std::vector<std::string>& out);

    // A member read by hand: the list (or object) under key; null when it is missing, and refused
    // as well when it is of another type.
    static const nlohmann::ordered_json* List(const nlohmann::ordered_json& fields, std::string_view key);
    static const nlohmann::ordered_json* Object(const nlohmann::ordered_json& fields, std::string_view key);

    // The same reads of a value itself (an element of a list read by hand), refused under `key`.
    static std::optional<float> AsFloat(const nlohmann::ordered_json& value, std::string_view key);
    static std::optional<std::string> AsString(const nlohmann::ordered_json& value, std::string_view key);
    static std::optional<Vector3> AsVector3(const nlohmann::ordered_json& value, std::string_view key);

    static nlohmann::ordered_json ToJson(const Vector3& v);
    static nlohmann::ordered_json ToJson(const Color& c);

    // The reading of one description: while it lives, refused values are recorded here (the first
    // one kept) instead of being logged. Checks nest, and a refusal reaches every open one.
    class Check {
    public:
        Check();
        ~Check();
        Check(const Check&) = delete;
        Check& operator=(const Check&) = delete;

        bool Failed() const { return error.has_value(); }
        // The first refusal: the field's path within the fields read and why.
        const std::string& Error() const;

    private:
        friend class Fields;
        Check* outer;
        std::vector<std::string> path;
        std::optional<std::string> error;
    };

    // A part of the fields being read by hand (a member object, an element of a list): refusals
    // inside it name the whole path ("materials/2/color").
    class Within {
    public:
        explicit Within(std::string_view key);
        Within(std::string_view key, size_t index);
        ~Within();
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;

    private:
        size_t pushed = 0;
    };

    // Refuses the value found under key: "expected" says what was wanted ("a text", "a list of
    // three numbers"). With no Check open the refusal is logged as a warning and reading goes on.
    static void Refuse(std::string_view key, std::string_view expected, const nlohmann::ordered_json& found);
    // The JSON type of a value as the refusals name it ("a text", "an array", ...).
    static std::string_view Describe(const nlohmann::ordered_json& value);
};

} // namespace engine
