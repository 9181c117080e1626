// AssetBundleManager: requests, the download routine with its slots, manifest, retries and time-outs, the memory cache and the preload.
#include "core/media/AssetBundleManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "core/system/EngineChange.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/AssetBundleCache.h"
#include "platform/engine/AssetBundleDownload.h"
#include "platform/engine/AssetBundleManifest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpTransfer.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

namespace {

using FileType = AssetBundleManager::FileType;
using UnloadMode = AssetBundleManager::UnloadMode;

// What a kind of bundle gets when the caller names no unload mode: how its bundle is let go after
// the callbacks, and the limit of its list in the memory cache. A limit of 0 keeps the kind out of
// that cache altogether.
struct KindInfo {
    UnloadMode unload;
    int32_t cacheLimit;
};

// Indexed by the FileType value.
constexpr KindInfo kindTable[16] = {
    {UnloadMode::None, 0},     // Scene
    {UnloadMode::Unload, 0},   // Audio
    {UnloadMode::Unload, 6},   // Animator
    {UnloadMode::Unload, 100}, // CharacterTexture
    {UnloadMode::Unload, 500}, // ItemTexture
    {UnloadMode::Unload, 100}, // WeaponTexture
    {UnloadMode::Unload, 100}, // SkillTexture
    {UnloadMode::Unload, 0},   // GuideTexture
    {UnloadMode::Unload, 0},   // EtcTexture
    {UnloadMode::Unload, 100}, // CharacterPrefab
    {UnloadMode::Unload, 80},  // WeaponPrefab
    {UnloadMode::Unload, 50},  // AccessoryPrefab
    {UnloadMode::Unload, 100}, // HairPrefab
    {UnloadMode::Unload, 100}, // FarmPrefab
    {UnloadMode::Unload, 100}, // EffectPrefab
    {UnloadMode::Unload, 100}, // InteriorPrefab
};

// The value is the row number, so kindTable must stay in the order of FileType: Animator is value
// 2 and reads the third row, Unload with a limit of 6. A value outside 0 to 15 gives null, and
// both callers have a default for that.
const KindInfo* infoOf(FileType type)
{
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < 16 ? &kindTable[index] : nullptr;
}

// The addresses know two platforms: whatever is not an iPhone, a desktop run included, takes the
// Android folder, extension and manifest.
bool isPlatformIPhone() { return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer; }

} // namespace

// ---- Kinds ----

AssetBundleManager::UnloadMode AssetBundleManager::LoadAssetBundleInfo(FileType type)
{
    // A kind without a row falls back to Unload, which together with the 0 of MemoryCacheLimit
    // means it is downloaded on each load and not kept.
    const KindInfo* info = infoOf(type);
    return info ? info->unload : UnloadMode::Unload;
}

int32_t AssetBundleManager::MemoryCacheLimit(FileType type)
{
    const KindInfo* info = infoOf(type);
    return info ? info->cacheLimit : 0;
}

// ---- Records ----

const AssetBundleManager::FinishDelegate* AssetBundleManager::downloadingData::finishCallback() const
{
    // A request made for a component counts as unanswerable once that component is gone, since its
    // callback may reach into it. isComponent remembers that there was an owner: an empty owner
    // alone would also match requests made without one, which must still be answered.
    if (!finishDelegate || (isComponent && !owner)) {
        return nullptr;
    }
    return &finishDelegate;
}

bool AssetBundleManager::assetCacheData::IsExist() const
{
    // Holding the pointer does not keep the engine object alive: it can be destroyed elsewhere
    // while the cache still has its entry, so the token is asked as well.
    return !name.empty() && mainAsset && mainAsset->Token()->alive;
}

// ---- Creation ----

void AssetBundleManager::Awake()
{
    if (!preLoadList) {
        createPreLoadList();
    }
}

// The routine tests this flag after each of its waits and after the callbacks, and then ends at
// once. It leaves its slot and its requests as they are, because nothing is started after
// quitting.
void AssetBundleManager::OnApplicationQuit() { isQuit = true; }

// Turns the preload resource into a flat list of files. The order is that of the FileType items,
// not that of the JSON, and pieces are taken as written, with no trimming of spaces.
std::vector<AssetBundleManager::PreLoadData> AssetBundleManager::ReadPreLoadList(const nlohmann::ordered_json& resource)
{
    std::vector<PreLoadData> list;
    if (!resource.is_object()) {
        return list;
    }
    for (const EnumItem& item : EnumUtility::Items<FileType>()) {
        const auto entry = resource.find(std::string(item.name));
        // A kind the resource does not name is passed over, as is one whose "files" is missing or
        // no string. An entry that is no object ends the reading, and what was gathered before it
        // is still returned.
        if (entry == resource.end()) {
            continue;
        }
        if (!entry->is_object()) {
            break;
        }
        const auto files = entry->find("files");
        if (files == entry->end() || !files->is_string()) {
            continue;
        }
        const std::string& text = files->get_ref<const std::string&>();
        size_t begin = 0;
        // The test is <= so that the end of the text closes the last piece. For "a,,b" begin goes
        // 0, 2, 3 and 5: "a" is taken, the empty piece at 2 is dropped, "b" is taken, and 5 is
        // past the length of 4.
        while (begin <= text.size()) {
            size_t end = text.find(',', begin);
            if (end == std::string::npos) {
                end = text.size();
            }
            // An empty piece would be a request that is never answered, and the preload would
            // never finish: such pieces are left out.
            if (end > begin) {
                list.push_back({static_cast<FileType>(item.value), text.substr(begin, end - begin)});
            }
            begin = end + 1;
        }
    }
    return list;
}

void AssetBundleManager::createPreLoadList()
{
    // When the resource cannot be read the list stays unset, which is not the same as an empty
    // one: Awake would try again, and StartPreLoad returns without loading.
    if (auto resource = ResourceLoad::Json(preLoadResourceName)) {
        preLoadList = ReadPreLoadList(*resource);
    }
}

// ---- Addresses ----

std::string AssetBundleManager::getEnvironmentURL()
{
    return HttpRequest::AssetBundleUrl() + (isPlatformIPhone() ? "iOS/" : "Android/");
}

std::string_view AssetBundleManager::getAssetExtension()
{
    return isPlatformIPhone() ? iphoneAssetExtension : androidAssetExtension;
}

std::string AssetBundleManager::getAssetBundleURL(std::string_view path)
{
    return getEnvironmentURL() + std::string(path) + std::string(getAssetExtension());
}

std::string AssetBundleManager::getManifestURL()
{
    // The manifest is named like its platform folder and has no extension, so its address ends in
    // "iOS/iOS" or "Android/Android".
    return getEnvironmentURL() + (isPlatformIPhone() ? "iOS" : "Android");
}

// ---- Loads ----

void AssetBundleManager::LoadAssetBundle(std::string_view fileName, FileType type, FinishDelegate finishDelegate,
                                         engine::Component* owner)
{
    LoadAssetBundle(fileName, type, LoadAssetBundleInfo(type), std::move(finishDelegate), limitAssetDownloadCount,
                    owner);
}

void AssetBundleManager::LoadAssetBundle(std::string_view fileName, FileType fileType, UnloadMode unload,
                                         FinishDelegate finishDelegate, int32_t limitCount, engine::Component* owner)
{
    // A quitting application calls nobody back.
    if (fileName.empty() || isQuit) {
        return;
    }
    const std::string name(fileName);
    if (unload == UnloadMode::Unload) {
        // A hit answers inside this call, before it returns, and leaves no request behind. Callers
        // must therefore be ready for their callback to run at once. The other unload modes do not
        // look here.
        if (auto cached = findMemoryCache(fileType, name)) {
            if (finishDelegate) {
                finishDelegate(cached);
            }
            return;
        }
    }
    const std::string url = getAssetBundleURL(name);
    // Asked before this request is listed, or it would find itself and no download would start.
    // Requests for one address share one download, so a later one is served with the unload mode
    // and slot limit of the request that started it; its own are not used.
    const bool running = hasWaitingRequest(url);
    auto request = std::make_shared<downloadingData>();
    request->url = url;
    request->finishDelegate = std::move(finishDelegate);
    request->isComponent = owner != nullptr;
    request->owner = engine::Ref<engine::Component>(owner);
    if (!running) {
        // The routine runs up to its first wait at once; it never answers before that wait, so the
        // request joins the list in time.
        StartCoroutine(downloadAssetBundle(name, fileType, unload, limitCount));
    }
    downloadingList.push_back(std::move(request));
}

// These shorthands fix the kind and go through the overload that takes the unload mode from
// kindTable and the usual download limit.
void AssetBundleManager::LoadScene(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::Scene, std::move(d), o); }
void AssetBundleManager::LoadAudio(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::Audio, std::move(d), o); }
void AssetBundleManager::LoadAnimator(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::Animator, std::move(d), o); }
void AssetBundleManager::LoadCharacterTexture(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::CharacterTexture, std::move(d), o); }
void AssetBundleManager::LoadItemTexture(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::ItemTexture, std::move(d), o); }
void AssetBundleManager::LoadWeaponTexture(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::WeaponTexture, std::move(d), o); }
void AssetBundleManager::LoadSkillTexture(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::SkillTexture, std::move(d), o); }
void AssetBundleManager::LoadGuideTexture(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::GuideTexture, std::move(d), o); }
void AssetBundleManager::LoadEtcTexture(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::EtcTexture, std::move(d), o); }
void AssetBundleManager::LoadCharacterPrefab(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::CharacterPrefab, std::move(d), o); }
void AssetBundleManager::LoadWeaponPrefab(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::WeaponPrefab, std::move(d), o); }
void AssetBundleManager::LoadAccessoryPrefab(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::AccessoryPrefab, std::move(d), o); }
void AssetBundleManager::LoadFarmPrefab(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::FarmPrefab, std::move(d), o); }
void AssetBundleManager::LoadEffectPrefab(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::EffectPrefab, std::move(d), o); }
void AssetBundleManager::LoadInteriorPrefab(std::string_view f, FinishDelegate d, engine::Component* o) { LoadAssetBundle(f, FileType::InteriorPrefab, std::move(d), o); }

bool AssetBundleManager::hasWaitingRequest(const std::string& url) const
{
    return std::any_of(downloadingList.begin(), downloadingList.end(),
                       [&](const auto& r) { return r->url == url; });
}

// Tells whether a live callback still waits for the address, which lets the routine hold back its
// time-out. One such request marked by Reset is enough to say no, even when newer unmarked ones
// wait beside it.
bool AssetBundleManager::isWaitedFor(const std::string& url) const
{
    bool live = false;
    for (const auto& r : downloadingList) {
        if (r->url != url || !r->finishCallback()) {
            continue;
        }
        if (r->isAborted) {
            return false;
        }
        live = true;
    }
    return live;
}

// Answers the requests listed for the address at this moment and returns them for removeRequests.
// A null asset reports a failure. Requests whose component is gone are returned too, though not
// called, so that they also leave the list.
std::vector<std::shared_ptr<AssetBundleManager::downloadingData>> AssetBundleManager::callBack(
    const std::string& url, const std::shared_ptr<engine::Object>& asset)
{
    // The requests are copied out first because a callback may call LoadAssetBundle, which appends
    // to downloadingList and could invalidate a loop running over it.
    std::vector<std::shared_ptr<downloadingData>> answered;
    for (const auto& r : downloadingList) {
        if (r->url == url) {
            answered.push_back(r);
        }
    }
    for (const auto& r : answered) {
        if (isQuit) {
            break;
        }
        // Checked at the call: an earlier callback may have destroyed a later one's component.
        if (const FinishDelegate* callback = r->finishCallback()) {
            (*callback)(asset);
        }
    }
    return answered;
}

void AssetBundleManager::removeRequests(const std::vector<std::shared_ptr<downloadingData>>& answered,
                                        const std::string& fileName, FileType fileType, UnloadMode unload,
                                        int32_t limitCount)
{
    // Removed by identity, not by address: a request for the same address that was added during
    // the callbacks has not been answered and must stay.
    std::erase_if(downloadingList, [&](const auto& r) {
        return std::find(answered.begin(), answered.end(), r) != answered.end();
    });
    // Requests made from inside the callbacks joined while this download still ran, so none
    // started one of its own: they get a download now.
    if (hasWaitingRequest(getAssetBundleURL(fileName))) {
        StartCoroutine(downloadAssetBundle(fileName, fileType, unload, limitCount));
    }
}

// ---- The download routine ----

engine::Routine AssetBundleManager::downloadAssetBundle(std::string fileName, FileType fileType, UnloadMode unload,
                                                        int32_t limitCount)
{
    // The address is worked out once, before the first wait, and is the key by which this download
    // finds its requests in downloadingList to the end.
    const std::string url = getAssetBundleURL(fileName);

    while (!engine::AssetBundleCache::Ready()) {
        co_await engine::NextFrame{};
        if (isQuit) {
            co_return;
        }
    }
    // Waits for a free slot, looking again once a frame. There is no wait between the passing test
    // and the increment below, so two downloads cannot take the same slot. From there on, the ways
    // out must give the slot back, except when quitting.
    while (countDownloading > limitCount) {
        co_await engine::NextFrame{};
        if (isQuit) {
            co_return;
        }
    }
    ++countDownloading;

    // Done before the manifest is looked at, so that this download fetches a new one instead of
    // using that of the former engine state.
    if (EngineChange::IsCleanCacheEngine()) {
        assetCaches.reset();
        unloadManifest();
        deleteFaceTextureCache();
    }

    // One download fetches the manifest and the others wait here, keeping their slots. If that
    // fetch fails, manifest is still null below and the next one to wake makes its own attempt.
    while (downloadingManifest) {
        co_await engine::NextFrame{};
        if (isQuit) {
            co_return;
        }
    }

    if (!manifest) {
        // Set before the first wait of the fetch; otherwise other downloads would come past the
        // loop above and fetch the manifest a second time.
        downloadingManifest = true;
        auto transfer = engine::HttpTransfer::Get(getManifestURL());
        transfer->SetTimeout(engine::AssetBundleDownload::TransferTimeoutSeconds);
        transfer->Send();
        float timer = 0;
        // The time-out adds up frame times, so it is checked once a frame. A transfer that
        // finishes in the frame the limit is reached still counts, as IsDone is asked first.
        do {
            co_await engine::NextFrame{};
            if (isQuit) {
                co_return;
            }
            if (transfer->IsDone()) {
                break;
            }
            timer += engine::Time::DeltaTime();
        } while (timer < timeoutAssetDownload);

        bool failed = !transfer->IsDone() || transfer->GetResult() != engine::HttpTransfer::Result::Success ||
                      !transfer->Error().empty();
        std::string manifestError = !transfer->IsDone() ? std::string("timeout") : transfer->Error();
        if (!failed) {
            const std::string platformName = isPlatformIPhone() ? "iOS" : "Android";
            auto bundle = engine::AssetBundle::LoadFromMemory(transfer->Bytes(), platformName);
            std::shared_ptr<engine::AssetBundleManifest> read;
            if (bundle) {
                if (auto asset = bundle->LoadAsset(engine::AssetBundleManifest::AssetName)) {
                    read = engine::AssetBundleManifest::FromAsset(*asset);
                }
                // The bundle opened but holds no readable manifest. It is unloaded with its
                // objects here, since only a bundle stored in manifestBundle is unloaded later.
                if (!read) {
                    bundle->Unload(true);
                }
            }
            if (read) {
                // The bundle is kept beside the manifest so that unloadManifest can unload both
                // together. Clearing the logged address makes a later failure show as an error
                // again.
                manifestBundle = std::move(bundle);
                manifest = std::move(read);
                manifestFailureLogged.clear();
            } else {
                failed = true;
                manifestError = "not a manifest bundle";
            }
        }
        if (!transfer->IsDone()) {
            transfer->Abort();
        }
        transfer.reset();
        // Cleared on success and failure alike, and before the callbacks: downloads waiting for
        // the manifest would otherwise never go on.
        downloadingManifest = false;
        if (failed) {
            // Without the manifest no bundle of that server loads: the address is what to fix. Every
            // waiting download tries again, so the error is told once per address, its repeats quietly.
            const std::string manifestUrl = getManifestURL();
            const std::string line =
                "asset bundles: the manifest could not be fetched from " + manifestUrl + ": " + manifestError;
            if (manifestFailureLogged != manifestUrl) {
                manifestFailureLogged = manifestUrl;
                engine::Debug::LogError(line);
            } else {
                engine::Debug::Log(line);
            }
            const auto answered = callBack(url, nullptr);
            if (isQuit) {
                co_return;
            }
            // The slot is given back before removeRequests, because that may start a new download,
            // which runs at once up to its first wait and tests the count on the way.
            --countDownloading;
            removeRequests(answered, fileName, fileType, unload, limitCount);
            co_return;
        }
    }

    const std::string file = fileName + std::string(getAssetExtension());
    // Held for the whole attempt loop: a Reset meanwhile only makes the next download fetch anew.
    const std::shared_ptr<engine::AssetBundleManifest> versions = manifest;
    std::shared_ptr<engine::AssetBundleDownload> request;
    std::shared_ptr<engine::AssetBundle> bundle;
    // One first attempt and up to retryAssetDownloadCount more, each with a new request and a
    // timer from zero. The loop ends with bundle set, or with it null after the last failure.
    for (int32_t retry = 0;; ++retry) {
        request = engine::AssetBundleDownload::Get(url, versions->GetAssetBundleHash(file));
        float timer = 0;
        const bool waitable = fileType == FileType::Scene || fileType == FileType::CharacterPrefab;
        do {
            co_await engine::NextFrame{};
            if (isQuit) {
                co_return;
            }
            if (request->IsDone()) {
                break;
            }
            timer += engine::Time::DeltaTime();
            // Scenes and character prefabs do not time out while somebody still waits for them:
            // the timer is put back each frame. After a Reset, or once the waiting components are
            // gone, it runs on and the usual limit applies.
            if (waitable && isWaitedFor(url)) {
                timer = 0;
            }
        } while (timer < timeoutAssetDownload);

        std::string error;
        if (!request->IsDone()) {
            error = "timeout";
        } else if (!request->Error().empty()) {
            error = request->Error();
        } else {
            bundle = request->GetContent();
            break;
        }
        // A missing file will not appear by asking again, so an error with 404 in it ends the
        // attempts at once. The last request is not disposed here but at the end of the routine.
        if (error.find("404") != std::string::npos || retry >= retryAssetDownloadCount) {
            engine::Debug::LogWarning("asset bundles: " + url + " failed: " + error);
            break;
        }
        request->Dispose();
    }

    std::shared_ptr<engine::Object> mainAsset;
    if (bundle) {
        // With None the caller receives the bundle itself, which is left loaded. A scene bundle
        // loaded with another mode has no asset to take out, so its callbacks get null.
        if (unload == UnloadMode::None) {
            mainAsset = bundle;
        } else if (fileType != FileType::Scene) {
            // Taking the asset out gives up a frame, as an asynchronous asset load does.
            co_await engine::NextFrame{};
            if (isQuit) {
                co_return;
            }
            mainAsset = bundle->LoadAsset(fileName);
        }
    }

    // Callbacks first; the bundle is unloaded only afterwards, so that with UnloadAllLoadedObjects
    // the callbacks still see a live asset.
    const auto answered = callBack(url, mainAsset);
    if (isQuit) {
        co_return;
    }

    if (bundle) {
        if (unload == UnloadMode::UnloadAllLoadedObjects) {
            bundle->Unload(true);
        } else if (unload == UnloadMode::Unload) {
            // Stored after the callbacks, so a callback that asks for the same new file again does
            // not find it yet. Its request joins the list, and removeRequests starts another
            // download for it.
            if (fileType != FileType::Scene && mainAsset) {
                storeMemoryCache(fileType, fileName, mainAsset);
            }
            bundle->Unload(false);
        }
    }
    bundle.reset();
    request->Dispose();
    --countDownloading;
    removeRequests(answered, fileName, fileType, unload, limitCount);
}

// ---- Memory cache ----

std::shared_ptr<engine::Object> AssetBundleManager::findMemoryCache(FileType type, std::string_view name) const
{
    if (!assetCaches || MemoryCacheLimit(type) <= 0) {
        return nullptr;
    }
    const auto list = assetCaches->find(type);
    if (list == assetCaches->end()) {
        return nullptr;
    }
    for (const assetCacheData& entry : list->second) {
        if (entry.name == name && entry.IsExist()) {
            return entry.mainAsset;
        }
    }
    return nullptr;
}

void AssetBundleManager::storeMemoryCache(FileType type, const std::string& name,
                                          const std::shared_ptr<engine::Object>& asset)
{
    const int32_t limit = MemoryCacheLimit(type);
    // A live entry of the same name is not stored twice. A dead one does not count, so the file
    // can be stored anew behind it.
    if (limit <= 0 || findMemoryCache(type, name)) {
        return;
    }
    if (!assetCaches) {
        assetCaches = std::make_unique<AssetCaches>();
    }
    auto& list = (*assetCaches)[type];
    if (static_cast<int32_t>(list.size()) > limit) {
        // Entries are added at the back, so the front is the one stored longest ago. A hit does
        // not move an entry, so a much used asset can go first.
        list.erase(list.begin());
    }
    list.push_back({name, asset});
}

// ---- Preload ----

const AssetBundleManager::PreLoadData* AssetBundleManager::currentPreloadData() const
{
    // The number of answers serves as the position in the list. With 3 files, 0 to 2 answers give
    // an entry and the third gives null, as does a list that was never read. Downloads may finish
    // in another order, so the entry need not be the one just loading.
    if (!preLoadList || preLoadedCount < 0 || preLoadedCount >= static_cast<int32_t>(preLoadList->size())) {
        return nullptr;
    }
    return &(*preLoadList)[static_cast<size_t>(preLoadedCount)];
}

void AssetBundleManager::StartPreLoad()
{
    // The count starts over even when there is no list.
    preLoadedCount = 0;
    if (!preLoadList) {
        return;
    }
    // A copy: a load may run its callback at once, and nothing may change the list under the loop.
    const std::vector<PreLoadData> entries = *preLoadList;
    for (const PreLoadData& entry : entries) {
        LoadAssetBundle(
            entry.file, entry.type, UnloadMode::Unload,
            [this](const std::shared_ptr<engine::Object>&) { ++preLoadedCount; }, collectivelyCount, this);
    }
}

// ---- Caches ----

void AssetBundleManager::deleteFaceTextureCache()
{
    FileSystem* files = nullptr;
    if (GameSystem* system = GameSystem::Instance()) {
        files = system->FileManager();
    }
    // The game system's file store comes first; the current one stands in when there is no game
    // system or it has no store.
    if (!files) {
        files = FileSystem::Current();
    }
    if (files) {
        files->DeleteFiles("f_*");
    }
}

void AssetBundleManager::unloadManifest()
{
    if (manifestBundle) {
        // Unloads the manifest's objects with its bundle. Downloads in their attempt loop hold
        // their own pointer to the manifest and go on with it.
        manifestBundle->Unload(true);
        manifestBundle.reset();
    }
    manifest.reset();
}

void AssetBundleManager::CleanCache()
{
    if (GameSystem* system = GameSystem::Instance()) {
        if (FileSystem* files = system->FileManager()) {
            files->DeleteFiles("f_*");
        }
        // With a manager, Reset empties the engine's cache along with what the manager holds in
        // memory. Without one, that cache is all there is to empty, so it is cleared directly
        // below.
        if (AssetBundleManager* manager = system->AssetBundleManager()) {
            manager->Reset();
            return;
        }
    }
    engine::AssetBundleCache::ClearCache();
}

void AssetBundleManager::Reset()
{
    // Running downloads are not stopped and their requests stay listed to be answered. The mark
    // only ends the patience of isWaitedFor, so a stalled scene or character download can time
    // out.
    for (const auto& r : downloadingList) {
        r->isAborted = true;
    }
    assetCaches.reset();
    engine::AssetBundleCache::ClearCache();
    // The next download finds no manifest and fetches it again, so the bundle versions it asks for
    // are those the server gives then.
    unloadManifest();
}

} // namespace kingdom
