// The per-frame poll of the HTTP facility.
#include "platform/net/HttpPoller.h"

#include "platform/net/Http.h"

namespace engine {

void HttpPoller::Update() { Http::Poll(); }

} // namespace engine
