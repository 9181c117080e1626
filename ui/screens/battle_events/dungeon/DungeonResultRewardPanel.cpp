// DungeonResultRewardPanel: the rewards' rows, one box opened every 0.6 s with the timer carried over, the scroll step by the measured frame rate, the tap that opens all, the details and the slide to the points.
#include "ui/screens/battle_events/dungeon/DungeonResultRewardPanel.h"

#include "core/resources/SystemTextExt.h"
#include "field/DungeonController.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "server/account/TovikKPI.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonResultExpPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Shows the rewards of a dungeon run as closed boxes and opens them in order, either by timer or
// all at once on a tap. Initialize copies the player's rewards and creates the cells in the same
// order, so treasureOpenOffset is the index of the next box to open. Update and ScreenButtonClick
// both advance through openNext, which keeps the two ways of opening in step. A tapped cell calls
// back to its panel for the details, and the next button adds the points panel before this one
// slides out and closes.
void setActive(engine::Component* widget, bool active)
{
    if (widget) {
        widget->GetGameObject().SetActive(active);
    }
}

} // namespace

// ---- One reward ----

void DungeonResultRewardListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "ItemIcon", itemIconPath);
    engine::Fields::Read(fields, "TreasureIcon", treasureIconPath);
    engine::Fields::Read(fields, "NumLabel", numLabelPath);
    engine::Fields::Read(fields, "TypeIcon", typeIconPath);
    engine::Fields::Read(fields, "TypeLabel", typeLabelPath);
}

// Finds the child anew at each call and returns null for an empty path, a missing child or a
// missing component, so a cell layout may leave parts out.
template <class T>
T* DungeonResultRewardListCell::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

engine::UITexture* DungeonResultRewardListCell::ItemIcon() const { return part<engine::UITexture>(itemIconPath); }
engine::UISprite* DungeonResultRewardListCell::TreasureIcon() const { return part<engine::UISprite>(treasureIconPath); }
engine::UILabel* DungeonResultRewardListCell::NumLabel() const { return part<engine::UILabel>(numLabelPath); }
engine::UISprite* DungeonResultRewardListCell::TypeIcon() const { return part<engine::UISprite>(typeIconPath); }
engine::UILabel* DungeonResultRewardListCell::TypeLabel() const { return part<engine::UILabel>(typeLabelPath); }
ArticleInfoDrawer* DungeonResultRewardListCell::ArticleDrawer() const { return GetGameObject().GetComponent<ArticleInfoDrawer>(); }

// Special means an Item whose master row has the attribute None. Other article types, and items
// without a master row, are not special.
bool DungeonResultRewardListCell::IsSpecial() const
{
    if (reward.Type() != ArticleType::Item) {
        return false;
    }
    const MasterItem* row = Master::GetItemRecord(reward.Id());
    return row && row->Attribute() == ItemAttribute::None;
}

// Puts the cell in its closed state: the box is visible, the item and type icons are hidden and
// both labels are blank. The drawer is given the article already here, so Open only has to switch
// visibility and write the texts.
void DungeonResultRewardListCell::Initialize(DungeonResultRewardPanel* panel, const RewardData& shown)
{
    parentPanel = engine::Ref<DungeonResultRewardPanel>(panel);
    reward = shown;
    if (ArticleInfoDrawer* drawer = ArticleDrawer()) {
        drawer->Initialize(reward.Type(), reward.Id(), reward.Num());
    }
    if (engine::UISprite* box = TreasureIcon()) {
        const auto kind = static_cast<RewardData::TreasureTypes>(reward.TreasureType());
        // Monster and Imu rewards get the enemy box, and the remaining kinds get the treasure box.
        const bool enemy = kind == RewardData::TreasureTypes::Monster || kind == RewardData::TreasureTypes::Imu;
        box->SetSpriteName(AtlasImageExt::GetName(enemy ? AtlasImage::icon_enemybox : AtlasImage::icon_treasurebox).value_or(""));
        box->GetGameObject().SetActive(true);
    }
    setActive(ItemIcon(), false);
    setActive(TypeIcon(), false);
    if (engine::UILabel* label = NumLabel()) {
        label->SetText("");
    }
    if (engine::UILabel* label = TypeLabel()) {
        label->SetText("");
    }
}

void DungeonResultRewardListCell::Open()
{
    setActive(ItemIcon(), true);
    setActive(TreasureIcon(), false);
    // Only items show a count; for other types the label keeps the blank text from Initialize.
    if (reward.Type() == ArticleType::Item) {
        if (engine::UILabel* label = NumLabel()) {
            label->SetText(std::to_string(reward.Num()));
        }
    }
    const bool special = IsSpecial();
    const bool weaponOrSkill = reward.Type() == ArticleType::Weapon || reward.Type() == ArticleType::Skill;
    // The type icon stays hidden for a plain item. Special and weaponOrSkill cannot both be true,
    // since IsSpecial accepts only the Item type, so the colour choice below is unambiguous.
    if (engine::UISprite* icon = TypeIcon(); icon && (special || weaponOrSkill)) {
        icon->GetGameObject().SetActive(true);
        icon->SetColor(special ? Mission2Color : Mission1Color);
    }
    if (engine::UILabel* label = TypeLabel()) {
        std::string text;
        if (reward.Type() == ArticleType::Skill) {
            text = SystemTextExt::Text(SystemText::Skill);
        } else if (reward.Type() == ArticleType::Weapon) {
            text = SystemTextExt::Text(SystemText::Weapon);
        } else if (special) {
            text = SystemTextExt::Text(SystemText::Special);
        }
        // A plain item reaches this with an empty text, which leaves the label blank.
        label->SetText(text);
    }
}

void DungeonResultRewardListCell::OnClick()
{
    if (DungeonResultRewardPanel* panel = parentPanel.Get()) {
        panel->OpenRewardDetails(reward);
    }
}

// ---- The panel ----

void DungeonResultRewardPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "DungeonNameLabel", dungeonNamePath);
    engine::Fields::Read(fields, "ScreenButton", screenButtonPath);
}

bool DungeonResultRewardPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using P = DungeonResultRewardPanel;
    // Built once and shared by all instances, which is why the handlers take the panel as a
    // parameter. Names not found here go on to the base class.
    static const engine::MessageTable<P> table{
        {"ScreenButtonClick", [](P& p, const std::any&) { p.ScreenButtonClick(); }},
        {"NextButtonClick", [](P& p, const std::any&) { p.NextButtonClick(); }},
        {"TweenFinished", [](P& p, const std::any&) { p.TweenFinished(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

void DungeonResultRewardPanel::addMaskCollider() { addMaskColliderBlack(nullptr); }

engine::UILabel* DungeonResultRewardPanel::DungeonNameLabel() const
{
    engine::GameObject* o = dungeonNamePath.empty() ? nullptr : GetGameObject().FindChild(dungeonNamePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

DungeonResultRewardListCell* DungeonResultRewardPanel::Cell(int index) const
{
    engine::GameObject* o = getCell(index);
    return o ? o->GetComponent<DungeonResultRewardListCell>() : nullptr;
}

// The step is negative and equals -0.9 at 60 frames. Below 60 it grows in size by 0.014 per frame,
// with another 0.02 for each frame under 30: 30 gives -1.32 and 20 gives -0.56 - 0.9 - 0.2 =
// -1.66. Above 60 the first term turns positive and the 0.005 correction offsets part of it: 120
// gives 0.84 - 0.9 - 0.3 = -0.36.
float DungeonResultRewardPanel::ScrollMoveValue(int32_t fps)
{
    float value = static_cast<float>(60 - fps) * -0.014f - 0.9f;
    if (fps > 60) {
        value -= 0.005f * static_cast<float>(fps - 60);
    } else if (fps < 30) {
        value -= 0.02f * static_cast<float>(30 - fps);
    }
    return value;
}

void DungeonResultRewardPanel::Initialize()
{
    const HumanData* player = playerData();
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    // A missing player, party manager or reward list ends as an empty list, so the screen still
    // comes up, just without cells.
    rewards = player && parties ? parties->Rewards(player->ManId()).value_or(std::vector<RewardData>()) : std::vector<RewardData>();
    if (engine::UILabel* label = DungeonNameLabel()) {
        label->SetText(DungeonResultExpPanel::RunDungeonName());
    }
    addCommonParts(SystemTextExt::Text(SystemText::DungeonResult), true, true);
    initialize();
    screenButton = engine::Ref<engine::GameObject>(screenButtonPath.empty() ? nullptr : GetGameObject().FindChild(screenButtonPath));
    TovikKPI::SendDungeonInterior(DungeonController::Instance(), rewards);
    // Needs rewards to be filled already; the scroll view is refreshed afterwards so that it takes
    // in the new cells.
    createCellList();
    refleshScrollView();
}

void DungeonResultRewardPanel::createCellList()
{
    for (const RewardData& reward : rewards) {
        engine::GameObject* go = createCell();
        if (DungeonResultRewardListCell* cell = go ? go->GetComponent<DungeonResultRewardListCell>() : nullptr) {
            cell->Initialize(this, reward);
        }
    }
}

// The offset advances even when the cell is missing. Without that, the loop in ScreenButtonClick
// could spin forever on one absent cell.
void DungeonResultRewardPanel::openNext()
{
    if (DungeonResultRewardListCell* cell = Cell(treasureOpenOffset)) {
        cell->Open();
    }
    ++treasureOpenOffset;
}

void DungeonResultRewardPanel::destroyScreenButton()
{
    engine::Destroy(screenButton.Get());
    // Clearing the reference at once makes a later ScreenButtonClick return early.
    screenButton = engine::Ref<engine::GameObject>();
}

void DungeonResultRewardPanel::Update()
{
    AbstractListPanel::Update();
    // Once all boxes are open, or the panel is closed, both the frame counting and the opening
    // stop.
    if (IsClosed() || isOpenTreasureAll()) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    ++frameCount;
    fpsCheckTimer += dt;
    if (fpsCheckTimer >= nextCheckTime) {
        // nowFPS is the number of frames counted in one check interval. The surplus time stays in
        // the timer, so the intervals do not drift.
        nowFPS = frameCount;
        frameCount = 0;
        fpsCheckTimer -= nextCheckTime;
    }
    treasureOpenTimer += dt;
    if (treasureOpenTimer < treasureOpenTime) {
        return;
    }
    openNext();
    playSE("se_battleitemget");
    // Subtracting instead of zeroing keeps the surplus: with a 0.6 s step, a timer at 0.65 goes on
    // from 0.05. At most one box opens per frame, so after a 1.5 s hitch 0.9 remains and the next
    // frame opens another.
    treasureOpenTimer -= treasureOpenTime;
    // The offset was already advanced, so it equals the number of boxes opened. Scrolling starts
    // with the 25th box and repeats at the 30th, 35th and so on, once per five boxes.
    if (treasureOpenOffset >= 25 && treasureOpenOffset % 5 == 0) {
        scrollMoveValue = ScrollMoveValue(nowFPS);
        if (engine::UIScrollView* view = ScrollView()) {
            view->Scroll(scrollMoveValue);
        }
    }
    // The tap has nothing left to open after the last box, so its button goes away.
    if (isOpenTreasureAll()) {
        destroyScreenButton();
    }
}

void DungeonResultRewardPanel::ScreenButtonClick()
{
    if (!screenButton.Get()) {
        return;
    }
    // Opens all the remaining boxes in one go but plays the sound a single time. If none remain,
    // the tap just removes the button.
    if (!isOpenTreasureAll()) {
        while (!isOpenTreasureAll()) {
            openNext();
        }
        playSE("se_battleitemget");
    }
    destroyScreenButton();
}

void DungeonResultRewardPanel::OpenRewardDetails(const RewardData& reward)
{
    AbstractRoot* root = Root();
    // While a details panel still exists, further taps on cells are ignored, so panels do not
    // stack up.
    if (detailsPanel.Get() || !root) {
        return;
    }
    detailsPanel = engine::Ref<engine::GameObject>(root->AddItemDetailsPanel(
        reward.Id(), reward.Type(), reward.Num(), SystemTextExt::Text(SystemText::Reward), nullptr, nullptr, nullptr));
}

void DungeonResultRewardPanel::NextButtonClick()
{
    if (DungeonRoot* root = DungeonRoot::FindDungeonRoot()) {
        root->AddResultPointPanel();
    }
    Hide();
    playSE("se_ok");
}

void DungeonResultRewardPanel::Show() { slide.Show(GetGameObject()); }

void DungeonResultRewardPanel::Hide()
{
    slide.Hide(GetGameObject());
    // Without a tween no TweenFinished message would arrive to close the panel.
    if (!slide.Tween(GetGameObject())) {
        Close(); // nothing to slide: gone at once
    }
}

void DungeonResultRewardPanel::TweenFinished()
{
    // The first finished tween is the slide in and must not close the panel; the next one, started
    // by Hide, does.
    if (isFirstTween) {
        isFirstTween = false;
        return;
    }
    Close();
}

} // namespace kingdom
