// Tests of migrants: the record built from a citizen and its exchange form, the ages and costumes of downloaded records, the answers' merge, the failure, and the road through the development server.
#include "server/features/MigrantData.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EnchantData.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/Random.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "devserver/DevServerState.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::migrant_data_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;
using Mig = MigrantCharacter;

// Drives migrant records and their exchanges against the development server, from the built record
// to the fetched one. SetUp makes a small kingdom and takes its player; Downloaded and Minimal
// supply record objects, and Answer replaces the server's script with a fixed reply. Tests of
// exchanges start a request, run the queue with Idle and only then look at the callbacks' counters
// and the list. The last test leaves the server's own script in place and switches accounts
// midway.
class MigrantDataTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        // The player pointer is raw and belongs to the world, so it is taken last, once the
        // kingdom exists. A null one fails here and the test body does not run.
        UserServerFixture::SetUp();
        testing::MakeSmallKingdom(20261227);
        User::ResetUserData();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }

    // A downloaded record: the device's form with the server's id and code.
    static engine::JsonValue Downloaded(engine::JsonValue json, const std::string& code = "C0DE")
    {
        // ToJson writes no "migrant_id", yet FromJson requires it, so a form built on the device
        // reads back only after this step.
        json["migrant_id"] = "77";
        json["migrant_code"] = code;
        return json;
    }
    static engine::JsonValue Minimal(int32_t age)
    {
        // Holds the required numbers, all as texts, and leaves out head, hip, weapon, skills, job,
        // face and the rest. Tests add or erase single keys to reach one case at a time.
        return {{"migrant_id", "3"}, {"user_id", "9"}, {"migrant_code", "X"}, {"name_first", "Ann"},
                {"name_family", "Lee"}, {"speed", "10"}, {"stamina", "11"}, {"spirit", "12"}, {"costume", "0"},
                {"age", std::to_string(age)}, {"sex", "Female"}, {"glass", "0"}, {"shoulder", "0"}};
    }
    // migrant.php answers this result.
    void Answer(engine::JsonValue result, std::string code = "Done.")
    {
        // The handler runs later, inside Idle, so it captures copies of the result and code.
        // Registering again in the same test puts the newer answer in place.
        fixture.Server().Register("migrant.php", ScriptAccess::User, [result, code](const ScriptCall&, devserver::DevServerState&) {
            ScriptReply reply = ScriptReply::Ok(result);
            reply.code = code;
            return reply;
        });
    }

    HumanData* player = nullptr;
};

TEST_F(MigrantDataTest, ARecordOfACitizenKeepsEverythingAndReadsBack)
{
    Master::AddSkillRecord(*MasterSkill::FromJson({{"id", "11"}, {"rarity", "2"}}));
    Master::AddWeaponRecord(*MasterWeapon::FromJson({{"id", "21"}, {"rarity", "2"}, {"level_max", "5"}}));
    // Only Skill_2 is filled, so the expected keys below hold "skill2" and no other skill.
    User::SetSkill(std::make_shared<std::vector<SkillData>>(std::vector{SkillData(11, SkillSlot::Skill_2, 7)}));
    User::SetWeapon(std::make_shared<std::vector<WeaponData>>(std::vector{WeaponData(21, 3, 1)}));
    HumanDataTestAccess::costumeData(*player) = std::make_shared<CostumeData>(300);
    HumanDataTestAccess::jobTitle(*player) = std::make_shared<JobTitle>(JobTitle::Index::FarmerAdmin);
    HumanDataTestAccess::talentsData(*player) = std::make_shared<NativeAbility>(NativeAbility::Talent::Lucky, NativeAbility::Talent::Spirit);
    // The player may come without accessories; the object must exist before SetEquip is called
    // through it.
    if (!player->GetAccessoryData()) {
        HumanDataTestAccess::accessoryData(*player) = std::make_shared<AccessoryData>();
    }
    HumanDataTestAccess::accessoryData(*player)->SetEquip(AccessoryType::Hip, 612);
    auto enchant = std::make_shared<EnchantData>(3);
    // The item is marked as lent on purpose, so that the record's copy can be told from the
    // citizen's own data.
    enchant->SetEquips(std::vector<EnchantData::EquipData>{{ItemData(4242, 2), true}});
    AnimalDataTestAccess::SetEnchant(*player, enchant);
    AddItemRow(4242, {{"name", "Sphere"}, {"type", "BoostAgility"}, {"attribute", "Sphere"}});
    HumanDataTestAccess::personality(*player) = std::make_shared<PersonalityData>(
        PersonalityData::Rank::High, PersonalityData::Rank::Low, PersonalityData::Rank::VeryHigh);

    // The record is a snapshot, so every field of the player is set before this line.
    const Mig mine(player);
    EXPECT_EQ(mine.Code(), std::nullopt);
    EXPECT_EQ(mine.Owner(), WorldData::MyAccountNumber());
    ASSERT_NE(mine.GetEnchantData(), nullptr);
    EXPECT_FALSE(mine.GetEnchantData()->Equips()->front().Lend) << "a migrant carries nothing lent";
    // The citizen's mark survives, which shows that the record cleared it on a copy and does not
    // share the object.
    EXPECT_TRUE(enchant->Equips()->front().Lend);
    const engine::JsonValue json = mine.ToJson();
    EXPECT_FALSE(json.contains("migrant_code"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    // Vectors compare in order, so this fixes the sequence of the keys as well as their presence.
    // A field added to the exchange form must be added here at its place.
    EXPECT_EQ(keys, (std::vector<std::string>{"user_id", "name_first", "name_family", "speed", "stamina", "spirit",
                                              "costume", "age", "sex", "glass", "shoulder", "head", "hip", "weapon",
                                              "skill2", "job", "face", "personality", "talent", "enchant"}));

    const std::optional<Mig> back = Mig::FromJson(Downloaded(json));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NameFirst(), player->Name().value_or(""));
    EXPECT_EQ(back->NameFamily(), player->FamilyName());
    for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
        // The record carries the current value, Now, of each parameter.
        EXPECT_EQ(back->GetParam(code), player->GetParam(code).Now);
    }
    EXPECT_EQ(back->CostumeItemId(), 300u);
    EXPECT_EQ(back->OriginalAge(), player->Age());
    EXPECT_EQ(back->Sex(), player->Sex());
    EXPECT_EQ(back->GetCurrentAccessory(AccessoryType::Hip), 612u);
    EXPECT_EQ(back->GetWeapon().WeaponId(), 21u);
    EXPECT_EQ(back->GetSkill(SkillSlot::Skill_2).SkillId(), 11u);
    ASSERT_NE(back->Job(), nullptr);
    EXPECT_EQ(back->Job()->indexValue(), JobTitle::Index::FarmerAdmin);
    ASSERT_NE(back->GetAppearanceData(), nullptr);
    EXPECT_EQ(back->GetAppearanceData()->ToJsonString(), player->Appearance()->ToJsonString());
    EXPECT_TRUE(back->Personality()->IsEqual(player->Personality().get()));
    EXPECT_EQ(back->TalentData()->talentMama(), NativeAbility::Talent::Lucky);
    ASSERT_NE(back->GetEnchantData(), nullptr);
    EXPECT_TRUE(EnchantData::IsEqual(back->GetEnchantData().get(), mine.GetEnchantData().get()));
    // The record read back has a code and the first form had none. With that key erased both forms
    // must be equal, so a field lost or reshaped on the way in or out shows up here.
    engine::JsonValue again = back->ToJson();
    again.erase("migrant_code");
    EXPECT_EQ(again, json);
}

TEST_F(MigrantDataTest, DownloadedAgesStayWithinTheAdultYearsAndLicencesAreNotKept)
{
    struct Case {
        int32_t stored;
        int32_t age;
        bool prime;
    };
    // The limits are 6 and 17: a stored 3 reads as 6, 25 as 17, and 11 stays. Age 6 is adult but
    // not yet prime. OriginalAge still gives the stored number.
    for (const Case& c : {Case{3, 6, false}, Case{25, 17, true}, Case{11, 11, true}}) {
        const std::optional<Mig> mig = Mig::FromJson(Minimal(c.stored));
        ASSERT_TRUE(mig);
        EXPECT_EQ(mig->Age(), c.age) << c.stored;
        EXPECT_EQ(mig->OriginalAge(), c.stored);
        EXPECT_EQ(mig->IsPrime(), c.prime) << c.stored;
        // The upper limit lies one year below old, so a downloaded record does not become old even
        // with 25 stored.
        EXPECT_FALSE(mig->IsOld());
    }
    HumanDataTestAccess::costumeData(*player) = std::make_shared<CostumeData>(5000);
    const Mig local(player);
    EXPECT_EQ(local.Age(), player->Age()) << "a record built here keeps its age";
    EXPECT_EQ(local.CostumeItemId(), 0u) << "a costume licence";
    // These two values pin the upper edge of the licences: 5099 becomes 0, while 5100 is an
    // ordinary costume and is kept.
    engine::JsonValue licence = Minimal(8);
    licence["costume"] = "5099";
    EXPECT_EQ(Mig::FromJson(licence)->CostumeItemId(), 0u);
    licence["costume"] = "5100";
    EXPECT_EQ(Mig::FromJson(licence)->CostumeItemId(), 5100u);
    EXPECT_EQ(Mig::FromJson(licence)->GetFacePartsType(), static_cast<ProfileData::FacePartsType>(1));
}

TEST_F(MigrantDataTest, OlderAndBrokenRecordsRead)
{
    engine::JsonValue record = Minimal(9);
    // A weapon or skill that does not read leaves its slot empty and does not fail the record.
    // Skill_1 gets an empty object while Skill_2 gets a readable one, which shows that the slots
    // are read independently.
    record["weapon"] = R"({"weapon_id":"21","exp":"0"})";
    record["skill1"] = "{}";
    record["skill2"] = R"({"skill_id":"11","slot":"2","exp":"4"})";
    // Personality and talent are missing from the record and get drawn, so the seed makes each run
    // draw the same ones.
    engine::Random::InitState(404);
    const std::optional<Mig> mig = Mig::FromJson(record);
    ASSERT_TRUE(mig);
    EXPECT_EQ(mig->GetCurrentAccessory(AccessoryType::Head), 0u);
    EXPECT_EQ(mig->GetCurrentAccessory(AccessoryType::Hip), 0u);
    EXPECT_FALSE(mig->GetWeapon().IsExist()) << "two entries are too few";
    EXPECT_FALSE(mig->GetSkill(SkillSlot::Skill_1).IsExist());
    EXPECT_EQ(mig->GetSkill(SkillSlot::Skill_2).SkillId(), 11u);
    ASSERT_NE(mig->Personality(), nullptr) << "drawn";
    ASSERT_NE(mig->TalentData(), nullptr);
    EXPECT_NE(mig->TalentData()->talentMama(), mig->TalentData()->talentPapa()) << "no talent is active";
    EXPECT_EQ(mig->GetEnchantData(), nullptr);
    EXPECT_EQ(mig->GetAppearanceData(), nullptr);
    for (const char* key : {"speed", "migrant_id", "shoulder"}) {
        // Each pass starts from a fresh record, so exactly one required key is missing at a time.
        engine::JsonValue broken = Minimal(9);
        broken.erase(key);
        EXPECT_FALSE(Mig::FromJson(broken)) << key;
    }
    // A required number that is present but is no number fails the record just as a missing one
    // does.
    engine::JsonValue word = Minimal(9);
    word["age"] = "old";
    EXPECT_FALSE(Mig::FromJson(word));
}

TEST_F(MigrantDataTest, AnswersMergeByCodeAndEmptyListsStayAbsent)
{
    int ok = 0;
    // The value is a text and not an object, so nothing is merged and the list is never created;
    // the success callback still runs.
    Answer({{"list_migrant", "empty"}});
    const auto empty = MigrantData::ViewList([&] { ++ok; }, nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(empty->ListMigrant().has_value());

    engine::JsonValue a = Minimal(8);
    a["migrant_code"] = "A";
    engine::JsonValue b = Minimal(8);
    b["migrant_code"] = "B";
    engine::JsonValue broken = Minimal(8);
    broken.erase("speed");
    // Only the values of the object are read; the keys "1" to "3" play no part. The broken record
    // sits in the middle to show that the merge goes on after it.
    Answer({{"list_migrant", {{"1", a}, {"2", broken}, {"3", b}}}});
    const auto list = MigrantData::ViewList([&] { ++ok; }, nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ok, 2);
    ASSERT_TRUE(list->ListMigrant());
    ASSERT_EQ(list->ListMigrant()->size(), 2u) << "the unreadable record is skipped";

    // Same code as the first record: the held A is removed and the new one goes to the end, so A,
    // B becomes B, A and the size stays 2.
    engine::JsonValue newer = a;
    newer["name_first"] = "Newer";
    list->updateListMigrantJson(newer);
    ASSERT_EQ(list->ListMigrant()->size(), 2u);
    EXPECT_EQ(list->ListMigrant()->front().Code(), "B");
    EXPECT_EQ(list->ListMigrant()->back().NameFirst(), "Newer");

    // The first record without a code raises the size to 3; the second replaces it, so the size
    // stays 3 and the later name is found last.
    engine::JsonValue loose = Minimal(8);
    loose.erase("migrant_code");
    list->updateListMigrantJson(loose);
    loose["name_first"] = "Later";
    list->updateListMigrantJson(loose);
    ASSERT_EQ(list->ListMigrant()->size(), 3u) << "two records without code count as one";
    EXPECT_EQ(list->ListMigrant()->back().NameFirst(), "Later");
}

TEST_F(MigrantDataTest, AFailedRequestCallsItsFailureOnceAndIsNotSentAgain)
{
    // Any reply code but the usual one can stand for a refusal; this one must reach the failure
    // callback even though a result object comes with it.
    Answer(engine::JsonValue::object(), "Err:130");
    int ok = 0;
    int ng = 0;
    const auto one = MigrantData::ViewOne("ABCDEFGHIJKLMNOPQRSTUVWXYZ12", [&] { ++ok; }, [&] { ++ng; });
    ASSERT_TRUE(Idle());
    // The extra frames give a re-send time to appear; without them the call count of 1 would prove
    // little.
    fixture.Game().RunFrames(30);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(ng, 1);
    EXPECT_EQ(Calls("migrant.php").size(), 1u);
    EXPECT_FALSE(one->ListMigrant().has_value());
}

TEST_F(MigrantDataTest, AMigrantTravelsThroughTheDevelopmentServer)
{
    // Read now, because the queue takes on another account's number further down.
    const std::string me = Queue().UserNumberOnServer().value_or("");
    // Null callbacks are allowed, since both handlers test them before calling. No Answer is
    // registered here, so the server's own script stores the record.
    std::shared_ptr<MigrantData> upload = MigrantData::Append(Mig(player), nullptr, nullptr);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(upload->ListMigrant());
    ASSERT_EQ(upload->ListMigrant()->size(), 1u);
    // A reference into the list of upload, valid while that object lives and merges nothing more.
    // The code is copied because later requests need it.
    const Mig& stored = upload->ListMigrant()->front();
    ASSERT_TRUE(stored.Code());
    const std::string code = *stored.Code();
    EXPECT_EQ(code.size(), 28u);
    // std::isalnum is undefined for negative values, hence the cast from char.
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    EXPECT_EQ(std::to_string(stored.Owner()), me);
    EXPECT_NE(stored.MigrantId(), 0u);

    // The player lists the migrants it issued.
    bool listed = false;
    const auto mine = MigrantData::ViewList([&] { listed = true; }, nullptr);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(listed);
    ASSERT_TRUE(mine->ListMigrant());
    ASSERT_EQ(mine->ListMigrant()->size(), 1u);
    EXPECT_EQ(mine->ListMigrant()->front().Code(), code);

    // Another player enters the code.
    std::string otherId;
    std::string otherKey;
    // Account and key must be made on the server first; the queue can then sign its requests as
    // the other player.
    fixture.Server().WithState([&](devserver::DevServerState& state) {
        devserver::DevAccount& other = state.CreateAccount("traveller", "pw");
        otherId = std::to_string(other.id);
        otherKey = state.IssueCryptKey(other);
    });
    // From here on requests go out as the traveller, while the local player object stays the
    // issuer's.
    Queue().UpdateUserInfoPair(otherId, otherKey);
    bool fetched = false;
    const auto found = MigrantData::ViewOne(code, [&] { fetched = true; }, nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(fetched);
    ASSERT_TRUE(found->ListMigrant());
    EXPECT_EQ(found->ListMigrant()->front().NameFirst(), player->Name().value_or(""));
    // Fetching by code does not change the owner: it is still the account that uploaded.
    EXPECT_EQ(std::to_string(found->ListMigrant()->front().Owner()), me);
    bool answered = false;
    // The traveller has fetched a migrant but issued none, so its list is absent although the
    // request succeeds.
    const auto none = MigrantData::ViewList([&] { answered = true; }, nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(answered);
    EXPECT_FALSE(none->ListMigrant()) << "the traveller issued none";
}

} // namespace
} // namespace kingdom::migrant_data_test
