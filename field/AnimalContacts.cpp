// Animal: trigger contacts with zones and creatures: the staying zones, chance talks, contact work at the ranch and the exits.
#include <algorithm>

#include "behaviour/AutoCollectionManager.h"
#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/actors/Human.h"
#include "field/actors/Lada.h"
#include "field/actors/Mofu.h"
#include "field/zones/ZoneExit.h"
#include "field/zones/ZoneStarFlower.h"
#include "field/zones/ZoneGarden.h"
#include "master/Master.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Time.h"
#include "ui/framework/TutorialData.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace {

// The most creatures the history keeps before the oldest goes.
constexpr size_t maxCollisionHistory = 17;
// Seconds after appearing during which a dating citizen ignores exits.
constexpr float guardJumpSeconds = 1.0f;

// Null covers both an object that is no creature and a creature without a record, so callers need
// a single test.
AnimalData* recordOf(const engine::GameObject& object)
{
    const Animal* actor = object.GetComponent<Animal>();
    return actor ? actor->Data() : nullptr;
}

AreaName linkOf(Zone& zone)
{
    auto* exit = dynamic_cast<ZoneExit*>(&zone);
    // A zone that carries an exit tag but is no ZoneExit has no link and gives the unknown area.
    return exit ? exit->LinkAreaName() : AreaName::unknown;
}

} // namespace

AnimalData* Animal::record() const { return data; }

// The gate for trigger entry and stay. Zones are still noted on entry while it is closed, and
// trigger exit doesn't ask it at all, so the staying zones remain correct through pauses and work
// motions.
bool Animal::isEnableCollision()
{
    AnimalData* self = record();
    return !WorldData::IsPauseWorld() && self && self->IsActive() && self->IsView() && !self->IsWorkingMotion() &&
           !self->IsDungeon() && !self->IsEvent();
}

// ---- Collision history ----

const AnimalData* Animal::findCollisionHistory(const AnimalData* ad) const
{
    // The history holds ids and not pointers, so an entry can outlive its creature without harm.
    // The result is the argument itself, or null for an unknown or null creature.
    return ad && std::find(collisionHistory.begin(), collisionHistory.end(), ad->AnimalId()) != collisionHistory.end()
               ? ad
               : nullptr;
}

void Animal::addCollisionHistory(const AnimalData* ad)
{
    if (!ad) {
        return;
    }
    // Removing the id first avoids duplicates and makes a repeated contact the newest. With 17
    // entries, a known id leaves 16 and then returns as the 17th, so nothing is lost; a new id
    // pushes out the oldest at the front.
    std::erase(collisionHistory, ad->AnimalId());
    if (collisionHistory.size() >= maxCollisionHistory) {
        collisionHistory.erase(collisionHistory.begin());
    }
    collisionHistory.push_back(ad->AnimalId());
}

// Hands out the remembered work target once: the id is cleared as it is read, so a second call
// gives null. The world's dictionary keeps ownership of the returned record.
AnimalData* Animal::CollisionTarget()
{
    const uint32_t id = std::exchange(collisionTarget, 0u);
    // Looking the id up again means that a creature which has left the world gives null and not a
    // stale pointer.
    auto it = WorldData::DictAnimals().find(id);
    return id != 0 && it != WorldData::DictAnimals().end() ? it->second.get() : nullptr;
}

// True when this citizen should not be drawn into a chance talk because of the place or the day. A
// citizen without an actor, or a world without a date, gives no ground to forbid it.
bool Animal::testDisableAutoTalkNPC(HumanData* man)
{
    Animal* actor = man ? man->ViewObject() : nullptr;
    if (!actor) {
        return false;
    }
    if (actor->IsStayEntranceZone() || actor->IsStayFarmTableZone()) {
        return true;
    }
    const GameDate* today = WorldData::SaveData() ? WorldData::SaveData()->Today().get() : nullptr;
    if (!today) {
        return false;
    }
    const std::string_view area = EnumUtility::GetName(man->NowArea());
    if ((today->IsWheatPlantDay() || today->IsWheatCropDay()) && today->IsAfternoon()) {
        // The name must have ten characters and contain the nine of "area_farm", so exactly one
        // more is allowed: "area_farm1" matches, while "area_farm" and "area_farm12" don't. The
        // bazaar rule below is not reached on such an afternoon.
        return area.size() == 10 && area.find("area_farm") != std::string_view::npos;
    }
    return today->IsBazaarDay() && area == "area_fountainpark";
}

void Animal::playAnimalSE(std::string_view name)
{
    GameSystem* gs = GameSystem::Instance();
    if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr) {
        audio->PlayAnimalSE(record(), name);
    }
}

// ---- Trigger entry ----

void Animal::OnTriggerEnter(engine::Collider& other)
{
    engine::GameObject& object = other.GetGameObject();
    Zone* zone = object.GetComponent<Zone>();
    if (!isEnableCollision()) {
        if (zone) {
            // The zone is noted even though its entry effects are skipped, so that the stay
            // trigger and later queries find the creature in it.
            SetStayZone(zone);
        }
        return;
    }
    AnimalData* self = record();
    // Objects tagged as NPC or PC are handled as creatures and go no further, so they are not
    // examined as zones. Creatures that aren't human ignore them.
    if (self && self->IsHuman() && (object.CompareTag("NPC") || object.CompareTag("PC"))) {
        triggerEnterCreature(*self, object);
        return;
    }
    if (zone) {
        triggerEnterZone(self, *zone);
    }
}

// Sorts a contact by what was met: a person may lead to a chance talk, a mofu to shearing, a lada
// to milking or brushing. A dating citizen reacts to none of them, and neither does anyone to a
// creature out of view.
void Animal::triggerEnterCreature(AnimalData& self, engine::GameObject& other)
{
    HumanData* me = self.GetHuman();
    AnimalData* you = recordOf(other);
    if (!me || me->IsDate() || !you || !you->IsView()) {
        return;
    }
    if (you->IsHuman()) {
        HumanData* man = you->GetHuman();
        // The player doesn't start chance talks, recent contacts don't repeat, and the place and
        // day are tested for both sides, because either one can rule the talk out.
        if (self.IsPlayer() || !man || man->IsDungeon() || isAlreadyCollisionAnimal(man) ||
            testDisableAutoTalkNPC(me) || testDisableAutoTalkNPC(man)) {
            return;
        }
        addCollisionHistory(man);
        // Meeting the player goes into the history but starts no talk from here.
        if (!man->IsPlayer()) {
            me->CollisionTalk(man);
        }
        return;
    }
    auto* citizen = dynamic_cast<Human*>(this);
    if (you->IsMofu()) {
        if (!self.IsPlayer() && me->ViewAction() == ActionData::ActionCode::Shearing && citizen) {
            // The actor may be absent or of another type; the citizen is then given null.
            citizen->StartShearing(you->ViewObject() ? dynamic_cast<Mofu*>(you->ViewObject()) : nullptr);
        }
        return;
    }
    if (!you->IsLada() || !me->IsAdult() || self.IsPlayer() || !citizen) {
        return;
    }
    auto* lada = dynamic_cast<Lada*>(you->ViewObject());
    // The history entry and the target id are stored before the work begins. CollisionTarget later
    // takes that id and clears it.
    const auto start = [&](bool milking) {
        addCollisionHistory(you);
        collisionTarget = you->AnimalId();
        if (milking) {
            citizen->StartMilking(lada);
        } else {
            citizen->StartBrushing(lada);
        }
    };
    const ActionData::ActionCode shown = me->ViewAction();
    // A citizen already showing brushing or milking does that work even when tired or when this
    // lada was met recently.
    if (shown == ActionData::ActionCode::Brushing && citizen->IsCanBrushing(lada)) {
        start(false);
    } else if (shown == ActionData::ActionCode::Milking && citizen->IsCanMilking(lada)) {
        start(true);
    } else if (!me->IsFatigueNPC() && !me->IsGoHome() && !isAlreadyCollisionAnimal(you)) {
        // An unplanned contact tries milking first and brushing second. It is reached only by a
        // citizen who is neither tired nor going home and has not met this lada recently.
        if (citizen->IsCanMilking(lada)) {
            start(true);
        } else if (citizen->IsCanBrushing(lada)) {
            start(false);
        }
    }
}

void Animal::triggerEnterZone(AnimalData* self, Zone& zone)
{
    const WorldData::Tag tag = zone.Tag();
    // A zone already noted must not repeat its entry effects. An exit touched before
    // initialization is not even noted, so that a creature isn't sent off while it is still being
    // placed.
    if (IsStayZone(&zone) || (WorldData::IsExitTag(tag) && !isInitialized)) {
        return;
    }
    // Noted before the branches below, since several of them take the zone off again.
    SetStayZone(&zone);
    const bool player = self && self->IsPlayer();
    if (WorldData::IsExitTag(tag)) {
        enterExitZone(self, zone);
        return;
    }
    if (WorldData::IsEntranceTag(tag)) {
        if (AreaMainPanel* hud = player && areaRoot() ? areaRoot()->MainPanel() : nullptr) {
            // The panel knows zones by their exit tag, so the entrance tag is converted;
            // OnTriggerExit converts it the same way to hide the info.
            hud->ShowZoneInfo(WorldData::EntranceToExitTag(tag));
        }
        return;
    }
    switch (tag) {
    case WorldData::Tag::StarFlower:
        if (auto* flower = dynamic_cast<ZoneStarFlower*>(&zone); flower && flower->IsIdle()) {
            flower->Lottery();
            // The flower's zone is dropped as soon as the draw is made, so it doesn't count as a
            // place the creature is staying in. A flower that isn't idle keeps its zone noted.
            RemoveStayZone(&zone);
        }
        return;
    case WorldData::Tag::Bathing:
        // Every creature swims here, but the bath is counted for the player only. OnTriggerExit
        // ends the swimming.
        SetSwimming(true);
        if (player) {
            if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
                achievement->UpdateCount(AchievementData::Condition::Bath, 1);
            }
        }
        return;
    case WorldData::Tag::Farm:
        if (auto* farm = dynamic_cast<ZoneFarm*>(&zone); farm && player) {
            if (AreaMainPanel* hud = areaRoot() ? areaRoot()->MainPanel() : nullptr) {
                hud->ShowZoneFarmInfo(farm->BlockNo());
            }
        }
        return;
    default:
        break;
    }
    // For the player the remaining zones stay noted and start nothing by themselves; stairs can
    // bring up tutorial panels and the first-stair achievement.
    if (player) {
        HumanData* me = self->GetHuman();
        const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo();
        if (tag == WorldData::Tag::StairDown) {
            const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
            if (achievement && !achievement->IsCompleted(AchievementData::Kind::FirstStair)) {
                achievement->SetComplete(AchievementData::Kind::FirstStair);
            }
            if (tutorial) {
                tutorial->Panel(me, TutorialData::ID::StepsExec, nullptr, true);
            }
        } else if (tag == WorldData::Tag::StairUp && tutorial) {
            tutorial->Panel(me, TutorialData::ID::StepsView, nullptr, true);
        }
        return;
    }
    // A zone that is the creature's goal starts its action on arrival.
    if (isGoalObject(&zone.GetGameObject())) {
        ZoneAction(&zone);
        return;
    }
    const HumanData* citizen = self ? self->GetHuman() : nullptr;
    // Someone fishing keeps the fishing zone noted even if it isn't the goal object.
    if (tag == WorldData::Tag::Fishing && citizen && citizen->ViewAction() == ActionData::ActionCode::Fishing) {
        return;
    }
    // A zone merely crossed on the way to somewhere else is forgotten at once.
    RemoveStayZone(&zone);
}

// Sends the creature through the exit, or a dating pair together. In a pair that is together the
// leader makes both jumps and the chaser waits; a partner out of view or in another area is not
// waited for.
void Animal::enterExitZone(AnimalData* self, Zone& zone)
{
    if (!TestEnableExitZone()) {
        return;
    }
    const AreaName link = linkOf(zone);
    HumanData* me = self ? self->GetHuman() : nullptr;
    if (me && me->IsDate()) {
        GameSystem* gs = GameSystem::Instance();
        // During a scene change, a fade or the first second after appearing, the exit is ignored.
        // Removing the zone lets a later entry count as new, since triggerEnterZone skips zones
        // already noted.
        if ((gs && (gs->IsSceneChangeNow() || gs->IsNowFade())) || guardJumpLoopTimer < guardJumpSeconds) {
            RemoveStayZone(&zone);
            return;
        }
        const std::shared_ptr<HumanData> partner = me->GetActiveCouple();
        const bool together = partner && partner->IsView() && partner->NowArea() == self->NowArea();
        if (together && me->IsDateChaser()) {
            return; // the leader takes the chaser along
        }
        if (together && me->IsDateLeader()) {
            Animal* partnerActor = partner->ViewObject();
            // With the player as partner, the leader jumps first and the player follows, and the
            // method ends here. With any other partner the order is reversed: the partner goes
            // first and the leader takes the common jump below.
            if (partner->IsPlayer()) {
                JumpNextArea(link);
                if (partnerActor) {
                    partnerActor->JumpNextArea(link);
                }
                return;
            }
            if (partnerActor) {
                partnerActor->JumpNextArea(link);
            }
        }
    }
    if (me && me->IsPlayer()) {
        // Must be cleared before the jump: a refusal inside JumpNextArea sets it again, and
        // clearing it afterwards would let the dialog return while the player stands there.
        isDungeonDisablePanelView = false;
    }
    const bool player = self && self->IsPlayer();
    JumpNextArea(link);
    if (player) {
        playAnimalSE("se_areamove");
        const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
        // The dungeon id is cleaned after the player's exit unless a limited event is running that
        // is itself a dungeon.
        if (!event || !event->IsDungeon()) {
            WorldData::CleanDungeonId5591(false);
        }
    }
}

// ---- Trigger stay ----

void Animal::OnTriggerStay(engine::Collider& other)
{
    if (!isEnableCollision()) {
        return;
    }
    AnimalData* self = record();
    engine::GameObject& object = other.GetGameObject();
    if (Zone* zone = object.GetComponent<Zone>()) {
        triggerStayZone(self, *zone);
    } else if (self) {
        triggerStayCreature(*self, object);
    }
}

void Animal::triggerStayZone(AnimalData* self, Zone& zone)
{
    const WorldData::Tag tag = zone.Tag();
    HumanData* me = self ? self->GetHuman() : nullptr;
    // Repeats the jump for a player not on a date, which lets them through once an obstacle has
    // passed, such as a pause that ended or a membership just bought. After a refusal alert the
    // flag blocks this until the exit is left.
    if (!isDungeonDisablePanelView && self && self->IsPlayer() && !(me && me->IsDate()) && WorldData::IsExitTag(tag) &&
        isInitialized && TestEnableExitZone()) {
        JumpNextArea(linkOf(zone)); // again while the player keeps standing in the exit
    }
    // A stinking citizen bathes when passing through towards another area or once arrived at the
    // goal. One whose goal lies in this area but is not yet reached walks on.
    if (me && !me->IsPlayer() && me->IsStinking() && !me->IsWorkingMotion() && !me->IsDate() &&
        tag == WorldData::Tag::Bathing && (me->GoalArea() != me->NowArea() || IsArrivedGoal())) {
        ZoneAction(&zone);
    }
    if (AutoCollectionManager::IsAutoStartCollection(this, tag)) {
        ZoneAction(&zone);
    }
}

// Covers a citizen who takes up brushing or milking while already touching the lada, when no new
// entry would occur. Only work already shown counts here; there is no chance contact, and neither
// the history nor the target id is written. The work motion test keeps a running job from being
// started again.
void Animal::triggerStayCreature(AnimalData& self, engine::GameObject& other)
{
    HumanData* me = self.GetHuman();
    auto* citizen = dynamic_cast<Human*>(this);
    if (!me || !citizen || !me->IsAdult() || me->IsPlayer() || me->IsWorkingMotion() || me->IsDate() ||
        !other.CompareTag("NPC")) {
        return;
    }
    AnimalData* you = recordOf(other);
    if (!you || !you->IsLada() || !you->IsView()) {
        return;
    }
    auto* lada = dynamic_cast<Lada*>(you->ViewObject());
    const ActionData::ActionCode shown = me->ViewAction();
    if (shown == ActionData::ActionCode::Brushing && citizen->IsCanBrushing(lada)) {
        citizen->StartBrushing(lada);
    } else if (shown == ActionData::ActionCode::Milking && citizen->IsCanMilking(lada)) {
        citizen->StartMilking(lada);
    }
}

// ---- Trigger exit ----

void Animal::OnTriggerExit(engine::Collider& other)
{
    // Runs without the collision gate, so a zone left during a pause or a work motion is still
    // taken off the list.
    if (Zone* zone = other.GetGameObject().GetComponent<Zone>()) {
        const WorldData::Tag tag = zone->Tag();
        RemoveStayZone(zone);
        AnimalData* self = record();
        if (self && self->IsPlayer() && WorldData::IsExitTag(tag)) {
            // Out of the exit, the player may try again, and a new refusal may show its dialog.
            isDungeonDisablePanelView = false;
        }
        if (tag == WorldData::Tag::ImuBed && self && self->IsImu() && self->IsSleeping()) {
            // A sleeping imu that loses contact with its bed is woken at the spot where it is now.
            GetUp(GetTransform().Position());
        }
        if (tag == WorldData::Tag::Bathing) {
            SetSwimming(false);
        }
        // Null for everyone but the player, so the two hide calls below need no further test of
        // who is leaving.
        AreaMainPanel* hud = self && self->IsPlayer() && areaRoot() ? areaRoot()->MainPanel() : nullptr;
        if (hud && WorldData::IsEntranceTag(tag)) {
            hud->ZoneInfoHide(WorldData::EntranceToExitTag(tag));
        }
        if (auto* farm = dynamic_cast<ZoneFarm*>(zone); hud && farm && tag == WorldData::Tag::Farm) {
            hud->ZoneFarmInfoHide(farm->BlockNo());
        }
    }
    // The end of any contact, with a zone or a creature, drops the remembered work target if
    // CollisionTarget has not taken it yet.
    collisionTarget = 0;
}

} // namespace kingdom
