// Tests of the migrant screens against the development server: the card, the registered list, issuing a share code with a passport, the tabs of characters, and taking a migrant in by its code.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/EnchantData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/device/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "server/features/MigrantData.h"
#include "server/features/PremiumData.h"
#include "server/user/UserServerFixture.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "society/FriendInfo.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/life_town/migrants/MigrantCharacterInfoDrawer.h"
#include "ui/screens/life_town/migrants/MigrantCharacterListPanel.h"
#include "ui/screens/life_town/migrants/MigrantCharacterProfilePanel.h"
#include "ui/screens/life_town/migrants/MigrantPasswordInputPanel.h"
#include "ui/screens/life_town/migrants/MigrantPasswordIssueConfirmPanel.h"
#include "ui/screens/life_town/migrants/MigrantPasswordIssueListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/MenuPanel.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::migrant_screens_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;
using testing::UiHelper;
using Modes = MigrantCharacterProfilePanel::Modes;

// Drives the migrant panels the way a player would, with a development server answering, and
// checks the labels, the active objects, the requests sent and the player's bag. The fixture
// prepares a small kingdom with a passport item, and its helpers wait for frames, tap widgets,
// read alerts and make migrant records. A test typically opens a panel through the root, acts on
// it, waits until requests and frames have run, and then reads the outcome. World, clipboard and
// server log are shared state, so counts of homes or calls mean something only after a helper has
// brought them to a known value.
constexpr uint32_t Passport = MigrantPasswordIssueConfirmPanel::PassportItemId;

// Holds what the tests have in common. Helpers that return void may use ASSERT, but a failing
// ASSERT leaves only the helper, while those returning a value have to record a failure and return
// something.
class MigrantScreensTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the kingdom, the item row and the root lookup below
        // build on the started game.
        UserServerFixture::SetUp();
        testing::MakeSmallKingdom(20261230);
        // The name given here is the word the test without a passport later searches for in the
        // warning.
        AddItemRow(Passport, {{"name", "Passport"}, {"type", "Memo"}, {"category", "None"}, {"attribute", "Bag"}});
        SystemTextExt::ClearCache();
        // The clipboard outlives a single test; without the reset a copy check could pass on text
        // left by an earlier one.
        engine::Clipboard::Reset();
        root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // Drops the requests logged during the start, so that a test's count of calls holds only
        // what came after set-up.
        fixture.Server().ClearReceived();
    }

    // Frames until the predicate holds (at most 20 s of game time).
    bool Until(const std::function<bool()>& predicate) { return fixture.RunUntil(predicate); }
    void Settle()
    {
        // Waits for the requests first, then runs half a second of frames with a predicate that
        // never holds, so the panels have time to react to the answers.
        ASSERT_TRUE(Idle());
        fixture.RunUntil([] { return false; }, 0.5);
    }
    template <class T>
    T* Top()
    {
        // Searches from the back, so the last open panel of the type wins. Closed panels can still
        // be in the list and are skipped; null means none is open.
        auto panels = root->FindPanels<T>();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            if (!(*it)->IsClosed()) {
                return *it;
            }
        }
        return nullptr;
    }
    static std::string Text(SystemText id) { return SystemTextExt::Text(id); }
    // A finger on a part of the panel (refused while the loading overlay or an alert covers it).
    static bool TapPart(engine::Component& panel, const char* path)
    {
        // A missing part gives false just as a refused tap does. Callers that must wait for an
        // overlay to go put the call inside RunUntil, which stops at the first tap that lands.
        engine::GameObject* o = panel.GetGameObject().FindChild(path);
        return o && UiHelper::TapObject(*o);
    }
    // The top alert's OK, once the alert takes taps.
    bool TapOk()
    {
        // The tap is itself the predicate: it is tried until it succeeds and then no more, so OK
        // is pressed once. False after 5 seconds means no alert took the tap.
        return fixture.RunUntil([] { return UiHelper::TapAlertButton(SystemText::OK); }, 5);
    }
    static std::string LabelText(engine::UILabel* label) { return label ? label->Text() : std::string("<none>"); }
    std::string AlertText()
    {
        // No alert gives an empty string, so comparing with an expected message also checks that
        // an alert is up.
        AlertPanel* alert = UiHelper::TopAlert();
        return alert ? alert->MessageText() : std::string();
    }
    // Leaves exactly that many travellers' homes free, the others taken by travellers in good health.
    void LeaveFreeHomes(int32_t free)
    {
        // Homes are only ever filled here, never emptied, so repeated calls must ask for falling
        // numbers. With five free and 2 asked for, three lodgers move in and the next pass stops;
        // asking for more than are free fails the final check.
        CompanyTraveler* travelers = WorldData::Companys()->Traveler.get();
        for (AreaName home : AreaData::TravelerHomes()) {
            if (travelers->CountFreeHome() <= free) {
                break;
            }
            const auto lodger = WorldData::CreateTraveler(home, ProfileData::SexCode::Male, 8, nullptr, nullptr,
                                                          std::nullopt, std::nullopt, nullptr, nullptr);
            ASSERT_NE(lodger, nullptr);
            travelers->setLeftTravel(lodger, 5);
        }
        ASSERT_EQ(travelers->CountFreeHome(), free);
    }
    // The record another player exported: a woman without personality, costume or enchantments.
    static MigrantCharacter Exported(const std::string& code)
    {
        // Speed, stamina and spirit are 120, 121 and 122, all different, so a label that shows the
        // wrong one is noticed. The code is the caller's, so that a test can recognise its own
        // record.
        auto mc = MigrantCharacter::FromJson({{"migrant_id", "41"}, {"user_id", "9"}, {"migrant_code", code},
                                              {"name_first", "Ann"}, {"name_family", "Lee"}, {"speed", "120"},
                                              {"stamina", "121"}, {"spirit", "122"}, {"costume", "0"}, {"age", "30"},
                                              {"sex", "Female"}, {"glass", "0"}, {"shoulder", "0"}});
        EXPECT_TRUE(mc);
        // The failure is already recorded above; the default record keeps the test from reading an
        // empty optional.
        return mc.value_or(MigrantCharacter());
    }
    // The player's own code, issued by the server as another device would.
    std::string IssueOnServer(const HumanData* who)
    {
        // No callbacks are passed. The shared pointer keeps the request at hand, and its list is
        // read once Idle has let the answer arrive.
        std::shared_ptr<MigrantData> md = MigrantData::Append(MigrantCharacter(who), nullptr, nullptr);
        EXPECT_TRUE(Idle());
        // ASSERT cannot be used in a function that returns a string, so the failure is added by
        // hand and an empty code returned.
        if (!md->ListMigrant() || md->ListMigrant()->empty()) {
            ADD_FAILURE() << "nothing issued";
            return std::string();
        }
        // The registration made here is preparation and must not count among the calls a test
        // checks.
        fixture.Server().ClearReceived();
        return md->ListMigrant()->front().Code().value_or("");
    }
    void FailMigrantScript()
    {
        // From this call on each request to the script gets the error, so anything that needs a
        // real answer, such as issuing a code, has to be done before.
        fixture.Server().Register("migrant.php", ScriptAccess::User, [](const ScriptCall&, devserver::DevServerState&) {
            return ScriptReply::Error("Err:130");
        });
    }

    // Both pointers are looked up anew in SetUp and are borrowed, not owned.
    AbstractRoot* root = nullptr;
    HumanData* player = nullptr;
};

// A card of an exported woman with an enchant limit of 2: empty formats show the bare values,
// no personality and no costume say so, and only two enchant rows show.
TEST_F(MigrantScreensTest, TheCardShowsTheMigrantAndOnlyTheEnchantSlotsItMayUse)
{
    // The code has the full length of 28: 26 letters and two digits.
    MigrantCharacter mc = Exported("ABCDEFGHIJKLMNOPQRSTUVWXYZ12");
    const EnchantData two(2);
    mc.SetEnchantData(&two);
    engine::GameObject* opened = root->AddMigrantCharacterProfilePanel(nullptr, &mc, Modes::Registered, nullptr);
    ASSERT_NE(opened, nullptr);
    auto* panel = opened->GetComponent<MigrantCharacterProfilePanel>();
    MigrantCharacterInfoDrawer* card = panel->InfoDrawer();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(LabelText(card->FullNameLabel()), mc.FullName().value_or("?"));
    EXPECT_EQ(LabelText(card->SexLabel()), Text(SystemText::AdultFemale)) << "an empty format gives {0}";
    // The strength label shows the record's stamina, 121, and neither its speed of 120 nor its
    // spirit of 122.
    EXPECT_EQ(LabelText(card->StrengthLabel()), "121");
    EXPECT_EQ(LabelText(card->CodeLabel()), "ABCDEFGHIJKLMNOPQRSTUVWXYZ12");
    ASSERT_NE(card->CostumeInfo(), nullptr);
    EXPECT_EQ(LabelText(card->CostumeInfo()->NameLabel()), Text(SystemText::EquipNone));
    // The loop starts at 1, so slot 0 is not checked here.
    for (int i = 1; i < MigrantCharacterInfoDrawer::AccessoryInfoCount; ++i) {
        ASSERT_NE(card->AccessoryInfo(i), nullptr);
        EXPECT_EQ(LabelText(card->AccessoryInfo(i)->NameLabel()), Text(SystemText::EquipNone)) << i;
    }
    for (int i = 0; i < MigrantCharacterInfoDrawer::EnchantInfoCount; ++i) {
        ASSERT_NE(card->EnchantInfo(i), nullptr);
        // With a limit of 2, rows 0 and 1 are active and every row from 2 on is hidden.
        EXPECT_EQ(card->EnchantInfo(i)->GetGameObject().ActiveSelf(), i < 2) << i;
    }
    // Row 1 is the last one allowed; the record has no enchantments, so the row is visible but
    // says that nothing is there.
    EXPECT_EQ(LabelText(card->EnchantInfo(1)->EnchantNameLabel()), Text(SystemText::EquipNone));
    // A format naming a system text is that text filled in.
    card->SexFormat = "MigrantPasswordInputSuccess";
    // The new format shows only after the card is initialized again. The expected sentence below
    // is spelled out, so it has to change together with that system text.
    card->Initialize(mc);
    EXPECT_EQ(LabelText(card->SexLabel()), Text(SystemText::AdultFemale) + " has arrived as a traveller.");
    // A snapshot without personality or job says so.
    card->Initialize(MigrantCharacter());
    EXPECT_EQ(LabelText(card->PersonalityLabel()), Text(SystemText::None));
    EXPECT_EQ(LabelText(card->JobLabel()), Text(SystemText::None));
    // The same label held the 28 characters before, so an empty one proves that a record without a
    // code clears the old text.
    EXPECT_EQ(LabelText(card->CodeLabel()), "");
    // The registered mode: no message, no decision, only its own objects.
    EXPECT_FALSE(panel->MessageObject()->ActiveSelf());
    EXPECT_FALSE(panel->DecisionButton()->ActiveSelf());
    EXPECT_TRUE(panel->ModeOnlyObject(0)->ActiveSelf());
    EXPECT_FALSE(panel->ModeOnlyObject(1)->ActiveSelf());
    EXPECT_FALSE(panel->ModeOnlyObject(2)->ActiveSelf());
}

// Copying puts exactly the code on the clipboard; the model hides under the alert and returns.
TEST_F(MigrantScreensTest, CopyingPutsTheCodeOnTheClipboardAndTheModelReturnsAfterTheAlert)
{
    // Lower-case letters here, unlike in the card test, so a change of case on the way to the
    // clipboard would show.
    const MigrantCharacter mc = Exported("abcdefghijklmnopqrstuvwxyz34");
    auto* panel = root->AddMigrantCharacterProfilePanel(nullptr, &mc, Modes::Registered, nullptr)
                      ->GetComponent<MigrantCharacterProfilePanel>();
    HumanModelDrawer* model = panel->ModelDrawer();
    ASSERT_NE(model, nullptr);
    // The exported migrant wears no costume, so no model can be made: the overlay goes at once.
    ASSERT_TRUE(fixture.RunUntil([&] { return !root->IsNowLoadingPanel(); }, 0.1));
    EXPECT_TRUE(model->Enabled());
    // This is a real tap, which the loading overlay would refuse; that is why the test first waits
    // for the overlay to go.
    ASSERT_TRUE(TapPart(*panel, "RegisteredOnly/CopyButton"));
    EXPECT_EQ(engine::Clipboard::Text(), "abcdefghijklmnopqrstuvwxyz34");
    EXPECT_EQ(AlertText(), Text(SystemText::CopyPasswordToClipBoard));
    EXPECT_FALSE(model->Enabled());
    ASSERT_TRUE(TapOk());
    EXPECT_TRUE(model->Enabled());
    EXPECT_FALSE(panel->IsClosed());
}

// The list shows what this account registered; a failed request shows the empty text instead.
TEST_F(MigrantScreensTest, TheListShowsTheRegisteredMigrantsAndAFailureShowsNone)
{
    // Registered before the list opens, so that the list's first request already finds it.
    const std::string code = IssueOnServer(player);
    ASSERT_EQ(code.size(), 28u);
    auto* list = root->AddMigrantCharacterListPanel()->GetComponent<MigrantCharacterListPanel>();
    // The cell appears only after the server's answer, so the count is waited for and not read at
    // once.
    ASSERT_TRUE(Until([&] { return list->CellCount() == 1; }));
    ASSERT_TRUE(list->Cell(0)->Character());
    EXPECT_EQ(list->Cell(0)->Character()->Code().value_or(""), code);
    EXPECT_EQ(LabelText(list->Cell(0)->InfoDrawer()->CodeLabel()), code);
    list->Cell(0)->OnClick();
    auto* profile = Top<MigrantCharacterProfilePanel>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->isRegistered());
    // The pointers are compared: the profile works with the list's own request object, not with a
    // second one.
    EXPECT_EQ(profile->RequestData(), list->RequestData());
    profile->Close();
    list->Close();

    // Registered only now, because the first half of the test needs the script's real answers.
    FailMigrantScript();
    list = root->AddMigrantCharacterListPanel()->GetComponent<MigrantCharacterListPanel>();
    // Waiting for a count of zero could end before the answer came, since an unfilled list has no
    // cells either. Settle lets the failure arrive first.
    Settle();
    EXPECT_EQ(list->CellCount(), 0);
    EXPECT_EQ(LabelText(list->NoCellLabel()), Text(SystemText::HumanListNoCell));
    EXPECT_EQ(UiHelper::TopAlert(), nullptr) << "no error alert";
}

// Codes of the wrong form never reach the server; the panel stays.
TEST_F(MigrantScreensTest, AMalformedCodeIsRefusedBeforeAnyRequest)
{
    // Two free homes are the least with which the input is offered; with fewer, no code could be
    // entered.
    LeaveFreeHomes(2);
    auto* input = root->AddMigrantPasswordInputPanel()->GetComponent<MigrantPasswordInputPanel>();
    ASSERT_TRUE(input->IsCanPasswordInput());
    // One too short, one too long, and one that tricks a plain count: 26 letters and one emoji are
    // 30 bytes and 27 code points but 28 UTF-16 units, so a check of UTF-16 length alone would
    // accept it.
    for (const std::string& bad : {std::string(27, 'A'), std::string(29, 'A'), std::string(26, 'A') + "\xF0\x9F\x98\x80"}) {
        SCOPED_TRACE(bad);
        input->PasswordInputField()->SetValue(bad);
        input->DecisionButtonClick();
        EXPECT_EQ(AlertText(), Text(SystemText::MigrantPasswordError));
        // The alert has to be answered before the next round, or the next AlertText could read
        // this one.
        ASSERT_TRUE(TapOk());
        EXPECT_FALSE(input->IsClosed());
        EXPECT_EQ(input->Lookup(), nullptr);
    }
    // A request that was wrongly started gets time to reach the server before the log is found
    // empty.
    Settle();
    EXPECT_TRUE(Calls("migrant.php").empty());
}

// Checks the limit from both sides, first with 2 free homes and then with 1. The order matters,
// because LeaveFreeHomes can only fill homes. With too few, the field and the button are hidden
// and the warning takes their place.
TEST_F(MigrantScreensTest, TheInputNeedsTwoFreeTravellersHomes)
{
    for (const int32_t free : {2, 1}) {
        SCOPED_TRACE(free);
        LeaveFreeHomes(free);
        auto* input = root->AddMigrantPasswordInputPanel()->GetComponent<MigrantPasswordInputPanel>();
        const bool offered = free == 2;
        EXPECT_EQ(input->IsCanPasswordInput(), offered);
        EXPECT_EQ(input->PasswordInputField()->GetGameObject().ActiveSelf(), offered);
        EXPECT_EQ(input->DecisionButton()->ActiveSelf(), offered);
        EXPECT_EQ(LabelText(input->WarningLabel()), offered ? std::string() : Text(SystemText::MigrantPasswordCanNotInput));
        // Closed so that the second round starts without the first panel on the screen.
        input->Close();
    }
}

// The player's own card in tab 1, the profile, Issue with one passport: the code comes back, the
// passport is spent, the copy holds the code, and closing ends the profile and asks the list again.
TEST_F(MigrantScreensTest, IssuingWithAPassportGivesACodeAndSpendsThePassport)
{
    // Exactly one passport, so a count of 0 at the end shows that one was taken.
    player->AddItem(Passport, 1);
    auto* list = root->AddMigrantPasswordIssueListPanel()->GetComponent<MigrantPasswordIssueListPanel>();
    ASSERT_TRUE(Until([&] { return list->CellCount() == 1; }));
    EXPECT_EQ(list->CurrentTab(), 1);
    EXPECT_EQ(LabelText(list->Cell(0)->TitleLabel()), Text(SystemText::NowPC));
    list->Cell(0)->OnClick();
    auto* profile = Top<MigrantCharacterProfilePanel>();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->isPasswordIssue());
    EXPECT_TRUE(profile->DecisionButton()->ActiveSelf());
    // The tap is repeated for up to 5 seconds, since the profile refuses it while its loading
    // overlay is up.
    ASSERT_TRUE(fixture.RunUntil([&] { return TapPart(*profile, "DecisionButton"); }, 5));
    auto* confirm = Top<MigrantPasswordIssueConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(profile->ModelDrawer()->Enabled()) << "the confirmation covers the model";
    EXPECT_TRUE(confirm->IssueButton()->ActiveSelf());
    EXPECT_FALSE(confirm->ShopButton()->ActiveSelf());
    // Searched for and not compared whole, because the label may hold more than this warning.
    EXPECT_NE(LabelText(confirm->WarningLabel()).find(Text(SystemText::MigrantPasswordIssueConfirmWarning1)), std::string::npos);
    // The issue list has already asked the script for its own data; without clearing the log, that
    // call would be counted as a registration.
    fixture.Server().ClearReceived();
    confirm->IssueButtonClick();
    // The second click comes before the first answer can arrive. The panel must ignore it, or a
    // second registration would be sent.
    confirm->IssueButtonClick();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("migrant.php").size(), 1u) << "one registration";
    // The code, the labels and the copy below exist only after a finished issue, so the test stops
    // here if it failed.
    ASSERT_TRUE(confirm->isFinished());
    const std::string code = confirm->code().value_or("");
    EXPECT_EQ(code.size(), 28u);
    EXPECT_EQ(player->CountItem(Passport), 0);
    EXPECT_EQ(LabelText(confirm->CodeLabel()), code);
    EXPECT_TRUE(confirm->FinishedObject()->ActiveSelf());
    EXPECT_FALSE(confirm->ConfirmObject()->ActiveSelf());
    confirm->CopyButtonClick();
    EXPECT_EQ(engine::Clipboard::Text(), code);
    ASSERT_TRUE(TapOk());
    // Holding the old request keeps its memory in use, so the new one cannot get the same address
    // and comparing the pointers is meaningful.
    const std::shared_ptr<MigrantData> before = list->RequestData();
    confirm->CloseButtonClick();
    EXPECT_TRUE(profile->IsClosed()) << "the finished callback closes the profile";
    EXPECT_NE(list->RequestData(), before) << "the list asks again";
    // The new request has no list until its answer is in; reading it earlier would find an empty
    // optional.
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(list->RequestData()->ListMigrant());
    EXPECT_EQ(list->RequestData()->ListMigrant()->size(), 1u);
}

// The same full name already registered: warning 3, and the issue still goes through.
TEST_F(MigrantScreensTest, ARepeatedFullNameWarnsAndStillIssues)
{
    // The player himself is registered first, so the card he issues later carries a full name the
    // server already has.
    IssueOnServer(player);
    player->AddItem(Passport, 1);
    auto* list = root->AddMigrantPasswordIssueListPanel()->GetComponent<MigrantPasswordIssueListPanel>();
    // The warning depends on the names already registered, so the test waits for the list's answer
    // as well as for the cell.
    ASSERT_TRUE(Until([&] { return list->CellCount() == 1 && list->RequestData()->ListMigrant(); }));
    list->Cell(0)->OnClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return TapPart(*Top<MigrantCharacterProfilePanel>(), "DecisionButton"); }, 5));
    auto* confirm = Top<MigrantPasswordIssueConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    // Compared whole, so warning 3 must stand alone in the label, opened by the warning colour and
    // closed by "[-]".
    EXPECT_EQ(LabelText(confirm->WarningLabel()),
              std::string(AbstractRoot::WarningTextColorHex) + Text(SystemText::MigrantPasswordIssueConfirmWarning3) + "[-]");
    confirm->IssueButtonClick();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(confirm->isFinished());
}

// A failing registration: the error alert closes the confirmation, the passport stays.
TEST_F(MigrantScreensTest, AFailedRegistrationKeepsThePassport)
{
    player->AddItem(Passport, 1);
    const MigrantCharacter mc(player);
    bool finished = false;
    auto* confirm = root->AddMigrantPasswordIssueConfirmPanel(nullptr, &mc, [&] { finished = true; }, nullptr)
                        ->GetComponent<MigrantPasswordIssueConfirmPanel>();
    // Only the registration needs to fail, so the script is replaced after the panel has opened
    // and before the click.
    FailMigrantScript();
    confirm->IssueButtonClick();
    ASSERT_TRUE(Idle());
    // The error alert needs a few frames after the answer before it can be read.
    fixture.RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(AlertText(), Text(SystemText::CommunicationError));
    ASSERT_TRUE(TapOk());
    EXPECT_TRUE(confirm->IsClosed());
    // The finished callback is kept for a successful issue; in the issue flow it is what closes
    // the profile behind.
    EXPECT_FALSE(finished);
    EXPECT_EQ(player->CountItem(Passport), 1);
}

// Without a passport the shop is offered; once one is in the bag the shop's closing offers the issue.
TEST_F(MigrantScreensTest, WithoutAPassportTheShopShowsAndABoughtOneEnablesTheIssue)
{
    const MigrantCharacter mc(player);
    auto* confirm = root->AddMigrantPasswordIssueConfirmPanel(nullptr, &mc, nullptr, nullptr)
                        ->GetComponent<MigrantPasswordIssueConfirmPanel>();
    EXPECT_FALSE(confirm->IssueButton()->ActiveSelf());
    EXPECT_TRUE(confirm->ShopButton()->ActiveSelf());
    EXPECT_NE(LabelText(confirm->WarningLabel()).find("Passport"), std::string::npos);
    // The handler is called although its button is hidden, so it must check for the passport
    // itself.
    confirm->IssueButtonClick();
    Settle();
    EXPECT_TRUE(Calls("migrant.php").empty()) << "nothing is sent without a passport";
    // Adding the item stands for the purchase and shopClosed for leaving the shop; no shop panel
    // is opened here.
    player->AddItem(Passport, 1);
    confirm->shopClosed();
    EXPECT_TRUE(confirm->IssueButton()->ActiveSelf());
    EXPECT_FALSE(confirm->ShopButton()->ActiveSelf());
}

// Tab 2 takes good friends and better only; children and hidden citizens never show in the tabs.
TEST_F(MigrantScreensTest, TheFriendsTabListsOnlyShownAdultGoodFriends)
{
    // One friend of the player and whether tab 2 should list her.
    struct Case {
        const char* name;
        uint8_t age;
        FriendRank rank;
        bool hide;
        bool listed;
    };
    // Every row differs from "Good" in one thing besides the name: the rank, the age or the
    // hiding. A wrong result therefore points to a single rule. Age 12 passes as an adult here and
    // age 3 does not.
    const std::vector<Case> cases = {
        {"Best", 12, FriendRank::BestFriend, false, true}, {"Good", 12, FriendRank::GoodFriend, false, true},
        {"Plain", 12, FriendRank::Friends, false, false},  {"Child", 3, FriendRank::GoodFriend, false, false},
        {"Hidden", 12, FriendRank::GoodFriend, true, false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        auto man = testing::AddKingdomCitizen(c.name, c.age, ProfileData::SexCode::Female);
        man->SetIsHide(c.hide);
        FriendInfo info(man->ManId());
        info.setRank(c.rank);
        player->addFriend(info);
        if (c.listed) {
            // The expected name is made through MigrantCharacter, as the cells' names are, so both
            // sides are formed in the same way.
            expected.push_back(MigrantCharacter(man.get()).FullName().value_or(""));
        }
    }
    auto* list = root->AddMigrantPasswordIssueListPanel()->GetComponent<MigrantPasswordIssueListPanel>();
    Settle();
    list->Tab2ButtonClick();
    fixture.RunUntil([] { return false; }, 0.5);
    std::vector<std::string> shown;
    for (int i = 0; i < list->CellCount(); ++i) {
        shown.push_back(list->Cell(i)->Character()->FullName().value_or(""));
    }
    // Both lists are sorted because the order of the cells is not part of the check; only "Best"
    // and "Good" should remain.
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
}

// An issued code opens the profile for taking in; Receiving makes a migrant traveller in a free
// home, the finished callback runs once and the input is ready again.
TEST_F(MigrantScreensTest, AnIssuedCodeTakesTheMigrantInAsATraveller)
{
    // Someone other than the player, made before the homes are filled, so the record belongs to a
    // separate person.
    auto other = testing::AddKingdomCitizen("Nora", 12, ProfileData::SexCode::Female);
    const std::string code = IssueOnServer(other.get());
    LeaveFreeHomes(2);
    auto* input = root->AddMigrantPasswordInputPanel()->GetComponent<MigrantPasswordInputPanel>();
    input->PasswordInputField()->SetValue(code);
    input->DecisionButtonClick();
    ASSERT_TRUE(Idle());
    auto* profile = Top<MigrantCharacterProfilePanel>();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->isRegistration());
    EXPECT_EQ(input->Lookup(), nullptr) << "the lookup is released";
    EXPECT_EQ(LabelText(profile->MessageLabel()), Text(SystemText::MigrantPasswordInputCofirm));
    // Counted before the tap, since receiving adds the new citizen to this same dictionary.
    const size_t before = WorldData::DictAnimals().size();
    ASSERT_TRUE(fixture.RunUntil([&] { return TapPart(*profile, "DecisionButton"); }, 5));
    ASSERT_TRUE(Idle());
    fixture.RunUntil([] { return false; }, 0.5);
    ASSERT_EQ(WorldData::DictAnimals().size(), before + 1);
    CompanyTraveler* travelers = WorldData::Companys()->Traveler.get();
    // Two homes were free and the migrant took one.
    EXPECT_EQ(travelers->CountFreeHome(), 1);
    std::shared_ptr<HumanData> guest;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        // Empty entries and animals that are not human give null and are passed over; the guest is
        // recognised by his flag, not by his name.
        if (HumanData* man = animal ? animal->GetHuman() : nullptr; man && man->IsMigrantFlag()) {
            // GetHuman has just shown that this is a human, so the static cast holds, and the
            // result shares ownership with the dictionary's entry.
            guest = std::static_pointer_cast<HumanData>(animal);
        }
    }
    ASSERT_NE(guest, nullptr);
    EXPECT_TRUE(guest->IsTraveler());
    EXPECT_NE(AlertText().find(guest->FullName().value_or("?")), std::string::npos);
    // The field gets a text before OK is tapped, so that finding it empty afterwards proves a
    // refresh and not just an untouched field.
    input->PasswordInputField()->SetValue("typed again");
    ASSERT_TRUE(TapOk());
    EXPECT_TRUE(profile->IsClosed());
    EXPECT_FALSE(input->IsClosed());
    EXPECT_EQ(input->PasswordInputField()->Value(), "") << "the input refreshed";
    EXPECT_FALSE(input->IsCanPasswordInput()) << "one free home is not enough for the next";
}

// 28 letters pass the check of the form, so this code does reach the server, which knows no such
// migrant. The message is the same as for a malformed code, but here answering the alert closes
// the input, and no profile opens.
TEST_F(MigrantScreensTest, AnUnknownCodeClosesTheInput)
{
    LeaveFreeHomes(2);
    auto* input = root->AddMigrantPasswordInputPanel()->GetComponent<MigrantPasswordInputPanel>();
    input->PasswordInputField()->SetValue(std::string(28, 'Q'));
    input->DecisionButtonClick();
    ASSERT_TRUE(Idle());
    fixture.RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(Top<MigrantCharacterProfilePanel>(), nullptr);
    EXPECT_EQ(AlertText(), Text(SystemText::MigrantPasswordError));
    ASSERT_TRUE(TapOk());
    EXPECT_TRUE(input->IsClosed());
}

// The character menu's three entries: the issue list, the registered list, and the share-code input
// for a premium member (the membership's offer for anyone else).
TEST_F(MigrantScreensTest, TheCharacterMenuOpensTheMigrantScreens)
{
    // Finds an entry by its shown text and runs its callback, which returns the opened panel's
    // object. An entry without a callback gives null; a missing entry also records a failure.
    const auto open = [&](SystemText label) -> engine::GameObject* {
        for (const MenuPanel::MenuData& entry : root->MenuEntries(AbstractRoot::MenuKind::Character)) {
            if (entry.Label() == Text(label)) {
                return entry.Callback() ? entry.Callback()() : nullptr;
            }
        }
        ADD_FAILURE() << "no entry " << Text(label);
        return nullptr;
    };
    engine::GameObject* issue = open(SystemText::MigrantPasswordIssue);
    ASSERT_NE(issue, nullptr);
    EXPECT_NE(issue->GetComponent<MigrantPasswordIssueListPanel>(), nullptr);
    engine::GameObject* listed = open(SystemText::MigrantCharacterListTitle);
    ASSERT_NE(listed, nullptr);
    EXPECT_NE(listed->GetComponent<MigrantCharacterListPanel>(), nullptr);
    // With the cached membership gone the player counts as no member, so the input entry leads to
    // the offer.
    PremiumData::CleanCache();
    engine::GameObject* offer = open(SystemText::MigrantPasswordInput);
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->GetComponent<PremiumPanel>(), nullptr);
    EXPECT_TRUE(offer->GetComponent<PremiumPanel>()->isInduction());
    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2099-01-01 00:00:00"}}));
    engine::GameObject* input = open(SystemText::MigrantPasswordInput);
    // Cleared before the next ASSERT, which could end the test early and leave the membership to
    // later tests.
    PremiumData::CleanCache();
    ASSERT_NE(input, nullptr);
    EXPECT_NE(input->GetComponent<MigrantPasswordInputPanel>(), nullptr);
    // Requests started by the opened panels are finished before the fixture is taken down.
    ASSERT_TRUE(Idle());
}

} // namespace
} // namespace kingdom::migrant_screens_test
