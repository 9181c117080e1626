// WidgetUtility: button state and colours, handler lists, and the grid's name order.
#include "core/util/WidgetUtility.h"

#include <cctype>
#include <string_view>

#include "core/util/EngineUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/tween/TweenColor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"

namespace kingdom {

namespace {
// Changes buttons, toggles and grids in place and supplies the comparison by which a grid orders
// its children. The grid only stores a pointer to sortByNameDesc, which passes both names to
// CultureCompare, so names are compared when the grid sorts and not when the order is set. Fold
// lowers one character for that comparison; it goes through unsigned char because std::tolower is
// undefined for most negative values.
char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The text order of the game's culture, fixed so that every device sorts alike: letters compare
// without regard to case first; on a tie the first difference in case puts lower case first;
// then the bytes decide.
int CultureCompare(std::string_view a, std::string_view b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = Fold(a[i]), y = Fold(b[i]);
        if (x != y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        }
    }
    // The shorter text comes first when it is the start of the longer: "Cell" before "Cell_2".
    // From here on the lengths are equal, so n covers both texts.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            // These characters differ but fold alike, so they are the two cases of one letter.
            // "cell_a" against "Cell_A" gives -1 at the first character.
            bool aLower = std::islower(static_cast<unsigned char>(a[i])) != 0;
            return aLower ? -1 : 1;
        }
    }
    return 0;
}
} // namespace

void WidgetUtility::ButtonSetEnabled(engine::UIButton* button, bool isEnable)
{
    // This early return keeps the label colours in step with the state; without it a second
    // disabling would halve them again.
    if (!button || button->IsEnabled() == isEnable) {
        return;
    }
    button->SetIsEnabled(isEnable);
    for (engine::UILabel* label : engine::Hierarchy::ComponentsInChildren<engine::UILabel>(button->GetGameObject(), false)) {
        label->SetColor(isEnable ? EngineUtility::DoubleColor(label->Color()) : EngineUtility::HalfColor(label->Color()));
    }
}

void WidgetUtility::ButtonChangeColor(engine::GameObject* go, const engine::Color& color, bool isChangePressed)
{
    if (!go) {
        return;
    }
    auto* sprite = go->GetComponent<engine::UISprite>();
    if (!sprite) {
        return;
    }
    sprite->SetColor(color);
    auto* button = go->GetComponent<engine::UIButton>();
    if (!button) {
        return;
    }
    button->SetHoverColor(color);
    button->SetDefaultColor(color);
    if (isChangePressed) {
        button->SetPressedColor(color);
    }
    if (auto* tween = go->GetComponent<engine::TweenColor>()) {
        tween->To = color;
        tween->PlayForward();
    }
}

std::optional<std::string> WidgetUtility::ButtonGetMethodName(const engine::UIButton* button)
{
    // The empty test must come before front(), which is undefined on an empty list.
    if (!button || button->OnClick.empty() || button->OnClick.front().IsEmpty()) {
        return std::nullopt;
    }
    return button->OnClick.front().MethodName;
}

void WidgetUtility::GridCustomSortByNameDesc(engine::UIGrid* grid)
{
    if (!grid) {
        return;
    }
    grid->SortingMode = engine::UIGrid::Sorting::Custom;
    grid->OnCustomSort = &WidgetUtility::sortByNameDesc;
}

int WidgetUtility::sortByNameDesc(const engine::GameObject& a, const engine::GameObject& b)
{
    // Swapping the arguments turns ascending into descending. Digits compare as characters: for
    // "Cell_2" and "Cell_10" the call compares "Cell_10" with "Cell_2", gives -1, and Cell_2 comes
    // first.
    return CultureCompare(b.Name(), a.Name());
}

void WidgetUtility::SetButtonEvent(engine::UIButton* button, std::function<void()> callback)
{
    if (!button) {
        return;
    }
    // Clearing comes before the callback test, so an empty callback still removes the old
    // handlers. It is never stored, since calling an empty std::function throws.
    button->OnClick.clear();
    if (callback) {
        button->OnClick.emplace_back(std::move(callback));
    }
}

bool WidgetUtility::SetToggle(engine::UIToggle* toggle, std::function<void()> callback)
{
    if (toggle) {
        toggle->OnChange.clear();
        if (callback) {
            toggle->OnChange.emplace_back(std::move(callback));
        }
    }
    // The result is a constant and does not tell a caller whether the toggle was null.
    return false;
}

} // namespace kingdom
