// GameSystem: the save procedure: full local and server save runs one step a frame, the upload of the server copy, and the player's quick save.
#include <algorithm>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "economy/ShopData.h"
#include "people/family/FamilyData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Screen.h"
#include "server/http/HttpRequest.h"
#include "server/http/HttpSystem.h"
#include "server/user/User.h"
#include "server/world/UserWorldSaveRequest.h"
#include "ui/framework/root/RootServices.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr int32_t saveStepCount = 23;
// Gauge units of a server run: three per step (the steps, then two per uploaded file).
constexpr int32_t serverStepUnits = saveStepCount * 3;

} // namespace

float GameSystem::calcStep(int32_t proc, int32_t count)
{
    if (count <= 0) {
        return 1.0f;
    }
    return std::min(1.0f, static_cast<float>(proc) / static_cast<float>(count));
}

float GameSystem::addStep(float now, float add) { return std::min(1.0f, now + add); }

void GameSystem::openSaveGauge(bool server, bool isShowProgress)
{
    if (!isShowProgress) {
        return;
    }
    if (RootServices* root = RootServices::Find()) {
        objSavePanel = root->AddSaveGaugePanel(server);
    }
}

void GameSystem::finishSaveGauge()
{
    engine::GameObject* object = objSavePanel.Get();
    objSavePanel = nullptr;
    RootServices::FinishSaveGauge(object);
}

void GameSystem::StartSaveProc(SaveSuccessCB cbOK, SaveErrorCB cbNG, bool server, bool isShowProgress)
{
    if (nowSaving) {
        if (cbNG) {
            cbNG();
        }
        return;
    }
    if (!server && !WorldData::IsNeedSave()) {
        if (cbOK) {
            cbOK();
        }
        return;
    }
    saveStep = 0;
    nowSaving = true;
    openSaveGauge(server, isShowProgress);
    StartCoroutine(saveProcRoutine(std::move(cbOK), std::move(cbNG), server));
}

void GameSystem::StartLocalSavePcProc(bool isShowProgress)
{
    if (nowSaving || !WorldData::IsNeedSave()) {
        return;
    }
    saveStep = 0;
    nowSaving = true;
    openSaveGauge(false, isShowProgress);
    if (FamilyData::IsChanged() || ProfileData::IsChanged()) {
        StartCoroutine(saveProcRoutine(nullptr, nullptr, false));
    } else {
        StartCoroutine(localSavePcRoutine());
    }
}

engine::Routine GameSystem::saveProcRoutine(SaveSuccessCB cbOK, SaveErrorCB cbNG, bool server)
{
    bool result = true;
    int32_t procCount = saveStepCount;
    // The scene's root shows its loading overlay for the length of the run.
    if (RootServices* root = RootServices::Find()) {
        root->SetNowServerSaving(true);
    }
    saveStep = 0;
    nowSaving = true;
    SaveManager::SetIsServerSave(server);
    if (server) {
        ChangeServerSaveCondition(ServerSaveCondition::LocalSaving);
    }

    if (WorldData::IsNeedSave()) {
        if (server) {
            procCount = serverStepUnits;
        }
        WorldData::SaveProcInitialyze(server);
        co_await engine::NextFrame{};
        for (int32_t step = 0; step < saveStepCount; ++step) {
            result = WorldData::SaveProcFunc(step);
            saveStep = calcStep(step, procCount);
            co_await engine::NextFrame{};
            if (!result) {
                break;
            }
        }
        WorldData::SaveProcFinalyze(server, result);
        result = result && WorldData::IsLastCommitDone();
        if (result) {
            WorldData::OkSimpleCB();
            // The saved files hold a caravan's payment now: a restart must not take it again.
            RootServices::FinishCaravanPay();
        }
    }

    if (server && result) {
        ChangeServerSaveCondition(ServerSaveCondition::ServerSaving);
        int32_t bar2 = procCount / 3;
        FileSystem* store = FileManager();
        if (!store) {
            result = false;
        } else {
            store->CreateServerChecker();
        }
        engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
        // No alert opens during the upload. An alert that was open before it stays the one shown
        // afterwards (unless answered meanwhile): its code may still be set, and clearing the mark
        // under it would open the same alert once more.
        const bool viewFailedBefore = isViewFailed;
        isViewFailed = true;
        const std::vector<std::string> names = WorldData::GetSaveFileNames(true);
        for (size_t i = 0; result && i < names.size(); ++i) {
            ++bar2;
            const std::optional<std::string> text = store->ConvertServerData(names[i]);
            if (!text || text->empty()) {
                result = false;
                break;
            }
            saveStep = calcStep(bar2, procCount);
            co_await engine::NextFrame{};

            const std::shared_ptr<UserWorldSaveRequest> request = HttpRequest::Make<UserWorldSaveRequest>(*text);
            ++bar2;
            const float end = calcStep(bar2, procCount);
            for (;;) {
                const HttpSystem* http = HttpManager();
                if (request->IsFinished() || request->IsAbortCondition() || !http || !http->IsCommunication()) {
                    break;
                }
                co_await engine::WaitRealSeconds{0.1f};
                saveStep = std::min(addStep(saveStep, 0.01f), end);
            }
            saveStep = end;
            co_await engine::NextFrame{};
            if (!request->IsFinished() || request->IsError()) {
                result = false;
            }
        }
        isViewFailed = isViewFailed && viewFailedBefore;
        engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting);
        if (result) {
            // What the player consumed until this save stays consumed after a restore from it.
            User::ResetRepaymentItem();
            saveStep = 1;
            co_await engine::NextFrame{};
        }
    }

    if (RootServices* root = RootServices::Find()) {
        root->SetNowServerSaving(false);
    }
    if (result) {
        saveStep = 1;
        if (server) {
            ChangeServerSaveCondition(ServerSaveCondition::Finished);
            // Gifts may be waiting for the kingdom the server now holds: the next check asks again.
            WorldData::ResetDateGiftCheck();
            // The trade kept for an interrupted save is in the server copy now.
            ShopData::ClearSaveAmber();
        }
        if (cbOK) {
            RootServices::FinishCaravanPay();
            cbOK();
        }
    } else if (cbNG) {
        cbNG();
    }
    nowSaving = false;
    finishSaveGauge();
    SaveManager::SetIsServerSave(false);
}

engine::Routine GameSystem::localSavePcRoutine()
{
    bool result = true;
    saveStep = 0;
    nowSaving = true;
    WorldData::SaveProcInitialyze(false);
    for (int32_t step = 0; step < saveStepCount; ++step) {
        if (step >= static_cast<int32_t>(WorldData::SaveProc::Animals0) &&
            step <= static_cast<int32_t>(WorldData::SaveProc::Active)) {
            continue;
        }
        result = WorldData::SaveProcFunc(step);
        saveStep = calcStep(step, saveStepCount);
        co_await engine::NextFrame{};
        if (!result) {
            break;
        }
    }
    if (result) {
        result = WorldData::SaveProcFilePC();
    }
    WorldData::SaveProcFinalyze(false, false);
    if (result && WorldData::IsLastCommitDone()) {
        saveStep = 1;
    }
    nowSaving = false;
    finishSaveGauge();
}

} // namespace kingdom
