// LimitedEventPanel: opening and layout of the event screen, the ranking answer with its load status, the error alert and the claim of point rewards; RegularEvent: the regular-event block.
#include "ui/screens/battle_events/events/LimitedEventPanel.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <limits>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "server/features/RankingData.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/LimitedEventAutoMoveListPanel.h"
#include "ui/screens/battle_events/events/LimitedEventInfoDrawer.h"
#include "ui/screens/battle_events/events/LimitedEventRankingListPanel.h"
#include "ui/screens/battle_events/events/LimitedEventRewardList.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/widgets/TabObject.h"
#include "ui/screens/title_hud/system/UrlButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- The regular-event block ----

void RegularEvent::ReadFields(const nlohmann::ordered_json& fields)
{
    // Only paths are stored here. The accessors search for them below this block's own object at
    // each call, so a child renamed in the template shows up later as a null widget.
    engine::Fields::Read(fields, "regularEvent", drawerPath);
    engine::Fields::Read(fields, "regularEventDetailButton", detailButtonPath);
    engine::Fields::Read(fields, "regularEventBannerButton", bannerButtonPath);
    engine::Fields::Read(fields, "bg", bgPath);
}

engine::GameObject* RegularEvent::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LimitedEventInfoDrawer* RegularEvent::Drawer() const
{
    engine::GameObject* o = child(drawerPath);
    return o ? o->GetComponent<LimitedEventInfoDrawer>() : nullptr;
}
UrlButton* RegularEvent::DetailButton() const
{
    engine::GameObject* o = child(detailButtonPath);
    return o ? o->GetComponent<UrlButton>() : nullptr;
}
UrlButton* RegularEvent::BannerButton() const
{
    engine::GameObject* o = child(bannerButtonPath);
    return o ? o->GetComponent<UrlButton>() : nullptr;
}
engine::UISprite* RegularEvent::Bg() const
{
    engine::GameObject* o = child(bgPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

void RegularEvent::Initialize(LimitedEventPanel* parentPanel, const MasterLimitedEvent* limitedEvent)
{
    engine::UISprite* bg = Bg();
    LimitedEventInfoDrawer* drawer = Drawer();
    UrlButton* detail = DetailButton();
    UrlButton* banner = BannerButton();
    // One missing piece leaves the whole block untouched, including whether it is active.
    if (!bg || !drawer || !detail || !banner || !parentPanel || !limitedEvent) {
        return;
    }
    if (!limitedEvent->IsRegularEventExist()) {
        GetGameObject().SetActive(false);
        return;
    }
    // Needed because an earlier call with another event may have hidden the block.
    GetGameObject().SetActive(true);
    // 640 wide when the block stands alone, 620 when it shares the screen with the tabs. Only the
    // block standing alone gets the fixed height; otherwise the sprite keeps the height it has.
    bg->SetWidth(parentPanel->SubWindowSize());
    if (parentPanel->IsFullSize()) {
        bg->SetHeight(AreaSizeHeight);
    }
    // Both buttons lead to Url2, whereas the drawer's own banner tap uses Url. A missing page is
    // handed on as an empty text.
    detail->Set(parentPanel, limitedEvent->Url2().value_or(""));
    banner->Set(parentPanel, limitedEvent->Url2().value_or(""));
    drawer->Initialize(limitedEvent);
}

// ---- The screen ----

void LimitedEventPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "regularEvent", regularEventPath);
    engine::Fields::Read(fields, "limitedEventAutoMoveList", autoMoveListPath);
    engine::Fields::Read(fields, "limitedEventRankingList", rankingListPath);
    engine::Fields::Read(fields, "limitedEventRewardList", rewardListPath);
    engine::Fields::Read(fields, "table", tablePath);
    engine::Fields::Read(fields, "scroll", scrollPath);
    engine::Fields::Read(fields, "tabObject", tabObjectPath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterButtonPath);
    // The doubled t is part of the key. Changing it here without the template data would leave the
    // path empty, and Initialize would then stop at its check for missing parts.
    engine::Fields::Read(fields, "limitedEventObjectt", limitedEventObjectPath);
}

bool LimitedEventPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The alerts below name these handlers by string, so a rename has to be made in both places.
    // "CloseButtonClick" is not listed here and goes on to AbstractPanel.
    static const engine::MessageTable<LimitedEventPanel> table{
        {"saveRankYesButtonClick", [](LimitedEventPanel& p, const std::any&) { p.saveRankYesButtonClick(); }},
        {"saveEndButtonClick", [](LimitedEventPanel& p, const std::any&) { p.saveEndButtonClick(); }},
        {"hideReceiptButton", [](LimitedEventPanel& p, const std::any&) { p.hideReceiptButton(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* LimitedEventPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Gives null alike for an empty path, a missing object and an object without a component of type
// T, so one null test covers all three.
template <class T>
T* LimitedEventPanel::part(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<T>() : nullptr;
}

RegularEvent* LimitedEventPanel::RegularEventBlock() const { return part<kingdom::RegularEvent>(regularEventPath); }
LimitedEventAutoMoveListPanel* LimitedEventPanel::AutoMoveList() const { return part<LimitedEventAutoMoveListPanel>(autoMoveListPath); }
LimitedEventRankingListPanel* LimitedEventPanel::RankingList() const { return part<LimitedEventRankingListPanel>(rankingListPath); }
LimitedEventRewardList* LimitedEventPanel::RewardList() const { return part<LimitedEventRewardList>(rewardListPath); }
engine::UITable* LimitedEventPanel::Table() const { return part<engine::UITable>(tablePath); }
ScrollObject* LimitedEventPanel::Scroll() const { return part<ScrollObject>(scrollPath); }
TabObject* LimitedEventPanel::Tabs() const { return part<TabObject>(tabObjectPath); }
FooterButton* LimitedEventPanel::CloseFooterButton() const { return part<FooterButton>(closeFooterButtonPath); }
engine::GameObject* LimitedEventPanel::LimitedEventObject() const { return child(limitedEventObjectPath); }

// False only when the regular block and the typed event are both shown. The outer scroll bar then
// takes 20 of the 640 width, which leaves SubWindowSize at 620; in the other cases the bar is 0
// and the window keeps 640.
bool LimitedEventPanel::IsFullSize() const
{
    return !limitedEvent || !limitedEvent->IsRegularEventExist() || limitedEvent->IsRegularEventOnly();
}

// Gives 0 while no ranking call is kept, so 0 does not prove that the player has no points.
uint32_t LimitedEventPanel::PlayerPoint() const
{
    return rankingData ? rankingData->GetPoint(0, RankingData::RankPage::MyRanking) : 0;
}

void LimitedEventPanel::Initialize(const MasterLimitedEvent* event)
{
    // Copied before any layout, because IsFullSize, and through it the widths used by resize and
    // the tabs, reads this member.
    limitedEvent = event ? std::optional<MasterLimitedEvent>(*event) : std::nullopt;
    // Held before the parts are checked, so the world is paused even when the method returns
    // early; Close or OnDestroy releases it.
    pause.Hold(WorldData::PauseMode::Map);
    addCommonParts(SystemTextExt::Text(SystemText::LimitedEventAutoMoveTitle), true, true);
    initialize();

    kingdom::RegularEvent* regular = RegularEventBlock();
    LimitedEventAutoMoveListPanel* autoMove = AutoMoveList();
    LimitedEventRankingListPanel* ranking = RankingList();
    LimitedEventRewardList* reward = RewardList();
    engine::UITable* table = Table();
    ScrollObject* scroll = Scroll();
    TabObject* tabs = Tabs();
    FooterButton* closeFooter = CloseFooterButton();
    engine::GameObject* eventObject = LimitedEventObject();
    // All nine parts are required. With one missing, no listener is added and nothing is laid out.
    if (!regular || !autoMove || !ranking || !reward || !table || !scroll || !tabs || !closeFooter || !eventObject) {
        return;
    }
    // Added before the tabs are set up, so that an Error raised while they start would still bring
    // up the alert.
    rankingDataLoaded.Add(ActionPropaty<int>::ListenerType::Bind(this, &LimitedEventPanel::checkRequestError), true);
    listening = true;

    resize();
    rewardPoint = 0;
    const MasterLimitedEvent* shown = limitedEvent ? &*limitedEvent : nullptr;
    regular->Initialize(this, shown);

    // Without a typed event there is nothing for the tabs to show, so the event part and the tab
    // bar are hidden and their contents are not initialised.
    if (!shown || shown->IsRegularEventOnly()) {
        eventObject->SetActive(false);
        tabs->GetGameObject().SetActive(false);
    } else {
        eventObject->SetActive(true);
        autoMove->Initialize(this, shown);
        reward->Initialize(this, shown);
        ranking->Initialize(this, shown);
        tabs->GetGameObject().SetActive(true);
        tabs->Initialization(this);
        // Makes the on/off switch for one tab's content. The tab bar keeps the switch, so it holds
        // a reference that turns null once the object is destroyed, instead of a plain pointer.
        const auto content = [](engine::Component* tab) {
            const engine::Ref<engine::GameObject> object(&tab->GetGameObject());
            return [object](bool on) {
                if (engine::GameObject* o = object.Get()) {
                    o->SetActive(on);
                }
            };
        };
        // The first tab starts on; the other two contents wait for their tabs.
        reward->GetGameObject().SetActive(false);
        ranking->GetGameObject().SetActive(false);
        autoMove->GetGameObject().SetActive(true);
        // The description comes first because its content is the one left active above; a new tab
        // order needs the same change in those three SetActive calls.
        tabs->Add(SystemTextExt::Text(SystemText::Description), content(autoMove));
        tabs->Add(SystemTextExt::Text(SystemText::Point), content(reward));
        tabs->Add(SystemTextExt::Text(SystemText::Ranking), content(ranking));
    }

    // The regular block and the event part may have been resized, shown or hidden since resize
    // laid out the table. The rows are placed again first, and the view then goes back to its
    // start with the final layout.
    table->Reposition();
    if (engine::UIScrollView* view = scroll->ScrollView.Get()) {
        view->ResetPosition();
    }
    const engine::Ref<LimitedEventPanel> self(this);
    closeFooter->SetLabel(SystemTextExt::Text(SystemText::Close));
    closeFooter->SetButtonEvent(this, [self] {
        if (LimitedEventPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
}

namespace {

// Every drag-scroll component under the object that drags that view.
void disableOuterDrags(engine::GameObject& object, const engine::UIScrollView* view)
{
    // Only components bound to this view are switched off. A list inside a tab that drags its own
    // view keeps working.
    if (auto* drag = object.GetComponent<engine::UIDragScrollView>(); drag && drag->ScrollView() == view) {
        drag->SetEnabled(false);
    }
    for (engine::GameObject* c : object.Children()) {
        disableOuterDrags(*c, view);
    }
}

} // namespace

// A view height of 0 or less counts as unset. For example, a height of 700 gives 700, while 0 with
// a clip region 650 high gives 650; without a view or a clip panel the result is 0.
int LimitedEventPanel::ScrollHeight(const ScrollObject& scroll)
{
    if (scroll.ViewSize.y > 0) {
        return static_cast<int>(scroll.ViewSize.y);
    }
    const engine::UIScrollView* view = scroll.ScrollView.Get();
    const engine::UIPanel* clip = view ? view->GetGameObject().GetComponent<engine::UIPanel>() : nullptr;
    return clip ? static_cast<int>(clip->BaseClipRegion().height) : 0;
}

// The value is clamped before the cast, since an unsigned point total can exceed the signed 32-bit
// range: 3000000000 becomes 2147483647 instead of turning negative.
std::string LimitedEventPanel::CommaNumber(int64_t value)
{
    return EngineUtility::CommaNumber3(static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

// Either argument may be null and is then skipped. The list and its bar together stay 20 narrower
// than the window: 600 + 20 in 640 at full size, 580 + 20 in 620 otherwise.
void LimitedEventPanel::ResizeTab(ScrollObject* scroll, engine::UISprite* bg) const
{
    if (scroll) {
        scroll->Resize(SubScrollViewSize(), ScrollHeight(*scroll), SubScrollBarSize());
    }
    if (bg) {
        bg->SetWidth(SubWindowSize());
    }
}

void LimitedEventPanel::resize()
{
    ScrollObject* scroll = Scroll();
    if (!scroll) {
        return;
    }
    // The object's current height is handed back to it, so only the width and the bar change.
    scroll->Resize(ScrollViewSize(), ScrollHeight(*scroll), ScrollBarSize());
    // The tabs get their width before the table is repositioned, so that the rows are placed by
    // the new sizes.
    if (TabObject* tabs = Tabs()) {
        tabs->Resize(SubWindowSize());
    }
    if (engine::UITable* table = Table()) {
        table->Reposition();
    }
    // With one block alone the page is not meant to scroll, so touches on it must not drag the
    // outer view.
    if (IsFullSize()) {
        if (engine::UIScrollView* view = scroll->ScrollView.Get()) {
            disableOuterDrags(view->GetGameObject(), view);
        }
    }
    // Asks Update for one more reset of the scroll position after this new layout.
    initFlag = false;
}

void LimitedEventPanel::Update()
{
    AbstractPanel::Update();
    ScrollObject* scroll = Scroll();
    engine::UIScrollView* view = scroll ? scroll->ScrollView.Get() : nullptr;
    // The view and its panel may not be there in the first frames, so the reset waits for both and
    // then runs once per resize. Without the flag every frame would pull the view back to its
    // start.
    if (!initFlag && view && scroll->ScrollPanel.Get()) {
        initFlag = true;
        view->ResetPosition();
    }
}

// Several tabs can call this freely: only the call that finds None sends a request, and the others
// are answered through the shared status.
void LimitedEventPanel::LoadRankingData()
{
    switch (status()) {
    case LoadStatus::Ok:
        // The answer holds every page: a page change needs no new request.
        rankingDataLoaded.FourceExec(static_cast<int>(LoadStatus::Ok));
        return;
    case LoadStatus::None:
        // Set before the request, because the answer may come during the call; set afterwards,
        // Loading would overwrite that Ok or Error.
        setStatus(LoadStatus::Loading);
        request(false);
        return;
    // While Loading, the answer on its way will reach the listeners. After an Error nothing is
    // asked again, as the alert's button closes the screen.
    default:
        return;
    }
}

void LimitedEventPanel::request(bool receive)
{
    // Without an event running the call answers before it returns: its status is then raised only
    // once the call is kept, so that the tabs never read the answer it replaces.
    struct Pending {
        bool returned = false;
        std::optional<LoadStatus> early;
    };
    // Shared with the callbacks, which can run long after this method has returned.
    const auto pending = std::make_shared<Pending>();
    const engine::Ref<LimitedEventPanel> self(this);
    // An answer during the call is only noted: early becomes Ok, rankingData is assigned, and the
    // status is raised at the end. A later answer finds returned set and raises the status
    // directly, if the screen still exists.
    const auto answered = [self, pending](LoadStatus status) {
        if (!pending->returned) {
            pending->early = status;
        } else if (LimitedEventPanel* p = self.Get()) {
            p->setStatus(status);
        }
    };
    auto ok = [answered] { answered(LoadStatus::Ok); };
    auto ng = [answered] { answered(LoadStatus::Error); };
    rankingData = receive ? RankingData::ReceiveRequest(ok, ng) : RankingData::ViewRequest(ok, ng);
    pending->returned = true;
    if (pending->early) {
        setStatus(*pending->early);
    }
}

// Hears every status change but acts on Error alone. The alert's only button sends
// "CloseButtonClick" to this panel, so a failed request ends with the screen closing.
void LimitedEventPanel::checkRequestError(int mode)
{
    if (static_cast<LoadStatus>(mode) != LoadStatus::Error) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError),
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(),
                                                    std::string("CloseButtonClick"), true, AtlasImage::button_foot_green,
                                                    false, true),
                            std::nullopt, true);
    }
}

void LimitedEventPanel::ReceiptButtonClick()
{
    // A claim needs an answer that holds a reward; while a request is loading or after a failure
    // the tap is ignored without a sound.
    if (!isEnableButtons() || status() != LoadStatus::Ok || !rankingData || !rankingData->IsReward()) {
        return;
    }
    playSE("se_ok");
    const MasterLimitedEvent* collecting = nullptr;
    // Searches all events, not just the one on screen: any row that is active and in its holding
    // period means points are still being collected. The first match decides.
    for (const std::shared_ptr<MasterLimitedEvent>& row : Master::LimitedEvent()) {
        if (row && row->IsActiveDate() && row->IsHoldingPeriod()) {
            collecting = row.get();
            break;
        }
    }
    // An event id of 0 counts as no running event.
    if (!collecting || collecting->EventId() == 0) {
        // The receipt period: the server hands the rewards out on the receive request.
        rankingDataLoaded.SetDirectValue(static_cast<int>(LoadStatus::None));
        Receipt();
        return;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    engine::GameObject* self = &GetGameObject();
    // While points are still being collected the player is asked before a server save. No leads to
    // the empty saveEndButtonClick, so nothing is sent.
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::PointServerSave),
                        {AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Yes), self, std::string("saveRankYesButtonClick"),
                                                 true, AtlasImage::button_foot_green, false, true),
                         AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::No), self, std::string("saveEndButtonClick"),
                                                 true, AtlasImage::button_foot_green, false, true)},
                        std::nullopt, true);
}

// Sends the receive request, whose answer replaces rankingData before Ok is raised, so listeners
// then read the new data. After an Error it does nothing.
void LimitedEventPanel::Receipt()
{
    if (status() == LoadStatus::Error) {
        return;
    }
    setStatus(LoadStatus::Loading);
    request(true);
}

void LimitedEventPanel::saveRankYesButtonClick()
{
    GameSystem* system = GameSystem::Instance();
    if (!system) {
        return;
    }
    // Enabled before the local data is written and the save starts. From here on each way out has
    // to call ClearPointReceiveMark, which both callbacks do, directly or through cbSaveOk and
    // cbSaveNg.
    GameSystem::EnablePointReceive();
    system->WriteLocalSaveData();
    const engine::Ref<LimitedEventPanel> self(this);
    system->StartSaveProc(
        [self] {
            if (LimitedEventPanel* p = self.Get()) {
                p->cbSaveOk();
            } else {
                // The mark belongs to GameSystem and outlives this screen, so it is cleared even
                // when no panel is left to show the result.
                GameSystem::ClearPointReceiveMark();
            }
        },
        [self] {
            if (LimitedEventPanel* p = self.Get()) {
                p->cbSaveNg();
            } else {
                GameSystem::ClearPointReceiveMark();
            }
        },
        true, true);
}

void LimitedEventPanel::cbSaveOk()
{
    if (rankingData) {
        // Stored before Ok is raised again, so that listeners reading RewardPoint get the new
        // total: with 1200 points it goes from 0 to 1200. No new ranking request is made.
        rewardPoint = PlayerPoint();
        rankingDataLoaded.FourceExec(static_cast<int>(LoadStatus::Ok));
    }
    GameSystem::ClearPointReceiveMark();
    if (AbstractRoot* root = Root()) {
        // Closing this alert calls hideReceiptButton, which shows the gift box notice as a second
        // step.
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::ServerSaveSuccess),
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                    std::string("hideReceiptButton"), true, AtlasImage::button_foot_green,
                                                    false, true),
                            std::nullopt, true);
    }
}

// Leaves rewardPoint and the load status as they were, so the screen still shows the state from
// before the save.
void LimitedEventPanel::cbSaveNg()
{
    GameSystem::ClearPointReceiveMark();
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::ServerSaveError),
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                    std::string("saveEndButtonClick"), true, AtlasImage::button_foot_green,
                                                    false, true),
                            std::nullopt, true);
    }
}

void LimitedEventPanel::hideReceiptButton()
{
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::PleaseCheckGiftBox),
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                    std::string("saveEndButtonClick"), true, AtlasImage::button_foot_green,
                                                    false, true),
                            std::nullopt, true);
    }
}

void LimitedEventPanel::Close()
{
    AbstractPanel::Close();
    // OnDestroy releases the hold as well, for a screen destroyed without Close; after a normal
    // close the release therefore runs twice.
    pause.Release();
}

void LimitedEventPanel::OnDestroy()
{
    pause.Release();
    // The listeners go before the base class tears down, so that no status change can call into a
    // panel being destroyed.
    rankingDataLoaded.RemoveAll();
    AbstractPanel::OnDestroy();
}

// This AbstractRoot member is defined here because AddPlainPanel needs the complete
// LimitedEventPanel type.
void AbstractRoot::AddLimitedEventPanel(const MasterLimitedEvent* limitedEvent)
{
    AddPlainPanel<LimitedEventPanel>("LimitedEventPanel", limitedEvent);
}

} // namespace kingdom
