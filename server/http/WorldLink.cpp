// WorldLink: the common parameters without an account record.
#include "server/http/WorldLink.h"

#include "core/system/GameSystem.h"
#include "server/http/HttpSystem.h"

namespace kingdom::world_link {

// Without a game system or a queue both values are null, but the keys are still inserted, user_id
// first, which fixes their order in the JSON body.
RequestParams MakeSkipParamWithoutAccount()
{
    RequestParams params;
    GameSystem* system = GameSystem::Instance();
    HttpSystem* queue = system ? system->HttpManager() : nullptr;
    params["user_id"] = queue ? queue->UserNumberOnServer() : std::nullopt;
    params["crypt_key"] = queue ? queue->CryptKeyOnServer() : std::nullopt;
    return params;
}

} // namespace kingdom::world_link
