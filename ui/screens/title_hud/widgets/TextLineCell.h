// TextLineCell: a list row of up to a few text lines that reports its index to its callback when tapped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/root/AbstractMainButton.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class TextLineCell : public AbstractMainButton {
public:
    using Act = std::function<void(int32_t)>;

    std::string_view TypeName() const override { return "TextLineCell"; }
    // Fields: those of AbstractMainButton and {"Label": ["<path>", ...]}: one label per line.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Fills the row; without texts (or without labels or button) the row is empty: every child
    // hidden and taps ignored. A line without a text is hidden.
    void Set(AbstractPanel* parent, int32_t index, Act act, const std::vector<std::string>& labelArray);
    // The tap: act with the index while the panel takes input.
    void OnClick();

    int32_t Index() const { return index; }
    engine::UILabel* Label(size_t i) const;

protected:
    void Awake() override;

private:
    std::vector<std::string> labelPaths;
    bool hasLabels = false;
    int32_t index = 0;
    Act act;
};

} // namespace kingdom
