// ShownWords: the words a player reads on the buttons, pull-downs and list headers of a scene tree that are missing: an empty label, a blank at either end, a raw system text id, or a button showing none of its labels.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"

namespace kingdom::testing {

class ShownWords {
public:
    struct Finding {
        std::string Path;
        std::string Text;
        std::string Why;
    };

    // Every shown label below a shown button or pull-down, and every shown list header (the common
    // header's title), whose text as read (colour codes removed) is empty, starts or ends with a
    // blank, or is the name of a system text id that is no id's text; and every shown button that
    // has labels but shows none. Paths run from the tree's root object.
    static std::vector<Finding> Unread(engine::GameObject& root)
    {
        std::vector<Finding> found;
        visit(root, root.Name(), false, found);
        return found;
    }

    // Why the text is no word a player can read, or empty when it is one.
    static std::string Fault(std::string_view text)
    {
        if (text.empty()) {
            return "is empty";
        }
        if (isBlank(text.front()) || isBlank(text.back()) || text.starts_with(ideographicSpace) ||
            text.ends_with(ideographicSpace)) {
            return "starts or ends with a blank";
        }
        // A word that is some id's text ("Delivery" is both an id and the delivery list's title) is
        // a word, and so is a word the template writes for an id that has no text.
        const Ids& ids = textIds();
        if (const auto id = ids.names.find(std::string(text));
            id != ids.names.end() && !ids.texts.contains(std::string(text)) && !SystemTextExt::FindText(id->second).value_or("").empty()) {
            return "is a text id";
        }
        return {};
    }

private:
    static constexpr std::string_view ideographicSpace = "\xE3\x80\x80";

    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    struct Ids {
        std::map<std::string, SystemText> names;
        std::set<std::string> texts;
    };

    static const Ids& textIds()
    {
        static const Ids ids = [] {
            Ids all;
            for (const EnumItem& item : EnumUtility::Items<SystemText>()) {
                const auto id = static_cast<SystemText>(item.value);
                all.names.emplace(std::string(item.name), id);
                all.texts.insert(SystemTextExt::FindText(id).value_or(""));
            }
            return all;
        }();
        return ids;
    }

    static bool isHeader(const engine::GameObject& object)
    {
        const engine::GameObject* parent = object.Parent();
        return object.Name() == "TitleLabel" && parent && parent->Name() == "Header";
    }

    static void visit(engine::GameObject& object, const std::string& path, bool underControl,
                      std::vector<Finding>& found)
    {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        // A disabled button is still shown (greyed), so its words count too.
        const bool control = underControl || object.GetComponent<engine::UIButton>() != nullptr ||
                             object.GetComponent<engine::UIPopupList>() != nullptr;
        const auto* label = object.GetComponent<engine::UILabel>();
        if (label && label->IsActiveAndEnabled() && (control || isHeader(object))) {
            const std::string text = label->PlainText();
            if (std::string why = Fault(text); !why.empty()) {
                found.push_back({path, text, std::move(why)});
            }
        }
        if (object.GetComponent<engine::UIButton>() && showsNoneOfItsLabels(object)) {
            found.push_back({path, "", "is a button that shows none of its labels"});
        }
        for (engine::GameObject* child : object.Children()) {
            visit(*child, path + "/" + child->Name(), control, found);
        }
    }

    // A button with labels, none of them shown: a blank button (a picture button has no label).
    static bool showsNoneOfItsLabels(engine::GameObject& button)
    {
        const std::vector<engine::UILabel*> labels = engine::Hierarchy::ComponentsInChildren<engine::UILabel>(button, true);
        return !labels.empty() &&
               std::none_of(labels.begin(), labels.end(), [](const engine::UILabel* l) { return l->IsActiveAndEnabled(); });
    }
};

} // namespace kingdom::testing
