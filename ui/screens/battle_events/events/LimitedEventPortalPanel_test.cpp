// Tests of the event portal: its cells, choosing the player or a stored character, the profile's decision, and turning the player away without an event or from another event's dungeon.
#include "ui/screens/battle_events/events/LimitedEventPortalPanel.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UILabel.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::limited_event_portal_panel_test {
namespace {

// Drives the portal through the real root panel and checks what the player would see and what the
// caller is told. A test adds one event row, opens the portal with Open, then taps buttons or
// calls the panel directly. The callback given to the portal appends its flag to finishes, so that
// vector shows both how often the portal finished and with which answer. Taps and closing are
// followed by Frames before the panel's disappearance is checked. The stored dungeon id and the
// slots of the save are set before Open, because the portal reads them while it opens.
constexpr const char* longAgo = "2000-01-01 00:00:00";
constexpr const char* farEnd = "2099-12-31 00:00:00";
// The case table of the stored dungeon id spells this value out as "7", so the two have to change
// together.
constexpr uint32_t EventId = 7;

class LimitedEventPortalTest : public testing::UserServerFixture {
protected:
    // The kingdom has to exist before the root, the player and the save are fetched from it. A
    // failed ASSERT here makes the test framework skip the test body, so the tests use these
    // pointers without checking them again.
    void SetUp() override
    {
        UserServerFixture::SetUp();
        testing::MakeSmallKingdom(20261230);
        root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        info = WorldData::SaveData().get();
        ASSERT_NE(info, nullptr);
        WorldData::CleanDungeonId5591(false);
    }

    static void AddEvent(const char* type, uint32_t id = EventId)
    {
        // All values go in as strings, the id included. The dates span 2000 to 2099, so the event
        // counts as running whatever day the tests run within them.
        std::optional<MasterLimitedEvent> row = MasterLimitedEvent::FromJson(
            {{"event_id", std::to_string(id)}, {"name", "Fair"}, {"type", type}, {"description", "The fair."},
             {"beg_date", longAgo}, {"period_date", farEnd}, {"end_date", farEnd}, {"url", "event/fair.html"},
             {"banner", ""}, {"date", longAgo}});
        ASSERT_TRUE(row);
        Master::AddLimitedEventRecord(*row);
    }
    // The condition is never true, so the wait ends by its time limit: Frames(2) runs for two
    // frame lengths. The false result is expected and dropped.
    void Frames(int n) { fixture.RunUntil([] { return false; }, n * testing::GameFixture::FrameSeconds); }
    static void StoreDungeonId(uint32_t id) { engine::PlayerPrefs::SetString(WorldData::KeySaveDungeonId, std::to_string(id)); }

    // Opens the portal for the running event, counting the finish calls.
    LimitedEventPortalPanel* Open()
    {
        // The account's first requests leave the loading overlay up for a while.
        EXPECT_TRUE(Idle() && fixture.RunUntil([&] { return !root->IsNowLoadingPanel(); }));
        // The first wait is an EXPECT because ASSERT needs a function returning void. Callers
        // therefore have to check the returned panel for null themselves.
        object = root->AddLimitedEventPortalPanel(Master::GetLimitedEventRecord(), [this](bool isQuit) { finishes.push_back(isQuit); });
        Frames(1);
        return object ? object->GetComponent<LimitedEventPortalPanel>() : nullptr;
    }
    // A missing cell is listed as -1, which can't be mistaken for the player's slot 0.
    std::vector<int> SlotsShown(const LimitedEventPortalPanel* portal) const
    {
        std::vector<int> slots;
        for (int i = 0; i < portal->CellCount(); ++i) {
            const LimitedEventPortalCell* cell = portal->Cell(i);
            slots.push_back(cell ? cell->SlotNo() : -1);
        }
        return slots;
    }
    // A closed portal may still exist or may already be destroyed; both count as gone, and the
    // empty reference is tested first so that IsClosed is not called through it.
    static bool Gone(const engine::Ref<LimitedEventPortalPanel>& portal) { return !portal || portal->IsClosed(); }
    // Gives false for a missing cell or button as well as for a failed tap, so callers can wrap it
    // in ASSERT_TRUE without checking the cell first.
    static bool TapChild(LimitedEventPortalCell* cell, const char* child)
    {
        engine::GameObject* button = cell ? cell->GetGameObject().FindChild(child) : nullptr;
        return button && testing::UiHelper::TapObject(*button);
    }

    AbstractRoot* root = nullptr;
    HumanData* player = nullptr;
    SaveInfo* info = nullptr;
    engine::GameObject* object = nullptr;
    // One entry per callback, in order: true for giving up, false for a choice.
    std::vector<bool> finishes;
};

TEST_F(LimitedEventPortalTest, ListsThePlayerAndOnlyTheFilledSlotsWithTheMessageOfTheEventType)
{
    AddEvent("Dungeon");
    ASSERT_TRUE(info->AddLimitSlot(2));
    {
        LimitedEventPortalPanel* portal = Open();
        ASSERT_NE(portal, nullptr);
        EXPECT_EQ(SlotsShown(portal), std::vector<int>({0})) << "no filled slot: only the player";
        ASSERT_NE(portal->MessageLabel(), nullptr);
        EXPECT_EQ(portal->MessageLabel()->Text(), SystemTextExt::Text(SystemText::EventPortalDungeonMessage));
        ASSERT_NE(portal->Cell(0)->Slot(), nullptr) << "the player's own record";
        // Closing here adds the single true that the last check of the test expects, and clears
        // the way for the second portal.
        portal->CloseButtonClick();
    }
    // The record goes into the highest allowed slot while the lower ones stay empty. With a limit
    // of 3 the list has to read 0, 3.
    info->AddSlotPC(info->LimitSlot(), player->CreateSlotPC());
    LimitedEventPortalPanel* portal = Open();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(SlotsShown(portal), std::vector<int>({0, info->LimitSlot()})) << "empty slots in between are left out";
    EXPECT_TRUE(finishes.size() == 1 && finishes[0]) << "only the first portal was closed";
}

TEST_F(LimitedEventPortalTest, ThePvpEventHasItsOwnMessage)
{
    AddEvent("PvP");
    LimitedEventPortalPanel* portal = Open();
    ASSERT_NE(portal, nullptr);
    ASSERT_NE(portal->MessageLabel(), nullptr);
    EXPECT_EQ(portal->MessageLabel()->Text(), SystemTextExt::Text(SystemText::EventPortalPvpMessage));
    EXPECT_TRUE(finishes.empty());
}

TEST_F(LimitedEventPortalTest, ChoosingThePlayerWrapsNothingAndFinishesOnce)
{
    AddEvent("Dungeon");
    engine::Ref<LimitedEventPortalPanel> portal = Open();
    ASSERT_TRUE(portal);
    ASSERT_TRUE(TapChild(portal->Cell(0), "DecisionButton"));
    // The callback's result and the closing are checked after a frame has passed since the tap.
    Frames(1);
    EXPECT_EQ(finishes, std::vector<bool>({false}));
    EXPECT_FALSE(player->IsWrapSlotPC());
    EXPECT_TRUE(Gone(portal));
}

TEST_F(LimitedEventPortalTest, TheProfileDecidesForItsSlotAndClosingItKeepsThePortal)
{
    AddEvent("Dungeon");
    ASSERT_TRUE(info->AddLimitSlot(1));
    const int slot = info->LimitSlot();
    info->AddSlotPC(slot, player->CreateSlotPC());
    // Held as a reference, not a raw pointer, because the portal is closed during the test and
    // Gone has to notice if it was destroyed.
    engine::Ref<LimitedEventPortalPanel> portal = Open();
    ASSERT_TRUE(portal);
    ASSERT_EQ(SlotsShown(portal.Get()), std::vector<int>({0, slot}));

    ASSERT_TRUE(TapChild(portal->Cell(1), "DetailButton"));
    Frames(1);
    CharacterSlotProfilePanel* profile = root->FindPanel<CharacterSlotProfilePanel>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->SlotNo(), slot);
    EXPECT_TRUE(profile->HasDecisionDelegate());
    profile->CloseButtonClick();
    Frames(1);
    EXPECT_FALSE(Gone(portal)) << "closing the profile without deciding keeps the portal";
    EXPECT_TRUE(finishes.empty());

    ASSERT_TRUE(TapChild(portal->Cell(1), "DetailButton"));
    Frames(1);
    // The first profile was closed above, so the newly opened one has to be looked up again.
    profile = root->FindPanel<CharacterSlotProfilePanel>();
    ASSERT_NE(profile, nullptr);
    profile->DecisionButtonClick();
    Frames(1);
    EXPECT_EQ(finishes, std::vector<bool>({false}));
    EXPECT_EQ(player->WrapSlotNo(), slot);
    EXPECT_TRUE(Gone(portal));
}

TEST_F(LimitedEventPortalTest, TheCallbackRunsOnceWhateverClosesThePortal)
{
    AddEvent("Dungeon");
    engine::Ref<LimitedEventPortalPanel> portal = Open();
    ASSERT_TRUE(portal);
    // Three ways to finish follow each other with no frame between them. The first one wins: one
    // entry, true, although Finish(false) comes next.
    portal->CloseButtonClick();
    portal->Finish(false);
    portal->eventDungenExitPvP();
    EXPECT_EQ(finishes, std::vector<bool>({true}));
}

TEST_F(LimitedEventPortalTest, TheStoredDungeonIdDecidesWhetherThePlayerMayChoose)
{
    struct Case {
        const char* type;
        uint32_t stored;
        bool alert;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"Dungeon", EventId, false, "7"},   // the player is in this event's dungeon
        {"Dungeon", 3, true, "3"},          // another event's dungeon: the id stays for the dungeon
        {"PvP", 3, true, "0"},              // the PvP event forgets the older dungeon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " stored " + std::to_string(c.stored));
        // Each case adds a row with the same id 7, so the master data is set up anew before the
        // row of the next type goes in.
        Master::Initialize();
        AddEvent(c.type);
        StoreDungeonId(c.stored);
        // Emptied per case, since the expected vectors count the calls of one portal.
        finishes.clear();
        engine::Ref<LimitedEventPortalPanel> portal = Open();
        ASSERT_TRUE(portal);
        EXPECT_EQ(engine::PlayerPrefs::GetString(WorldData::KeySaveDungeonId), c.storedAfter);
        AlertPanel* alert = testing::UiHelper::TopAlert();
        if (!c.alert) {
            EXPECT_EQ(alert, nullptr);
            EXPECT_TRUE(finishes.empty());
            EXPECT_FALSE(Gone(portal));
            // No alert closes this portal, so the case does it itself before the next one opens
            // its own.
            portal->CloseButtonClick();
            Frames(1);
            continue;
        }
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->MessageText(), SystemTextExt::Text(SystemText::ExitEventDungeonByPvP));
        EXPECT_TRUE(finishes.empty()) << "the portal waits for the alert";
        // Confirming the alert is what finishes the portal; until then the callback must not have
        // run.
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
        Frames(1);
        EXPECT_EQ(finishes, std::vector<bool>({true}));
        EXPECT_TRUE(Gone(portal));
    }
}

TEST_F(LimitedEventPortalTest, WithoutARunningEventThePortalGivesUpAtOnce)
{
    engine::GameObject* opened =
        root->AddLimitedEventPortalPanel(nullptr, [this](bool isQuit) { finishes.push_back(isQuit); });
    EXPECT_NE(opened, nullptr) << "the opener still returns the panel's object";
    // Checked before any frame runs, which proves that the callback is called synchronously while
    // the portal opens. The panel itself is looked for one frame later.
    EXPECT_EQ(finishes, std::vector<bool>({true})) << "during Initialize";
    Frames(1);
    EXPECT_EQ(root->FindPanel<LimitedEventPortalPanel>(), nullptr);
}

} // namespace
} // namespace kingdom::limited_event_portal_panel_test
