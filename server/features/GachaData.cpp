// GachaData: the draw's answer, its tickets and its callbacks.
#include "server/features/GachaData.h"

#include <algorithm>

#include "people/citizen/HumanData.h"
#include "server/features/GachaRequest.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "server/user/UserRowFields.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Sends a draw, turns the answer into articles and reports the result through one of two
// callbacks. Create builds the object and its request together; the answer comes back to
// onSuccess, which reads the articles, takes the tickets from the local item row and hands the
// list over. An answer without a usable article is passed on to onError, so both kinds of failure
// end the same way. Both paths move their callback out before finished() clears the object.
std::optional<ArticleData> readArticle(const HttpRequest::JsonValue& entry)
{
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const std::optional<std::string> kind = engine::Json::GetString(entry, "kind");
    if (!kind) {
        return std::nullopt;
    }
    if (*kind == "Weapon" || *kind == "Skill") {
        const bool weapon = *kind == "Weapon";
        const std::optional<uint32_t> id = user_row::Unsigned(entry, weapon ? "weapon" : "skill");
        if (id && *id != 0) {
            return ArticleData(weapon ? ArticleType::Weapon : ArticleType::Skill, *id, 1);
        }
        return std::nullopt;
    }
    if (*kind == "Item") {
        const std::optional<uint32_t> id = user_row::Unsigned(entry, "item");
        const std::optional<int32_t> count = user_row::Signed(entry, "count");
        if (id && count && *id != 0 && *count >= 1) {
            return ArticleData(ArticleType::Item, *id, *count);
        }
    }
    return std::nullopt;
}

} // namespace

GachaData::GachaData(uint32_t ticket, int32_t count) : useTicketId(ticket), countTicket(count) {}

std::shared_ptr<GachaData> GachaData::Create(uint32_t ticket, int32_t count, std::optional<std::string> gachaId,
                                             SuccessDelegate ok, ErrorDelegate ng)
{
    // The constructor is private, so std::make_shared cannot reach it and plain new is used.
    std::shared_ptr<GachaData> data(new GachaData(ticket, count));
    data->cbOK = std::move(ok);
    data->cbNG = std::move(ng);
    // The object owns the request, which holds these callbacks; a shared pointer captured here
    // would close a circle and keep both alive. If the holder drops the draw early, the lock fails
    // and the answer is ignored.
    std::weak_ptr<GachaData> weak = data;
    data->request = HttpRequest::Make<GachaRequest>(
        ticket, count, gachaId,
        [weak](HttpRequest* request) {
            // The locked pointer keeps the object alive through the handler, even if the caller's
            // callback drops the last outside reference.
            if (auto self = weak.lock()) {
                self->onSuccess(request);
            }
        },
        [weak](HttpRequest*) {
            if (auto self = weak.lock()) {
                self->onError();
            }
        });
    return data;
}

HttpRequest::ReqCondition GachaData::getCond() const
{
    return request ? request->Condition() : condition;
}

void GachaData::finished()
{
    request.reset();
    cbOK = nullptr;
    cbNG = nullptr;
}

std::vector<ArticleData> GachaData::ReadArticles(const HttpRequest::JsonValue* answer)
{
    std::vector<ArticleData> list;
    // A null answer and one without a "gacha" object both give an empty list.
    const HttpRequest::JsonValue* gacha = answer ? engine::Json::GetObject(*answer, "gacha") : nullptr;
    if (!gacha) {
        return list;
    }
    for (const auto& [key, entry] : gacha->items()) {
        if (std::optional<ArticleData> article = readArticle(entry)) {
            list.push_back(*article);
        }
    }
    return list;
}

void GachaData::onSuccess(HttpRequest* answered)
{
    std::vector<ArticleData> list = ReadArticles(answered ? answered->Response() : nullptr);
    // Checked before the item table is touched, so a draw that brings nothing usable costs no
    // local ticket.
    if (list.empty()) {
        onError();
        return;
    }
    if (const User::ItemList& items = User::Item()) {
        // Rows may be null, and the first one with the ticket's id is used. Without a table or a
        // matching row the articles are still delivered.
        const auto row = std::find_if(items->begin(), items->end(), [this](const std::shared_ptr<UserItem>& item) {
            return item && item->ItemId() == useTicketId;
        });
        if (row != items->end()) {
            (*row)->UseGachaTicket(countTicket);
            if (HumanData* player = WorldData::PlayerData()) {
                player->RefreshBagCache(false);
            }
        }
    }
    // Dropped before the call, so that a callback that starts a new draw or ends this one is safe.
    SuccessDelegate ok = std::move(cbOK);
    finished();
    if (ok) {
        ok(std::move(list));
    }
}

void GachaData::onError()
{
    // Set before the callback runs: finished() drops the request, so getCond() then reads this
    // field and a callback that asks sees Error.
    condition = HttpRequest::ReqCondition::Error;
    ErrorDelegate ng = std::move(cbNG);
    finished();
    if (ng) {
        ng();
    }
}

} // namespace kingdom
