// Fuzz target: the user-data answers of the game server: the read answer of each user table and the mail list, through the envelope and into the tables.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/Cipher.h"
#include "fuzz/FuzzHarness.h"
#include "platform/codec/Json.h"
#include "server/http/HttpRequest.h"
#include "server/user/User.h"
#include "server/user/UserMailRequest.h"
#include "server/user/UserRequest.h"

namespace {

using kingdom::HttpRequest;

// One request of each kind that reads user data from an answer; made here, never queued.
const std::vector<std::function<std::shared_ptr<HttpRequest>()>>& Kinds()
{
    using namespace kingdom;
    static const std::vector<std::function<std::shared_ptr<HttpRequest>()>> kinds{
        [] { return std::make_shared<UserSkillRequest>(); },  [] { return std::make_shared<UserWeaponRequest>(); },
        [] { return std::make_shared<UserItemRequest>(); },   [] { return std::make_shared<UserRightRequest>(); },
        [] { return std::make_shared<UserRenameRequest>(); }, [] { return std::make_shared<UserDictRequest>(); },
        [] { return std::make_shared<UserSaleRequest>(); },   [] { return std::make_shared<UserMailRequest>(); },
    };
    return kinds;
}

// Every table read back as the game's screens read it.
void ReadTables()
{
    using kingdom::User;
    User::EquippedWeapon();
    User::IsUnreadMail();
    User::FindLastMailID();
    User::CountSale(1);
}

} // namespace

// Input: the request kind (one byte), then the JSON of the answer's "result"; the envelope around
// it says the call succeeded and is enciphered as the server enciphers it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
    if (size < 1) {
        return 0;
    }
    fuzz::Harness& harness = fuzz::Harness::Get(); // the cipher key comes from the settings
    harness.ClearRoot();                           // the mail list writes the mailbox file
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::optional<engine::JsonValue> result = engine::Json::Parse(text);
    if (!result) {
        return 0;
    }
    const engine::JsonValue envelope = {
        {"result", *result},
        {"info", {{"$_sys_ver_$", std::string(HttpRequest::ok_server_ver[0])}, {"$_sys_result_$", "Done."}}}};
    HttpRequest::Answer answer;
    answer.text = "." + Cipher::EncryptRJ256(engine::Json::Dump(envelope)).value_or(std::string());
    User::ResetUserData();
    std::shared_ptr<HttpRequest> request = Kinds()[data[0] % Kinds().size()]();
    request->Parse(answer);
    ReadTables();
    User::ResetClassState();
    HttpRequest::ResetClassState();
    return 0;
}
