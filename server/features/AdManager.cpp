// AdManager: consent, the advert's load, show, reward and failure, and the server's advert count.
#include "server/features/AdManager.h"

#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "field/zones/ZoneAdsItem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "server/features/AdShowRequest.h"
#include "server/http/HttpRequest.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- The class-wide operations ----

void AdManager::BuyItem(const MasterShop* shop)
{
    if (!shop || !Instance()) {
        return;
    }
    // No delegates are passed because the shop row itself carries the outcome: onSuccess sends the
    // request for it and onError removes the advert item.
    Instance()->rewardShow(nullptr, nullptr, shop);
}

void AdManager::Show(FinishDelegateAds ok, ErrorDelegateAds ng)
{
    if (AdManager* instance = Instance()) {
        instance->rewardShow(std::move(ok), std::move(ng), nullptr);
    }
}

void AdManager::UpdateAdsInfo(int32_t adLeft)
{
    leftCount = adLeft;
    // The stamp lets LeftCount notice a change of day. Without a game system the count is stored
    // but the earlier stamp stays.
    if (GameSystem* system = GameSystem::Instance()) {
        leftToday = system->GetNowDateTime();
    }
}

int32_t AdManager::LeftCount()
{
    GameSystem* system = GameSystem::Instance();
    // The test for less than 1 also hides a stored count that onSuccess has lowered below zero.
    // IsCommunication is more than a query here, as it releases a finished request.
    if (leftCount < 1 || IsCommunication() || !system) {
        return 0;
    }
    const DateTime now = system->GetNowDateTime();
    // A count of 3 stored at 23:59 reads as 0 from midnight on, until UpdateAdsInfo stores a new
    // one.
    if (now.Year() != leftToday.Year() || now.Month() != leftToday.Month() || now.Day() != leftToday.Day()) {
        return 0;
    }
    return leftCount;
}

bool AdManager::IsCommunication()
{
    if (!comFinish) {
        return false;
    }
    if (comFinish->IsFinished()) {
        comFinish.reset();
        return false;
    }
    return true;
}

void AdManager::ResetClassState()
{
    leftCount = 0;
    leftToday = DateTime::MinValue();
    adInstance.Reset();
    comFinish.reset();
}

// ---- Life cycle ----

void AdManager::Awake()
{
    // A second component removes itself before isSingle is set, so its Start and Update do nothing
    // and its OnDestroy leaves the first one's advert and instance alone.
    if (adInstance && adInstance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    adInstance = this;
    isSingle = true;
    // sendToMain reaches the component only through this pointer, so it is set just for the
    // instance that stays.
    service->owner = this;
}

void AdManager::Start()
{
    if (!isSingle) {
        return;
    }
    // The thread id must be recorded before the service calls below, because their callbacks
    // compare against it to decide whether to run at once or queue.
    service->mainContext = std::this_thread::get_id();
    const std::weak_ptr<ServiceState> weak = service;
    engine::RewardedAds::Initialize([weak] {
        if (auto state = weak.lock()) {
            // The callback only records the state; Update sees it on the main thread and starts
            // the first load there.
            state->condition = static_cast<int32_t>(adCond::initialized);
        }
    });
    engine::AdConsent::Update(false, [weak](const std::string& error) {
        sendToMain(weak, [error](AdManager& self) { self.OnConsentInfoUpdated(error); });
    });
}

void AdManager::OnDestroy()
{
    // Clearing the owner first turns queued actions and late callbacks into no-ops while the rest
    // is taken down.
    service->owner = nullptr;
    if (!isSingle) {
        return;
    }
    // If the component goes while an advert has the world paused, no later Update would resume it.
    endPause();
    if (auto ad = service->rewardAds.exchange(nullptr)) {
        ad->Destroy();
    }
    if (adInstance.Get() == this) {
        adInstance.Reset();
    }
}

void AdManager::sendToMain(const std::weak_ptr<ServiceState>& weak, std::function<void(AdManager&)> action)
{
    std::shared_ptr<ServiceState> state = weak.lock();
    if (!state) {
        return;
    }
    // The owner is read only on the main thread, which also clears it, so it needs no lock. Other
    // threads just queue the action.
    if (std::this_thread::get_id() == state->mainContext) {
        if (state->owner) {
            action(*state->owner);
        }
        return;
    }
    std::lock_guard lock(state->postedLock);
    // The queue belongs to the shared state, so the queued action holds a weak pointer: a strong
    // one would make the state keep itself alive until the queue ran.
    state->posted.push_back([weak, call = std::move(action)] {
        if (auto alive = weak.lock(); alive && alive->owner) {
            call(*alive->owner);
        }
    });
}

void AdManager::runPosted()
{
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(service->postedLock);
        // The lock covers only the swap, so callback threads can go on posting while the actions
        // run; what they add waits for the next frame.
        actions.swap(service->posted);
    }
    for (auto& action : actions) {
        action();
    }
}

void AdManager::Update()
{
    if (!isSingle) {
        return;
    }
    runPosted();
    switch (Condition()) {
    case adCond::initialized:
        // Moving to ready before the load makes this step run once per initialization.
        service->condition = static_cast<int32_t>(adCond::ready);
        resetEnv(true);
        break;
    case adCond::ready:
        // A failure is tested first and so outranks a close or a reward seen in the same frame.
        // Each outcome ends in resetEnv, which clears the flags; otherwise it would be handled
        // again in the next frame.
        if (service->isFailedLoad) {
            onError();
            resetEnv(false);
            endPause();
        } else if (!service->isCloseAds) {
            // Nothing has ended yet.
        } else if (service->isRewardAds) {
            // A reward is paid only once the advert has also closed, because the branch above
            // waits for the close flag.
            onSuccess();
            resetEnv(true);
            endPause();
        } else {
            // The reward may arrive after the close, so frame time is added up while waiting. At
            // 0.5 seconds a frame the sum is 5.0 after ten frames, which is not yet over the
            // limit, and the eleventh ends the wait as an error.
            service->closeTimer = service->closeTimer + engine::Time::DeltaTime();
            if (service->closeTimer > timeoutClose) {
                onError();
                resetEnv(false);
                endPause();
            }
        }
        break;
    case adCond::unknown:
        break;
    }
}

// ---- Consent ----

void AdManager::OnConsentInfoUpdated(const std::string& error)
{
    if (!error.empty()) {
        engine::Debug::LogWarning("advert consent: " + error);
        return;
    }
    if (engine::AdConsent::IsFormAvailable()) {
        LoadConsentForm();
    }
}

void AdManager::LoadConsentForm()
{
    const std::weak_ptr<ServiceState> weak = service;
    engine::AdConsent::LoadForm([weak](std::shared_ptr<engine::AdConsent::Form> form, const std::string& error) {
        sendToMain(weak, [form, error](AdManager& self) { self.OnLoadConsentForm(form, error); });
    });
}

void AdManager::OnLoadConsentForm(std::shared_ptr<engine::AdConsent::Form> form, const std::string& error)
{
    if (!error.empty()) {
        engine::Debug::LogWarning("advert consent form: " + error);
        return;
    }
    _consentForm = std::move(form);
    // The form is shown only while consent is required, which is also what ends the cycle of load,
    // show and reload.
    if (_consentForm && engine::AdConsent::ConsentStatus() == engine::AdConsent::Status::Required) {
        const std::weak_ptr<ServiceState> weak = service;
        _consentForm->Show([weak](const std::string& dismissError) {
            sendToMain(weak, [dismissError](AdManager& self) { self.OnShowForm(dismissError); });
        });
    }
}

void AdManager::OnShowForm(const std::string& error)
{
    // An error stops the cycle here; reloading after it could repeat the same failure without end.
    if (!error.empty()) {
        engine::Debug::LogWarning("advert consent form: " + error);
        return;
    }
    // Shown again while consent is still required.
    LoadConsentForm();
}

// ---- Loading and showing ----

void AdManager::resetEnv(bool isSuccess)
{
    // Only a success or the first initialization restarts the count, so failures in a row add up
    // towards the limit in loadAds.
    if (isSuccess) {
        retryErrorCount = 0;
    }
    // The flags are cleared before the load starts, so that a quick answer from the new load is
    // not wiped out.
    service->isRewardAds = false;
    service->isCloseAds = false;
    service->isFailedLoad = false;
    service->closeTimer = 0.0f;
    loadAds();
}

void AdManager::loadAds()
{
    // The exchange empties the slot in one step, so isReady cannot find the old advert once it is
    // being destroyed.
    if (auto old = service->rewardAds.exchange(nullptr)) {
        old->Destroy();
    }
    const int32_t n = retryErrorCount;
    retryErrorCount = n + 1;
    // After a reset, n runs from 0 to 10 for eleven loads; the twelfth call in a row sees 11 and
    // starts none.
    if (n > retryLoadLimit) {
        return;
    }
    adsRequest = {AppSettings::AdRequestKeyword()};
    const std::weak_ptr<ServiceState> weak = service;
    engine::RewardedAds::Load(AppSettings::AdUnitId(), adsRequest,
                              [weak](std::shared_ptr<engine::RewardedAds::Ad> ad, const std::string& error) {
                                  auto state = weak.lock();
                                  if (!state) {
                                      return;
                                  }
                                  if (!ad || !error.empty()) {
                                      state->isFailedLoad = true;
                                      return;
                                  }
                                  // Both handlers are attached before the advert is stored below,
                                  // since the main thread may show it as soon as it is visible
                                  // there.
                                  ad->SetOnFullScreenClosed([weak] {
                                      if (auto s = weak.lock()) {
                                          // The timer is zeroed before the flag goes up, because
                                          // Update starts adding to it as soon as it sees the
                                          // flag.
                                          s->closeTimer = 0.0f;
                                          s->isCloseAds = true;
                                      }
                                  });
                                  ad->SetOnFullScreenFailed([weak](const std::string&) {
                                      if (auto s = weak.lock()) {
                                          // A failed showing shares the flag of a failed load, so
                                          // Update answers both with onError and a new load.
                                          s->isFailedLoad = true;
                                      }
                                  });
                                  state->rewardAds = std::move(ad);
                              });
}

bool AdManager::isReady() const
{
    // While a close is still being settled, a new showing would overwrite the delegates and the
    // shop row that its outcome needs.
    if (service->isCloseAds) {
        return false;
    }
    // The local copy keeps the advert alive between the null test and the call, even if the slot
    // changes in between.
    const std::shared_ptr<engine::RewardedAds::Ad> ad = service->rewardAds.load();
    return ad && ad->CanShowAd();
}

void AdManager::rewardShow(FinishDelegateAds ok, ErrorDelegateAds ng, const MasterShop* shop)
{
    // When no advert is ready nothing is stored or paused, and neither delegate runs.
    if (!isReady()) {
        return;
    }
    okDelegate = std::move(ok);
    ngDelegate = std::move(ng);
    shopData = shop;
    begPause();
    const std::weak_ptr<ServiceState> weak = service;
    const std::shared_ptr<engine::RewardedAds::Ad> ad = service->rewardAds.load();
    // The callback holds the advert weakly, so it can recognise the advert without prolonging its
    // life.
    const std::weak_ptr<engine::RewardedAds::Ad> shown = ad;
    // A reward counts only for the advert still held: one that comes after its view already failed
    // must not pay for the next advert.
    ad->Show([weak, shown](const engine::RewardedAds::Reward&) {
        auto state = weak.lock();
        auto self = shown.lock();
        if (state && self && state->rewardAds.load() == self) {
            state->isRewardAds = true;
        }
    });
}

void AdManager::onSuccess()
{
    if (shopData) {
        // The local count drops at once, say from 3 to 2, without waiting for the server's answer.
        --leftCount;
        ZoneAdsItem::GetAdsItem();
        // Holding the request makes IsCommunication true, so LeftCount reports 0 until it has
        // finished.
        comFinish = HttpRequest::Make<AdShowRequest>(shopData);
        shopData = nullptr;
        return;
    }
    // If the delegate calls Show again, isReady refuses it because the close flag is still set, so
    // the clearing below cannot drop newly stored delegates.
    if (okDelegate) {
        okDelegate();
    }
    okDelegate = nullptr;
    ngDelegate = nullptr;
}

void AdManager::onError()
{
    // A failed load with no showing under way arrives here with neither a row nor delegates, and
    // then nothing happens.
    if (shopData) {
        ZoneAdsItem::DestroyAdsItem();
        shopData = nullptr;
        return;
    }
    if (ngDelegate) {
        ngDelegate();
    }
    okDelegate = nullptr;
    ngDelegate = nullptr;
}

void AdManager::begPause()
{
    isPause = true;
    WorldData::PauseAllAnimals(WorldData::PauseMode::Background);
}

void AdManager::endPause()
{
    // Update calls this after every outcome, including failed loads that paused nothing, so the
    // world is resumed only if begPause ran before.
    if (isPause) {
        isPause = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Background);
    }
}

} // namespace kingdom
