// AdManager: the rewarded-advert component on the persistent object: consent, loading, showing, the reward and the server's count of adverts left today.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/util/DateTime.h"
#include "platform/device/AdConsent.h"
#include "platform/device/RewardedAds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace kingdom {

class AdShowRequest;
class MasterShop;

// The advertising service may call back on threads of its own: its callbacks only store flags
// (atomic values) that the frame step reads, or hand the consent steps to the main thread.
class AdManager : public engine::Component {
public:
    using FinishDelegateAds = std::function<void()>;
    using ErrorDelegateAds = std::function<void()>;

    enum class adCond : int32_t { unknown = 0, initialized = 1, ready = 2 };

    // Seconds to wait for a reward after the advert closed.
    static constexpr float timeoutClose = 5.0f;
    // Loads that may follow each other without a reward: 11 (attempts 0 to 10).
    static constexpr int32_t retryLoadLimit = 10;

    std::string_view TypeName() const override { return "AdManager"; }

    // Shows an advert that pays for the shop row; nothing without a row or an instance.
    static void BuyItem(const MasterShop* shop);
    // Shows an advert that pays for no row; ok or ng runs once when it ends. Nothing without an instance.
    static void Show(FinishDelegateAds ok, ErrorDelegateAds ng);

    // The server's count from an answer; stamped with the server-corrected now.
    static void UpdateAdsInfo(int32_t adLeft);
    // Adverts left today: the stored count on the day it was set, else 0 (also without a
    // game-system object or while an advert request runs).
    static int32_t LeftCount();
    static const DateTime& LeftToday() { return leftToday; }
    // The stored count as it stands, whatever its day and the request.
    static int32_t StoredLeftCount() { return leftCount; }
    // The advert request runs; a finished one is forgotten at the first read.
    static bool IsCommunication();

    static AdManager* Instance() { return adInstance.Get(); }

    adCond Condition() const { return static_cast<adCond>(service->condition.load()); }
    int32_t RetryErrorCount() const { return retryErrorCount; }
    // The world is paused for the advert on screen.
    bool IsPauseAds() const { return isPause; }

    static void ResetClassState();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the service's callbacks may touch, shared with them so that a late callback never
    // reaches a destroyed component.
    struct ServiceState {
        std::atomic<int32_t> condition{static_cast<int32_t>(adCond::unknown)};
        std::atomic<std::shared_ptr<engine::RewardedAds::Ad>> rewardAds;
        std::atomic<bool> isRewardAds{false};
        std::atomic<bool> isCloseAds{false};
        std::atomic<bool> isFailedLoad{false};
        std::atomic<float> closeTimer{0.0f};
        // The main thread's context: its id and the actions handed to it from other threads.
        std::thread::id mainContext;
        std::mutex postedLock;
        std::vector<std::function<void()>> posted;
        AdManager* owner = nullptr; // read on the main thread only
    };

    // Runs the action on the main thread while the component lives: at once when called there,
    // else at the next frame step.
    static void sendToMain(const std::weak_ptr<ServiceState>& weak, std::function<void(AdManager&)> action);
    void runPosted();

    void rewardShow(FinishDelegateAds ok, ErrorDelegateAds ng, const MasterShop* shop);
    bool isReady() const;
    void resetEnv(bool isSuccess);
    void loadAds();
    void onSuccess();
    void onError();
    void begPause();
    void endPause();
    void OnConsentInfoUpdated(const std::string& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::AdConsent::Form> form, const std::string& error);
    void OnShowForm(const std::string& error);

    static inline int32_t leftCount = 0;
    static inline DateTime leftToday = DateTime::MinValue();
    static inline engine::Ref<AdManager> adInstance;
    static inline std::shared_ptr<AdShowRequest> comFinish;

    std::shared_ptr<ServiceState> service = std::make_shared<ServiceState>();
    std::vector<std::string> adsRequest;
    std::shared_ptr<engine::AdConsent::Form> _consentForm;
    int32_t retryErrorCount = 0;
    FinishDelegateAds okDelegate;
    ErrorDelegateAds ngDelegate;
    const MasterShop* shopData = nullptr;
    bool isPause = false;
    bool isSingle = false;
};

} // namespace kingdom
