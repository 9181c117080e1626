// MailBoxReader: the load routine: the list request, the wait for the queue, the first mails of the box.
#include "ui/screens/title_hud/mail/MailBoxReader.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "platform/engine/GameObject.h"
#include "server/http/HttpSystem.h"
#include "server/user/User.h"
#include "server/user/UserMailRequest.h"
#include "ui/screens/life_town/gacha/GachaPanel.h"
#include "ui/screens/title_hud/mail/MailData.h"

namespace kingdom {

namespace {

// A load runs in two stages: a request stores the callback and raises a flag, and the next frame
// step of an active object turns that flag into a coroutine. The coroutine sends the list request,
// waits frame by frame until the request queue is idle, copies the first mails out of User::Mail()
// and calls back. The flag drops as the routine starts, so requested and loading are separate
// states.
bool isCommunication()
{
    const GameSystem* system = GameSystem::Instance();
    const HttpSystem* queue = system ? system->HttpManager() : nullptr;
    return queue && queue->IsCommunication();
}

} // namespace

MailBoxReader* MailBoxReader::Create(engine::GameObject* gobj)
{
    if (!gobj) {
        return nullptr;
    }
    MailBoxReader* reader = gobj->GetComponent<MailBoxReader>();
    return reader ? reader : gobj->AddComponent<MailBoxReader>();
}

bool MailBoxReader::UnreadMailLoad(std::function<void()> loaded)
{
    if (mUpdate) {
        return false;
    }
    callback = std::move(loaded);
    mUpdate = true;
    return true;
}

void MailBoxReader::Update()
{
    if (mUpdate && !loading && GetGameObject().ActiveInHierarchy()) {
        mUpdate = false;
        loading = true;
        mLoadingCoroutine = StartCoroutine(load());
    }
}

void MailBoxReader::OnDisable()
{
    if (loading) {
        StopCoroutine(mLoadingCoroutine);
        loading = false;
    }
    mLoadingCoroutine = {};
}

engine::Routine MailBoxReader::load()
{
    unreadMailList.reset();
    HttpRequest::Make<UserMailRequest>();
    GachaPanel::GachaReciveFlag = false;
    while (isCommunication()) {
        co_await engine::NextFrame{};
    }
    // A null or empty box still gives an empty list here, so a finished load is told apart from a
    // running one. With a limit of 3 and 5 mails the first 3 are shared, not cloned; a negative
    // limit counts as 0.
    unreadMailList = std::make_shared<Mails>();
    if (const User::MailList& box = User::Mail(); box && !box->empty()) {
        const size_t n = std::min(box->size(), static_cast<size_t>(std::max(UserMailRequest::LimitMail(), 0)));
        unreadMailList->assign(box->begin(), box->begin() + static_cast<std::ptrdiff_t>(n));
    }
    loading = false;
    mLoadingCoroutine = {};
    // The callback moves to a local and the member is cleared before the call, so a callback that
    // requests the next load does not have its new callback wiped afterwards.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) {
        done();
    }
}

} // namespace kingdom
