// ShopBuyTestFixture: a small kingdom with a UI root for the shop row and purchase dialog tests: shop rows, sales, gems and the parliament's emphasis of a test's own.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "master/MasterSale.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikGem.h"
#include "server/user/User.h"
#include "society/ParliamentaryData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

class ShopBuyTestFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        MakeSmallKingdom(18162);
        Master::Initialize();
        User::ResetClassState();
        User::ResetUserData();
        TovikGem::ResetGemCache();
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        player->SetMoney(0);
        // The parliament's standing policies are drawn; start from ones that change no price.
        SetPolicy(ParliamentaryData::Policy::EmphasisMartial);
    }
    void TearDown() override
    {
        TovikGem::ResetGemCache();
        User::ResetClassState();
        Master::Initialize();
        UiFixture::TearDown();
    }

    // The emphasis of the parliament's third day: martial arts, farming or life.
    static void SetPolicy(ParliamentaryData::Policy policy)
    {
        WorldData::SaveData()->Parliament()->DiscussionData().at(3)->ChangeCurrentPolicy(policy);
    }
    // One shop row of the fields given over the defaults (one item a set, no materials).
    static const MasterShop* AddRow(uint32_t id, uint32_t shopNo, const char* type, uint32_t article, uint32_t price,
                                    const char* currency, engine::JsonValue more = engine::JsonValue::object())
    {
        more["id"] = std::to_string(id);
        more["shop_no"] = std::to_string(shopNo);
        more["article_type"] = type;
        more["article_id"] = std::to_string(article);
        if (!more.contains("num")) {
            more["num"] = "1";
        }
        more["price"] = std::to_string(price);
        more["currency"] = currency;
        Master::AddShopRecord(ReadRow<MasterShop>(more));
        return Master::FindMasterShop(id);
    }
    static void AddSale(uint32_t saleId, uint32_t shopId, uint32_t limit, uint32_t price)
    {
        Master::AddSaleRecord(ReadRow<MasterSale>({{"sale_id", std::to_string(saleId)},
                                                   {"master_shop_id", std::to_string(shopId)},
                                                   {"limit_sale", std::to_string(limit)},
                                                   {"limit_price", std::to_string(price)}}));
    }
    // Device and login agree on this gem balance.
    static void SetGems(int64_t balance)
    {
        const nlohmann::ordered_json answer = {{"gem_data", {{"gem", std::to_string(balance)}}}};
        TovikGem::Login(&answer);
    }
    ShopBuyConfirmPanel* Open(const MasterShop* row, ShopBuyConfirmPanel::BuyDelegate buy = nullptr,
                              AbstractPanel::CloseDelegate close = nullptr)
    {
        engine::GameObject* object = root->AddShopBuyConfirmPanel(row, std::move(close), std::move(buy));
        return object ? object->GetComponent<ShopBuyConfirmPanel>() : nullptr;
    }
    static std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

    HumanData* player = nullptr;
};

} // namespace kingdom::testing
