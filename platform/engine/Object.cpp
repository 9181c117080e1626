// Base of everything the engine owns.
#include "platform/engine/Object.h"

namespace engine {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : token(std::make_shared<LifeToken>()), instanceId(nextInstanceId++) {}

Object::~Object() { token->alive = false; }

} // namespace engine
