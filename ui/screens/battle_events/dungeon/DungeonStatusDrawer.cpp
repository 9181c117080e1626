// DungeonStatusDrawer: binding to a party member, the frame's refresh of the labels and gauges, and the boost banner that slides in and out.
#include "ui/screens/battle_events/dungeon/DungeonStatusDrawer.h"

#include "battle/DungeonData.h"
#include "core/util/EngineUtility.h"
#include "economy/ItemData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Orange marks an SP gauge that has reached its maximum, and the blue below is used for a lower
// value. reflesh picks between them when it sets the SP gauge.
const engine::Color spFullColor = EngineUtility::MakeColor(247, 148, 29, 255);
const engine::Color spColor = EngineUtility::MakeColor(47, 111, 191, 255);

} // namespace

// Only the paths are stored here. The objects behind them are looked up anew on each accessor
// call, so a path that leads nowhere shows up later as a null widget, and callers have to test for
// it.
void DungeonStatusDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "HpLabel", hpLabelPath);
    engine::Fields::Read(fields, "HpGauge", hpGaugePath);
    engine::Fields::Read(fields, "HpDamageGauge", hpDamageGaugePath);
    engine::Fields::Read(fields, "SpGauge", spGaugePath);
    engine::Fields::Read(fields, "ItemInfoDrawerComp", itemInfoDrawerPath);
    engine::Fields::Read(fields, "StatusBackGround", statusBackGroundPath);
    engine::Fields::Read(fields, "Tween", tweenPath);
    engine::Fields::Read(fields, "PoisonColor", PoisonColor);
    engine::Fields::Read(fields, "CursedColor", CursedColor);
}

bool DungeonStatusDrawer::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<DungeonStatusDrawer> table{
        {"StatusButtonClick", [](DungeonStatusDrawer& d, const std::any&) { d.StatusButtonClick(); }},
        {"tweenFinished", [](DungeonStatusDrawer& d, const std::any&) { d.tweenFinished(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

engine::GameObject* DungeonStatusDrawer::child(const std::string& path) const
{
    // An empty path stands for a field that was not set and gives null without a search.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* DungeonStatusDrawer::NameLabel() const
{
    engine::GameObject* o = child(nameLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* DungeonStatusDrawer::HpLabel() const
{
    engine::GameObject* o = child(hpLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

AbstractGauge* DungeonStatusDrawer::HpGauge() const
{
    engine::GameObject* o = child(hpGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

AbstractGauge* DungeonStatusDrawer::HpDamageGauge() const
{
    engine::GameObject* o = child(hpDamageGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

AbstractGauge* DungeonStatusDrawer::SpGauge() const
{
    engine::GameObject* o = child(spGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

ItemInfoDrawer* DungeonStatusDrawer::ItemInfoDrawerComp() const
{
    engine::GameObject* o = child(itemInfoDrawerPath);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

engine::UISprite* DungeonStatusDrawer::StatusBackGround() const
{
    engine::GameObject* o = child(statusBackGroundPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::TweenPosition* DungeonStatusDrawer::tween() const
{
    engine::GameObject* o = TweenObject();
    return o ? o->GetComponent<engine::TweenPosition>() : nullptr;
}

// The member is looked up by id on each call. The result is null before binding, after binding to
// no member, or when the party has no member with that id.
const DungeonStatusDrawer::PartyMember* DungeonStatusDrawer::Target() const
{
    return partyData && targetId != 0 ? partyData->FindMember(targetId) : nullptr;
}

// Can be called again to bind another member. The order matters: the party and the observable must
// be in place before the listener is added, and reflesh comes last because it needs both.
void DungeonStatusDrawer::Initialize(const PartyMember* target)
{
    targetId = target ? target->Who() : 0;
    engine::TweenPosition* t = tween();
    // Without an observable no banner has been shown yet, so it starts hidden. A later binding
    // skips this and leaves a visible banner as it is.
    if (!statusLabelItemId && t) {
        t->GetGameObject().SetActive(false);
        t->SetEnabled(false);
    }
    const HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    partyData = player && parties ? parties->Find(player->ManId()) : nullptr;
    // Leaving here on a first binding keeps statusLabelItemId null, which makes reflesh return at
    // once on every frame.
    if (!partyData || !ItemInfoDrawerComp()) {
        return;
    }
    if (!statusLabelItemId) {
        statusLabelItemId = std::make_shared<ActionPropaty<uint32_t>>(0u);
    }
    if (t) {
        engine::Ref<DungeonStatusDrawer> self(this);
        // The handler goes through a Ref and tests it, so it does nothing if the drawer can no
        // longer be reached when the tween ends.
        t->OnFinished = {engine::WidgetHandler([self] {
            if (DungeonStatusDrawer* d = self.Get()) {
                d->tweenFinished();
            }
        }, "tweenFinished")};
    }
    // Earlier listeners are dropped first. Otherwise each rebinding would add one more, and a
    // single change of item would run statusLabelChanged several times.
    statusLabelItemId->RemoveAll();
    engine::Ref<DungeonStatusDrawer> self(this);
    statusListener = Listener<uint32_t>([self](uint32_t id) {
        if (DungeonStatusDrawer* d = self.Get()) {
            d->statusLabelChanged(id);
        }
    });
    statusLabelItemId->Add(statusListener, true);
    const PartyMember* pm = Target();
    // The trailing gauge is set straight to the new member's HP. It would otherwise still hold the
    // former member's value and run down as if this one had been hit.
    if (AbstractGauge* damage = HpDamageGauge(); damage && pm) {
        damage->SetValue(static_cast<float>(pm->NowHP()), static_cast<float>(pm->MaxHP()), false);
    }
    reflesh(false);
}

// Runs at the end of both slides. After sliding in the item id is not 0, so the banner stays
// active; after sliding out it is 0, and the object is switched off.
void DungeonStatusDrawer::tweenFinished()
{
    engine::TweenPosition* t = tween();
    if (!t) {
        return;
    }
    t->GetGameObject().SetActive(statusLabelItemId && statusLabelItemId->Value() != 0);
    t->SetEnabled(false);
}

void DungeonStatusDrawer::Update()
{
    AbstractWidget::Update();
    reflesh(true);
}

// Compares each gauge with the member and touches only those that differ. Initialize passes false
// to jump to the values, Update passes true to animate towards them.
void DungeonStatusDrawer::reflesh(bool isAnimation)
{
    if (!statusLabelItemId) {
        return;
    }
    const PartyMember* pm = Target();
    if (engine::UILabel* name = NameLabel()) {
        name->SetText(pm ? pm->Name().value_or("") : "");
    }
    if (engine::UILabel* hp = HpLabel()) {
        hp->SetText(pm ? std::to_string(pm->NowHP()) : "");
    }
    AbstractGauge* hpGauge = HpGauge();
    AbstractGauge* damageGauge = HpDamageGauge();
    AbstractGauge* spGauge = SpGauge();
    if (pm) {
        const float maxHP = static_cast<float>(pm->MaxHP());
        // The gauge's float is cut to an integer before the comparison, so 79.6 counts as 79.
        if (hpGauge && static_cast<int32_t>(hpGauge->NowValue()) != pm->NowHP()) {
            // Only a rise is animated; a loss shows at once. With the gauge at 80 and HP at 50,
            // this gauge jumps to 50 while the damage gauge stays at 80 for the delay and then
            // runs down to 50.
            const bool rising = static_cast<float>(pm->NowHP()) >= hpGauge->NowValue();
            hpGauge->SetValue(static_cast<float>(pm->NowHP()), maxHP, isAnimation && rising);
            damageDelayTime = damageDelayTimeMax;
        }
        if (damageGauge && static_cast<int32_t>(damageGauge->NowValue()) != pm->NowHP()) {
            // The delay counts down only while the damage gauge differs from the HP. A further
            // change of the HP gauge sets it back to the full time, so a series of quick hits is
            // followed by one joint run-down.
            damageDelayTime -= engine::Time::DeltaTime();
            if (damageDelayTime <= 0) {
                damageGauge->SetValue(static_cast<float>(pm->NowHP()), maxHP, isAnimation);
            }
        }
        if (spGauge && static_cast<int32_t>(spGauge->NowValue()) != pm->NowSP()) {
            spGauge->SetValue(static_cast<float>(pm->NowSP()), static_cast<float>(pm->MaxSP()), isAnimation);
            spGauge->SetSpriteColor(pm->IsMaxSP() ? spFullColor : spColor);
        }
    } else {
        for (AbstractGauge* gauge : {hpGauge, damageGauge, spGauge}) {
            if (gauge) {
                gauge->GetGameObject().SetActive(false);
            }
        }
    }
    const DungeonData* run = partyData ? partyData->Data() : nullptr;
    uint32_t shown = 0;
    if (run) {
        // Regeneration takes precedence over a status boost. With ids 0 and 12 the banner shows
        // 12; with 7 and 12 it shows 7; with no run or neither boost the id is 0.
        shown = run->GetBoostItem(ItemType::Regenerate).id;
        if (shown == 0) {
            shown = run->GetBoostItem(ItemType::StatusBoost).id;
        }
    }
    statusLabelItemId->SetValue(shown);
}

// Listener of the observable that reflesh feeds. An id other than 0 fills the banner and slides it
// in; 0 slides it out.
void DungeonStatusDrawer::statusLabelChanged(uint32_t id)
{
    engine::TweenPosition* t = tween();
    if (id != 0) {
        const ItemData item(id, 0);
        if (engine::UISprite* back = StatusBackGround()) {
            // PoisonColor is the background for regeneration, and CursedColor is the one for any
            // other item type.
            back->SetColor(item.Type() == ItemType::Regenerate ? PoisonColor : CursedColor);
        }
        if (ItemInfoDrawer* drawer = ItemInfoDrawerComp()) {
            drawer->Initialize(item);
        }
        // A banner that is already active only changes its content; the slide is not played again.
        if (t && !t->GetGameObject().ActiveSelf()) {
            t->GetGameObject().SetActive(true);
            t->SetEnabled(true);
            t->PlayForward();
        }
        return;
    }
    if (statusLabelItemId) {
        // tweenFinished reads this value when the slide out ends, and it must be 0 by then for the
        // banner to be hidden.
        statusLabelItemId->SetDirectValue(0);
    }
    if (t && t->GetGameObject().ActiveSelf()) {
        // tweenFinished disabled the tween after the slide in, so it is enabled again before
        // playing backwards. The object stays active until that slide ends.
        t->SetEnabled(true);
        t->PlayReverse();
    }
}

void DungeonStatusDrawer::OnDestroy()
{
    if (statusLabelItemId) {
        statusLabelItemId->RemoveAll();
    }
    AbstractWidget::OnDestroy();
}

} // namespace kingdom
