// Tests of the talk placeholders: names, quest rules, indices from digits, dragon cup prizes, passes beyond thirty, the trim, and names that are not expanded again.
#include "talk/TalkMessage.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterDistribution.h"
#include "master/MasterQuest.h"
#include "economy/QuestData.h"
#include "people/kinds/StewardData.h"
#include "people/family/FamilyData.h"
#include "society/FriendInfo.h"
#include "platform/engine/DeviceClock.h"
#include "core/util/DateTime.h"
#include "world/AchievementData.h"
#include "master/MasterMessage.h"
#include "platform/codec/Json.h"
#include "devserver/MasterRoutes.h"
#include "people/kinds/MofuData.h"
#include "talk/TalkData.h"
#include "testing/DragonPrize.h"
#include "testing/MasterRows.h"
#include "world/areas/AreaData.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "core/util/EnumUtility.h"
#include "core/resources/ResourceLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom::talk_message_test {
namespace {

using Sex = ProfileData::SexCode;
using HumanPtr = std::shared_ptr<HumanData>;
using Key = TalkMessage::msgKeys;

// The fixture builds a fresh world with two plain citizens, a as the speaker and b as the
// listener, and most tests expand a line between them through Run. A filled line comes back as
// text, while a missing value that the line needs comes back as no string at all, and the tests
// keep these two results apart. Tests that need more add it themselves: an animal, the player,
// stewards, bag items or friends. Master rows and talk data live in static state, so both are
// reset before and after each test.
class TalkMessageTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // Rows are added through static calls on Master and would otherwise outlive the test that
        // added them, so this runs at both ends.
        Master::Initialize();
        TalkData::ResetClassState();
        a = testing::AddKingdomCitizen("Abe", 20, Sex::Male);
        b = testing::AddKingdomCitizen("Bea", 20, Sex::Female);
    }
    void TearDown() override
    {
        TalkData::ResetClassState();
        Master::Initialize();
        WorldFixture::TearDown();
    }
    // The direction is fixed: MyName is Abe and YourName is Bea. Tests that need another pair call
    // Convert directly.
    std::optional<std::string> Run(const std::string& text) { return TalkMessage::Convert(text, a.get(), b.get()); }

    HumanPtr a;
    HumanPtr b;
};

TEST_F(TalkMessageTest, NamesBetweenTwoCitizensAndAFamilyNameTowardAnAnimal)
{
    // MyName stands twice here, so a fill that stopped at the first occurrence would fail.
    EXPECT_EQ(Run("$(MyName)$ and $(YourName)$, $(MyName)$!"),
              std::optional<std::string>(*a->Name() + " and " + *b->Name() + ", " + *a->Name() + "!"));
    EXPECT_EQ(Run("The $(YourFamilyName)$ house"), std::optional<std::string>("The " + b->FamilyName() + " house"));
    auto mofu = AddBeing<MofuData>();
    // An animal has no family name to give. MyName (key 0) is filled first, then YourFamilyName
    // (key 28) cannot be, and the work stops there, so Activity (key 32) is left as written too.
    // The result is still a text, not a null.
    EXPECT_EQ(TalkMessage::Convert("$(MyName)$: hi $(YourFamilyName)$ $(Activity)$", a.get(), mofu.get()),
              std::optional<std::string>(*a->Name() + ": hi $(YourFamilyName)$ $(Activity)$"))
        << "the placeholder stays and the passes end before a later key";
}

TEST_F(TalkMessageTest, IndicesFromTheDigits)
{
    // Digits count from one and the index from zero: Library4 gives 3 and Title2 gives 1. A key
    // without digits gives 0, the same as one ending in 1, so Library and Library1 share an index.
    const std::vector<std::pair<Key, int32_t>> cases = {
        {Key::Library, 0}, {Key::Library1, 0}, {Key::Library4, 3}, {Key::Title2, 1}, {Key::dungeon3, 2}, {Key::MyName, 0}};
    for (const auto& [key, index] : cases) {
        EXPECT_EQ(TalkMessage::str2index(TalkMessage::key2str(key)), index) << TalkMessage::key2str(key);
    }
    EXPECT_EQ(TalkMessage::key2str(Key::Library), "$(Library)$");
    // The first run of digits, 12, gives 11; the y ends the reading, so the 3 is ignored.
    EXPECT_EQ(TalkMessage::str2index("$(x12y3)$"), 11) << "reading stops after a value";
}

TEST_F(TalkMessageTest, QuestTextsBetweenTwoCitizensAreDots)
{
    // Neither citizen is the player or a steward, so there is no quest to speak of. Quest talk and
    // requests then fall back to dots and the line survives, whereas the title keys below have no
    // such fallback and make the whole line null.
    EXPECT_EQ(Run("$(PreTavern)$"), std::optional<std::string>("..."));
    EXPECT_EQ(Run("$(Human2)$ $(Library4)$"), std::optional<std::string>("... ..."));
    EXPECT_FALSE(Run("$(Title1)$")) << "no quest title without the player";
    EXPECT_FALSE(Run("$(LibTitle1)$")) << "no steward";
    // Nothing was put into Abe's hand and no dungeon was chosen for him, so both of these keys
    // lack their value.
    EXPECT_FALSE(Run("$(HavingItem)$")) << "an empty hand";
    EXPECT_FALSE(Run("$(decided_dungeon)$"));
}

TEST_F(TalkMessageTest, DragonCupPrizes)
{
    // The pool of 500000 counts as 400000 only. The winner gets that in full and the second a
    // quarter of it, 100000, before the money rows of each one's category are added.
    testing::SetDragonPrize(Info(), 500000);
    Master::AddDistributionRecord(testing::ReadRow<MasterDistribution>(
        {{"id", "1"}, {"category_id", "28"}, {"article_type", "Money"}, {"article_id", "0"}, {"num", "300"}, {"date", ""}}));
    // This row shares the winner's category 28 but is not money, so its 7 must stay out of the
    // sum: 400000 + 300 = 400300.
    Master::AddDistributionRecord(testing::ReadRow<MasterDistribution>(
        {{"id", "2"}, {"category_id", "28"}, {"article_type", "Item"}, {"article_id", "5"}, {"num", "7"}, {"date", ""}}));
    // Category 31 belongs to the second, giving 100000 + 50 = 100050.
    Master::AddDistributionRecord(testing::ReadRow<MasterDistribution>(
        {{"id", "3"}, {"category_id", "31"}, {"article_type", "Money"}, {"article_id", "0"}, {"num", "50"}, {"date", ""}}));
    EXPECT_EQ(TalkMessage::getDragonPrizeTotal(true), 400300);
    EXPECT_EQ(TalkMessage::getDragonPrizeTotal(false), 100050);
    // In a line the amount gets thousands separators and the unit, unlike the bare number above.
    EXPECT_EQ(Run("$(DDPrize1)$"), std::optional<std::string>("400,300 G"));
    // A negative pool counts as zero and does not eat into the rows, so just the 50 of category 31
    // is left.
    testing::SetDragonPrize(Info(), -5);
    EXPECT_EQ(TalkMessage::getDragonPrizeTotal(false), 50);
}

TEST_F(TalkMessageTest, TrailingBlanksGoAndPlainTextStays)
{
    // Spaces, carriage returns and line feeds are cut from the end alone; the next case shows that
    // leading blanks and an inner tab stay.
    EXPECT_EQ(Run("Hello there  \r\n\n"), std::optional<std::string>("Hello there"));
    EXPECT_EQ(Run("  no keys\there"), std::optional<std::string>("  no keys\there"));
    // An empty line is a valid text and must not be confused with the null of a missing value.
    EXPECT_EQ(Run(""), std::optional<std::string>(""));
}

TEST_F(TalkMessageTest, MoreThanThirtyKeysAreAllFilled)
{
    std::string text;
    int32_t count = 0;
    // Each key here has a value between two plain citizens, if only the dots of the quest keys. A
    // key such as Title1 would make the whole line null and hide what is tested.
    for (const Key key : {Key::MyName, Key::YourName, Key::Library, Key::Tavern, Key::PreLibrary, Key::PreTavern,
                          Key::PreHuman, Key::Human, Key::Library1, Key::Library2, Key::Library3, Key::Tavern1,
                          Key::Tavern2, Key::Tavern3, Key::PreLibrary1, Key::PreLibrary2, Key::PreLibrary3,
                          Key::PreTavern1, Key::PreTavern2, Key::PreTavern3, Key::PreHuman1, Key::PreHuman2,
                          Key::PreHuman3, Key::Human1, Key::Human2, Key::Human3, Key::Library4, Key::PreLibrary4,
                          Key::Tavern4, Key::PreTavern4, Key::YourFamilyName, Key::DDPrize1, Key::DDPrize2}) {
        text += TalkMessage::key2str(key) + " ";
        ++count;
    }
    // The list holds 33 keys. This guards the point of the test: with 30 or fewer, the limit on
    // passes would not be exceeded.
    ASSERT_GT(count, 30);
    const std::optional<std::string> out = Run(text);
    ASSERT_TRUE(out);
    // A key left over after the passes would still show its opening mark.
    EXPECT_EQ(out->find("$("), std::string::npos) << *out;
}

TEST_F(TalkMessageTest, ANameThatLooksLikeAPlaceholderIsShownAsItIs)
{
    // Were the name expanded again, it would yield itself without end.
    ASSERT_TRUE(a->Profile()->Rename("$(MyName)$"));
    EXPECT_EQ(Run("I am $(MyName)$."), std::optional<std::string>("I am $(MyName)$."));
    // This name would turn into "..." if expanded, so a second expansion would show in the result.
    ASSERT_TRUE(b->Profile()->Rename("$(PreTavern)$"));
    EXPECT_EQ(Run("$(YourName)$"), std::optional<std::string>("$(PreTavern)$"));
}

} // namespace
} // namespace kingdom::talk_message_test

namespace kingdom::talk_message_test {
namespace {

// The development server's master message rows: the wording the shipped lines' free keywords take.
void LoadSampleMessages()
{
    std::ifstream in(devserver::SampleMasterFolder() / "master_message.json");
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<engine::JsonValue> json = engine::Json::Parse(text);
    // The parse result is tested before it is used, so a file that does not parse fails here. The
    // ASSERT macros need a function that returns void, which is why nothing is returned.
    ASSERT_TRUE(json && json->contains("rows"));
    for (const engine::JsonValue& row : (*json)["rows"]) {
        const std::optional<MasterMessage> record = MasterMessage::FromJson(row);
        ASSERT_TRUE(record) << row.dump();
        Master::AddMessageRecord(*record);
    }
}

// Shipped lines whose text or title cannot be formed for any pair of the kingdom, with the reason.
const std::map<int32_t, std::string> knownUnexpandable = {};

// Every shipped line's text and every title that is not empty expands, for some pair of the
// kingdom (the player and citizens of both sexes and ages, in either order), to a text that is
// not empty and keeps no placeholder: neither a talk key nor a master keyword.
TEST_F(TalkMessageTest, EveryShippedLineExpands)
{
    // As the first local it exists before the game object is created and is destroyed after
    // everything else in the test.
    engine::Runtime runtime;
    engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    TalkData::Initialize();
    LoadSampleMessages();
    auto player = testing::AddKingdomCitizen("Pat", 25, Sex::Male);
    HumanData::SetPlayerId(player->ManId());
    // Six people make 30 ordered pairs. They cover the player, both sexes, children and an old
    // man, because many lines have values for certain pairs only.
    const std::vector<HumanPtr> people = {player, a, b, testing::AddKingdomCitizen("Tim", 6, Sex::Male),
                                          testing::AddKingdomCitizen("Ivy", 7, Sex::Female),
                                          testing::AddKingdomCitizen("Old", 60, Sex::Male)};
    // None when some pair forms the text; else what the last pair got.
    const auto expands = [&](const std::function<std::optional<std::string>(AnimalData*, AnimalData*)>& form) {
        // The result reads the other way round from most: an empty optional is success, a string
        // is what went wrong.
        std::optional<std::string> fault;
        for (const HumanPtr& spk : people) {
            for (const HumanPtr& lsn : people) {
                if (spk == lsn) {
                    continue;
                }
                const std::optional<std::string> out = form(spk.get(), lsn.get());
                // One good pair is enough. All three conditions count: the line was not null, not
                // blank, and has no opening mark left, be it of a talk key or a master keyword.
                if (out && !out->empty() && out->find("$(") == std::string::npos) {
                    return std::optional<std::string>();
                }
                // A null line is written as "(null)" so that the failure message tells it from a
                // text with leftover keys.
                fault = out.value_or("(null)");
            }
        }
        return fault;
    };
    int32_t lines = 0;
    // Line ids have gaps, so the range is probed and ids without a line are passed over.
    for (int32_t id = 1; id < 1000; ++id) {
        const TalkData::msgData* line = TalkData::getTalkData(id);
        if (!line) {
            continue;
        }
        // Counted before the exception list is consulted, so the total reflects the lines that
        // were loaded.
        ++lines;
        if (knownUnexpandable.count(id) != 0) {
            continue;
        }
        const std::optional<std::string> textFault =
            expands([id](AnimalData* s, AnimalData* l) { return TalkData::MsgText(id, s, l); });
        EXPECT_FALSE(textFault) << "line " << id << " \"" << line->MessageText() << "\" gives " << textFault.value_or("");
        // An empty title is allowed, but the check above rejects empty results, so it has to be
        // skipped here.
        if (line->TitleText().empty()) {
            continue;
        }
        const std::optional<std::string> titleFault =
            expands([id](AnimalData* s, AnimalData* l) { return TalkData::TitleText(id, s, l); });
        EXPECT_FALSE(titleFault) << "title of line " << id << " gives " << titleFault.value_or("");
    }
    // Without this the test would pass when no lines were loaded, as the loop would then check
    // nothing.
    EXPECT_GT(lines, 100);
    ResourceLoad::Unload();
}


// One row per kind of value: the citizen who holds it gets the value, a citizen without it makes
// the line null.
TEST_F(TalkMessageTest, EachKindOfValueAndItsAbsence)
{
    testing::AddBagItemRow(1300, {{"price", "50"}, {"type", "Food"}, {"name", "Plum"}});
    testing::AddBagItemRow(1301, {{"price", "100"}, {"type", "Food"}, {"name", "Honey"}});
    testing::AddBagItemRow(1302, {{"price", "20"}, {"type", "Food"}, {"flags", "264"}, {"name", "Bento"}});
    testing::AddBagItemRow(1600, {{"price", "5"}, {"type", "Food"}, {"name", "Toffee"}});
    for (uint32_t id : {1300u, 1301u, 1302u, 1600u}) {
        a->AddItem(id, 1);
    }
    // HavingItem follows the hand, not the bag, so holding Honey as one of four items would not be
    // enough.
    a->SetHandItem(1301, true);
    a->SetTogetherDungeon(AreaName::dungeon_1);
    // The expected name is looked up, so the test does not depend on the wording of area names.
    const std::optional<std::string> dungeon = AreaData::GetAreaName(AreaName::dungeon_1);
    ASSERT_TRUE(dungeon);
    const HumanPtr without = testing::AddKingdomCitizen("Cal", 20, Sex::Male);
    // Digit 2 is the second item, Honey at 100: the regular price is 100 and the high one 130.
    // TravelGift1 is the first, Plum, while the lunch and treat keys pick out Bento and Toffee
    // although they come later in the bag.
    const std::pair<std::string, std::string> cases[] = {
        {"$(PriceHigh2)$", "130"},         {"$(PriceRegular2)$", "100"}, {"$(TravelGift1)$", "Plum"},
        {"$(GiftLunch1)$", "Bento"},       {"$(Treat1)$", "Toffee"},     {"$(HavingItem)$", "Honey"},
        {"$(decided_dungeon)$", *dungeon},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(TalkMessage::Convert(text, a.get(), b.get()), std::optional<std::string>(value)) << text;
        EXPECT_EQ(TalkMessage::Convert(text, without.get(), b.get()), std::nullopt) << text << " without the value";
    }
    // The listener introduces its free friends of the speaker's other sex from other homes.
    const HumanPtr first = testing::AddKingdomCitizen("Fay", 22, Sex::Female);
    const HumanPtr second = testing::AddKingdomCitizen("Gia", 23, Sex::Female);
    ASSERT_TRUE(first->Familys()->ChangeHome(AreaName::area_castletown_1_1_1F));
    ASSERT_TRUE(second->Familys()->ChangeHome(AreaName::area_castletown_1_2_1F));
    AnimalDataTestAccess::SetFriends(*b, std::vector<FriendInfo>{FriendInfo(first->ManId()), FriendInfo(second->ManId())});
    AnimalDataTestAccess::SetFriends(*without, std::vector<FriendInfo>{FriendInfo(first->ManId())});
    ASSERT_TRUE(second->FullName());
    // Here the digit counts from zero: Introduce0you would be the first friend and Introduce1you
    // is the second, Gia. Cal has a single friend, so the same key finds nobody for him.
    EXPECT_EQ(Run("$(Introduce1you)$"), second->FullName());
    EXPECT_EQ(TalkMessage::Convert("$(Introduce1you)$", a.get(), without.get()), std::nullopt) << "one friend to introduce";
    testing::SetDragonPrize(Info(), 500000);
    EXPECT_EQ(Run("$(DDPrize2)$"), std::optional<std::string>("100,000 G")) << "a quarter of the clamped pool, no rows";
}


// The quest keys towards the player: a steward's quest talk and request of either kind, who answers
// decided by the other side; a citizen's offered quest title by index; a steward's offered title
// of its own kind only. Without the value the talk is "..." and a title makes the line null.
TEST_F(TalkMessageTest, QuestValuesTowardThePlayer)
{
    // The fixed clock is shared by the whole process, so the end of the test must switch back to
    // the system clock.
    engine::DeviceClock::SetFixed(DateTime(2024, 5, 8, 12, 0, 0).Ticks());
    QuestData::ResetClassState();
    WorldData::SetAchievement(std::make_shared<AchievementData>());
    const HumanPtr player = testing::AddKingdomCitizen("Pat", 20, Sex::Male);
    HumanData::SetPlayerId(player->ManId());
    auto tavern = AnimalData::Create<StewardData>(Info().Today().get(), AreaName::area_tavern1);
    auto library = AnimalData::Create<StewardData>(Info().Today().get(), AreaName::area_library);
    WorldData::AddAnimal(tavern);
    WorldData::AddAnimal(library);
    // Each text carries its kind and the quest id, so a value such as "req 12" shows both which
    // row and which column was used.
    const auto quest = [](uint32_t id, const char* owner) {
        const std::string n = std::to_string(id);
        Master::AddQuestRecord(testing::ReadRow<MasterQuest>(
            {{"quest_id", n}, {"owner", owner}, {"title", "Quest " + n}, {"message", "Done " + n}, {"talk", "talk " + n},
             {"req", "req " + n}, {"reward_type1", "Gold"}, {"reward_count1", "100"}}));
    };
    quest(10, "Tavern");
    quest(12, "Library");
    // Three quests of this owner let an index above zero be tested: Title3 is index 2 and so gives
    // quest 22.
    for (uint32_t id : {20u, 21u, 22u}) {
        quest(id, "Human");
    }
    // The pointers are borrowed; the shared pointers declared above keep the people alive through
    // the loop.
    struct Case {
        std::string text;
        AnimalData* speaker;
        AnimalData* listener;
        std::optional<std::string> value;
    };
    // For talk and requests the steward in the pair picks the quest, not the word in the key:
    // Library said by the tavern's steward gives "talk 10". Pre selects the request instead of the
    // talk. Titles are stricter: LibTitle1 needs the library's steward, Title3 needs the player
    // and a citizen, and TavTitle2 is null because the tavern has one quest.
    const Case cases[] = {
        {"$(Tavern)$", player.get(), tavern.get(), "talk 10"},
        {"$(Library)$", tavern.get(), player.get(), "talk 10"},
        {"$(Tavern1)$", library.get(), player.get(), "talk 12"},
        {"$(PreLibrary)$", player.get(), library.get(), "req 12"},
        {"$(Tavern)$", player.get(), b.get(), "..."},
        {"$(PreTavern)$", tavern.get(), a.get(), "..."},
        {"$(Title3)$", player.get(), b.get(), "Quest 22"},
        {"$(Title3)$", b.get(), player.get(), "Quest 22"},
        {"$(Title3)$", a.get(), b.get(), std::nullopt},
        {"$(Title3)$", player.get(), tavern.get(), std::nullopt},
        {"$(TavTitle1)$", tavern.get(), player.get(), "Quest 10"},
        {"$(LibTitle1)$", player.get(), library.get(), "Quest 12"},
        {"$(LibTitle1)$", tavern.get(), player.get(), std::nullopt},
        {"$(TavTitle2)$", tavern.get(), player.get(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TalkMessage::Convert(c.text, c.speaker, c.listener), c.value)
            << c.text << " from " << c.speaker->Name().value_or("?") << " to " << c.listener->Name().value_or("?");
    }
    // The loop uses EXPECT, so a mismatch does not skip this cleanup.
    QuestData::ResetClassState();
    engine::DeviceClock::UseSystem();
}

} // namespace
} // namespace kingdom::talk_message_test
