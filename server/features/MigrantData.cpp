// MigrantData: the migrant exchanges and their answers.
#include "server/features/MigrantData.h"

#include <algorithm>

#include "platform/codec/Json.h"
#include "server/features/MigrantRequest.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

// Runs one exchange per object and collects the records of its answer. Append, ViewOne and
// ViewList build the object through make, put one parameter into a map and pass it to beginCom,
// which queues the request. The request's callbacks lead to onFinishedLoad, which merges records
// into listMigrant, or to onErrorLoad; both clear the stored callbacks before running one. The
// list stays absent until a first record reads.
std::shared_ptr<MigrantData> MigrantData::make(CallbackSuccess cbOK, CallbackFailed cbNG)
{
    // The constructor is private, so std::make_shared cannot reach it. A shared owner must exist
    // before beginCom calls shared_from_this.
    return std::shared_ptr<MigrantData>(new MigrantData(std::move(cbOK), std::move(cbNG)));
}

std::shared_ptr<MigrantData> MigrantData::Append(const MigrantCharacter& migPc, CallbackSuccess cbOK, CallbackFailed cbNG)
{
    std::shared_ptr<MigrantData> data = make(std::move(cbOK), std::move(cbNG));
    RequestParams arg;
    arg[std::string(keyAdd)] = engine::Json::Dump(migPc.ToJson());
    data->beginCom(std::move(arg));
    return data;
}

std::shared_ptr<MigrantData> MigrantData::ViewOne(const std::string& code, CallbackSuccess cbOK, CallbackFailed cbNG)
{
    std::shared_ptr<MigrantData> data = make(std::move(cbOK), std::move(cbNG));
    RequestParams arg;
    arg[std::string(keyGet)] = code;
    data->beginCom(std::move(arg));
    return data;
}

std::shared_ptr<MigrantData> MigrantData::ViewList(CallbackSuccess cbOK, CallbackFailed cbNG)
{
    std::shared_ptr<MigrantData> data = make(std::move(cbOK), std::move(cbNG));
    RequestParams arg;
    arg[std::string(keyGet)] = "all";
    data->beginCom(std::move(arg));
    return data;
}

void MigrantData::beginCom(RequestParams arg)
{
    // The request holds the exchange until its answer, so that a caller may drop its handle.
    std::shared_ptr<MigrantData> self = shared_from_this();
    // reqHttp is weak because both lambdas own this object; a strong pointer here would close a
    // cycle.
    reqHttp = HttpRequest::Make<MigrantRequest>(
        arg, [self](HttpRequest* request) { self->onFinishedLoad(request ? request->Response() : nullptr); },
        [self](HttpRequest*) { self->onErrorLoad(); });
}

void MigrantData::onFinishedLoad(const engine::JsonValue* answer)
{
    if (answer && answer->is_object()) {
        if (const engine::JsonValue* one = engine::Json::GetObject(*answer, keyOne)) {
            updateListMigrantJson(*one);
        } else if (const auto all = answer->find(std::string(keyAll)); all != answer->end() && all->is_object()) {
            for (const engine::JsonValue& record : *all) {
                updateListMigrantJson(record);
            }
        }
    }
    // Copied and cleared before the call, so a callback that comes back into this object finds
    // nothing left to run. Success is also reported for a null answer or one without records.
    const CallbackSuccess ok = userCBok;
    cleanCB();
    if (ok) {
        ok();
    }
}

void MigrantData::onErrorLoad()
{
    const CallbackFailed ng = userCBng;
    cleanCB();
    if (ng) {
        ng();
    }
}

void MigrantData::cleanCB()
{
    userCBok = nullptr;
    userCBng = nullptr;
}

void MigrantData::updateListMigrantJson(const engine::JsonValue& record)
{
    std::optional<MigrantCharacter> mig = MigrantCharacter::FromJson(record);
    if (!mig) {
        return;
    }
    if (!listMigrant) {
        listMigrant.emplace();
    }
    // Erasing before appending keeps one record per code: with A and B held, a new A gives B, A.
    std::erase_if(*listMigrant, [&mig](const MigrantCharacter& held) { return held.Code() == mig->Code(); });
    listMigrant->push_back(std::move(*mig));
}

} // namespace kingdom
