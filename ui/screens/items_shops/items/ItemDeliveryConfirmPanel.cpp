// ItemDeliveryConfirmPanel: the points of the chosen number, the labels of job points or amber, the count input and handing the delivery over once; the root's opener.
#include "ui/screens/items_shops/items/ItemDeliveryConfirmPanel.h"

#include <algorithm>
#include <cmath>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/WidgetUtility.h"
#include "economy/ItemData.h"
#include "economy/ShopData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"

namespace kingdom {

namespace {

// Lets the player choose a number of units and hands that choice to a callback. The choice lives
// in item, whose count is the chosen number, while the limits and the factor are set once in
// Initialize. The count input and the all button replace item and then call updateConfirmPanel,
// which redraws everything from the fields. A selectMax of 0 is the refused state: it empties the
// choice, shows the warning and makes the click handlers return early. The item's point type
// decides between the amber and the job point wording.
constexpr int32_t pointLimit = 99999;

} // namespace

// Only paths are kept; the accessors look the objects up on each call. A field left unset gives
// null there, and updateConfirmPanel skips that part.
void ItemDeliveryConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "PointLabel", pointLabelPath);
    engine::Fields::Read(fields, "NumLabel", numLabelPath);
    engine::Fields::Read(fields, "PointNameLabel", pointNameLabelPath);
    engine::Fields::Read(fields, "NowPointTitleLabel", nowPointTitleLabelPath);
    engine::Fields::Read(fields, "NowPointLabel", nowPointLabelPath);
    engine::Fields::Read(fields, "AfterPointTitleLabel", afterPointTitleLabelPath);
    engine::Fields::Read(fields, "AfterPointLabel", afterPointLabelPath);
    engine::Fields::Read(fields, "WarningLabel", warningLabelPath);
    engine::Fields::Read(fields, "DeliveryButton", deliveryButtonPath);
    engine::Fields::Read(fields, "NumButtonObject", numButtonPath);
    engine::Fields::Read(fields, "AllButtonObject", allButtonPath);
}

bool ItemDeliveryConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all panels of this type, which is why each handler takes the panel
    // as an argument. Names not found here go on to the base class.
    static const engine::MessageTable<ItemDeliveryConfirmPanel> table{
        {"NumButtonClick", [](ItemDeliveryConfirmPanel& p, const std::any&) { p.NumButtonClick(); }},
        {"AllButtonClick", [](ItemDeliveryConfirmPanel& p, const std::any&) { p.AllButtonClick(); }},
        {"DeliveryButtonClick", [](ItemDeliveryConfirmPanel& p, const std::any&) { p.DeliveryButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* ItemDeliveryConfirmPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Null when the path is empty, the object is missing or it has no label, so callers check before
// use.
engine::UILabel* ItemDeliveryConfirmPanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* ItemDeliveryConfirmPanel::DeliveryButton() const
{
    engine::GameObject* o = child(deliveryButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

void ItemDeliveryConfirmPanel::Initialize(const ItemData& stack, float factor, int32_t most, int32_t current,
                                          int32_t cap, DeliveryDelegate delivery, bool withPointUp)
{
    initialize();
    magnitude = factor;
    selectMax = most;
    now = current;
    totalMax = cap;
    deliveryDelegate = std::move(delivery);
    pointUp = withPointUp;
    // The choice starts at 1, or 0 when nothing may be chosen; the count of the given stack is not
    // taken over. This has to follow the assignment of selectMax and precede updateConfirmPanel.
    item = ItemData(stack.Id(), selectMax > 0 ? 1 : 0);
    if (auto* drawer = GetGameObject().GetComponent<ItemInfoDrawer>()) {
        // The drawer gets the stack as it was passed in, not the one that holds the chosen number.
        drawer->Initialize(stack);
    }
    updateConfirmPanel();
}

// Multiplies first and converts to a whole number once, at the end. For 7 units of 5 points at
// factor 1 the amount is 35, a rate of 1.2 makes it 42, and a totalMax of 40 would cut it to 40.
int32_t ItemDeliveryConfirmPanel::Points() const
{
    float amount = EngineUtility::MultipleFloat(point(), static_cast<float>(selectNum()));
    // The amber exchange pays value times count, so its shown amount leaves the sale bonus out.
    if (pointUp) {
        amount = EngineUtility::MultipleFloat(amount, ShopData::GetPriceUpRate(item));
    }
    int32_t points = EngineUtility::FloatToInt(amount);
    // Zero means no cap here, whereas the delivery list passes 0 when no room is left. Its
    // selectMax is then 0 too, so the chosen number and the points are 0 anyway.
    if (totalMax != 0) {
        points = std::clamp(points, 0, totalMax);
    }
    return points;
}

// Has to run after each change of item, since no label follows the fields by itself.
void ItemDeliveryConfirmPanel::updateConfirmPanel()
{
    const bool amber = isAmber();
    const int32_t points = Points();
    const auto text = [](SystemText id) { return SystemTextExt::Text(id); };
    if (engine::UILabel* l = NumLabel()) {
        l->SetText(std::to_string(selectNum()));
    }
    if (engine::UILabel* l = PointLabel()) {
        l->SetText(EngineUtility::CommaNumber3(points));
    }
    if (engine::UILabel* l = PointNameLabel()) {
        l->SetText(text(amber ? SystemText::Price : SystemText::JobP));
    }
    if (engine::UILabel* l = NowPointTitleLabel()) {
        l->SetText(text(amber ? SystemText::Amber : SystemText::YearJobPoint));
    }
    if (engine::UILabel* l = NowPointLabel()) {
        l->SetText(EngineUtility::CommaNumber3(now));
    }
    if (engine::UILabel* l = AfterPointTitleLabel()) {
        l->SetText(text(amber ? SystemText::BalanceAfterSale : SystemText::PointAfterDelivery));
    }
    if (engine::UILabel* l = AfterPointLabel()) {
        // Added in 64 bits so that the sum cannot overflow before it is clamped. With 99989 points
        // now and 10 more the label shows 99,999.
        const int64_t after = std::clamp<int64_t>(int64_t{points} + now, 0, pointLimit);
        l->SetText(selectMax < 1 ? "-" : EngineUtility::CommaNumber3(static_cast<int32_t>(after)));
    }
    if (engine::UILabel* l = WarningLabel()) {
        // The empty text clears the label while units may be chosen.
        l->SetText(selectMax < 1 ? text(amber ? SystemText::WarningAmberOver : SystemText::WarningJobPointOver) : "");
    }
    if (engine::UIButton* button = DeliveryButton()) {
        if (engine::UILabel* l = button->GetGameObject().GetComponentInChildren<engine::UILabel>(true)) {
            l->SetText(text(amber ? SystemText::Sale : SystemText::ButtonDelivery));
        }
        // A chosen number of 0 also turns the button off, even where selectMax would allow more.
        WidgetUtility::ButtonSetEnabled(button, selectMax >= 1 && selectNum() > 0);
    }
    for (engine::GameObject* o : {NumButtonObject(), AllButtonObject()}) {
        if (o) {
            o->SetActive(selectMax > 0);
        }
    }
}

void ItemDeliveryConfirmPanel::NumButtonClick()
{
    if (selectMax < 1) {
        return;
    }
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // Stays empty without the bonus, so the count input is given no conversion.
    NumInputPanel::CalcCallback calc;
    if (pointUp) {
        // The callback holds its own copy of the item and so does not depend on this panel still
        // existing.
        const ItemData shown = item;
        calc = [shown](float value) {
            // Rounds down: a value of 6 at a rate of 1.2 is 7.2 and gives 7.
            return static_cast<int32_t>(std::floor(ShopData::GetPriceUpRate(shown) * value));
        };
    }
    // The panel may be gone by the time the input finishes, so the callback goes through a Ref and
    // does nothing when it is null.
    const engine::Ref<ItemDeliveryConfirmPanel> self(this);
    root->AddNumInputPanel(isAmber() ? NumInputPanel::Mode::Amber : NumInputPanel::Mode::Delivery, now,
                           selectNum(), selectMax, point(), totalMax, std::move(calc), [self](int32_t num) {
                               if (ItemDeliveryConfirmPanel* p = self.Get()) {
                                   p->inputFinished(num);
                               }
                           });
}

// Keeps the id and takes num as given; the count input received selectMax as its limit.
void ItemDeliveryConfirmPanel::inputFinished(int32_t num)
{
    item = ItemData(item.Id(), num);
    updateConfirmPanel();
}

void ItemDeliveryConfirmPanel::AllButtonClick()
{
    if (selectMax <= 0) {
        return;
    }
    // Takes the allowed number, which near the cap can be smaller than the number held.
    item = ItemData(item.Id(), selectMax);
    updateConfirmPanel();
    playSE("se_ok");
}

void ItemDeliveryConfirmPanel::DeliveryButtonClick()
{
    // A refused delivery leaves the panel open and keeps the callback.
    if (selectMax < 1) {
        return;
    }
    playSE("se_ok");
    if (deliveryDelegate) {
        // The callback is taken out of the field before it runs, so a second click, even one made
        // during the call, finds nothing to call. The explicit null is needed because a moved-from
        // std::function has no guaranteed state.
        DeliveryDelegate call = std::move(deliveryDelegate);
        deliveryDelegate = nullptr;
        call(item);
    }
    Close();
}

engine::GameObject* AbstractRoot::AddItemDeliveryConfirmPanel(const ItemData& item, float magnitude, int32_t selectMax,
                                                              int32_t now, int32_t totalMax, ItemUseDelegate deliveryDelegate,
                                                              bool pointUp)
{
    // selectMax, now and totalMax are neighbouring integers, so swapping two of them would still
    // compile; keep the order of Initialize.
    return AddPlainPanel<ItemDeliveryConfirmPanel>("ItemDeliveryConfirmPanel", item, magnitude, selectMax, now, totalMax,
                                                   std::move(deliveryDelegate), pointUp);
}

} // namespace kingdom
