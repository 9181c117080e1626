// HumanData: the citizen's way to its quest book: forwarders that mark the records changed on success and report the player's taken quests.
#include "people/HumanData.h"

#include "field/AbstractController.h"
#include "server/account/TovikKPI.h"

namespace kingdom {

// Hands quest requests to QuestData and calls MarkChanged only when the answer shows that
// something happened, so a refused request leaves the records unmarked. Beginning and scanning use
// static QuestData calls that receive the citizen; the other methods need questData and answer
// false, null, no text, an empty list or 0 without it.
bool HumanData::TestAchievementQuest(uint32_t qID)
{
    return questData && questData->IsAchievement(this, qID);
}

bool HumanData::BeginQuest(uint32_t qID, AnimalData* owner)
{
    if (!QuestData::Begin(this, qID, false, owner)) {
        return false;
    }
    MarkChanged();
    // A quest begun without an owner is begun and marked all the same, but not reported.
    // ShopBeginQuest has no owner to test and reports whatever the player begins.
    if (owner && IsPlayer()) {
        TovikKPI::SendBegMission(qID);
    }
    return true;
}

bool HumanData::ShopBeginQuest(uint32_t qID, MasterQuest::OwnerType shop)
{
    if (!QuestData::ShopBegin(this, qID, false, shop)) {
        return false;
    }
    MarkChanged();
    if (IsPlayer()) {
        TovikKPI::SendBegMission(qID);
    }
    return true;
}

std::optional<std::vector<uint32_t>> HumanData::ScanShopQuest(MasterQuest::OwnerType shop)
{
    return QuestData::ScanShopNewer(this, shop);
}

std::optional<std::vector<uint32_t>> HumanData::ScanNewQuest(HumanData* own)
{
    return QuestData::ScanNewer(this, own);
}

const MasterQuest* HumanData::GetCurrentLibraryQuest(int32_t index)
{
    return questData ? questData->GetCurrentLibrary(this, index) : nullptr;
}

const MasterQuest* HumanData::GetCurrentTavernQuest(int32_t index)
{
    return questData ? questData->GetCurrentTavern(this, index) : nullptr;
}

const MasterQuest* HumanData::GetCurrentHumanQuest(const HumanData* own, int32_t index)
{
    return questData ? questData->GetCurrentHuman(this, own, index) : nullptr;
}

std::optional<std::string> HumanData::ExecCompleteQuest(uint32_t qID)
{
    std::optional<std::string> text = questData ? questData->Complete(this, qID) : std::nullopt;
    // Tests whether a text is present, not whether it has characters: an empty text still counts
    // as a completed quest.
    if (text) {
        MarkChanged();
        // Without a controller the completion stands and only the reload of the map parts is
        // skipped.
        if (AbstractController* controller = AbstractController::GetInstance()) {
            controller->ReloadMapParts();
        }
    }
    return text;
}

bool HumanData::SetReadedQuest(uint32_t qID)
{
    const bool was = questData && questData->SetReaded(qID);
    if (was) {
        MarkChanged();
    }
    return was;
}

bool HumanData::CancelDailyQuest()
{
    const bool dropped = questData && questData->CancelDaily(this);
    if (dropped) {
        MarkChanged();
    }
    return dropped;
}

bool HumanData::CancelQuest(uint32_t qID)
{
    const bool dropped = questData && questData->Cancel(this, qID);
    if (dropped) {
        MarkChanged();
    }
    return dropped;
}

std::vector<uint32_t> HumanData::UpdateLeftDayQuest()
{
    std::vector<uint32_t> over = questData ? questData->UpdateLeftDay(this) : std::vector<uint32_t>{};
    if (!over.empty()) {
        MarkChanged();
    }
    return over;
}

int32_t HumanData::TestRealOverQuest()
{
    // The condition is both tests together, so a citizen who is not the player gets 0 even with a
    // quest book.
    return IsPlayer() && questData ? questData->TestRealOver() : 0;
}

} // namespace kingdom
