// Animal: leaving the area through an exit: who may use exits, the pasture rule, the dungeon refusals with their dialogs, and the correction through entrance areas.
#include <algorithm>

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/ShopData.h"
#include "field/Animal.h"
#include "field/zones/ZoneExit.h"
#include "master/Master.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/GameObject.h"
#include "server/features/PremiumData.h"
#include "talk/TalkData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/areas/LinkAreaData.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace {

void playOk()
{
    GameSystem* gs = GameSystem::Instance();
    if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr) {
        audio->PlaySE("se_ok");
    }
}

// A uniform choice; none from an empty list.
AreaName choose(const std::vector<AreaName>& candidates)
{
    if (candidates.empty()) {
        // An empty list must be caught here, since no index into it would be valid.
        return AreaName::unknown;
    }
    // The index is valid because RangeRandom is used with an exclusive upper bound: for 3
    // candidates the call is RangeRandom(0, 3) and the index must be 0, 1 or 2.
    return candidates[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())))];
}

} // namespace

// Tells whether the creature may use an exit at this moment. The date rule comes first and so
// binds a dating player as well; then the player, stewards and all others are judged. A creature
// without a record passes, but JumpNextArea does nothing for it.
bool Animal::TestEnableExitZone()
{
    AnimalData* self = record();
    if (!self) {
        return true;
    }
    if (const HumanData* me = self->GetHuman(); me && me->IsDate()) {
        const AreaName goal = self->GoalArea();
        // A dating citizen who has reached the goal area must not wander out of it. An unknown
        // goal blocks nothing.
        if (goal != AreaName::unknown && goal == self->NowArea()) {
            return false;
        }
    }
    if (self->IsPlayer()) {
        // The player is held back while time is skipped or the world is paused.
        return !WorldData::IsSkipping() && !WorldData::IsPauseWorld();
    }
    if (self->IsSteward()) {
        const auto* steward = dynamic_cast<const StewardData*>(self);
        // A steward may walk back through exits from elsewhere but doesn't leave its home area by
        // one. If the cast fails, the exit is allowed.
        return !steward || self->NowArea() != steward->HomeArea();
    }
    return true;
}

// Moves the creature to the area behind an exit. The steps depend on their order: the mofu rule
// ignores the given area, the dungeon check sees the area the exit names, and the entrance
// correction may then replace that area.
void Animal::JumpNextArea(AreaName area)
{
    AnimalData* self = record();
    if (!self) {
        return;
    }
    if (MofuData* mofu = self->GetMofu()) {
        if (mofu->IsNaked()) {
            mofu->InitialyzeMofuObject();
        }
        // A mofu goes to a random pasture other than its present one. With pastures A, B and C and
        // the mofu in B, the choice is between A and C; if there is no other pasture it stays.
        std::vector<AreaName> others;
        for (AreaName pasture : AreaData::MofuAreas()) {
            if (pasture != self->NowArea()) {
                others.push_back(pasture);
            }
        }
        if (const AreaName next = choose(others); next != AreaName::unknown) {
            self->SetNowArea(next);
        }
        return;
    }
    // The list of areas closed to NPCs does not bind the player.
    if (!AreaNameExt::IsEnable(area) || (!self->IsPlayer() && AreaData::IsCanNotEnterNPCArea(area))) {
        return;
    }
    // refuseDungeon can open a dialog and end a date, so it is asked just for dungeons and once
    // per attempt.
    if (AreaData::IsDungeon(area) && refuseDungeon(*self, area)) {
        return;
    }
    HumanData* me = self->GetHuman();
    const std::shared_ptr<HumanData> partner = me ? me->GetActiveCouple() : nullptr;
    // The correction applies to the player and to a citizen leading the player on a date. Other
    // creatures go exactly where the exit links.
    if (self->IsPlayer() || (me && me->IsDateLeader() && partner && partner->IsPlayer())) {
        area = hoseiEntranceAutoPC(area);
    }
    // The corrected area can be the one the creature is already in, and then nothing must happen.
    // The view is erased while the record still holds the old area.
    if (area != self->NowArea()) {
        WorldData::EraseAnimalView(self);
        self->ChangeCurrentArea(area, true);
    }
}

// Returns true when the jump must be dropped. The reasons are tried in order: period, midnight,
// then licence. A licensed creature can still be stopped by a reservation, and an unlicensed one
// gets the premium offer or the licence text. Citizens are refused by the same rules, but only the
// player sees a dialog.
bool Animal::refuseDungeon(AnimalData& self, AreaName area)
{
    HumanData* me = self.GetHuman();
    // A dating citizen enters no dungeon other than the date's goal. This refusal is silent and
    // leaves the date running.
    if (me && me->IsDate() && self.GoalArea() != area) {
        return true;
    }
    const GameDate* today = WorldData::SaveData() ? WorldData::SaveData()->Today().get() : nullptr;
    const MasterDungeon* dungeon = Master::GetDungeonRecord(area);
    std::optional<std::string> refusal;
    bool licence = false;
    // A dungeon without a master record is treated as being out of its period.
    if (!dungeon || !dungeon->IsActiveDate()) {
        refusal = SystemTextExt::Text(SystemText::DungeonOutOfPeriod);
    } else if (today && today->IsMidNight()) {
        refusal = SystemTextExt::Text(SystemText::DungeonCancelNight);
    } else if (AreaData::TestDungeonLicense(&self, area, false, false)) {
        GameSystem* gs = GameSystem::Instance();
        ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
        if (me && schedule && schedule->TestReserve(me, area)) {
            refusal = SystemTextExt::Text(SystemText::DungeonCancelEnter);
        }
    } else if (self.IsPlayer() && AreaData::IsPremiumArea(area) && !PremiumData::IsPremium()) {
        // A player without premium membership gets the offer panel in place of the alert. The jump
        // is refused even if no root is there to show it.
        if (AbstractRoot* root = AbstractRoot::Find()) {
            // The callback holds a reference and not a plain this, because the actor may be gone
            // by the time the panel closes; the callback then does nothing.
            const engine::Ref<Animal> actor(this);
            root->AddPremiumPanel(PremiumPanel::Mode::Induction, [actor] {
                if (Animal* a = actor.Get()) {
                    a->premiumPanelClosed7969();
                }
            });
        }
        return true;
    } else {
        refusal = StringExt::FormatText(SystemTextExt::Text(SystemText::DungeonCannotEnter), {AreaData::GetDungeonLicenseText(area)});
        // Only this refusal can be remedied in the shop, so only it asks for the shop button.
        licence = true;
    }
    if (!refusal) {
        return false;
    }
    if (self.IsPlayer()) {
        showCannotExplore(*refusal, licence);
    }
    // The refused dungeon was the goal of the date, so the date can't go on and is ended here.
    // Pairs with another goal were already turned away at the top.
    if (me && me->IsDate() && self.GoalArea() == area) {
        const std::shared_ptr<HumanData> partner = me->GetActiveCouple();
        TalkData::ExitDate(me, partner.get(), false);
    }
    return true;
}

void Animal::showCannotExplore(const std::string& message, bool withShop)
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    std::vector<AlertPanel::ButtonParam> buttons;
    // Buttons name their handler by a string sent to this game object. Renaming cannotExploreOk or
    // dungeonCannotEnterShopButtonClick means changing these strings too.
    buttons.emplace_back(SystemTextExt::Text(SystemText::OK), &GetGameObject(), "cannotExploreOk", true, AtlasImage::button_foot_green,
                         false, true);
    if (withShop) {
        buttons.emplace_back(SystemTextExt::Text(SystemText::Shop), &GetGameObject(), "dungeonCannotEnterShopButtonClick", true,
                             AtlasImage::button_foot_red, false, true);
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, message, std::move(buttons),
                        SystemTextExt::Text(SystemText::DungeonCannotExplore), true);
    // Keeps triggerStayZone from trying the jump again while the player stands in the exit, which
    // would open this dialog over and over. Leaving the exit or entering one anew clears it.
    isDungeonDisablePanelView = true;
}

// Replaces an entrance area by an area beyond it, so that the traveller passes straight through.
// It prefers the talk partner's area, then the next step towards the goal, then a random
// neighbour. When none of these is found, the exit's own area is returned.
AreaName Animal::hoseiEntranceAutoPC(AreaName exitNext)
{
    AnimalData* self = record();
    HumanData* me = self ? self->GetHuman() : nullptr;
    if (!me) {
        return exitNext;
    }
    const AreaName nowArea = self->NowArea();
    const std::vector<AreaName>* around = LinkAreaData::GetAdjoin(exitNext);
    // The present area is left out so that a random choice doesn't send the traveller straight
    // back. Without a neighbour list the result is empty.
    const auto othersThanHere = [&] {
        std::vector<AreaName> candidates;
        if (around) {
            std::copy_if(around->begin(), around->end(), std::back_inserter(candidates),
                         [nowArea](AreaName a) { return a != nowArea; });
        }
        return candidates;
    };
    // Exits of a home area are resolved by ZoneExit, before the entrance test and whatever the
    // exit leads to.
    if (AreaData::IsHomeArea(nowArea)) {
        return ZoneExit::ArrivalArea(nowArea, exitNext);
    }
    if (!AreaData::IsEntranceArea(exitNext)) {
        return exitNext;
    }
    std::vector<AreaName> candidates;
    if (const std::shared_ptr<AnimalData> talkYou = me->TalkYou()) {
        const AreaName yourArea = talkYou->NowArea();
        // The talk partner is followed directly only when standing next to the entrance area and
        // not in it; otherwise a random neighbour is taken.
        if (yourArea != exitNext && around && std::find(around->begin(), around->end(), yourArea) != around->end()) {
            return yourArea;
        }
        candidates = othersThanHere();
    } else {
        // Under manual control the player arrives in the entrance area itself.
        if (self->IsManual()) {
            return exitNext;
        }
        const AnimalData* goalOf = self;
        // Declared outside the condition so that the leader's record stays alive while goalOf
        // points to it.
        std::shared_ptr<HumanData> partner;
        // The chaser of a date has to head for the leader's goal and not for its own.
        if (me->IsDateChaser() && (partner = me->GetActiveCouple())) {
            goalOf = partner.get();
        }
        const AreaName goal = goalOf->GoalArea();
        if (goal != AreaName::unknown) {
            if (const AreaName step = LinkAreaData::Adjoin(exitNext, goal, this); step != AreaName::unknown) {
                return step;
            }
        }
        candidates = othersThanHere();
    }
    // Suppose the exit leads to entrance E with neighbours A, B and C, and the traveller comes
    // from A: B or C is chosen. If A is the only neighbour, the list is empty and E is returned.
    const AreaName chosen = choose(candidates);
    return chosen != AreaName::unknown ? chosen : exitNext;
}

// Handles the OK button of both refusal alerts. A player not under manual control has the current
// action reset; a manual player keeps it.
void Animal::cannotExploreOk()
{
    HumanData* player = WorldData::PlayerData();
    if (player && !player->IsManual()) {
        player->ResetAction();
    }
    playOk();
}

void Animal::dungeonCannotEnterShopButtonClick()
{
    playOk();
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddShopPanel(ShopData::LicenseCostumeChargesShopId, nullptr);
    }
}

// Runs when the premium offer closes. A new member needs nothing more, because the stay trigger
// repeats the jump; anyone else gets an alert in its place.
void Animal::premiumPanelClosed7969()
{
    if (PremiumData::IsPremium()) {
        return; // standing in the exit, the player jumps from the trigger stay
    }
    AbstractRoot* root = AbstractRoot::Find();
    HumanData* player = WorldData::PlayerData();
    if (!root || !player) {
        return;
    }
    const std::string message = StringExt::FormatText(SystemTextExt::Text(SystemText::PremiumNotMemberInductionCaution),
                                                      {AreaData::GetDungeonLicenseText(player->GoalArea())});
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, message,
                        AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(), "cannotExploreOk", true,
                                                AtlasImage::button_foot_green, false, true),
                        SystemTextExt::Text(SystemText::DungeonCannotExplore), true);
    // Set for the same reason as in showCannotExplore: standing on in the exit must not bring the
    // offer back.
    isDungeonDisablePanelView = true;
}

} // namespace kingdom
