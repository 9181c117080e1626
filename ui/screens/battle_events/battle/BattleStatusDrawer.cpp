// BattleStatusDrawer: binding a plate to its fighter, the frame's refresh of name, gauges and marks, the tracking of the fighter's model and the weakness and defence marks.
#include "ui/screens/battle_events/battle/BattleStatusDrawer.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "field/Animal.h"
#include "master/MasterSkill.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/LabelMeasure.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/hud/NamePlateCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The plate's lift over the name-plate anchor by the fighter's row and the kind of battle.
constexpr float backRowRaise = 100.0f;
constexpr float middleRowRaise = 50.0f;
// Added on top of the row's raise, not instead of it: a back-row enemy in a match is lifted by 100
// + 48 = 148.
constexpr float matchRaise = 48.0f;
// Margins added to the measured name label to size the window behind it: a label of 100 by 30 gets
// a window of 148 by 66.
constexpr int32_t nameWindowExtraWidth = 48;
constexpr int32_t nameWindowExtraHeight = 36;

} // namespace

void BattleStatusDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "ForeGround", foreGroundPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "HpLabel", hpLabelPath);
    engine::Fields::Read(fields, "HpGauge", hpGaugePath);
    engine::Fields::Read(fields, "HpDamageGauge", hpDamageGaugePath);
    engine::Fields::Read(fields, "SpGauge", spGaugePath);
    engine::Fields::Read(fields, "AmuletInfo", amuletInfoPath);
    engine::Fields::Read(fields, "AmuletInfoObject", amuletInfoObjectPath);
    engine::Fields::Read(fields, "NameWindowSprite", nameWindowSpritePath);
    engine::Fields::Read(fields, "MarkLeadingObject", markLeadingObjectPath);
    engine::Fields::Read(fields, "WeaknessObject", weaknessObjectPath);
    engine::Fields::Read(fields, "WeaknessIcon", weaknessIconPath);
    engine::Fields::Read(fields, "WeaknessLabel", weaknessLabelPath);
    engine::Fields::Read(fields, "MarkDefense", markDefensePath);
}

bool BattleStatusDrawer::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<BattleStatusDrawer> table{
        {"OnClick", [](BattleStatusDrawer& d, const std::any&) { d.OnClick(); }},
        {"StatusButtonClick", [](BattleStatusDrawer& d, const std::any&) { d.StatusButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

// An empty path means the plate has no such part, not the plate's own object. Every part is looked
// up by its path when needed, so callers must take null as a part that is absent.
engine::GameObject* BattleStatusDrawer::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* BattleStatusDrawer::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UISprite* BattleStatusDrawer::sprite(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

AbstractGauge* BattleStatusDrawer::gauge(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

engine::UILabel* BattleStatusDrawer::NameLabel() const { return label(nameLabelPath); }
engine::UILabel* BattleStatusDrawer::HpLabel() const { return label(hpLabelPath); }
engine::UILabel* BattleStatusDrawer::WeaknessLabel() const { return label(weaknessLabelPath); }
engine::UISprite* BattleStatusDrawer::NameWindowSprite() const { return sprite(nameWindowSpritePath); }
engine::UISprite* BattleStatusDrawer::WeaknessIcon() const { return sprite(weaknessIconPath); }
engine::UISprite* BattleStatusDrawer::MarkDefense() const { return sprite(markDefensePath); }
engine::UISprite* BattleStatusDrawer::ForeGround() const { return sprite(foreGroundPath); }
AbstractGauge* BattleStatusDrawer::HpGauge() const { return gauge(hpGaugePath); }
AbstractGauge* BattleStatusDrawer::HpDamageGauge() const { return gauge(hpDamageGaugePath); }
AbstractGauge* BattleStatusDrawer::SpGauge() const { return gauge(spGaugePath); }

// The skill counts only while the fighter has a model and is guarding. In every other case the
// missing skill is returned, which makes ShowDefenseMark hide the mark.
SkillData BattleStatusDrawer::currentGuardSkill() const
{
    if (target && target->ViewObject() && target->IsGuard()) {
        return target->CurrentCombo();
    }
    return SkillData::None();
}

// Binds the plate to a fighter and draws it at once without animation. A null panel, a null member
// or one outside the panel's battle leaves the plate without a target: empty name and HP, gauges
// hidden.
void BattleStatusDrawer::Initialize(BattlePanel* rootBattlePanel, BattleMember* member, bool trace)
{
    battlePanel = engine::Ref<BattlePanel>(rootBattlePanel);
    target.reset();
    if (const BattleData* battle = rootBattlePanel && member ? rootBattlePanel->Battle().get() : nullptr) {
        for (const std::shared_ptr<BattleMember>& m : battle->Members()) {
            // The raw pointer is matched against the battle's own list to obtain the shared
            // pointer, so the plate shares ownership of the fighter it shows.
            if (m.get() == member) {
                target = m;
            }
        }
    }
    isTraceTarget = trace;
    if (target) {
        target->SetStatusDrawer(this);
    }
    const std::shared_ptr<AnimalData> data = target ? target->Data() : nullptr;
    if (data) {
        const HumanData* player = playerData();
        // Monsters get their rank without a lookup. For others the player's rank of them is asked,
        // and without player data it is Unknown.
        const FriendRank rank = data->IsMonster()  ? FriendRank::DontLike
                                : player != nullptr ? player->FindFriendRank(data->AnimalId())
                                                    : FriendRank::Unknown;
        const ItemData amulet = target->Amulet();
        if (engine::GameObject* o = child(amuletInfoPath)) {
            if (ItemInfoDrawer* drawer = o->GetComponent<ItemInfoDrawer>()) {
                drawer->Initialize(amulet);
            }
        }
        if (engine::GameObject* o = AmuletInfoObject()) {
            o->SetActive(amulet.IsExist());
        }
        NamePlateCell::SetNamePlateBackGround(data.get(), rank, sprite(backGroundPath), ForeGround());
        SetEnabledNamePlateForeGround(false);
    }
    HideWeakness();
    ShowDefenseMark(SkillData::None());
    // The trailing gauge is set to the current HP before the refresh. The refresh then finds it
    // equal to the HP and starts no countdown, so a new plate shows no damage trail.
    if (AbstractGauge* trailing = HpDamageGauge(); trailing && target) {
        trailing->SetValue(static_cast<float>(target->NowHP()), static_cast<float>(target->MaxHP()), false);
    }
    reflesh(false);
    // Comes after the refresh, which may have switched the mark on in a match or PvP battle. There
    // the next frame's refresh decides it again; in other battles nothing here switches it on, so
    // it stays hidden.
    if (engine::GameObject* leading = MarkLeadingObject()) {
        leading->SetActive(false);
    }
}

void BattleStatusDrawer::SetEnabledNamePlateForeGround(bool enabled)
{
    if (engine::UISprite* highlight = ForeGround()) {
        highlight->GetGameObject().SetActive(enabled);
    }
}

void BattleStatusDrawer::OnClick()
{
    if (target) {
        target->LockOn();
    }
}

void BattleStatusDrawer::Update()
{
    AbstractWidget::Update();
    // True lets the gauges animate and leaves the name's text as it was written at binding. Only
    // the size of the name is followed each frame.
    reflesh(true);
}

// Writes the name only in a refresh without animation, then fits label and window to the text that
// the label holds.
void BattleStatusDrawer::refleshName(bool isAnimation)
{
    engine::UILabel* name = NameLabel();
    if (!name) {
        return;
    }
    if (!isAnimation) {
        const std::shared_ptr<AnimalData> data = target ? target->Data() : nullptr;
        std::optional<std::string> text;
        // People show their wrapped name, other beings their plain one. Without data the text
        // becomes empty, which clears the name of an earlier fighter.
        if (const HumanData* human = data ? data->GetHuman() : nullptr) {
            text = human->WrapName();
        } else if (data) {
            text = data->Name();
        }
        name->SetText(text.value_or(""));
    }
    // A hidden or disabled label is not measured, and nowNameLabel keeps its old value. A changed
    // text is therefore still seen as new, and measured, on the first refresh with the label
    // showing.
    if (!name->GetGameObject().ActiveInHierarchy() || !name->Enabled()) {
        return;
    }
    // Measuring runs only when the text differs from the last one measured. The natural width is
    // then held between the two limits, so very short or very long names still give a usable
    // plate.
    if (name->Text() != nowNameLabel) {
        nowNameLabel = name->Text();
        engine::LabelMeasure::MakePixelPerfect(*name);
        name->SetWidth(std::clamp(name->Width(), NameLabelMinWidth, NameLabelMaxWidth));
    }
    if (engine::UISprite* window = NameWindowSprite()) {
        window->SetDimensions(name->Width() + nameWindowExtraWidth, name->Height() + nameWindowExtraHeight);
    }
}

// The order matters: name, HP text and gauge visibility also serve a plate without a fighter,
// while everything after the target check reads the fighter. Tracking comes late because it may
// destroy the plate.
void BattleStatusDrawer::reflesh(bool isAnimation)
{
    refleshName(isAnimation);
    if (engine::UILabel* hp = HpLabel()) {
        hp->SetText(target ? std::to_string(target->NowHP()) : std::string());
    }
    AbstractGauge* hpGauge = HpGauge();
    AbstractGauge* trailing = HpDamageGauge();
    AbstractGauge* spGauge = SpGauge();
    for (AbstractGauge* g : {hpGauge, trailing, spGauge}) {
        if (g) {
            g->GetGameObject().SetActive(target != nullptr);
        }
    }
    if (!target) {
        return;
    }
    const int32_t hp = target->NowHP();
    const auto maxHP = static_cast<float>(target->MaxHP());
    // The gauge value is cut to a whole number for the comparison, so the gauge is written only
    // when the HP differs from what it shows.
    if (hpGauge && hp != static_cast<int32_t>(hpGauge->NowValue())) {
        const bool rose = static_cast<float>(hp) > hpGauge->NowValue();
        // Only a rise is animated; a loss drops the gauge at once. At 80 HP a hit of 30 puts this
        // gauge on 50 while the trailing one still shows 80, and the difference is the visible
        // damage.
        hpGauge->SetValue(static_cast<float>(hp), maxHP, isAnimation && rose);
        // Each change of HP starts the wait anew, so with hits in quick succession the trailing
        // gauge holds still until the full delay has passed since the last one.
        damageDelayTime = damageDelayTimeMax;
    }
    if (trailing && hp != static_cast<int32_t>(trailing->NowValue())) {
        // The time runs down only while the trailing gauge differs from the HP. Once it is used
        // up, the gauge is sent to the current HP, which covers all hits since it last moved.
        damageDelayTime -= engine::Time::DeltaTime();
        if (damageDelayTime <= 0.0f) {
            trailing->SetValue(static_cast<float>(hp), maxHP, isAnimation);
        }
    }
    if (spGauge && target->NowSP() != static_cast<int32_t>(spGauge->NowValue())) {
        spGauge->SetValue(static_cast<float>(target->NowSP()), static_cast<float>(target->MaxSP()), isAnimation);
        // Orange for full SP, blue below that. The colour is chosen together with the value, so it
        // is touched only when the shown SP changes.
        spGauge->SetSpriteColor(target->IsMaxSP() ? EngineUtility::MakeColor(247, 148, 29, 255)
                                                  : EngineUtility::MakeColor(47, 111, 191, 255));
    }
    // False means that trace() has just destroyed the plate's object, so nothing more is done with
    // it. A plate that isn't tracking skips the call, and with it the placing, the fading and the
    // defence mark of each frame.
    if (isTraceTarget && !trace()) {
        return;
    }
    const BattlePanel* panel = battlePanel.Get();
    const BattleData* battle = panel ? panel->Battle().get() : nullptr;
    if (battle && (battle->IsMatch() || battle->IsPvp())) {
        if (engine::GameObject* leading = MarkLeadingObject()) {
            leading->SetActive(panel->IsLeading(*target));
        }
    }
}

// Keeps the plate over the fighter's model and returns false only when it has destroyed the plate.
// The target must be set; reflesh() returns before this call without one. A fighter without data
// leaves the plate where it is.
bool BattleStatusDrawer::trace()
{
    const std::shared_ptr<AnimalData> data = target->Data();
    if (!data) {
        return true;
    }
    // A fighter that has fallen or is no longer in view as data loses its plate for good, unlike
    // one merely off camera, whose plate is faded out below.
    if (!target->IsAlive() || !data->IsView()) {
        engine::Destroy(&GetGameObject());
        return false;
    }
    Animal* actor = target->ViewObject();
    const bool visible = actor && actor->IsVisibleInCamera();
    if (engine::UIWidget* widget = GetGameObject().GetComponent<engine::UIWidget>()) {
        // Hidden through alpha, which leaves the object active, so the plate can reappear when the
        // model comes back into the camera's view.
        widget->SetAlpha(visible ? 1.0f : 0.0f);
    }
    // Off camera there is no anchor, so the plate keeps its last position while it is invisible.
    engine::Transform* anchor = visible ? actor->NamePlateTarget() : nullptr;
    AbstractRoot* root = Root();
    if (anchor && root) {
        engine::Vector3 position = root->WorldToRootPosition(anchor->Position(), root->MainCamera());
        // Only enemies in the back or middle row are raised, which sets the plates of the rows
        // apart in height. Everyone else stays at the anchor, apart from the raise for a match.
        if (target->IsEnemyBack()) {
            position.y += backRowRaise;
        } else if (target->IsEnemyMiddle()) {
            position.y += middleRowRaise;
        }
        const BattlePanel* panel = battlePanel.Get();
        const BattleData* battle = panel ? panel->Battle().get() : nullptr;
        if (battle && (battle->IsMatch() || battle->IsPvp())) {
            position.y += matchRaise;
        }
        GetGameObject().GetTransform().SetLocalPosition(position);
    }
    // Asked anew on each tracked frame, so the mark appears when the guard starts and goes when it
    // ends, without a call from the battle.
    ShowDefenseMark(currentGuardSkill());
    return true;
}

// Turns the skill's type into a sprite name; an empty name stands for no mark. A missing skill and
// types without a case both end that way and hide the mark, so passing SkillData::None() clears
// it.
void BattleStatusDrawer::ShowDefenseMark(const SkillData& skillData)
{
    engine::UISprite* mark = MarkDefense();
    if (!mark) {
        return;
    }
    std::string_view name;
    if (skillData.IsExist()) {
        switch (skillData.Type()) {
        case SkillType::Guard:
        case SkillType::AttackGuard:
            name = "mark_guard";
            break;
        case SkillType::Dodge:
            name = "mark_evade";
            break;
        case SkillType::Counter:
            name = "mark_counter";
            break;
        case SkillType::Scapegoat:
            name = "mark_cover";
            break;
        default:
            break;
        }
    }
    // The object is switched in both cases, but the sprite name is written only when there is one,
    // so a hidden mark keeps its last sprite.
    mark->GetGameObject().SetActive(!name.empty());
    if (!name.empty()) {
        mark->SetSpriteName(std::string(name));
    }
}

void BattleStatusDrawer::ShowWeakness(SkillAttribute attribute)
{
    // None doesn't clear the mark: a weakness already shown stays until HideWeakness().
    if (attribute == SkillAttribute::None) {
        return;
    }
    engine::GameObject* object = WeaknessObject();
    // The same weakness already on screen needs no new icon or text. Both conditions are needed,
    // since a hidden mark must be shown again and a different attribute must replace the old one.
    if (object && object->ActiveSelf() && currentWeakness == attribute) {
        return;
    }
    if (object && !object->ActiveSelf()) {
        object->SetActive(true);
    }
    currentWeakness = attribute;
    std::optional<AtlasImage> icon;
    std::optional<SystemText> text;
    switch (attribute) {
    case SkillAttribute::Slash:
        icon = AtlasImage::mark_sword;
        text = SystemText::WeaponSlash;
        break;
    case SkillAttribute::Blow:
        icon = AtlasImage::mark_axe;
        text = SystemText::WeaponBlow;
        break;
    case SkillAttribute::Shoot:
        icon = AtlasImage::mark_gun;
        text = SystemText::WeaponShoot;
        break;
    default:
        break;
    }
    if (engine::UISprite* sprite = WeaknessIcon()) {
        sprite->SetSpriteName(AtlasImageExt::GetName(icon.value_or(AtlasImage::None)).value_or(""));
    }
    if (engine::UILabel* weakness = WeaknessLabel()) {
        // The weapon's word is put into the format text, so the sentence around it comes from the
        // system texts. An attribute without a case above leaves an empty label.
        weakness->SetText(text ? StringExt::FormatText(SystemTextExt::Text(SystemText::BattleWeaknessFormat),
                                                       {SystemTextExt::Text(*text)})
                               : std::string());
    }
}

void BattleStatusDrawer::HideWeakness()
{
    if (engine::GameObject* object = WeaknessObject()) {
        object->SetActive(false);
    }
    // Reset together with the object, so the stored attribute doesn't name a weakness that is no
    // longer shown.
    currentWeakness = SkillAttribute::None;
}

} // namespace kingdom
