// MigrantData: one exchange of migrant records with the server: uploading a citizen, fetching one migrant by its share code, or listing the account's migrants.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/JsonFwd.h"
#include "server/features/MigrantCharacter.h"
#include "server/http/RequestParams.h"

namespace kingdom {

class MigrantRequest;

// Lives for one exchange; after the answer its list stays readable and each callback has run at
// most once.
class MigrantData : public std::enable_shared_from_this<MigrantData> {
public:
    using MigrantCharacter = kingdom::MigrantCharacter;
    using CallbackSuccess = std::function<void()>;
    using CallbackFailed = std::function<void()>;

    static constexpr std::string_view keyOne = "one_migrant";
    static constexpr std::string_view keyAll = "list_migrant";
    static constexpr std::string_view keyAdd = "add_migrant";
    static constexpr std::string_view keyGet = "get_migrant";

    // Uploads the record; the answer holds the stored record with its code.
    static std::shared_ptr<MigrantData> Append(const MigrantCharacter& migPc, CallbackSuccess cbOK, CallbackFailed cbNG);
    // Fetches one migrant by its share code.
    static std::shared_ptr<MigrantData> ViewOne(const std::string& code, CallbackSuccess cbOK, CallbackFailed cbNG);
    // Fetches the migrants this account has issued.
    static std::shared_ptr<MigrantData> ViewList(CallbackSuccess cbOK, CallbackFailed cbNG);

    const std::optional<std::vector<MigrantCharacter>>& ListMigrant() const { return listMigrant; }
    // The request while the queue holds it (it holds this exchange until its answer).
    std::shared_ptr<MigrantRequest> Request() const { return reqHttp.lock(); }

    // The answer: "one_migrant" merged, else every value of a "list_migrant" object ("empty"
    // merges nothing); then the success callback.
    void onFinishedLoad(const engine::JsonValue* answer);
    void onErrorLoad();
    // Takes the record of the object into the list: a record of the same code (two without code
    // count as equal) leaves it and the new one goes last. A record that does not read is skipped.
    void updateListMigrantJson(const engine::JsonValue& record);

private:
    MigrantData(CallbackSuccess cbOK, CallbackFailed cbNG) : userCBok(std::move(cbOK)), userCBng(std::move(cbNG)) {}
    static std::shared_ptr<MigrantData> make(CallbackSuccess cbOK, CallbackFailed cbNG);
    void beginCom(RequestParams arg);
    void cleanCB();

    std::optional<std::vector<MigrantCharacter>> listMigrant;
    std::weak_ptr<MigrantRequest> reqHttp;
    CallbackSuccess userCBok;
    CallbackFailed userCBng;
};

} // namespace kingdom
