// HttpRequest: the base of every server request; so far its state as the request queue sees it.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

class HttpRequest {
public:
#define KINGDOM_HTTP_REQ_CONDITION(X) X(Idle, 0) X(Wait, 1) X(Done, 2) X(Error, 3)
    KINGDOM_ENUM_IN_CLASS(ReqCondition, int32_t, KINGDOM_HTTP_REQ_CONDITION)
#undef KINGDOM_HTTP_REQ_CONDITION

    HttpRequest() = default;
    virtual ~HttpRequest() = default;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    ReqCondition Condition() const { return condition; }
    // The answer was handled (success or failure).
    bool IsFinished() const { return condition == ReqCondition::Done || condition == ReqCondition::Error; }
    bool IsError() const { return condition == ReqCondition::Error; }

protected:
    void SetCondition(ReqCondition value) { condition = value; }

private:
    friend class HttpSystem;
    ReqCondition condition = ReqCondition::Idle;
};

} // namespace kingdom
