// NamePlateCell: the plate's set-up, visibility by category, relation sprites, placing and balloon.
#include "ui/screens/title_hud/hud/NamePlateCell.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "field/Animal.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "talk/TalkData.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/profile/CharacterMarkerIcon.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps one creature's plate in step with the world: who it belongs to, whether it may be seen,
// how it is coloured, where it sits and what its balloon shows. Initialize binds the creature and
// caches its id and family tie; later refreshes go through Data(), so a creature that has left the
// world yields null and the plate hides. A visible plate's refresh also places it, and placing
// advances the balloon queue. Relation drives visibility, draw depth and sprites, through a friend
// record cached until the global friend-list counter moves.
void NamePlateCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "NamePlate", namePlatePath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "ForeGround", foreGroundPath);
    engine::Fields::Read(fields, "MarkerIcon", markerIconPath);
    engine::Fields::Read(fields, "SpeechBaloon", speechBaloonPath);
}

bool NamePlateCell::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all cells, so its handlers must take the cell as a parameter and
    // capture nothing. Names it does not hold fall through to the base class.
    static const engine::MessageTable<NamePlateCell> table{
        {"NamePlateButtonClick", [](NamePlateCell& c, const std::any&) { c.NamePlateButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

engine::GameObject* NamePlateCell::child(const std::string& path) const
{
    // An unset path gives null instead of a search, so a layout may omit a part; callers have to
    // check for null.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UISprite* NamePlateCell::sprite(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

AreaMainPanel* NamePlateCell::mainPanel()
{
    AreaRoot* root = AreaRoot::FindAreaRoot();
    return root ? root->MainPanel() : nullptr;
}

// Returns the stored pointer, and only while its id is still registered. Other methods should call
// this instead of reading data, which is not cleared when the creature leaves.
AnimalData* NamePlateCell::Data() const
{
    // The record may have left the world since; it is looked up again by id.
    return data && WorldData::FindAnimal(dataId) ? data : nullptr;
}

Animal* NamePlateCell::actor() const
{
    AnimalData* ad = Data();
    return ad ? ad->ViewObject() : nullptr;
}

// ---- Set-up ----

void NamePlateCell::Initialize(AnimalData* ad)
{
    data = ad;
    dataId = ad ? ad->AnimalId() : 0;
    // The old creature's record must go before showLevel() runs below, or a reused cell would take
    // its depth from the previous relation. pcFamily is set first for the same reason.
    cacheFriendData = FriendInfo::None();
    pcFamily = isPlayerFamily(ad);
    // Ten depth steps per level: family at level 7 is raised by 70, a stranger's human plate at
    // level 1 by 10. Plates of different levels stay apart as long as one plate's own widgets span
    // fewer than ten depths.
    raiseDepth(showLevel() * 10);
    if (engine::GameObject* o = child(nameLabelPath)) {
        if (engine::UILabel* name = o->GetComponent<engine::UILabel>()) {
            name->SetText(ad ? ad->PlateName().value_or("") : std::string());
        }
    }
    if (engine::GameObject* o = child(markerIconPath)) {
        if (CharacterMarkerIcon* marker = o->GetComponent<CharacterMarkerIcon>()) {
            marker->Initialize(ad);
        }
    }
    // Passing true paints the relation sprites even when the plate is hidden or the rank equals
    // the one left from an earlier creature.
    updateNamePlate(true);
    updatePosition();
    hideSpeak();
}

void NamePlateCell::raiseDepth(int32_t level)
{
    // Only the difference from the last raise is added, so repeated set-up does not pile up. Going
    // from level 30 to 70 adds 40, and going back adds -40.
    const int32_t delta = level - appliedDepthRaise;
    appliedDepthRaise = level;
    if (delta == 0) {
        return;
    }
    std::vector<engine::GameObject*> stack{&GetGameObject()};
    while (!stack.empty()) {
        engine::GameObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveSelf()) {
            continue;
        }
        for (engine::UIWidget* widget : o->GetComponents<engine::UIWidget>()) {
            widget->SetDepth(widget->Depth() + delta);
        }
        for (engine::GameObject* c : o->Children()) {
            stack.push_back(c);
        }
    }
}

bool NamePlateCell::isPlayerFamily(const AnimalData* ad)
{
    // The player is not counted as their own family; callers handle that case separately.
    if (!ad || ad->IsPlayer()) {
        return false;
    }
    if (const HumanData* citizen = ad->GetHuman()) {
        const HumanData* player = WorldData::PlayerData();
        return player && player->TestFamily(citizen);
    }
    if (ad->IsImu()) {
        const auto* imu = dynamic_cast<const ImuData*>(ad);
        const std::shared_ptr<HumanData> owner = imu ? imu->GetOwner() : nullptr;
        // An Imu counts only when its owner is the player; one owned by a relative does not.
        return owner && owner->IsPlayer();
    }
    return false;
}

// ---- Relation ----

FriendInfo NamePlateCell::friendData()
{
    AnimalData* ad = Data();
    // A creature without a friend record is looked up again on each call, since an empty cache
    // never counts as valid. An existing record is reused until the update count changes.
    if (!cacheFriendData.IsExist() || AnimalData::FriendListUpdateCount() != oldFriendCode) {
        const HumanData* player = WorldData::PlayerData();
        cacheFriendData = player && ad ? player->FindFriend(ad->AnimalId()) : FriendInfo::None();
        oldFriendCode = AnimalData::FriendListUpdateCount();
    }
    return cacheFriendData;
}

FriendRank NamePlateCell::friendRank()
{
    const FriendInfo info = friendData();
    return info.IsExist() ? info.Rank() : FriendRank::Unknown;
}

int32_t NamePlateCell::showLevel()
{
    const AnimalData* ad = Data();
    if (!ad || ad->IsPlayer()) {
        return 0;
    }
    if (pcFamily) {
        return 7;
    }
    const FriendInfo info = friendData();
    if (info.IsExist()) {
        // Tested from the closest relation down, because the first match wins; a weaker test
        // placed earlier would catch the stronger relations too.
        if (info.IsOverLovers()) {
            return 6;
        }
        if (info.IsOverGoodFriend()) {
            return 5;
        }
        if (info.IsOverFriend()) {
            return 4;
        }
        if (info.IsOverAcquaintance()) {
            return 3;
        }
    }
    if (ad->Marker() != 0) {
        return 2;
    }
    return ad->IsHuman() || ad->IsSteward() ? 1 : 0;
}

// ---- Visibility ----

NamePlateCell::ShowCategory NamePlateCell::Category()
{
    const GameSystem* system = GameSystem::Instance();
    // The conditional makes a temporary shared_ptr, and binding it to this const reference keeps
    // it alive to the end of the function.
    const std::shared_ptr<LocalSaveData>& save = system ? system->SaveDataInfo() : nullptr;
    return save ? static_cast<ShowCategory>(save->NamePlateCategory()) : ShowCategory::All;
}

bool NamePlateCell::IsShowInCategory(const AnimalData& ad, ShowCategory category, bool family, const FriendInfo& info)
{
    // Comes before the family test, so these two categories drop relatives as well. HideAll still
    // returns true for the player here; updateNamePlate switches that plate off itself.
    if (category == ShowCategory::OnlyPlayer || category == ShowCategory::HideAll) {
        return ad.IsPlayer();
    }
    if (ad.IsPlayer() || category == ShowCategory::All || family) {
        return true;
    }
    if (!info.IsExist()) {
        return false;
    }
    switch (category) {
    case ShowCategory::Acquaintance:
        return info.IsOverAcquaintance();
    case ShowCategory::Friends:
        return info.IsOverFriend();
    case ShowCategory::GoodFriend:
        return info.IsOverGoodFriend();
    case ShowCategory::BestFriend:
        return info.IsOverLovers();
    // Reached by a saved number outside the enum, since Category() casts without a range check;
    // only the player and family remain visible then.
    default:
        return false;
    }
}

bool NamePlateCell::isShow()
{
    AnimalData* ad = Data();
    if (!ad || !ad->IsView()) {
        return false;
    }
    const Animal* body = ad->ViewObject();
    if (!body || !body->IsShowNamePlate()) {
        return false;
    }
    return IsShowInCategory(*ad, Category(), pcFamily, friendData());
}

std::optional<std::string> NamePlateCell::GetShowCategoryText(ShowCategory category)
{
    // Order must follow ShowCategory, whose value is the index: 5 picks the OnlyPlayer text, while
    // 7 or -1 gives nullopt.
    static constexpr SystemText texts[] = {
        SystemText::NamePlateCategoryAll,        SystemText::NamePlateCategoryAcquaintance,
        SystemText::NamePlateCategoryFriends,    SystemText::NamePlateCategoryGoodFriend,
        SystemText::NamePlateCategoryBestFriend, SystemText::NamePlateCategoryOnlyPlayer,
        SystemText::NamePlateCategoryHideAll};
    const int index = static_cast<int>(category);
    if (index < 0 || index >= static_cast<int>(std::size(texts))) {
        return std::nullopt;
    }
    return SystemTextExt::GetText(texts[index]);
}

// ---- Placing and refresh ----

bool NamePlateCell::updatePosition()
{
    AnimalData* ad = Data();
    if (!ad || !ad->IsView() || ad->NowArea() != WorldData::LoadCurrentAreaName()) {
        // Leaving here also skips updateSpeak(), so the balloon's timer and queue stand still
        // while the creature is out of view or in another area.
        return false;
    }
    const Animal* body = ad->ViewObject();
    const engine::Transform* anchor = body ? body->NamePlateTarget() : nullptr;
    AbstractRoot* root = Root();
    if (anchor && root) {
        GetTransform().SetLocalPosition(root->WorldToRootPosition(anchor->Position(), root->MainCamera()));
    }
    // Runs even when there was no anchor or root to place the plate by. Each call takes off a
    // whole frame's time, so calling twice in one frame shortens the balloon's display.
    updateSpeak();
    return true;
}

void NamePlateCell::updateNamePlate(bool isFirst)
{
    const bool shown = isShow();
    if (engine::GameObject* plate = NamePlate()) {
        const AnimalData* ad = Data();
        // Under HideAll the player's plate object is off although shown stays true, so its
        // position and speech go on being updated.
        const bool hiddenSelf = ad && ad->IsPlayer() && Category() == ShowCategory::HideAll;
        plate->SetActive(shown && !hiddenSelf);
        if (shown) {
            updatePosition();
        }
    }
    AreaMainPanel* hud = mainPanel();
    PlayerNamePlateCell* playerPlate = hud ? hud->PlayerNamePlate() : nullptr;
    if (engine::UISprite* highlight = ForeGround(); highlight && playerPlate) {
        const Animal* body = actor();
        // Set before the early return below, because the talk target can change while the rank
        // does not. The body test keeps a missing body from matching an empty target.
        highlight->SetEnabled(shown && body && playerPlate->TalkTarget() == body);
    }
    const FriendRank rank = friendRank();
    // While hidden, prevFriendRank is left alone. A rank that changes meanwhile still differs at
    // the next visible refresh and is painted then.
    if (!isFirst && (!shown || rank == prevFriendRank)) {
        return;
    }
    prevFriendRank = rank;
    SetNamePlateBackGround(Data(), rank, BackGround(), ForeGround());
}

void NamePlateCell::SetNamePlateBackGround(const AnimalData* ad, FriendRank rank, engine::UISprite* backGround,
                                           engine::UISprite* foreGround)
{
    if (!ad) {
        return;
    }
    using A = AtlasImage;
    // Defaults for ranks the switch does not name, Unknown among them. Acquaintance shares this
    // foreground but has its own background.
    A fore = A::NF_Others;
    A back = A::NP_Others2;
    if (ad->IsPlayer()) {
        fore = A::NF_Self, back = A::NP_Self;
    } else if (isPlayerFamily(ad)) {
        fore = A::NF_Family, back = A::NP_Family;
    } else {
        switch (rank) {
        case FriendRank::Acquaintance: fore = A::NF_Others, back = A::NP_Others; break;
        case FriendRank::DontLike: fore = A::NF_Repel, back = A::NP_Repel; break;
        case FriendRank::Friends: fore = A::NF_Friend, back = A::NP_Friend; break;
        case FriendRank::Disagreeable: fore = A::NF_Pain, back = A::NP_Pain; break;
        case FriendRank::GoodFriend: fore = A::NF_Close, back = A::NP_Close; break;
        case FriendRank::Rival: fore = A::NF_Rival, back = A::NP_Rival; break;
        case FriendRank::BestFriend: fore = A::NF_Best, back = A::NP_Best; break;
        case FriendRank::FreshLover:
        case FriendRank::HandLover:
        case FriendRank::KissLover:
        case FriendRank::OldLover: fore = A::NF_Lover, back = A::NP_Lover; break;
        case FriendRank::Fiance:
        case FriendRank::Husband: fore = A::NF_Fiance, back = A::NP_Fiance; break;
        default: break;
        }
    }
    const auto apply = [](engine::UISprite* target, A image) {
        if (target) {
            target->SetSpriteName(AtlasImageExt::GetName(image).value_or(""));
            target->SetWidth(AtlasImageExt::GetWidth(image));
        }
    };
    apply(backGround, back);
    apply(foreGround, fore);
}

// ---- Speech balloon ----

void NamePlateCell::AddSpeakMessage(int32_t talkId)
{
    if (!listSpeakQueue) {
        listSpeakQueue.emplace();
    }
    // Only queued here; updateSpeak() shows it once the current balloon has run out.
    listSpeakQueue->push_back(talkId);
}

void NamePlateCell::updateSpeak()
{
    if (timerSpeak > 0) {
        timerSpeak -= engine::Time::DeltaTime();
        if (timerSpeak > 0) {
            return;
        }
        // Time overrun is dropped, not carried over. With frames of 0.4 s the timer goes 1.0, 0.6,
        // 0.2, -0.2; the balloon is hidden on the third and the next queued one appears in the
        // same call.
        timerSpeak = 0;
        hideSpeak();
    }
    if (listSpeakQueue && !listSpeakQueue->empty()) {
        const int32_t id = listSpeakQueue->front();
        listSpeakQueue->pop_front();
        showSpeak(id);
        // Set whatever showSpeak() did, so an id below 1 shows nothing yet still holds the queue
        // for a full second.
        timerSpeak = limitTimeSpeak;
    }
}

void NamePlateCell::showSpeak(int32_t talkId)
{
    if (talkId < 1) {
        return;
    }
    baloonIconId = TalkData::HeadIconID(talkId);
    engine::UISprite* balloon = SpeechBaloon();
    if (!balloon) {
        return;
    }
    balloon->GetGameObject().SetActive(true);
    // The balloon images must be 14 consecutive AtlasImage values starting at speech_baloon. An
    // icon of 20 is drawn as 13 and a negative one as 0, while BaloonIconId() keeps reporting the
    // unclamped number.
    const int32_t icon = std::clamp(baloonIconId, 0, 13);
    const auto image = static_cast<AtlasImage>(static_cast<int32_t>(AtlasImage::speech_baloon) + icon);
    balloon->SetSpriteName(AtlasImageExt::GetName(image).value_or(""));
}

void NamePlateCell::hideSpeak()
{
    baloonIconId = 0;
    if (engine::UISprite* balloon = SpeechBaloon()) {
        balloon->GetGameObject().SetActive(false);
    }
}

// ---- Tap ----

void NamePlateCell::NamePlateButtonClick()
{
    // Plays before the creature is checked, so a tap is heard even when nobody is left to hail.
    playSE("se_ok");
    AnimalData* ad = Data();
    if (ad && ad->IsView()) {
        if (Animal* body = ad->ViewObject()) {
            body->Hail();
        }
    }
}

} // namespace kingdom
