// Tests of the skill setting screens against the development server: the boards' moves, the choice rules of slots and list cells, the decision's checks and writes, closing without deciding and auto equip.
#include "ui/screens/items_shops/skills/SkillChangePanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterSkill.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "server/user/User.h"
#include "server/user/UserServerFixture.h"
#include "server/user/UserTableWriteRequest.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/skills/SkillChangeListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::skill_change_panel_test {
namespace {

// Drives the skill setting screens through their own click handlers and checks the outcome in
// three separate places: the slot cells of the open board, the stored skills of User and the rows
// on the development server. A test first calls Own, which brings device and server to the same
// state and empties the record of received calls. It then opens a board, taps slots and list
// cells, and decides or closes. Writes are counted only after Idle, while a running save is looked
// for before it.
constexpr uint32_t Strike = 21;  // Blow attack 100
constexpr uint32_t Smash = 22;   // Blow attack 150
constexpr uint32_t Guard = 23;   // Blow guard
constexpr uint32_t Quake = 24;   // Blow special attack
constexpr uint32_t Plain = 25;   // an attack of no weapon attribute
constexpr uint32_t Cut = 26;     // Slash attack
// The exp curve shared by the skills below. SetUp must register its levels under this id, because
// Skill puts it into each row as exp_id.
constexpr uint32_t Curve = 51;

// Gives each test a fresh user, a small kingdom and the same six skills. The skills exist only as
// master records here; a test owns none of them until it calls Own.
class SkillChangeTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        User::ResetClassState();
        testing::MakeSmallKingdom(20261229);
        User::ResetUserData();
        // Levels 1 to 5 match the level_max of 5 that Skill writes into each row, so no level of a
        // test skill lacks its exp record.
        for (int level = 1; level <= 5; ++level) {
            Master::AddExpRecord(*MasterExp::FromJson(
                {{"id", std::to_string(Curve)}, {"level", std::to_string(level)}, {"next_exp", "10"}}));
        }
        Skill(Strike, {{"type", "Attack"}, {"effect_value", "100"}, {"weapon_attribute", "Blow"}, {"cost", "2"}});
        Skill(Smash, {{"type", "Attack"}, {"effect_value", "150"}, {"weapon_attribute", "Blow"}, {"cost", "3"}});
        Skill(Guard, {{"type", "Guard"}, {"effect_value", "30"}, {"weapon_attribute", "Blow"}, {"cost", "1"}});
        // The sp_flag sets Quake apart from the other Blow attacks: it may go into the special
        // slot only. Its value of 500 also puts it ahead of the others in the list.
        Skill(Quake, {{"type", "Attack"}, {"effect_value", "500"}, {"weapon_attribute", "Blow"}, {"sp_flag", "1"}});
        // No weapon_attribute is given, so the Blow list shows this skill but never lets it be
        // chosen.
        Skill(Plain, {{"type", "Attack"}, {"effect_value", "90"}});
        Skill(Cut, {{"type", "Attack"}, {"effect_value", "80"}, {"weapon_attribute", "Slash"}});
        SystemTextExt::ClearCache();
        root = AbstractRoot::Find();
        // A fatal failure in SetUp keeps the test body from running, so the tests use root without
        // checking it again.
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override
    {
        User::ResetClassState();
        UserServerFixture::TearDown();
    }
    // Builds a master row from defaults and registers it. The assertion inside returns from this
    // helper only, so SetUp goes on to the next skill, but the failure still keeps the test body
    // from running.
    static void Skill(uint32_t id, engine::JsonValue fields)
    {
        engine::JsonValue row = {{"id", std::to_string(id)}, {"name", "S" + std::to_string(id)}, {"level_max", "5"},
                                 {"exp_id", std::to_string(Curve)}};
        for (auto& [key, value] : fields.items()) {
            // A given field replaces the default of the same key or is added beside the defaults,
            // so a caller could also override name or level_max.
            row[key] = value;
        }
        std::optional<MasterSkill> parsed = MasterSkill::FromJson(row);
        ASSERT_TRUE(parsed) << row.dump();
        Master::AddSkillRecord(*parsed);
    }
    // The user's skills, held by the device and the server alike.
    void Own(std::vector<SkillData> skills)
    {
        User::SetSkill(std::make_shared<std::vector<SkillData>>(std::move(skills)));
        ASSERT_TRUE(UserSkillWriteRequest::SaveSkill());
        ASSERT_TRUE(Idle());
        // The write made here to prepare the server must not count. Without this, the tests that
        // expect 0 or 1 skill writes would find one more.
        fixture.Server().ClearReceived();
    }
    // Reads the stored skills, not the board's working copy. None is returned both for a skill
    // outside the slots and for an id the user does not own.
    static SkillSlot SlotOf(uint32_t id)
    {
        for (const SkillData& s : *User::Skill()) {
            if (s.SkillId() == id) {
                return s.Slot();
            }
        }
        return SkillSlot::None;
    }
    SkillChangePanel* OpenBoard(WeaponAttribute attribute)
    {
        // The result is null when no board object was made or it has no SkillChangePanel, so
        // callers assert it before use.
        engine::GameObject* object = root->AddSkillChangePanel(attribute);
        return object ? object->GetComponent<SkillChangePanel>() : nullptr;
    }
    static SkillChangeCell* Slot(SkillChangePanel& board, SkillSlot slot)
    {
        for (SkillChangeCell* cell : board.EquippedCells()) {
            if (cell->Slot() == slot) {
                return cell;
            }
        }
        return nullptr;
    }
    // The list cell of the skill (0: the removal entry).
    static SkillChangeListCell* Entry(SkillChangePanel& board, uint32_t id)
    {
        // The list panel exists only while the list is open, so an entry pointer must be fetched
        // again after each opening.
        if (!board.ListPanel()) {
            return nullptr;
        }
        for (SkillChangeListCell* cell : board.ListPanel()->Cells()) {
            if (cell->Skill().SkillId() == id) {
                return cell;
            }
        }
        return nullptr;
    }
    // Counts the user_skill writes received since the last Own, which clears the record.
    size_t SkillWrites() { return Calls("write.php", "user_skill").size(); }
    bool Saving() { return fixture.Game().System()->IsNowSaving(); }
    static void ReadyToSave()
    {
        // Moves the day value on by 16 and marks the animals as changed. Only the test that
        // expects a save to start calls this.
        WorldData::SaveData()->Today()->Set(WorldData::SaveData()->Today()->Value() + 16, 0);
        AnimalData::MarkChanged();
    }
    static std::string AlertText()
    {
        const AlertPanel* alert = testing::UiHelper::TopAlert();
        // The placeholder makes a missing alert fail as a plain text mismatch instead of a null
        // access.
        return alert ? alert->MessageText() : std::string("<none>");
    }

    AbstractRoot* root = nullptr;
};

TEST_F(SkillChangeTest, TheBoardWithTheOpenListGoesUpAndTheOthersBelowTheScreenUntilItCloses)
{
    Own({SkillData(Strike, SkillSlot::Skill_1, 0), SkillData(Smash, SkillSlot::None, 0)});
    engine::GameObject* set = root->AddSkillSetPanel(nullptr);
    ASSERT_NE(set, nullptr);
    // The condition never holds, so the run ends at its limit of 2. The new boards get that time
    // before their places are read.
    fixture.RunUntil([] { return false; }, 2);
    std::vector<SkillChangePanel*> boards = set->GetComponent<SkillSetPanel>()->Panels();
    ASSERT_EQ(boards.size(), 3u);
    const auto y = [](SkillChangePanel* board) { return board->GetGameObject().GetTransform().LocalPosition().y; };
    // The places lie 336 apart: 352, 16 and -320. The top board's own place equals openBoardY, so
    // opening the middle one is what makes the upward move visible.
    EXPECT_EQ(y(boards[0]), 352);
    EXPECT_EQ(y(boards[1]), 16);
    EXPECT_EQ(y(boards[2]), -320);
    ASSERT_EQ(boards[1]->Attribute(), WeaponAttribute::Blow);

    boards[1]->OpenListButtonClick();
    ASSERT_TRUE(boards[1]->IsOpenList());
    // Nothing runs between the click and these checks, so the new places must be set within the
    // click itself.
    EXPECT_EQ(y(boards[1]), 352);
    // The place below the screen is (height / -2) - belowScreenMargin. With a height of 1136 this
    // gives -568 - 320 = -888.
    EXPECT_EQ(y(boards[0]), -888);
    EXPECT_EQ(y(boards[2]), -888);

    boards[1]->ListPanel()->CloseButtonClick();
    EXPECT_FALSE(boards[1]->IsOpenList());
    EXPECT_EQ(y(boards[0]), 352);
    EXPECT_EQ(y(boards[1]), 16);
    EXPECT_EQ(y(boards[2]), -320);
}

// Which list cells can be chosen for which slot, and which slots for which list cell.
TEST_F(SkillChangeTest, ListCellsFitTheChosenSlotsKindAndSkillsInASlotOrOfNoAttributeAreDimmed)
{
    // Strike and Cut both sit in Skill_1, but of different attributes, so the two do not collide.
    Own({SkillData(Strike, SkillSlot::Skill_1, 0), SkillData(Smash, SkillSlot::None, 0),
         SkillData(Quake, SkillSlot::None, 0), SkillData(Plain, SkillSlot::None, 0), SkillData(Cut, SkillSlot::Skill_1, 0)});
    SkillChangePanel* board = OpenBoard(WeaponAttribute::Blow);
    ASSERT_NE(board, nullptr);
    board->OpenListButtonClick();
    ASSERT_NE(board->ListPanel(), nullptr);
    std::vector<uint32_t> listed;
    for (SkillChangeListCell* cell : board->ListPanel()->Cells()) {
        listed.push_back(cell->Skill().SkillId());
    }
    // Attack values order the entries after the removal: 500, 150, 100, 90. Cut is absent because
    // it belongs to Slash, while Plain is listed although it has no attribute.
    EXPECT_EQ(listed, (std::vector<uint32_t>{0, Quake, Smash, Strike, Plain})) << "removal first, then by attack";
    EXPECT_TRUE(Entry(*board, Strike)->SettingIcon()->ActiveSelf()) << "the equipped mark";
    EXPECT_FALSE(Entry(*board, Smash)->SettingIcon()->ActiveSelf());

    struct Case {
        SkillSlot slot;
        uint32_t skill;
        bool enable;
    };
    // Slot None means that no slot is chosen. Strike is refused because it already sits in a slot,
    // and Plain because it has no attribute. The removal entry needs something to remove: it is
    // refused for the empty Skill_2 and allowed for Skill_1, which holds Strike.
    const Case cases[] = {
        {SkillSlot::None, Smash, true},     {SkillSlot::None, Quake, true},    {SkillSlot::None, 0, true},
        {SkillSlot::None, Strike, false},   {SkillSlot::None, Plain, false},   {SkillSlot::Skill_2, Smash, true},
        {SkillSlot::Skill_2, Quake, false}, {SkillSlot::Skill_2, 0, false},    {SkillSlot::Skill_1, 0, true},
        {SkillSlot::SpSkill, Quake, true},  {SkillSlot::SpSkill, Smash, false}, {SkillSlot::Skill_2, Plain, false},
    };
    for (const Case& c : cases) {
        board->SetSelectedEquippedCell(c.slot == SkillSlot::None ? nullptr : Slot(*board, c.slot));
        board->ListPanel()->RefleshCells();
        EXPECT_EQ(Entry(*board, c.skill)->isEnable(), c.enable)
            << "slot " << static_cast<int>(c.slot) << ", skill " << c.skill;
    }

    // A dimmed cell ignores its tap: the special skill stays out of the normal slot.
    board->SetSelectedEquippedCell(Slot(*board, SkillSlot::Skill_2));
    Entry(*board, Quake)->OnClick();
    EXPECT_FALSE(Slot(*board, SkillSlot::Skill_2)->Skill().IsExist());
    EXPECT_EQ(board->SelectedListCell(), nullptr);

    // With the special skill chosen first, only the special slot takes a tap.
    board->SetSelectedEquippedCell(nullptr);
    // With no slot chosen, this tap only marks Quake as the chosen entry. The swap waits until a
    // slot is tapped as well.
    Entry(*board, Quake)->OnClick();
    ASSERT_NE(board->SelectedListCell(), nullptr);
    EXPECT_FALSE(Slot(*board, SkillSlot::Skill_2)->isEnable());
    Slot(*board, SkillSlot::Skill_2)->OnClick();
    EXPECT_FALSE(Slot(*board, SkillSlot::Skill_2)->Skill().IsExist());
    // Slot and entry are now both chosen and fit each other, so this tap completes the swap.
    Slot(*board, SkillSlot::SpSkill)->OnClick();
    EXPECT_EQ(Slot(*board, SkillSlot::SpSkill)->Skill().SkillId(), Quake);
}

TEST_F(SkillChangeTest, RemovingTheOnlyNormalSkillOrKeepingOnlyGuardsIsRefusedWithTheListOpen)
{
    struct Case {
        std::vector<SkillData> skills;
        SystemText message;
    };
    // Removing Strike leaves no normal skill at all. Putting Guard in its place leaves a normal
    // skill but no attack, so the second check refuses it with its own message.
    const Case cases[] = {
        {{SkillData(Strike, SkillSlot::Skill_1, 0)}, SystemText::PleaseSetNormalSkill},
        {{SkillData(Strike, SkillSlot::Skill_1, 0), SkillData(Guard, SkillSlot::None, 0)}, SystemText::PleaseSetAttackSkill},
    };
    for (const Case& c : cases) {
        Own(c.skills);
        SkillChangePanel* board = OpenBoard(WeaponAttribute::Blow);
        ASSERT_NE(board, nullptr);
        // Selecting a slot on a closed board also opens the list, so no separate click on the open
        // button is needed.
        board->SelectCell(Slot(*board, SkillSlot::Skill_1));
        ASSERT_TRUE(board->IsOpenList());
        SkillChangeListCell* replacement = c.message == SystemText::PleaseSetNormalSkill ? Entry(*board, 0) : Entry(*board, Guard);
        ASSERT_NE(replacement, nullptr);
        // The slot is already chosen, so tapping the entry swaps at once and the decision then
        // judges the changed slots.
        replacement->OnClick();
        board->ListPanel()->DecisionButtonClick();
        EXPECT_EQ(AlertText(), SystemTextExt::Text(c.message));
        EXPECT_TRUE(board->IsOpenList());
        EXPECT_EQ(SlotOf(Strike), SkillSlot::Skill_1) << "nothing is written";
        // The alert has to go before the next case, because AlertText reads whichever alert is on
        // top.
        ASSERT_TRUE(fixture.RunUntil([] { return testing::UiHelper::TapAlertButton(SystemText::Close); }));
        board->ListPanel()->CloseButtonClick();
        board->Close();
    }
    ASSERT_TRUE(Idle());
    // Own clears the record at the start of each case, so this count begins at the last case.
    EXPECT_EQ(SkillWrites(), 0u);
}

TEST_F(SkillChangeTest, AValidChangeIsWrittenOnceAndSavedAndTheListCloses)
{
    // Cut holds Skill_2 of Slash, the same slot number that Smash is about to take for Blow. A
    // write that ignored the attribute would push it out.
    Own({SkillData(Strike, SkillSlot::Skill_1, 0), SkillData(Smash, SkillSlot::None, 0), SkillData(Cut, SkillSlot::Skill_2, 0)});
    ReadyToSave();
    SkillChangePanel* board = OpenBoard(WeaponAttribute::Blow);
    ASSERT_NE(board, nullptr);
    board->SelectCell(Slot(*board, SkillSlot::Skill_2));
    Entry(*board, Smash)->OnClick();
    EXPECT_EQ(Slot(*board, SkillSlot::Skill_2)->Skill().SkillId(), Smash);
    EXPECT_EQ(SlotOf(Smash), SkillSlot::None) << "the slots are a working copy";
    board->ListPanel()->DecisionButtonClick();
    EXPECT_FALSE(board->IsOpenList());
    // Read directly after the decision, before Idle lets the game run on.
    EXPECT_TRUE(Saving()) << "the player is quick-saved";
    ASSERT_TRUE(Idle());
    EXPECT_EQ(SkillWrites(), 1u);
    EXPECT_EQ(SlotOf(Smash), SkillSlot::Skill_2);
    EXPECT_EQ(SlotOf(Strike), SkillSlot::Skill_1);
    EXPECT_EQ(SlotOf(Cut), SkillSlot::Skill_2) << "another attribute's slots stay";
    bool stored = false;
    const engine::JsonValue rows = Stored("user_skill");
    for (const auto& [key, row] : rows.items()) {
        // The server keeps its values as strings, so Skill_2 appears as "2". Id and slot must
        // match in the same row, since the row of Cut has slot 2 as well.
        stored = stored || (row.value("skill_id", std::string()) == std::to_string(Smash) && row.value("slot", std::string()) == "2");
    }
    EXPECT_TRUE(stored);
}

TEST_F(SkillChangeTest, ClosingTheListAfterSwapsRestoresTheStoredSlots)
{
    Own({SkillData(Strike, SkillSlot::Skill_1, 0), SkillData(Smash, SkillSlot::None, 0)});
    SkillChangePanel* board = OpenBoard(WeaponAttribute::Blow);
    ASSERT_NE(board, nullptr);
    board->SelectCell(Slot(*board, SkillSlot::Skill_1));
    Entry(*board, Smash)->OnClick();
    ASSERT_EQ(Slot(*board, SkillSlot::Skill_1)->Skill().SkillId(), Smash);
    board->ListPanel()->CloseButtonClick();
    EXPECT_FALSE(board->IsOpenList());
    // The swap changed only the working copy, so closing brings Strike back from the stored skills
    // and no write follows.
    EXPECT_EQ(Slot(*board, SkillSlot::Skill_1)->Skill().SkillId(), Strike);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(SkillWrites(), 0u);
}

TEST_F(SkillChangeTest, AutoEquipWithoutAChangeSendsNothingAndClosesTheList)
{
    // The one skill of the attribute already sits in the first slot.
    Own({SkillData(Strike, SkillSlot::Skill_1, 0), SkillData(Cut, SkillSlot::None, 0)});
    SkillChangePanel* board = OpenBoard(WeaponAttribute::Blow);
    ASSERT_NE(board, nullptr);
    // Auto equip works only while the list is open, so the list has to be opened first.
    board->OpenListButtonClick();
    ASSERT_TRUE(board->IsOpenList());
    // Strike is the only Blow skill and Cut belongs to Slash, so filling the slots gives the same
    // result as before. The list still closes, but nothing is sent or saved.
    board->AutoEquipButtonClick();
    EXPECT_FALSE(board->IsOpenList());
    EXPECT_FALSE(Saving());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(SkillWrites(), 0u);
}

} // namespace
} // namespace kingdom::skill_change_panel_test
