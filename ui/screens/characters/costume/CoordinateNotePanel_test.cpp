// Tests of the coordinate notes: naming and refusing records, saving on close, and dressing from a note with its warnings.
#include "ui/screens/characters/costume/CoordinateNotePanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CoordinateData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UIInput.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/costume/CostumeChangePanel.h"
#include "ui/screens/items_shops/items/BookChapterListCell.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/CommonInputPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::coordinate_note_panel_test {
namespace {

// Drives the coordinate note panel through the UI root in the way a player would: open it in
// record or dressing mode, pick a slot, press the decision button and answer the alerts that
// follow. The fixture builds a small kingdom with its own costume and accessory rows, so each
// refusal or warning has an item that causes it. The tests then compare alert texts, the notes in
// the save data and the outfit handed to the decision callback. Slots and alerts are shared state,
// so the loops close one panel before opening the next.
constexpr uint32_t Coat = 6111;    // an ordinary costume
constexpr uint32_t Cape = 6112;    // another, which the player does not hold
constexpr uint32_t Licence = 6113; // a knight's licence costume
constexpr uint32_t Ghost = 6114;   // a costume that stops talking
constexpr uint32_t Glasses = 6211;
constexpr uint32_t Apple = 6311;   // no costume at all

class CoordinateNotePanelTest : public testing::UiFixture {
protected:
    // The rows are added after Master::Initialize and ResetResource, so they lie on top of a
    // freshly set up master. The player is fetched only once the kingdom exists.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15144);
        Master::Initialize();
        CostumeData::ResetResource();
        // The two numbers after the item id are costume rows: 70 is added below for AdultMale and
        // 71 for AdultFemale. Licence and Ghost name one row twice, so a single row serves each of
        // them.
        testing::AddCostumeItemRow(Coat, 70, 71);
        testing::AddCostumeItemRow(Cape, 72, 73);
        testing::AddCostumeItemRow(Licence, 74, 74);
        testing::AddCostumeItemRow(Ghost, 75, 75);
        testing::AddCostumeRow(70, "AdultMale");
        testing::AddCostumeRow(71, "AdultFemale");
        testing::AddCostumeRow(72, "AdultMale");
        testing::AddCostumeRow(73, "AdultFemale");
        testing::AddCostumeRow(74, "AdultMale", "Knight", 32);
        testing::AddCostumeRow(75, "AdultMale", "", 0, static_cast<int32_t>(MasterCostume::Flags::StopTalkGhost));
        testing::AddAccessoryRow(31, "Glass");
        // The effect_value "31" ties this bag item to the accessory row 31 added just above.
        testing::AddBagItemRow(Glasses, {{"type", "Accessory"}, {"name", "Glasses"}, {"effect_value", "31"}});
        testing::AddBagItemRow(Apple, {{"type", "Food"}});
        player = WorldData::PlayerData();
        // A fatal failure in SetUp keeps the test body from running, and here it also stops
        // AddItem from being called on null.
        ASSERT_NE(player, nullptr);
        otto = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
        // Cape and Apple are left out on purpose: the dressing test needs one costume the player
        // does not hold and one item that is no costume.
        for (uint32_t id : {Coat, Licence, Ghost, Glasses}) {
            player->AddItem(id, 2);
        }
    }
    void TearDown() override
    {
        // The added rows must not leak into tests that run later in the same process, so the
        // master and the costume cache are set up again.
        Master::Initialize();
        CostumeData::ResetResource();
        UiFixture::TearDown();
    }
    // A glass of 0 stands for wearing no glasses.
    static std::shared_ptr<AccessoryData> Wearing(uint32_t glass)
    {
        auto set = std::make_shared<AccessoryData>();
        set->SetEquip(AccessoryType::Glass, glass);
        return set;
    }
    // Gives null when the root returns no object or the object has no such panel, so callers
    // assert before using it.
    CoordinateNotePanel* OpenRecord(uint32_t costume, uint32_t glass)
    {
        engine::GameObject* o = root->AddCoordinateNoteRecordPanel(otto.get(), "", costume, Wearing(glass), nullptr);
        Frames(1);
        return o ? o->GetComponent<CoordinateNotePanel>() : nullptr;
    }
    // The decision callback receives the outfit once the player confirms, which lets a test see
    // exactly what would be put on.
    CoordinateNotePanel* OpenDressup(uint32_t costume, uint32_t glass,
                                     std::function<bool(const std::shared_ptr<CoordinateData>&)> decision)
    {
        engine::GameObject* o = root->AddCoordinateNoteDressUpPanel(otto.get(), "", costume, Wearing(glass), nullptr,
                                                                    std::move(decision));
        Frames(1);
        return o ? o->GetComponent<CoordinateNotePanel>() : nullptr;
    }
    // This is the live note of the current save, not a copy: what a test sets here is what the
    // panel offers, and what the panel records can be read back here.
    static CoordinateNoteData& Note() { return *WorldData::SaveData()->Coordinate(); }
    // The set made by Wearing is a temporary that lives until the return expression ends, so its
    // raw pointer is good only during this one call.
    static std::shared_ptr<CoordinateData> Outfit(const std::string& name, uint32_t costume, uint32_t glass)
    {
        return CoordinateNoteData::MakeCoordinateData(name, costume, Wearing(glass).get());
    }
    // The chapter label of the shown row of that slot.
    static std::string RowLabel(const CoordinateNotePanel& panel, int index)
    {
        // A row's object is named after its slot, so slot 0 is looked up as "0". Hidden rows and
        // rows waiting to be destroyed are passed over, so that a stale one cannot answer for the
        // slot.
        for (engine::GameObject* o : panel.Grid()->GetGameObject().Children()) {
            if (o->Name() == std::to_string(index) && o->ActiveSelf() && !o->IsDestroyRequested()) {
                BookChapterListCell* cell = o->GetComponent<BookChapterListCell>();
                return cell && cell->ChapterLabel() ? cell->ChapterLabel()->PlainText() : std::string();
            }
        }
        return std::string();
    }
    static std::string AlertText()
    {
        AlertPanel* alert = testing::UiHelper::TopAlert();
        return alert ? alert->MessageText() : std::string();
    }
    // Builds the coloured piece that follows the confirmation text. The colour code comes before
    // the line break and "[-]" closes it, and the comparison is exact, so this order matters.
    static std::string Warn(SystemText id)
    {
        return std::string(AbstractRoot::WarningTextColorHex) + "\n" + SystemTextExt::Text(id) + "[-]";
    }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> otto;
};

// Follows one record from an empty slot to the stored note and the redrawn row, then checks the
// cut and the default name by calling the steps directly.
TEST_F(CoordinateNotePanelTest, ALongNameIsCutAndAnEmptyNameBecomesTheSlotsDefault)
{
    CoordinateNotePanel* panel = OpenRecord(Coat, Glasses);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->IsClosed());
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Item));
    panel->SelectCell(0);
    panel->decisionButtonClick();
    std::vector<CommonInputPanel*> inputs = root->FindPanels<CommonInputPanel>();
    ASSERT_EQ(inputs.size(), 1u) << "an empty slot asks for the name at once";
    engine::UIInput* field = inputs[0]->GetGameObject().GetComponentInChildren<engine::UIInput>(true);
    ASSERT_NE(field, nullptr);
    // The default name counts from one, so index 0 gives "Coordinate 1".
    EXPECT_EQ(field->Value(), "Coordinate 1");
    // These are 25 letters; the limit is 20, so the name ends at "t" and "uvwxy" is dropped.
    field->SetValue("abcdefghijklmnopqrstuvwxy");
    // The cut shows in the field at this check, before the right button accepts the name.
    inputs[0]->checkSubmitInputField();
    EXPECT_EQ(field->Value(), "abcdefghijklmnopqrst");
    inputs[0]->rightButtonClick();
    Frames(1);
    EXPECT_EQ(AlertText(), StringExt::FormatText(SystemTextExt::Text(SystemText::RecordCoordinateDone),
                                                 {std::string("abcdefghijklmnopqrst")}));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    ASSERT_NE(Note().Get(0), nullptr);
    EXPECT_EQ(Note().Get(0)->Name(), "abcdefghijklmnopqrst");
    EXPECT_EQ(Note().Get(0)->Get(CoordinateData::Type::Costume), Coat);
    EXPECT_EQ(Note().Get(0)->Get(CoordinateData::Type::Glass), Glasses);
    EXPECT_EQ(RowLabel(*panel, 0), "abcdefghijklmnopqrst");
    // The neighbouring slot must still read as empty, which shows that only the selected slot was
    // written.
    EXPECT_EQ(RowLabel(*panel, 1), SystemTextExt::Text(SystemText::CharacterSlotEmpty));

    // The cut counts UTF-16 units: twenty-one two-unit characters keep ten.
    std::string wide;
    for (int i = 0; i < 21; ++i) {
        wide += "\xF0\x9F\x98\x80";
    }
    const auto [cut, warning] = CoordinateNotePanel::CheckInputText(wide);
    // Each character takes four bytes here, so the ten that fit into 20 units make 40 bytes. The
    // cut falls between characters and leaves no half of one.
    EXPECT_EQ(cut, wide.substr(0, 40));
    EXPECT_EQ(warning, StringExt::FormatText(SystemTextExt::Text(SystemText::RecordCoordinateWarning1), {"20"}));
    EXPECT_EQ(CoordinateNotePanel::CheckInputText("short").second, "");

    panel->SelectCell(2);
    // Calling recordDone directly skips the input panel, so the empty name reaches the step that
    // must replace it; index 2 then becomes "Coordinate 3".
    panel->recordDone("");
    ASSERT_NE(Note().Get(2), nullptr);
    EXPECT_EQ(Note().Get(2)->Name(), "Coordinate 3");
}

// Runs each costume through the same clicks. An allowed one leads to the name input, a refused one
// to a warning, and neither path may write the note by itself.
TEST_F(CoordinateNotePanelTest, LicenceAndGhostCostumesAreNotRecorded)
{
    struct Case {
        const char* what;
        uint32_t costume;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"no costume", 0, true},
        {"an ordinary costume", Coat, true},
        {"a licence costume", Licence, false},
        {"a costume that stops talking", Ghost, false},
    };
    for (const Case& c : cases) {
        CoordinateNotePanel* panel = OpenRecord(c.costume, 0);
        ASSERT_NE(panel, nullptr) << c.what;
        EXPECT_EQ(panel->canRecord(), c.allowed) << c.what;
        panel->SelectCell(0);
        panel->decisionButtonClick();
        if (c.allowed) {
            EXPECT_EQ(root->FindPanels<CommonInputPanel>().size(), 1u) << c.what;
            // The left button leaves the input without accepting a name, so even an allowed
            // costume ends with slot 0 empty.
            root->FindPanels<CommonInputPanel>()[0]->leftButtonClick();
        } else {
            EXPECT_EQ(AlertText(), SystemTextExt::Text(SystemText::RecordCoordinateWarning2)) << c.what;
            EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Back)) << c.what;
        }
        Frames(1);
        EXPECT_EQ(Note().Get(0), nullptr) << c.what;
        // The panel is closed and a frame passes before the next case, which again expects exactly
        // one input panel and an empty slot.
        panel->Close();
        Frames(1);
    }
}

TEST_F(CoordinateNotePanelTest, ClosingSavesOnlyAfterARecord)
{
    // Cleared first, so that a change made while building the kingdom is not taken for one made by
    // the panel.
    WorldData::SaveData()->SetIsChanged(false);
    CoordinateNotePanel* panel = OpenRecord(Coat, 0);
    ASSERT_NE(panel, nullptr);
    panel->Close();
    EXPECT_FALSE(WorldData::SaveData()->IsChanged()) << "nothing recorded, nothing saved";
    // Closing must also give up the Item pause, whether or not something was recorded.
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Item));

    panel = OpenRecord(Coat, 0);
    ASSERT_NE(panel, nullptr);
    panel->SelectCell(1);
    panel->recordDone("Work");
    // Recording marks the note as updated but leaves the save to Close, which is checked next.
    ASSERT_TRUE(Note().IsUpdate());
    panel->Close();
    EXPECT_TRUE(WorldData::SaveData()->IsChanged());
    EXPECT_TRUE(WorldData::IsDisableSimpleSavePC());
}

// Each note carries glasses that the target does not wear yet, so there is something to put on
// even when the costume is left out.
TEST_F(CoordinateNotePanelTest, DressingUpWarnsAboutWhatIsLeftOut)
{
    struct Case {
        const char* what;
        std::shared_ptr<CoordinateData> note;
        uint32_t nowCostume;
        std::string warnings;
    };
    const std::vector<Case> cases = {
        {"an entry equal to the choice counts as worn", Outfit("Same coat", Coat, Glasses), Coat, ""},
        {"a costume the player lacks", Outfit("Cape", Cape, Glasses), 0, Warn(SystemText::WearWarning1)},
        {"no costume at all", Outfit("Apple", Apple, Glasses), 0, Warn(SystemText::WearWarning2)},
    };
    for (const Case& c : cases) {
        Note().Set(0, c.note);
        std::shared_ptr<CoordinateData> given;
        CoordinateNotePanel* panel = OpenDressup(c.nowCostume, 0, [&given](const std::shared_ptr<CoordinateData>& cd) {
            given = cd;
            return true;
        });
        ASSERT_NE(panel, nullptr) << c.what;
        // The panel may already be destroyed when the loop checks it, so it is held by a Ref,
        // which then reads as null; a raw pointer could not be tested.
        const engine::Ref<CoordinateNotePanel> kept(panel);
        panel->SelectCell(0);
        panel->decisionButtonClick();
        // The warning is appended straight to the question, so a case without one expects the bare
        // question with the note's name.
        EXPECT_EQ(AlertText(),
                  StringExt::FormatText(SystemTextExt::Text(SystemText::WearConfirm), {c.note->Name()}) + c.warnings)
            << c.what;
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes)) << c.what;
        // The callback has run by the time Yes returns; the following Close alert only ends the
        // panel.
        ASSERT_NE(given, nullptr) << c.what;
        EXPECT_EQ(given->Get(CoordinateData::Type::Glass), Glasses) << c.what;
        const uint32_t costume = given->Get(CoordinateData::Type::Costume);
        // A costume that caused a warning is handed over as 0 while the glasses still arrive, so
        // one bad entry does not spoil the rest of the note.
        EXPECT_EQ(costume, c.warnings.empty() ? c.note->Get(CoordinateData::Type::Costume) : 0u) << c.what;
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close)) << c.what;
        Frames(1);
        EXPECT_TRUE(!kept.Get() || kept.Get()->IsClosed()) << c.what;
    }
}

TEST_F(CoordinateNotePanelTest, ANoteThatChangesNothingClosesNothing)
{
    // The only entry is a costume the player lacks, so once it is left out the note equals the
    // current choice.
    Note().Set(0, Outfit("Cape only", Cape, 0));
    bool called = false;
    CoordinateNotePanel* panel = OpenDressup(0, 0, [&called](const std::shared_ptr<CoordinateData>&) {
        called = true;
        return true;
    });
    ASSERT_NE(panel, nullptr);
    panel->SelectCell(0);
    panel->decisionButtonClick();
    EXPECT_EQ(AlertText(), SystemTextExt::Text(SystemText::WearWarning4));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    Frames(1);
    // The panel stays open for another pick, and the callback must not hear of an outfit that
    // changes nothing.
    EXPECT_FALSE(panel->IsClosed());
    EXPECT_FALSE(called);
}

// Checks the whole way from the costume change panel into the notes and back. Only its working
// choice is compared, not what the citizen wears.
TEST_F(CoordinateNotePanelTest, TheCostumeChangeTakesTheNotesItems)
{
    Note().Set(0, Outfit("Coat and glasses", Coat, Glasses));
    engine::GameObject* object = root->AddCostumeChangePanel(otto.get(), nullptr);
    ASSERT_NE(object, nullptr);
    CostumeChangePanel* change = object->GetComponent<CostumeChangePanel>();
    ASSERT_NE(change, nullptr);
    Frames(2);
    change->WearButtonClick();
    Frames(1);
    std::vector<CoordinateNotePanel*> notes = root->FindPanels<CoordinateNotePanel>();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->GetMode(), CoordinateNotePanel::Mode::Dressup);
    notes[0]->SelectCell(0);
    notes[0]->decisionButtonClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    Frames(2);
    EXPECT_EQ(change->TmpCostumeItemId(), Coat);
    ASSERT_NE(change->WorkingAccessory(), nullptr);
    EXPECT_EQ(change->WorkingAccessory()->GetCurrentEquip(AccessoryType::Glass), Glasses);
}

} // namespace
} // namespace kingdom::coordinate_note_panel_test
