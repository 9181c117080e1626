// LoadUserData: the requests of the user-data load, the poll that concludes it and the game start after it.
#include "server/account/LoadUserData.h"

#include "people/citizen/HumanData.h"
#include "server/features/UserArenaData.h"
#include "server/http/RequestFailure.h"
#include "server/user/UserMailRequest.h"
#include "server/user/UserRequest.h"
#include "server/user/UserSale.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "world/BackLogData.h"
#include "world/areas/LinkAreaData.h"
#include "talk/TelopData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Fetches the player's tables and concludes with one result. The constructor empties the tables
// and issues the requests through Queue, TestLoading is then polled until they are done or one has
// failed, and GameStart enters the world. The result stays at Communication until TestLoading
// settles it, and it guards GameStart, which does nothing unless it is Finished.
template <class T>
std::shared_ptr<UserRequest> Queue()
{
    return HttpRequest::Make<T>();
}

} // namespace

LoadUserData::LoadUserData()
{
    User::ResetUserData();
    result = Result::Communication;
    // The arena's request goes first in the queue.
    userArenaData = std::make_unique<UserArenaData>(0u, nullptr, nullptr);
    userRequests[static_cast<size_t>(User::Type::Skill)] = Queue<UserSkillRequest>();
    userRequests[static_cast<size_t>(User::Type::Weapon)] = Queue<UserWeaponRequest>();
    userRequests[static_cast<size_t>(User::Type::Item)] = Queue<UserItemRequest>();
    userRequests[static_cast<size_t>(User::Type::Right)] = Queue<UserRightRequest>();
    userRequests[static_cast<size_t>(User::Type::Rename)] = Queue<UserRenameRequest>();
    userRequests[static_cast<size_t>(User::Type::Dict)] = Queue<UserDictRequest>();
    userRequests[static_cast<size_t>(User::Type::Mail)] = Queue<UserMailRequest>();
    // With sales off the slot stays null, which TestLoading skips.
    if (UserSale::IsEnableSale()) {
        userRequests[static_cast<size_t>(User::Type::Sale)] = Queue<UserSaleRequest>();
    }
    isError = false;
}

LoadUserData::~LoadUserData() = default;

LoadUserData::Result LoadUserData::TestLoading(bool emptyError)
{
    if (released) {
        return result;
    }
    for (const std::shared_ptr<UserRequest>& request : userRequests) {
        if (!request) {
            continue;
        }
        // Reads are examined in slot order: if the item read failed while the skill read still
        // runs, the load keeps communicating.
        if (!request->IsFinished()) {
            return result;
        }
        if (request->IsError()) {
            isError = true;
            failureCause = RequestFailure::Describe(*request);
            failedRequest = request;
            break;
        }
    }
    // Even after a failed read the arena request is waited for; the next poll walks the reads
    // again and finds the same failure. What counts here is whether it is in flight, not how it
    // ended.
    if (userArenaData && userArenaData->IsConnection()) {
        return result;
    }
    // Drops this object's hold on the requests; failedRequest still holds the one that failed.
    userRequests = {};
    userArenaData.reset();
    released = true;
    if (emptyError) {
        const User::WeaponList& weapons = User::Weapon();
        const User::SkillList& skills = User::Skill();
        if (!weapons || weapons->empty() || !skills || skills->empty()) {
            // A failed read has already given its cause, which an empty table must not overwrite.
            if (!isError) {
                failureCause = "read.php: the weapon or skill table is empty";
            }
            isError = true;
        }
    }
    result = isError ? Result::Error : Result::Finished;
    return result;
}

void LoadUserData::GameStart()
{
    if (result != Result::Finished) {
        return;
    }
    if (WorldData::IsLoadSaveDataFromServer()) {
        User::RollbackRepaymentItem();
        BackLogData::Delete();
        WorldData::ObtainedListDelete();
    } else if (const std::shared_ptr<SaveInfo>& save = WorldData::SaveData()) {
        if (const std::shared_ptr<ObtainedList>& obtained = save->ObtainedList()) {
            obtained->Load();
        }
    }
    if (HumanData* player = WorldData::PlayerData()) {
        WorldData::SaveCurrentAreaName(player->NowArea());
    }
    if (const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages()) {
        telop->EnableTelop();
    }
    // The area name is stored above, before this call, which is given no area itself.
    WorldData::LoadCurrentAreaScene(false);
    LinkAreaData::Setup();
    WorldData::Rescue6653(0);
}

} // namespace kingdom
