// Footer buttons in the shipped templates: the word a footer's system-text label shows is the one its FooterTypeIndex names.
#include "ui/screens/title_hud/hud/FooterButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "platform/engine/Resources.h"

namespace kingdom::footer_button_test {
namespace {

namespace fs = std::filesystem;

// The node's list under key, as stored (never a copy: pointers into it are kept).
const nlohmann::ordered_json& List(const nlohmann::ordered_json& node, const char* key)
{
    // Static, so that the returned reference stays valid when the key is missing or holds
    // something other than a list.
    static const nlohmann::ordered_json none = nlohmann::ordered_json::array();
    const auto found = node.find(key);
    return found != node.end() && found->is_array() ? *found : none;
}

// Follows a slash-separated path through direct children, taking the first child of each name, and
// gives null as soon as one step has no match. The result points into the given tree, so the tree
// must outlive it.
const nlohmann::ordered_json* Child(const nlohmann::ordered_json& node, const std::string& path)
{
    const nlohmann::ordered_json* at = &node;
    for (size_t from = 0; at;) {
        const size_t slash = path.find('/', from);
        // For "A/B" the first round takes "A" and the second starts at 2 and takes "B". With no
        // slash left the length is larger than the remainder, and substr simply stops at the end.
        const std::string name = path.substr(from, slash - from);
        const nlohmann::ordered_json* next = nullptr;
        for (const auto& child : List(*at, "children")) {
            if (child.value("name", std::string()) == name) {
                next = &child;
                break;
            }
        }
        at = next;
        // The last name has been looked up, so at is now either the wanted node or null.
        if (slash == std::string::npos) {
            break;
        }
        from = slash + 1;
    }
    return at;
}

// Gives the first component of the type in place, or null when the node has none.
const nlohmann::ordered_json* Component(const nlohmann::ordered_json& node, std::string_view type)
{
    for (const auto& c : List(node, "components")) {
        if (c.value("type", std::string()) == type) {
            return &c;
        }
    }
    return nullptr;
}

// A footer whose label shows a word of the footer table through its system-text label carries the
// index of that word (the table names Change twice; either index will do).
TEST(FooterButtonTest, EveryFootersWordIsTheOneItsIndexNames)
{
    const auto& table = FooterButton::FooterTypeTable();
    size_t footers = 0;
    const fs::path prefab = fs::path(engine::Resources::BuiltInRoot()) / "Prefab";
    for (const auto& entry : fs::recursive_directory_iterator(prefab)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        // With exceptions turned off, malformed text yields a discarded value. That is no object,
        // so visit returns at once.
        const nlohmann::ordered_json tree = nlohmann::ordered_json::parse(in, nullptr, false);
        // A std::function, because the lambda has to call itself by name for the children.
        std::function<void(const nlohmann::ordered_json&, const std::string&)> visit = [&](const nlohmann::ordered_json& node,
                                                                                          const std::string& parent) {
            if (!node.is_object()) {
                return;
            }
            const std::string path = parent + "/" + node.value("name", std::string("?"));
            const nlohmann::ordered_json* footer = Component(node, "FooterButton");
            // This is a copy, which is fine as only plain values are read from it; the label
            // pointer below goes into the tree itself.
            const nlohmann::ordered_json fields = footer ? footer->value("fields", nlohmann::ordered_json::object())
                                                         : nlohmann::ordered_json::object();
            const nlohmann::ordered_json* label = footer ? Child(node, fields.value("label", std::string())) : nullptr;
            const nlohmann::ordered_json* text = label ? Component(*label, "UILabel") : nullptr;
            // A non-null text implies a non-null label, so the label can be dereferenced here.
            if (text && Component(*label, "SystemTextLabel")) {
                ++footers;
                const std::string word = text->value("fields", nlohmann::ordered_json::object()).value("text", std::string());
                // A template without the field counts as index 0, the same default the component
                // has.
                const int index = fields.value("FooterTypeIndex", 0);
                const auto named = [&](SystemText id) { return EnumUtility::GetName(id) == word; };
                // A footer showing a word outside the table is counted but has no index to
                // compare.
                if (std::any_of(table.begin(), table.end(), named)) {
                    // Guards the indexing below. A failure leaves only this call of visit, so the
                    // node's children are skipped while the rest of the walk goes on.
                    ASSERT_TRUE(index >= 0 && static_cast<size_t>(index) < table.size()) << path;
                    EXPECT_TRUE(named(table[static_cast<size_t>(index)]))
                        << fs::relative(entry.path(), prefab).string() << ": the footer " << path << " shows " << word
                        << " but its FooterTypeIndex " << index << " names "
                        << EnumUtility::GetName(table[static_cast<size_t>(index)]);
                }
            }
            for (const auto& child : List(node, "children")) {
                visit(child, path);
            }
        };
        visit(tree, "");
    }
    // Without a lower bound the test would pass on a walk that met no footers at all; at least 41
    // are required.
    EXPECT_GT(footers, 40u) << "the walk found the templates' footers";
}

} // namespace
} // namespace kingdom::footer_button_test
