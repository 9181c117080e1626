// AreaMainPanel: the HUD's set-up, its once-a-frame refresh and its buttons.
#include "ui/screens/title_hud/hud/AreaMainPanel.h"

#include <nlohmann/json.hpp>

#include "battle/MatchData.h"
#include "behaviour/AutoCollectionManager.h"
#include "behaviour/ThinkNPC.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "field/AbstractController.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "field/InteriorModeController.h"
#include "field/cameras/AreaCamera.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/user/User.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/controls/VirtualJoyStick.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/KingdomRankingPanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/HandItemDrawer.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/life_town/gacha/GachaPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanelCutInAnimation.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/hud/MainButton.h"
#include "ui/screens/title_hud/dialogs/MicroAlertPanel.h"
#include "ui/screens/title_hud/widgets/ParamDrawer.h"
#include "ui/screens/title_hud/widgets/SimpleProfileDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs the main HUD: template paths are read first, Initialize wires the buttons and listeners,
// and Update then refreshes the display once a frame. Player values go into observable members
// such as explorePoint and equipPanelZone, whose listeners write the labels and drawers. The run
// value switches the parameter listeners on and off, and OnDestroy sets it to false to detach
// them. Widgets are looked up by path at each use, so a template may lack one and the code for it
// does nothing. Screens open through the root, with weak references in callbacks that may outlive
// the HUD.
void AreaMainPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ExplorePointLabel", explorePointLabelPath);
    engine::Fields::Read(fields, "JobOrSchoolPointLabel", jobOrSchoolPointLabelPath);
    engine::Fields::Read(fields, "JobOrSchoolIcon", jobOrSchoolIconPath);
    engine::Fields::Read(fields, "AreaNameLabel", areaNameLabelPath);
    engine::Fields::Read(fields, "AutoMoveObject", autoMovePath);
    engine::Fields::Read(fields, "DateMoveObject", dateMovePath);
    engine::Fields::Read(fields, "AutoCollectObject", autoCollectPath);
    engine::Fields::Read(fields, "MissionProgress", missionProgressPath);
    engine::Fields::Read(fields, "FadePanel", fadePanelPath);
    engine::Fields::Read(fields, "MicroAlertPanel", microAlertPath);
    engine::Fields::Read(fields, "ItemGetObject", itemGetPath);
    engine::Fields::Read(fields, "SimpleProfileDrawer", simpleProfilePath);
    engine::Fields::Read(fields, "HandItemDrawer", handItemDrawerPath);
    engine::Fields::Read(fields, "BottomMenuObject", bottomMenuPath);
    engine::Fields::Read(fields, "BottomMenuArrow", bottomMenuArrowPath);
    engine::Fields::Read(fields, "ZoomBackGround", zoomBackGroundPath);
    engine::Fields::Read(fields, "GameModeObject", gameModePaths);
    engine::Fields::Read(fields, "InteriorModeObject", interiorModePaths);
    // MenuNames and menuPaths share one index, which is also the value of the Menu enum that
    // MenuButton casts. A new menu needs the same position in all three.
    for (int i = 0; i < MenuCount; ++i) {
        engine::Fields::Read(fields, MenuNames[i], menuPaths[i]);
    }
    engine::Fields::Read(fields, "JoyStick", joyStickPath);
    engine::Fields::Read(fields, "LevelUpObject", levelUpPath);
    engine::Fields::Read(fields, "LevelUpDrawers", levelUpDrawerPaths);
    engine::Fields::Read(fields, "changeBaitButton", changeBaitButtonPath);
    engine::Fields::Read(fields, "fishingVm", fishingVmPath);
    engine::Fields::Read(fields, "FishingObject", fishingObjectPath);
    readPlateFields(fields);
}

VirtualJoyStick* AreaMainPanel::JoyStick() const
{
    engine::GameObject* object = child(joyStickPath);
    return object ? object->GetComponent<VirtualJoyStick>() : nullptr;
}

bool AreaMainPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once, on the first message. Its keys are the names that templates and
    // alerts send, so renaming a handler here means changing the sender as well.
    static const engine::MessageTable<AreaMainPanel> table{
        {"MenuDetailsButtonClick", [](AreaMainPanel& p, const std::any&) { p.MenuDetailsButtonClick(); }},
        {"ZoomButtonClick", [](AreaMainPanel& p, const std::any&) { p.ZoomButtonClick(); }},
        {"SaveButtonClick", [](AreaMainPanel& p, const std::any&) { p.SaveButtonClick(); }},
        {"AutoMoveCancelButtonClick", [](AreaMainPanel& p, const std::any&) { p.AutoMoveCancelButtonClick(); }},
        {"HandItemButtonClick", [](AreaMainPanel& p, const std::any&) { p.HandItemButtonClick(); }},
        {"ItemBagButtonClick", [](AreaMainPanel& p, const std::any&) { p.ItemBagButtonClick(); }},
        {"OfflineActionButtonClick", [](AreaMainPanel& p, const std::any&) { p.OfflineActionButtonClick(); }},
        {"CalendarButtonClick", [](AreaMainPanel& p, const std::any&) { p.CalendarButtonClick(); }},
        {"JobOrSchoolPointButtonClick", [](AreaMainPanel& p, const std::any&) { p.JobOrSchoolPointButtonClick(); }},
        {"ExplorePointButtonClick", [](AreaMainPanel& p, const std::any&) { p.ExplorePointButtonClick(); }},
        {"PremiumButtonClick", [](AreaMainPanel& p, const std::any&) { p.PremiumButtonClick(); }},
        {"moveFomosConfirmYesButtonClick",
         [](AreaMainPanel& p, const std::any&) { p.moveFomosConfirmYesButtonClick(); }},
        {"ZoneInfoButtonClick", [](AreaMainPanel& p, const std::any&) { p.ZoneInfoButtonClick(); }},
    };
    // The panel's own names are tried first; an unknown one goes on to the base class.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* AreaMainPanel::child(const std::string& path) const
{
    // A field missing from the template leaves its path empty, and this turns it into null. The
    // lookups built on child check for that, which makes the widgets optional.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* AreaMainPanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UISprite* AreaMainPanel::sprite(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

void AreaMainPanel::setActive(engine::GameObject* object, bool active)
{
    if (object) {
        object->SetActive(active);
    }
}

FadePanel* AreaMainPanel::Fade() const
{
    engine::GameObject* o = child(fadePanelPath);
    return o ? o->GetComponent<FadePanel>() : nullptr;
}

MainButton* AreaMainPanel::MenuButton(Menu which) const
{
    engine::GameObject* o = child(menuPaths[static_cast<int>(which)]);
    return o ? o->GetComponent<MainButton>() : nullptr;
}

// Without a player the answer is false. It decides on the warp button, on the press of it and on
// the question that follows a boost.
bool AreaMainPanel::IsWarpUnlocked()
{
    const HumanData* player = WorldData::PlayerData();
    return player && player->IsCompletedQuest(212, false);
}

// Null when the panel stands under a root of another kind.
AreaRoot* AreaMainPanel::areaRoot() const { return dynamic_cast<AreaRoot*>(Root()); }

AreaController* AreaMainPanel::areaController() { return AreaController::Instance(); }

AbstractController* AreaMainPanel::abstractController() { return AbstractController::GetInstance(); }

// ---- Set-up ----

void AreaMainPanel::Initialize()
{
    initialize();
    if (engine::UILabel* name = label(areaNameLabelPath)) {
        // If the format text is missing, "{0}" shows the bare area name.
        name->SetText(StringExt::FormatText(SystemTextExt::GetText(SystemText::AreaNameFormat).value_or("{0}"),
                                            {AbstractController::CurrentAreaName()}));
    }
    RefleshButton();
    setupEquipPanelButton();
    // The two lists are opposites: objects of the game mode are shown exactly when those of the
    // interior mode are hidden. The mode is read once here, so a later change needs another pass.
    const bool interior = InteriorModeController::IsVirtualMode();
    for (const std::string& path : gameModePaths) {
        setActive(child(path), !interior);
    }
    for (const std::string& path : interiorModePaths) {
        setActive(child(path), interior);
    }
    wireMenuButtons();
    // The values are brought up to date before runListener attaches the listeners that display
    // them, so these do not start from the defaults.
    updateParameters();
    runHandle = Listener<bool>([this](bool running) { runListener(running); });
    run.Add(runHandle, true);
    setupEquipPanelView();
    applyBottomMenu();
    setActive(child(itemGetPath), false);
    setupLevelUp();
    if (FadePanel* fade = Fade()) {
        // The cover is set to opaque black and switched off at once, so that it does not lie over
        // the HUD until a fade starts.
        fade->Initialize(engine::Color(0, 0, 0, 1));
        fade->GetGameObject().SetActive(false);
    }
    updateMissionProgress();
    checkBadges();
    // Without a current event, or outside its dates, the button is hidden. The press checks the
    // same condition again, because the event may end while the HUD is open.
    if (MainButton* event = MenuButton(Menu::Event)) {
        const MasterLimitedEvent* current = Master::GetLimitedEventRecord();
        event->SetActive(current && current->IsActiveDate());
    }
}

void AreaMainPanel::wireMenuButtons()
{
    // All or nothing: one missing button leaves the whole menu without handlers. In return the
    // wire lambda below may use the result of MenuButton without a null check.
    for (int i = 0; i < MenuCount; ++i) {
        if (!MenuButton(static_cast<Menu>(i))) {
            return;
        }
    }
    const auto wire = [this](Menu which, std::function<void()> handler) {
        MenuButton(which)->SetButtonEvent(this, std::move(handler));
    };
    wire(Menu::Shop, [this] {
        if (AbstractRoot* root = Root()) {
            root->AddShopMenuPanel();
        }
        playSE("se_ok");
    });
    wire(Menu::Notice, [this] {
        if (AbstractRoot* root = Root()) {
            // The callback captures nothing and looks the root up again when it runs, so it does
            // not depend on this HUD still being there.
            root->AddLoginBonusPanel(false, [](std::shared_ptr<LoginbonusData>) {
                if (AbstractRoot* r = AbstractRoot::Find()) {
                    r->AddWebPanel(GameSystem::URLType::WhatsNew, nullptr);
                }
            });
        }
        playSE("se_ok");
    });
    wire(Menu::Friend, [this] {
        if (AbstractRoot* root = Root()) {
            root->AddFriendListPanel(playerData(), nullptr);
        }
        playSE("se_ok");
    });
    wire(Menu::Quest, [this] { MissionButtonClick(); });
    wire(Menu::Giftbox, [this] { GiftButtonClick(); });
    wire(Menu::Character, [this] {
        if (AbstractRoot* root = Root()) {
            root->AddCharacterMenuPanel();
        }
        playSE("se_ok");
    });
    wire(Menu::Fast, [this] { AutoMoveButtonClick(); });
    wire(Menu::Warp, [this] { WarpMoveButtonClick(); });
    wire(Menu::Lottery, [this] {
        if (AbstractRoot* root = Root()) {
            root->AddGachaMenuPanel(GachaPanel::Mode::Costume);
        }
        playSE("se_ok");
    });
    wire(Menu::Event, [this] {
        const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
        // Past its dates the event opens nothing and plays no sound, even if the button is still
        // on the screen.
        if (!event || !event->IsActiveDate()) {
            return;
        }
        if (AbstractRoot* root = Root()) {
            root->AddLimitedEventPanel(event);
        }
        playSE("se_ok");
    });
    wire(Menu::Setting, [this] {
        if (AbstractRoot* root = Root()) {
            root->AddConfigPanel(SystemTextExt::GetText(SystemText::TitleConfig), nullptr);
        }
        playSE("se_ok");
    });
    wire(Menu::Combat, [this] {
        if (AbstractRoot* root = Root()) {
            root->AddEquipmentMenuPanel();
        }
        playSE("se_ok");
    });
    wire(Menu::Kingdom, [this] {
        if (AbstractRoot* root = Root()) {
            root->AddBoardMenuPanel();
        }
        playSE("se_ok");
    });
    wire(Menu::Support, [this] {
        if (AbstractRoot* root = Root()) {
            root->AddInfoMenuPanel();
        }
        playSE("se_ok");
    });
    wire(Menu::Guide, [this] {
        if (AbstractRoot* root = Root()) {
            root->AddGuideListPanel();
        }
        playSE("se_ok");
    });
}

void AreaMainPanel::MissionButtonClick()
{
    if (AbstractRoot* root = Root()) {
        root->AddMissionListPanel(nullptr);
    }
    playSE("se_ok");
}

void AreaMainPanel::GiftButtonClick()
{
    if (AbstractRoot* root = Root()) {
        // The mail panel may close after the HUD has gone, so the callback holds a Ref. While the
        // HUD lives, the badges are checked at once instead of waiting for the interval.
        engine::Ref<AreaMainPanel> self(this);
        root->AddMailPanel([self] {
            if (AreaMainPanel* hud = self.Get()) {
                hud->checkBadges();
            }
        });
    }
    playSE("se_ok");
}

void AreaMainPanel::WarpMoveButtonClick()
{
    // RefleshButton already hides the locked button; this keeps the rule for a call that comes
    // another way.
    if (!IsWarpUnlocked()) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddWarpMoveListPanel(nullptr);
    }
    playSE("se_ok");
}

void AreaMainPanel::AutoMoveButtonClick()
{
    if (AbstractRoot* root = Root()) {
        root->AddAutoMoveListPanel(nullptr);
    }
    playSE("se_ok");
}

// True attaches the parameter listeners and, in some cases, the camera's; false takes them off.
// The handles are members because the camera's listener has to be removed by its handle later.
void AreaMainPanel::runListener(bool running)
{
    if (running) {
        exploreHandle = Listener<int32_t>([this](int32_t v) { explorePointListener(v); });
        adultHandle = Listener<bool>([this](bool v) { adultFlagListener(v); });
        jobOrSchoolHandle = Listener<int32_t>([this](int32_t v) { jobOrSchoolPointListener(v); });
        explorePoint.Add(exploreHandle, true);
        adultFlag.Add(adultHandle, true);
        jobOrSchoolPoint.Add(jobOrSchoolHandle, true);
        AbstractController* controller = areaController();
        AreaCamera* camera = controller ? controller->Camera() : nullptr;
        const GameSystem* system = GameSystem::Instance();
        // The camera link is made when there is a camera, the system flags a warp of the player
        // and the interior mode is off. cameraLinked records this, so that the detaching half
        // undoes just what was done.
        if (camera && system && system->IsEventWarpPlayerFlag() && !InteriorModeController::IsVirtualMode()) {
            cameraHandle = Listener<bool>([this](bool enabled) { areaCameraLink(enabled); });
            camera->RenderEnable().Add(cameraHandle, true);
            cameraLinked = true;
        }
        return;
    }
    // This drops the listener on run as well, so setting run back to true has no effect here until
    // Initialize adds it again.
    run.RemoveAll();
    explorePoint.RemoveAll();
    adultFlag.RemoveAll();
    jobOrSchoolPoint.RemoveAll();
    if (cameraLinked) {
        // The controller and its camera are looked up anew rather than remembered, since either
        // may be gone when the HUD is torn down.
        AbstractController* controller = areaController();
        if (AreaCamera* camera = controller ? controller->Camera() : nullptr) {
            // RenderEnable belongs to the camera and may have other listeners, so one handle is
            // removed here, whereas the panel's own values are cleared with RemoveAll.
            camera->RenderEnable().Remove(cameraHandle);
        }
        cameraLinked = false;
    }
}

void AreaMainPanel::OnDestroy()
{
    // Detaching goes through runListener(false), which also unlinks the camera. It runs before the
    // base class clean-up, while the panel's objects can still be looked up.
    run.SetValue(false);
    if (WidgetLayout::ViewModel* layout = FishingViewModel()) {
        layout->enabledState.Remove(fishingEnabledHandle);
    }
    equipPanelZone.RemoveAll();
    AbstractPanel::OnDestroy();
}

void AreaMainPanel::areaCameraLink(bool enabled)
{
    // Switches the direct children and leaves the panel's own object as it is.
    for (engine::GameObject* c : GetGameObject().Children()) {
        setActive(c, enabled);
    }
}

// ---- The points ----

void AreaMainPanel::setPointLabel(const std::string& path, int32_t value) const
{
    if (engine::UILabel* l = label(path)) {
        l->SetText(std::to_string(value));
        // The limit itself counts as a warning: a value equal to WarningPoint already gets the
        // warning colour.
        l->SetColor(value >= WarningPoint ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor);
    }
}

void AreaMainPanel::explorePointListener(int32_t value) { setPointLabel(explorePointLabelPath, value); }

void AreaMainPanel::jobOrSchoolPointListener(int32_t value) { setPointLabel(jobOrSchoolPointLabelPath, value); }

void AreaMainPanel::adultFlagListener(bool adult)
{
    if (engine::UISprite* icon = sprite(jobOrSchoolIconPath)) {
        icon->SetSpriteName(AtlasImageExt::GetName(adult ? AtlasImage::main_job : AtlasImage::main_school).value_or(""));
    }
    const HumanData* player = WorldData::PlayerData();
    const int32_t points = !player ? 0 : (adult ? player->JobPointLocal() : player->SchoolPointLocal());
    // The flag changes where the points come from, job or school, so the matching number is sent
    // to the label together with the new icon. FourceExec notifies the listeners even when the
    // number is the same. Without a player it is 0.
    jobOrSchoolPoint.FourceExec(points);
}

void AreaMainPanel::updateParameters()
{
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        return;
    }
    const bool adult = player->IsAdult();
    // The flag is set before the points, so the icon has changed by the time the number for the
    // new source arrives. Without a player the last values stay on display.
    adultFlag.SetValue(adult);
    explorePoint.SetValue(player->ExplorePointLocal());
    jobOrSchoolPoint.SetValue(adult ? player->JobPointLocal() : player->SchoolPointLocal());
}

// ---- Once a frame ----

void AreaMainPanel::Update()
{
    AbstractPanel::Update();
    // This has to precede updateEquipPanel, which reads whether the auto-collect indicator is
    // active; in the other order it would see the state of the previous frame.
    updateAutoMoveIndicators();
    updateEquipPanel();
    updateParameters();
    updateLevelUpTimer();
    updateMissionProgress();
    mailCheckTimer += engine::Time::DeltaTime();
    // checkBadges resets the timer itself, so a direct call, such as the one after the mail panel,
    // also starts a new interval.
    if (mailCheckTimer >= mailCheckInterval) {
        checkBadges();
    }
    updateNamePlates();
}

void AreaMainPanel::updateAutoMoveIndicators()
{
    engine::GameObject* autoCollect = child(autoCollectPath);
    engine::GameObject* autoMove = child(autoMovePath);
    engine::GameObject* dateMove = child(dateMovePath);
    // While the world is paused the indicators are hidden and the sleep setting is left as it was.
    if (WorldData::IsPauseWorld()) {
        setActive(autoCollect, false);
        setActive(autoMove, false);
        setActive(dateMove, false);
        return;
    }
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return;
    }
    bool noSleep = false;
    // A date, the dead view, or a home restraint before the player has arrived home all show the
    // date indicator in place of the auto-move one and keep sleep off.
    if (player->IsDate() || player->IsDeadViewPC() || (MatchData::isHomeRestraint(player) && !player->IsArrivedHome())) {
        setActive(autoMove, false);
        setActive(dateMove, true);
        noSleep = true;
    } else {
        setActive(dateMove, false);
        // Auto-move means that the player is neither in a working motion nor under manual control.
        // The same value decides on the collecting indicator and on sleep.
        const bool isAutoMove = !player->IsWorkingMotion() && !player->IsManual();
        setActive(autoMove, isAutoMove);
        setActive(autoCollect, AutoCollectionManager::IsAutoCollecting(isAutoMove));
        noSleep = isAutoMove;
    }
    const GameSystem* system = GameSystem::Instance();
    // During a system fade the sleep setting is not touched; the next frame after it sets the
    // right value, since this runs once a frame.
    if (!system || !system->IsNowFade()) {
        GameSystem::SetSleepEnabled(!noSleep);
    }
}

void AreaMainPanel::StartMisisonProgressAnimation()
{
    engine::UISprite* highlight = sprite(missionProgressPath);
    if (!highlight) {
        return;
    }
    highlight->SetAlpha(0);
    // Starts the one-second countdown that updateMissionProgress turns into a rise and fall of the
    // alpha. Calling it during a run starts over from transparent.
    missionProgressTimer = 1.0f;
}

void AreaMainPanel::ShowMicroAlert(const std::string& message)
{
    engine::GameObject* o = child(microAlertPath);
    if (MicroAlertPanel* toast = o ? o->GetComponent<MicroAlertPanel>() : nullptr) {
        toast->Show(message);
    }
}

void AreaMainPanel::updateMissionProgress()
{
    engine::UISprite* highlight = sprite(missionProgressPath);
    // A timer at zero means that no highlight is running, and the sprite's alpha is left alone.
    if (!highlight || !(missionProgressTimer > 0)) {
        return;
    }
    missionProgressTimer -= engine::Time::DeltaTime();
    // The first half second rises and the second falls. With 0.75 s left the alpha is (1 - 0.75) *
    // 2 = 0.5, near 0.5 s it is close to 1, and with 0.25 s left it is 0.25 * 2 = 0.5 again.
    if (missionProgressTimer > 0.5f) {
        highlight->SetAlpha((1.0f - missionProgressTimer) * 2.0f);
    } else if (missionProgressTimer > 0) {
        highlight->SetAlpha(missionProgressTimer * 2.0f);
    } else {
        // A frame may overshoot the end, so alpha and timer are set to exact zeros instead of
        // keeping a negative rest.
        highlight->SetAlpha(0);
        missionProgressTimer = 0;
    }
}

void AreaMainPanel::checkBadges()
{
    mailCheckTimer = 0;
    if (MainButton* quest = MenuButton(Menu::Quest)) {
        const HumanData* player = WorldData::PlayerData();
        quest->SetNew(player && player->IsExistNewQuest());
    }
    if (MainButton* gift = MenuButton(Menu::Giftbox)) {
        // Either reason is enough for the mark: unread mail or the gacha's receive flag.
        gift->SetNew(User::IsUnreadMail() || GachaPanel::GachaReciveFlag);
    }
}

// ---- Input gate ----

bool AreaMainPanel::isEnableButtons() const
{
    if (!AbstractPanel::isEnableButtons() || WorldData::IsPauseWorld()) {
        return false;
    }
    // An accepted press also calls BackgroundNPC, so asking this question has an effect; a refused
    // one returns before it.
    ThinkNPC::BackgroundNPC();
    return true;
}

bool AreaMainPanel::isEnableGameModeButtons() const
{
    // For the buttons that belong to the ordinary game: the calendar and the two rankings refuse
    // in the interior mode.
    return isEnableButtons() && !InteriorModeController::IsVirtualMode();
}

// ---- Bottom menu and zoom ----

void AreaMainPanel::applyBottomMenu()
{
    if (engine::GameObject* bar = child(bottomMenuPath)) {
        if (engine::Tweener* tween = bar->GetComponent<engine::Tweener>()) {
            // The flag gives the direction of the tween, so the same call opens and closes the
            // bar. Initialize uses it too, to bring bar and arrow in line with the starting state.
            tween->Play(isShowBottomMenuDetails);
        }
    }
    if (engine::UISprite* arrow = sprite(bottomMenuArrowPath)) {
        arrow->SetSpriteName(AtlasImageExt::GetName(isShowBottomMenuDetails ? AtlasImage::button_bottom_arrow_down
                                                                             : AtlasImage::button_bottom_arrow_up)
                                 .value_or(""));
    }
}

void AreaMainPanel::MenuDetailsButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    isShowBottomMenuDetails = !isShowBottomMenuDetails;
    applyBottomMenu();
    playSE("se_ok");
}

void AreaMainPanel::refleshZoomFace()
{
    if (engine::UISprite* face = sprite(zoomBackGroundPath)) {
        face->SetSpriteName(
            AtlasImageExt::GetName(AbstractController::IsZoom() ? AtlasImage::main_zoom_1 : AtlasImage::main_zoom_2)
                .value_or(""));
    }
}

void AreaMainPanel::RefleshButton()
{
    if (MainButton* warp = MenuButton(Menu::Warp)) {
        warp->SetActive(IsWarpUnlocked());
    }
    refleshZoomFace();
}

void AreaMainPanel::ZoomButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    if (AbstractController* controller = abstractController()) {
        controller->ToggleZoom();
    }
    // Refreshed even without a controller; the face then simply repeats the current state.
    refleshZoomFace();
    playSE("se_zoom");
}

void AreaMainPanel::SaveButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    if (GameSystem* system = GameSystem::Instance()) {
        system->StartSaveProc([] {}, nullptr, false, true);
    }
    playSE("se_ok");
}

void AreaMainPanel::AutoMoveCancelButtonClick()
{
    HumanData* player = WorldData::PlayerData();
    if (!isEnableButtons()) {
        // With the buttons refused, for instance during a pause, a press may still cancel auto
        // collection if TestAction agrees. It does so silently and leaves the player's action
        // alone.
        if (player && AutoCollectionManager::TestAction(player)) {
            AutoCollectionManager::Cancel(player);
        }
        return;
    }
    if (player) {
        // Collection is cancelled first, then the action is reset, and last the figure stops
        // walking. The player may have no view object, in which case there is nothing to stop.
        AutoCollectionManager::Cancel(player);
        player->ResetAction();
        if (Animal* actor = player->ViewObject()) {
            actor->StopWalk();
        }
    }
    playSE("se_ok");
}

// ---- The time skip's fade ----

void AreaMainPanel::StartFadeOut(FadeFinishDelegate fadeFinishDelegate, float duration)
{
    if (FadePanel* fade = Fade()) {
        // The names are seen from two sides: the game fades out while the panel that covers it
        // fades in. The object is switched on first, because Initialize and EndFade leave it
        // inactive. Without a fade panel the delegate is not called.
        fade->GetGameObject().SetActive(true);
        fade->FadeIn(std::move(fadeFinishDelegate), duration, 0);
    }
}

void AreaMainPanel::StartFadeIn(FadeFinishDelegate fadeFinishDelegate, float duration)
{
    if (FadePanel* fade = Fade()) {
        fade->GetGameObject().SetActive(true);
        fade->FadeOut(std::move(fadeFinishDelegate), duration, 0);
    }
}

void AreaMainPanel::EndFade()
{
    if (FadePanel* fade = Fade()) {
        // Neither fade switches the object off in this class, so the caller ends the pair with
        // this call.
        fade->GetGameObject().SetActive(false);
    }
}

void AreaMainPanel::ResetFadePanel()
{
    if (FadePanel* fade = Fade()) {
        fade->ResetFade();
    }
}

// ---- Template buttons whose screens open through the root ----

void AreaMainPanel::HandItemButtonClick()
{
    // The order matters: a refused press does not open the drawer, and an empty hand opens nothing
    // and plays no sound.
    if (isEnableButtons() && ShowHandItem()) {
        playSE("se_ok");
    }
}

void AreaMainPanel::OfflineActionButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->OpenOfflineActionList(false);
    }
    playSE("se_ok");
}

void AreaMainPanel::ItemBagButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddItemBagPanel(false, false, nullptr);
    }
    playSE("se_ok");
}

void AreaMainPanel::CalendarButtonClick()
{
    if (!isEnableGameModeButtons()) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddCalendarPanel();
    }
    playSE("se_ok");
}

void AreaMainPanel::JobOrSchoolPointButtonClick()
{
    if (!isEnableGameModeButtons()) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    if (AbstractRoot* root = Root()) {
        // Without a player the school tab is chosen, as for a child.
        root->AddKingdomRankingPanel(player && player->IsAdult() ? KingdomRankingPanel::Tab::JobPoint
                                                                 : KingdomRankingPanel::Tab::SchoolPoint);
    }
    playSE("se_ok");
}

void AreaMainPanel::ExplorePointButtonClick()
{
    if (!isEnableGameModeButtons()) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddKingdomRankingPanel(KingdomRankingPanel::Tab::ExplorePoint);
    }
    playSE("se_ok");
}

void AreaMainPanel::PremiumButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        root->AddPremiumPanel(PremiumPanel::Mode::Info, nullptr);
    }
}

// ---- Drawers ----

SimpleProfileDrawer* AreaMainPanel::ProfileDrawer() const
{
    engine::GameObject* o = child(simpleProfilePath);
    return o ? o->GetComponent<SimpleProfileDrawer>() : nullptr;
}

bool AreaMainPanel::ShowSimpleProfile(Animal* target)
{
    SimpleProfileDrawer* drawer = ProfileDrawer();
    // False when the template has no drawer or the drawer declines the target, so the caller can
    // tell whether a profile is on display.
    return drawer && drawer->Show(target);
}

void AreaMainPanel::HideSimpleProfile()
{
    if (SimpleProfileDrawer* drawer = ProfileDrawer()) {
        drawer->Hide();
    }
}

HandItemDrawer* AreaMainPanel::HandItemDrawerObject() const
{
    engine::GameObject* o = child(handItemDrawerPath);
    return o ? o->GetComponent<HandItemDrawer>() : nullptr;
}

bool AreaMainPanel::ShowHandItem()
{
    HumanData* player = WorldData::PlayerData();
    HandItemDrawer* drawer = HandItemDrawerObject();
    // The drawer opens only with an item in the hand; the result tells the button whether to play
    // its sound.
    if (!drawer || !player || !player->HandItem().IsExist()) {
        return false;
    }
    drawer->Show();
    return true;
}

void AreaMainPanel::HideHandItem()
{
    HumanData* player = WorldData::PlayerData();
    HandItemDrawer* drawer = HandItemDrawerObject();
    if (drawer && player && player->HandItem().IsExist()) {
        drawer->Hide();
    }
}

bool AreaMainPanel::IsShowHandItem() const
{
    const HandItemDrawer* drawer = HandItemDrawerObject();
    return drawer && drawer->IsShow();
}

// ---- The boost banner ----

void AreaMainPanel::StartBoostAnimation()
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The banner is closed later by a tap, possibly after the HUD has gone, so the close callback
    // goes through a Ref. The save callback needs no panel.
    engine::Ref<AreaMainPanel> self(this);
    // Two moments are used: the end of the slide saves the game, and the close asks about the
    // move. The last argument keeps the banner open until it is tapped.
    root->AddSlideInEffectPanel(
        AbstractRoot::SlideInEffectType::Boost, [] { WorldData::SavePC(false, true); },
        [self] {
            if (AreaMainPanel* panel = self.Get()) {
                panel->boostClosed();
            }
        },
        false);
}

void AreaMainPanel::boostClosed()
{
    AbstractRoot* root = Root();
    // Before warping is unlocked the boost ends here, without the question.
    if (!root || !IsWarpUnlocked()) {
        return;
    }
    // An alert button carries the name of a handler and the object to send it to, here the HUD.
    // The name for Yes must therefore match its entry in the table of HandleMessage.
    const auto button = [this](SystemText label, const char* handler) {
        return AlertPanel::ButtonParam(SystemTextExt::GetText(label).value_or(""), &GetGameObject(),
                                       std::string(handler), true, AtlasImage::button_foot_green, false, true);
    };
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::GetText(SystemText::MoveAreaFomosConfirm).value_or(""),
                        {button(SystemText::No, "alertCloseButtonClick"),
                         button(SystemText::Yes, "moveFomosConfirmYesButtonClick")},
                        std::nullopt, false);
}

void AreaMainPanel::moveFomosConfirmYesButtonClick()
{
    HumanData* player = WorldData::PlayerData();
    // The sound confirms that the move has really started; if StartAutoMove refuses, the press
    // stays silent.
    if (player && player->StartAutoMove(AreaName::area_fomos, true)) {
        playSE("se_magiccircle");
    }
}

// ---- The item-get cut-in ----

AreaMainPanelCutInAnimation* AreaMainPanel::ItemGetAnimation() const
{
    engine::GameObject* strip = child(itemGetPath);
    return strip ? strip->GetComponent<AreaMainPanelCutInAnimation>() : nullptr;
}

void AreaMainPanel::ShowItemGet(const ItemData& item)
{
    engine::GameObject* strip = child(itemGetPath);
    if (!strip || !item.IsExist()) {
        return;
    }
    // The item is shown first because the lines below append the amount to the text the label
    // holds then. Before it, they would add to the name of the previous item.
    showItem(strip, item);
    engine::GameObject* nameObject = strip->FindChild("NameLabel");
    engine::UILabel* name = nameObject ? nameObject->GetComponent<engine::UILabel>() : nullptr;
    // A single item shows its bare name; three of them with the plain "{0}" format add "×3".
    if (name && item.Count() > 1) {
        name->SetText(name->Text() + "\u00d7" +
                      StringExt::FormatText(SystemTextExt::GetText(SystemText::AmountFormat).value_or("{0}"),
                                            {std::to_string(item.Count())}));
    }
    if (AreaMainPanelCutInAnimation* animation = strip->GetComponent<AreaMainPanelCutInAnimation>()) {
        animation->StartAnimation(AreaMainPanelCutInAnimation::Type::Left);
    }
    playSE("se_miniget");
}

// ---- The level-up cut-in ----

AreaMainPanelCutInAnimation* AreaMainPanel::LevelUpAnimation() const
{
    engine::GameObject* strip = child(levelUpPath);
    return strip ? strip->GetComponent<AreaMainPanelCutInAnimation>() : nullptr;
}

ParamDrawer* AreaMainPanel::LevelUpDrawer(AnimalData::ParamCode code) const
{
    const auto index = static_cast<size_t>(code);
    // The paths are ordered by the value of ParamCode. A template that lists fewer drawers than
    // there are codes gives null for the rest instead of reading past the end.
    engine::GameObject* o = index < levelUpDrawerPaths.size() ? child(levelUpDrawerPaths[index]) : nullptr;
    return o ? o->GetComponent<ParamDrawer>() : nullptr;
}

void AreaMainPanel::setupLevelUp()
{
    engine::GameObject* strip = child(levelUpPath);
    if (!strip) {
        return;
    }
    if (const HumanData* player = WorldData::PlayerData()) {
        for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
            if (ParamDrawer* drawer = LevelUpDrawer(code)) {
                // The present values become the baseline, so UpdateLevelUp reports what is gained
                // from now on and not the whole past.
                drawer->Initialize(player->GetParam(code), 0);
            }
        }
    }
    strip->SetActive(false);
}

void AreaMainPanel::updateLevelUpTimer()
{
    levelUpTimer += engine::Time::DeltaTime();
    // Parameters are compared at this interval and not in each frame, so several gains in between
    // appear as one cut-in.
    if (levelUpTimer >= levelUpTimerMax) {
        UpdateLevelUp(true);
        levelUpTimer = 0;
    }
}

void AreaMainPanel::UpdateLevelUp(bool isAnimation)
{
    const HumanData* player = WorldData::PlayerData();
    if (!child(levelUpPath) || !player) {
        return;
    }
    bool changed = false;
    for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
        ParamDrawer* drawer = LevelUpDrawer(code);
        if (!drawer) {
            continue;
        }
        const AnimalData::Param now = player->GetParam(code);
        const AnimalData::Param& shown = drawer->Param();
        // The drawer's own parameter is the record of what was last shown, so no second copy is
        // kept here.
        if (now.Now != shown.Now || now.Exp != shown.Exp) {
            // The gain is taken from the totals, which also holds across a change of level: 120
            // shown and 150 reached add 30.
            drawer->AddExp(now.TotalExp() - shown.TotalExp(), false);
            changed = true;
        } else {
            drawer->RefleshLevelLabel();
        }
    }
    // One cut-in and one sound serve all the parameters that changed. With isAnimation false the
    // drawers are brought up to date quietly.
    if (changed && isAnimation) {
        if (AreaMainPanelCutInAnimation* animation = LevelUpAnimation()) {
            animation->StartAnimation(AreaMainPanelCutInAnimation::Type::Right);
        }
        playSE("se_gaugeup");
    }
}

// ---- The fishing side panel ----

WidgetLayout::ViewModel* AreaMainPanel::FishingViewModel() const
{
    engine::GameObject* o = child(fishingVmPath);
    return o ? o->GetComponent<WidgetLayout::ViewModel>() : nullptr;
}

engine::GameObject* AreaMainPanel::FishingObject() const { return child(fishingObjectPath); }

void AreaMainPanel::showItem(engine::GameObject* drawer, const ItemData& item)
{
    if (ItemInfoDrawer* info = drawer ? drawer->GetComponent<ItemInfoDrawer>() : nullptr) {
        info->Initialize(item);
    }
}

void AreaMainPanel::setupEquipPanelButton()
{
    // Forgets the last seen amount, so the first bait or staff found counts as a change.
    oldFishingItemCount = 0;
    engine::GameObject* o = child(changeBaitButtonPath);
    if (FooterButton* change = o ? o->GetComponent<FooterButton>() : nullptr) {
        change->SetButtonEvent(this, [this] { ChangeBaitButtonClick(); });
    }
    equipPanelZoneHandle = Listener<WorldData::Tag>([this](WorldData::Tag zone) { equipPanelZoneListener(zone); });
    equipPanelZone.Add(equipPanelZoneHandle, true);
}

void AreaMainPanel::setupEquipPanelView()
{
    WidgetLayout::ViewModel* layout = FishingViewModel();
    if (!layout) {
        return;
    }
    // The view is hidden before its listener is attached, so this first hiding does not go through
    // equipPanelSlideIn.
    layout->GetGameObject().SetActive(false);
    fishingEnabledHandle = Listener<bool>([this](bool enabled) { equipPanelSlideIn(enabled); });
    layout->enabledState.Add(fishingEnabledHandle, false);
    header = layout->GetLabel("Header");
}

void AreaMainPanel::equipPanelSlideIn(bool enabled)
{
    WidgetLayout::ViewModel* layout = FishingViewModel();
    if (!layout) {
        return;
    }
    engine::GameObject& object = layout->GetGameObject();
    auto* tween = object.GetComponent<engine::TweenPosition>();
    if (!tween) {
        // The tween is added on the first slide and reused afterwards.
        tween = object.AddComponent<engine::TweenPosition>();
    }
    tween->SetEnabled(enabled);
    if (!enabled) {
        return;
    }
    tween->ResetToBeginning();
    tween->From = engine::Vector3(0, -320, 0);
    tween->To = engine::Vector3(0, 0, 0);
    tween->Delay = 0;
    tween->Duration = 0.3f;
    // From is set after the reset, so the object is placed at the start by hand. It then rises
    // from 320 below its place in 0.3 s and is not seen at its goal first.
    object.GetTransform().SetLocalPosition(tween->From);
    tween->PlayForward();
}

void AreaMainPanel::updateEquipPanel()
{
    // While auto collection is indicated, the zone is cleared and the drawer hides. The remembered
    // amount is left as it is.
    if (engine::GameObject* autoCollect = child(autoCollectPath); autoCollect && autoCollect->ActiveSelf()) {
        equipPanelZone.SetValue(WorldData::Tag::Untagged);
        return;
    }
    WorldData::Tag zone = WorldData::Tag::Untagged;
    bool changed = false;
    HumanData* player = WorldData::PlayerData();
    Animal* actor = player ? player->ViewObject() : nullptr;
    // The drawer is meant for a player who is present and in manual control, or already fishing.
    if (FishingObject() && actor && !player->IsDeadViewPC() && (player->IsManual() || player->IsActionFishing())) {
        const auto tags = actor->GetStayZoneTag();
        const auto look = [&](WorldData::Tag tag, const ItemData& item) {
            // With the amount going from 5 to 4 this is true and the drawer is redrawn. From 1 to
            // 0 it is false, but the zone then stays Untagged, which hides the drawer.
            changed = item.count >= 1 && item.count != oldFishingItemCount;
            oldFishingItemCount = item.count;
            // The result is used without a check for the end, so a caller must first make sure
            // that the map contains the tag, as both calls below do. The list under the tag may
            // still be empty.
            const auto found = tags->find(tag);
            Zone* first = found->second.empty() ? nullptr : found->second.front();
            if (item.count > 0 && first && item.id != 0 && actor->IsCanZoneAction(first)) {
                zone = tag;
            }
        };
        // Where both zones overlap, fishing wins and the other is not looked at.
        if (tags && tags->contains(WorldData::Tag::Fishing)) {
            look(WorldData::Tag::Fishing, player->FishingBaitItem());
        } else if (tags && tags->contains(WorldData::Tag::FeyCollect)) {
            look(WorldData::Tag::FeyCollect, player->FatigueRecoveryItem());
        }
    }
    if (zone != equipPanelZone.Value()) {
        equipPanelZone.SetValue(zone);
    } else if (changed) {
        // The zone is the same but the amount is not, so its listeners are run by force to show
        // the new number.
        equipPanelZone.FourceExec(zone);
    }
}

void AreaMainPanel::equipPanelZoneListener(WorldData::Tag zone)
{
    const HumanData* player = WorldData::PlayerData();
    engine::GameObject* drawer = FishingObject();
    const bool shown = zone == WorldData::Tag::FeyCollect || zone == WorldData::Tag::Fishing;
    if (shown) {
        const bool staff = zone == WorldData::Tag::FeyCollect;
        // The header is found in setupEquipPanelView, which runs after this listener is attached,
        // hence the null check.
        if (engine::UILabel* title = header.Get()) {
            title->SetText(
                SystemTextExt::GetText(staff ? SystemText::EquippedStaff : SystemText::EquippedBait).value_or(""));
        }
        if (player) {
            showItem(drawer, staff ? player->FatigueRecoveryItem() : player->FishingBaitItem());
        }
    }
    // Reached for other zones too, where it hides the drawer and leaves its old content.
    setActive(drawer, shown);
}

void AreaMainPanel::ChangeBaitButtonClick()
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    engine::Ref<AreaMainPanel> self(this);
    const auto chosen = [self](const ItemData& item) {
        if (AreaMainPanel* panel = self.Get()) {
            panel->EquipPanelItemSelected(item);
        }
    };
    // The zone at the moment of the press decides which list opens; outside the two zones the
    // button does nothing.
    switch (equipPanelZone.Value()) {
    case WorldData::Tag::FeyCollect:
        root->AddEquipFatigueRecoverySelectListPanel(chosen);
        break;
    case WorldData::Tag::Fishing:
        root->AddItemSelectListPanel(Filter::FishingFilterArray(), Sort::FishingSortArray(),
                                     [](const ItemData& item) { return item.Type() == ItemType::FishingBait; },
                                     chosen, true, SystemTextExt::GetText(SystemText::TitleFishingBaitSelect),
                                     std::nullopt, 3, std::nullopt, std::nullopt);
        break;
    default:
        break;
    }
}

void AreaMainPanel::EquipPanelItemSelected(const ItemData& item)
{
    HumanData* player = WorldData::PlayerData();
    if (!player || !item.IsExist() || item.count <= 0) {
        return;
    }
    // The zone is read again at the time of choice, since it may have changed while the list was
    // open. If it is neither of the two, the choice is dropped.
    const WorldData::Tag zone = equipPanelZone.Value();
    if (zone == WorldData::Tag::FeyCollect) {
        player->SetFatigueRecoveryItem(item.id);
        // Choosing an item does not change the zone, so its listener would not run for that
        // reason; the drawer is redrawn here. It shows the item as the player now reports it, not
        // the one passed in.
        showItem(FishingObject(), player->FatigueRecoveryItem());
    } else if (zone == WorldData::Tag::Fishing) {
        player->SetFishingBaitItem(item.id);
        showItem(FishingObject(), player->FishingBaitItem());
    }
}

} // namespace kingdom
