// Fuzz target: the answer envelope of the game server: the transport's text, the cipher text and the JSON inside it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/storage/Cipher.h"
#include "fuzz/FuzzHarness.h"
#include "server/http/HttpRequest.h"

namespace {

// A request of some script whose handlers do nothing; only the decoding runs.
class FuzzRequest : public kingdom::HttpRequest {
public:
    FuzzRequest() : HttpRequest(kingdom::RequestParams{}, nullptr, nullptr) {}
    std::string_view File() const override { return "fuzz.php"; }
};

} // namespace

// Input: the first byte's lowest bits choose the answer: 0 the text as it came, 1 the text
// enciphered as the server does (so that the JSON is reached), 2 a transport error with that text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
    if (size < 1) {
        return 0;
    }
    fuzz::Harness::Get(); // the cipher key comes from the settings
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    HttpRequest::Answer answer;
    switch (data[0] % 3) {
    case 0:
        answer.text = text;
        break;
    case 1:
        answer.text = "." + Cipher::EncryptRJ256(text).value_or(std::string());
        break;
    default:
        answer.error = text;
        break;
    }
    auto request = std::make_shared<FuzzRequest>();
    request->Parse(answer);
    request->ResponseJson();
    HttpRequest::ResetClassState();
    return 0;
}
