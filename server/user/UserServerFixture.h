// UserServerFixture: a headless game logged in to an in-process development server, with the user tables (the mailbox among them) and the master tables empty, for the user-table tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterWeapon.h"
#include "server/account/TovikGem.h"
#include "server/account/CreateRequest.h"
#include "server/http/HttpSystem.h"
#include "server/user/User.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::testing {

class UserServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        ASSERT_TRUE(fixture.WaitTitleStarted());
        Master::Initialize();
        // The mailbox is one of the empty user tables: the new account gets no welcome mails.
        fixture.Server().WithState([](devserver::DevServerState& state) {
            state.welcomeMails = false;
            return 0;
        });
        auto create = HttpRequest::Make<CreateRequest>("player", "secret", nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return create->IsFinished(); }));
        ASSERT_FALSE(create->IsError());
        // The tests start from empty user tables: the new account's starting sword and skill go.
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            if (devserver::DevAccount* account = state.FindById(AccountId())) {
                account->tables["user_weapon"] = engine::JsonValue::object();
                account->tables["user_skill"] = engine::JsonValue::object();
            }
            return 0;
        });
        fixture.Server().ClearReceived();
    }
    void TearDown() override { Master::Initialize(); }

    HttpSystem& Queue() { return *fixture.Game().System()->HttpManager(); }
    // Runs frames until every request was answered.
    bool Idle() { return fixture.RunUntil([&] { return !Queue().IsCommunication(); }); }

    // The calls of a script the server received, of one table when given.
    std::vector<devserver::ReceivedCall> Calls(std::string_view script, std::string_view target = {})
    {
        std::vector<devserver::ReceivedCall> calls;
        for (auto& call : fixture.Server().Received()) {
            if (call.script == script && (target.empty() || call.params.value("target", std::string()) == target)) {
                calls.push_back(std::move(call));
            }
        }
        return calls;
    }

    // The player's account number on the server.
    uint32_t AccountId() { return EngineUtility::ParseUInt(Queue().UserNumberOnServer().value_or("")); }
    // Device and server both hold this gem balance.
    void SetGemBalance(int64_t balance)
    {
        const nlohmann::ordered_json answer = {{"gem_data", {{"gem", std::to_string(balance)}}}};
        TovikGem::Login(&answer);
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            state.FindById(AccountId())->gem = balance;
            return 0;
        });
    }
    GameSystem::HttpErrorCode StoredCode() { return fixture.Game().System()->IsHttpFailed(); }

    // The rows the server keeps for the player's account.
    engine::JsonValue Stored(std::string_view table)
    {
        const uint32_t id = AccountId();
        return fixture.Server().WithState([&](devserver::DevServerState& state) {
            devserver::DevAccount* account = state.FindById(id);
            return account ? account->tables.value(std::string(table), engine::JsonValue::object()) : engine::JsonValue();
        });
    }

    static void AddItemRow(uint32_t id, engine::JsonValue fields)
    {
        fields["item_id"] = std::to_string(id);
        auto row = MasterItem::FromJson(fields);
        ASSERT_TRUE(row) << fields.dump();
        Master::AddItemRecord(*row);
    }
    static void AddWeaponRow(uint32_t id, int32_t rarity)
    {
        auto row = MasterWeapon::FromJson({{"id", std::to_string(id)}, {"rarity", std::to_string(rarity)}});
        ASSERT_TRUE(row);
        Master::AddWeaponRecord(*row);
    }

    ServerGameFixture fixture;
};

} // namespace kingdom::testing
