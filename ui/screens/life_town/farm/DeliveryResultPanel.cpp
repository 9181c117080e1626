// DeliveryResultPanel: the delivered items in their drawers, the point lines, the arrival sound and the closing report of the received items.
#include "ui/screens/life_town/farm/DeliveryResultPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Shows a delivery's items in a fixed set of drawers with two before-and-after point lines, and
// reports the received items when the player closes it. Initialize keeps the result, because the
// closing message is built from it later. CloseButtonClick closes at once when there is nothing to
// report; otherwise an alert comes first and its button leads to alertCloseButtonClick, which
// closes the panel. pointLine adds in 64 bits so that a sum past the int32 range does not
// overflow: 120 with 30 points gives 120 and 150.
std::string pointLine(SystemText format, int32_t before, int32_t point)
{
    const int64_t after = int64_t{before} + point;
    const std::string change = StringExt::FormatText(DeliveryResultPanel::pointFormat,
                                                     {std::to_string(before), std::to_string(after)});
    return StringExt::FormatText(SystemTextExt::Text(format), {change});
}

} // namespace

void DeliveryResultPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "PointLocalLabel", pointLocalPath);
    engine::Fields::Read(fields, "PointTotalLabel", pointTotalPath);
    engine::Fields::Read(fields, "table", tablePath);
    engine::Fields::Read(fields, "itemInfoArray", itemInfoPaths);
}

engine::GameObject* DeliveryResultPanel::child(const std::string& path) const
{
    // An empty path means the field was not set, and the lookups built on this then return null.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

ItemInfoDrawer* DeliveryResultPanel::ItemInfo(int index) const
{
    // The range is checked before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || index >= ItemInfoCount()) {
        return nullptr;
    }
    engine::GameObject* o = child(itemInfoPaths[static_cast<size_t>(index)]);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

engine::UILabel* DeliveryResultPanel::PointLocalLabel() const
{
    engine::GameObject* o = child(pointLocalPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* DeliveryResultPanel::PointTotalLabel() const
{
    engine::GameObject* o = child(pointTotalPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UITable* DeliveryResultPanel::Table() const
{
    engine::GameObject* o = child(tablePath);
    return o ? o->GetComponent<engine::UITable>() : nullptr;
}

bool DeliveryResultPanel::isExistInput() const { return result && !result->ListInput().empty(); }

// Unlike the input list, the output list is reached through a pointer that can be null, so it is
// tested before its size. outputItem and OutputMessage dereference it only after this check.
bool DeliveryResultPanel::isExistOutput() const { return result && result->ListOutput() && !result->ListOutput()->empty(); }

ItemData DeliveryResultPanel::outputItem(size_t index) const
{
    if (!isExistOutput() || index >= result->ListOutput()->size()) {
        // No output or an index past the end gives a default ItemData instead of reading outside
        // the list.
        return ItemData();
    }
    return (*result->ListOutput())[index];
}

void DeliveryResultPanel::Initialize(std::shared_ptr<HumanData::ResultDelivery> delivery, int32_t local, int32_t total)
{
    initialize();
    pause.Hold(WorldData::PauseMode::Etc);
    result = std::move(delivery);
    const size_t inputs = result ? result->ListInput().size() : 0;
    // The loop runs over the drawers, not the items: with 4 drawers and 2 items, drawers 0 and 1
    // are filled and 2 and 3 are hidden.
    for (size_t i = 0; i < itemInfoPaths.size(); ++i) {
        engine::GameObject* o = child(itemInfoPaths[i]);
        if (!o) {
            continue;
        }
        const bool shown = i < inputs;
        o->SetActive(shown);
        // The drawer is looked up only when shown, which also guarantees that result is set and i
        // is a valid input index.
        if (ItemInfoDrawer* drawer = shown ? o->GetComponent<ItemInfoDrawer>() : nullptr) {
            drawer->Initialize(result->ListInput()[i]);
        }
    }
    if (engine::UITable* table = Table()) {
        // The layout comes after the loop, when the drawers have their final visibility.
        table->Reposition();
    }
    // Without a result the points count as 0, so both lines show the same number before and after.
    const int32_t point = result ? result->Point() : 0;
    if (engine::UILabel* l = PointLocalLabel()) {
        l->SetText(pointLine(SystemText::YearPointLabelFormat, local, point));
    }
    if (engine::UILabel* l = PointTotalLabel()) {
        l->SetText(pointLine(SystemText::TotalPointLabelFormat, total, point));
    }
}

void DeliveryResultPanel::Update()
{
    AbstractPanel::Update();
    if (!started) {
        started = true;
        playSE("se_get");
    }
}

std::string DeliveryResultPanel::OutputMessage() const
{
    // The empty string tells CloseButtonClick that no report is needed.
    if (!isExistOutput()) {
        return "";
    }
    std::string message;
    for (const ItemData& item : *result->ListOutput()) {
        // The separator goes before each item except the first, so three items get two separators,
        // and the report text follows once at the end.
        if (!message.empty()) {
            message += SystemTextExt::Text(SystemText::KugiriDelivery);
        }
        message += StringExt::FormatText(SystemTextExt::Text(SystemText::WhatDelivery),
                                         {item.Name().value_or(""), std::to_string(item.Count())});
    }
    return message + SystemTextExt::Text(SystemText::ReportDelivery);
}

void DeliveryResultPanel::CloseButtonClick()
{
    // A click on a panel that is already closed must not play the sound or raise another alert.
    if (isClosed) {
        return;
    }
    const std::string message = OutputMessage();
    if (message.empty()) {
        AbstractPanel::CloseButtonClick();
        return;
    }
    playSE("se_cancel");
    AbstractRoot* root = Root();
    // The alert is given this panel's object and a method name, which is how its button gets back
    // to alertCloseButtonClick; renaming that method means changing this string too.
    engine::GameObject* alert =
        root ? root->AddAlertPanel(AbstractRoot::AlertType::Normal, message,
                                   AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                           "alertCloseButtonClick", true, AtlasImage::button_foot_green,
                                                           false, true),
                                   std::nullopt, false)
             : nullptr;
    if (!alert) {
        // A report that cannot show must not keep the panel (and the pause) open.
        Close();
        return;
    }
    // The panel is only disabled while the alert is up. It stays open and keeps its pause until
    // the alert's button is pressed.
    SetPanelEnabled(false);
}

void DeliveryResultPanel::alertCloseButtonClick()
{
    AbstractPanel::alertCloseButtonClick();
    // CloseButtonClick left the panel open for the alert, so the actual closing happens here.
    Close();
}

void DeliveryResultPanel::Close()
{
    // Closing can be reached from the button, the alert or the fallback; after the first time the
    // pause is not released again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddDeliveryResultPanel(const std::shared_ptr<HumanData::ResultDelivery>& result,
                                                         int32_t localPoint, int32_t totalPoint)
{
    return AddPlainPanel<DeliveryResultPanel>("DeliveryResultPanel", result, localPoint, totalPoint);
}

} // namespace kingdom
