// GachaData: one gacha draw: the request, the drawn articles read from its answer and the tickets taken from the user item table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ArticleData.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

class GachaRequest;

// Each callback runs at most once; afterwards the request and both callbacks are dropped. Hold the
// object (shared) while the draw runs.
class GachaData : public std::enable_shared_from_this<GachaData> {
public:
    using SuccessDelegate = std::function<void(std::vector<ArticleData>)>;
    using ErrorDelegate = std::function<void()>;

    // Sends the draw of count tickets of the ticket item, of the named gacha when an id is given.
    static std::shared_ptr<GachaData> Create(uint32_t ticket, int32_t count, std::optional<std::string> gachaId,
                                             SuccessDelegate ok, ErrorDelegate ng);

    // The held request's state while one is held, else the draw's own condition.
    HttpRequest::ReqCondition getCond() const;
    bool IsConnection() const { return getCond() == HttpRequest::ReqCondition::Wait; }
    bool IsDone() const { return getCond() == HttpRequest::ReqCondition::Done; }
    bool IsError() const { return getCond() == HttpRequest::ReqCondition::Error; }
    bool IsFinished() const { return getCond() > HttpRequest::ReqCondition::Wait; }
    // Drops the request and both callbacks.
    void finished();

    uint32_t UseTicketId() const { return useTicketId; }
    int32_t CountTicket() const { return countTicket; }
    const std::shared_ptr<GachaRequest>& Request() const { return request; }

    // The usable articles of an answer's "gacha" object, in answer order: weapons and skills with a
    // non-zero id, items with a non-zero id and a count of 1 or more; entries whose numbers do not
    // read are skipped.
    static std::vector<ArticleData> ReadArticles(const HttpRequest::JsonValue* answer);

private:
    GachaData(uint32_t ticket, int32_t count);
    void onSuccess(HttpRequest* request);
    void onError();

    uint32_t useTicketId = 0;
    int32_t countTicket = 0;
    std::shared_ptr<GachaRequest> request;
    HttpRequest::ReqCondition condition = HttpRequest::ReqCondition::Wait;
    SuccessDelegate cbOK;
    ErrorDelegate cbNG;
};

} // namespace kingdom
