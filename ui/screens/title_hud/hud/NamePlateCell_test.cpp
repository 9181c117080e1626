// Tests of the name plates: visibility by category, the relation sprites and their refresh, the depth levels, the speech balloon, and the HUD's list of plates.
#include "ui/screens/title_hud/hud/NamePlateCell.h"

#include <array>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "people/kinds/MofuData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "talk/TalkData.h"
#include "testing/HudPlatesFixture.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"

namespace kingdom::name_plate_cell_test {
namespace {

using Category = NamePlateCell::ShowCategory;

// Prepares the player and six citizens with different relations to the player, all with bodies in
// the field. The tests share this cast, change ranks through SetRanks or the category through
// SetCategory, and let frames pass so that the plates react.
class NamePlateCellTest : public testing::HudPlatesFixture {
protected:
    void SetUp() override
    {
        HudPlatesFixture::SetUp();
        playerActor = Show(*player);
        // Fay becomes family by carrying the player's own family id. She gets no entry in
        // SetRanks, so the family cases rest on the id and not on a rank.
        const uint32_t familyId = player->Profile()->CurrentFamilyId();
        family = Citizen("Fay", familyId);
        bestFriend = Citizen("Bea");
        lover = Citizen("Lou");
        goodFriend = Citizen("Gil");
        acquaintance = Citizen("Ace");
        stranger = Citizen("Sam");
        SetRanks({{bestFriend, FriendRank::BestFriend},
                  {lover, FriendRank::FreshLover},
                  {goodFriend, FriendRank::GoodFriend},
                  {acquaintance, FriendRank::Acquaintance}});
        for (HumanData* h : {family.get(), bestFriend.get(), lover.get(), goodFriend.get(), acquaintance.get(),
                             stranger.get()}) {
            Show(*h);
        }
        Frames(1); // the bodies' visibility is known from the first frame on
    }
    // The player's relation records, with the global change count moved as a real change does.
    void SetRanks(const std::vector<std::pair<std::shared_ptr<HumanData>, FriendRank>>& ranks)
    {
        // The list holds only the pairs given; nothing is merged in from an earlier call, so a
        // test has to name again each relation it still needs.
        std::vector<FriendInfo> infos;
        for (const auto& [who, rank] : ranks) {
            FriendInfo info(who->ManId());
            info.setRank(rank);
            infos.push_back(info);
        }
        AnimalDataTestAccess::SetFriends(*player, infos);
        player->changeMarkFriendList();
    }
    // Reads the inner plate object and not the cell's own: a category hides the former, while the
    // cell lives on and can show it again.
    static bool PlateShown(NamePlateCell& cell) { return cell.NamePlate()->ActiveSelf(); }
    static std::string Sprite(engine::UISprite* s) { return s ? s->SpriteName() : std::string(); }

    Animal* playerActor = nullptr;
    std::shared_ptr<HumanData> family, bestFriend, lover, goodFriend, acquaintance, stranger;
};

TEST_F(NamePlateCellTest, EachCategoryShowsItsRelations)
{
    // The plates are made once and kept while the category changes, so the test covers plates that
    // already exist. Their order must match the columns of Case::shown that follow the player's.
    std::vector<NamePlateCell*> plates;
    for (HumanData* h : {family.get(), bestFriend.get(), lover.get(), goodFriend.get(), acquaintance.get(),
                         stranger.get()}) {
        plates.push_back(hud->AddNamePlateCell(h));
        ASSERT_NE(plates.back(), nullptr);
    }
    PlayerNamePlateCell* own = area->PlayerNamePlate();
    ASSERT_NE(own, nullptr);
    own->GetGameObject().SetActive(true);
    own->Initialize(player);

    struct Case {
        Category category;
        // player, family, best friend, lover, good friend, acquaintance, stranger
        std::array<bool, 7> shown;
    };
    // Friends and GoodFriend give equal rows because nobody in the cast has the rank Friends.
    // Family and lover stay visible down to BestFriend, where the good friend drops out;
    // OnlyPlayer then leaves the first column alone.
    const Case cases[] = {
        {Category::All, {true, true, true, true, true, true, true}},
        {Category::Acquaintance, {true, true, true, true, true, true, false}},
        {Category::Friends, {true, true, true, true, true, false, false}},
        {Category::GoodFriend, {true, true, true, true, true, false, false}},
        {Category::BestFriend, {true, true, true, true, false, false, false}},
        {Category::OnlyPlayer, {true, false, false, false, false, false, false}},
        {Category::HideAll, {false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        SetCategory(static_cast<int32_t>(c.category));
        Frames(1);
        EXPECT_EQ(PlateShown(*own), c.shown[0]) << "the player";
        for (size_t i = 0; i < plates.size(); ++i) {
            // Column 0 belongs to the player, so plate i is compared with column i + 1: the family
            // plate, i = 0, reads shown[1].
            EXPECT_EQ(PlateShown(*plates[i]), c.shown[i + 1]) << *plates[i]->Data()->Name();
        }
    }
}

TEST_F(NamePlateCellTest, BackgroundsFollowTheRelationAndARankChangeShowsNextFrameOnlyWhileShown)
{
    struct Case {
        AnimalData* who;
        const char* fore;
        const char* back;
    };
    // Acquaintance and stranger share the front sprite NF_Others and differ only in the back,
    // NP_Others against NP_Others2, so both sprites need checking.
    const Case cases[] = {
        {player, "NF_Self", "NP_Self"},          {family.get(), "NF_Family", "NP_Family"},
        {bestFriend.get(), "NF_Best", "NP_Best"}, {lover.get(), "NF_Lover", "NP_Lover"},
        {goodFriend.get(), "NF_Close", "NP_Close"}, {acquaintance.get(), "NF_Others", "NP_Others"},
        {stranger.get(), "NF_Others", "NP_Others2"},
    };
    // No frame runs between adding and checking, so a new plate must already carry its sprites
    // when AddNamePlateCell returns.
    for (const Case& c : cases) {
        NamePlateCell* cell = hud->AddNamePlateCell(c.who);
        SCOPED_TRACE(*c.who->Name());
        EXPECT_EQ(Sprite(cell->ForeGround()), c.fore);
        EXPECT_EQ(Sprite(cell->BackGround()), c.back);
        // The sprite name doubles as the name of an AtlasImage value, which gives the expected
        // width, so the two spellings must agree.
        EXPECT_EQ(cell->BackGround()->Width(), AtlasImageExt::GetWidth(EnumUtility::Parse<AtlasImage>(c.back)));
    }

    NamePlateCell* friendPlate = hud->AddNamePlateCell(stranger.get());
    SetRanks({{stranger, FriendRank::Friends}});
    Frames(1);
    EXPECT_EQ(Sprite(friendPlate->BackGround()), "NP_Friend");

    // Hidden by the category, the plate keeps its sprites; shown again, it catches up.
    SetCategory(static_cast<int32_t>(Category::OnlyPlayer));
    SetRanks({{stranger, FriendRank::GoodFriend}});
    Frames(1);
    EXPECT_EQ(Sprite(friendPlate->BackGround()), "NP_Friend");
    SetCategory(static_cast<int32_t>(Category::All));
    Frames(1);
    EXPECT_EQ(Sprite(friendPlate->ForeGround()), "NF_Close");
    EXPECT_EQ(Sprite(friendPlate->BackGround()), "NP_Close");
    EXPECT_EQ(friendPlate->PrevFriendRank(), FriendRank::GoodFriend);
}

TEST_F(NamePlateCellTest, DepthLevelsAndAReinitialisationReplacesTheRaise)
{
    auto mofu = AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(mofu);
    auto marked = Citizen("Mark");
    marked->SetMarker(3);
    // The lover has the rank Friends here, which gives level 4. The marked citizen gets level 2,
    // above a stranger's 1, though the rank is DontLike.
    SetRanks({{bestFriend, FriendRank::BestFriend},
              {goodFriend, FriendRank::GoodFriend},
              {lover, FriendRank::Friends},
              {acquaintance, FriendRank::Acquaintance},
              {marked, FriendRank::DontLike}});
    struct Case {
        AnimalData* who;
        int32_t level;
    };
    const Case cases[] = {
        {family.get(), 7},     {bestFriend.get(), 6},   {goodFriend.get(), 5}, {lover.get(), 4},
        {acquaintance.get(), 3}, {marked.get(), 2},    {stranger.get(), 1},   {mofu.get(), 0},
        {player, 0},
    };
    // A plate without data keeps the depth of the template, which is the base the raises are
    // measured from.
    const int32_t templateDepth = hud->AddNamePlateCell(nullptr)->BackGround()->Depth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        NamePlateCell* cell = hud->AddNamePlateCell(c.who);
        EXPECT_EQ(cell->showLevel(), c.level);
        // Each level lifts the plate by ten: family at level 7 sits 70 above the template, a
        // stranger at level 1 only 10, and the player and the mofu not at all.
        EXPECT_EQ(cell->BackGround()->Depth(), templateDepth + c.level * 10);
    }

    // A renamed citizen's plate is initialised again: it keeps its depth.
    NamePlateCell* renamed = hud->FindNamePlate(bestFriend.get());
    ASSERT_NE(renamed, nullptr);
    // Two further calls show that the raise is set and not added up: level 6 stays at 60, where
    // summing would have reached 120 and then 180.
    renamed->Initialize(bestFriend.get());
    renamed->Initialize(bestFriend.get());
    EXPECT_EQ(renamed->BackGround()->Depth(), templateDepth + 60);
}

TEST_F(NamePlateCellTest, TheBalloonShowsOneLineASecondAndAnIdOfZeroTakesItsSecondHidden)
{
    const auto line = [](int32_t id, int32_t icon) {
        return TalkData::msgData::Parse("{ " + std::to_string(id) + R"(, 1, { }, { }, 1, "", )" +
                                        std::to_string(icon) + R"(, 0, 0, "x", "" },)");
    };
    // The empty record in front puts each line at the position equal to its id, and leaves
    // position 0 without a real line.
    TalkData::SetTables({TalkData::msgData(), line(1, 0), line(2, 5), line(3, 20)}, {}, {});
    NamePlateCell* cell = hud->AddNamePlateCell(stranger.get());
    for (int32_t id : {1, 0, 2, 3}) {
        hud->AddSpeakMessage(stranger->ManId(), id);
    }
    hud->AddSpeakMessage(999999, 2); // nobody: nothing happens
    struct Step {
        bool shown;
        const char* sprite;
        int32_t icon;
    };
    // The lines show in the order queued. Icon 0 gives the plain balloon, and the sprite's number
    // need not equal the icon: 5 gives speech_emo05 but 20 gives speech_emo13. The last step is
    // the empty queue after four lines.
    const Step steps[] = {{true, "speech_baloon", 0}, {false, "", 0}, {true, "speech_emo05", 5}, {true, "speech_emo13", 20},
                          {false, "", 0}};
    // Plates place themselves each frame; a second of frames moves to the next line.
    Frames(1, 0.5f);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.icon);
        EXPECT_EQ(cell->SpeechBaloon()->GetGameObject().ActiveSelf(), s.shown);
        EXPECT_EQ(cell->BaloonIconId(), s.icon);
        if (s.shown) {
            EXPECT_EQ(cell->SpeechBaloon()->SpriteName(), s.sprite);
        }
        Frames(1, 0.5f);
        EXPECT_EQ(cell->BaloonIconId(), s.icon) << "still the same half a second on";
        // With the half second above, this completes the second of the current line, so the next
        // round of the loop meets the next line.
        Frames(1, 0.5f);
    }
}

TEST_F(NamePlateCellTest, APlateGoesTheFrameAfterItsActorAndTheHudListFindsByName)
{
    NamePlateCell* cell = hud->AddNamePlateCell(stranger.get());
    NamePlateCell* other = hud->AddNamePlateCell(goodFriend.get());
    EXPECT_EQ(cell->GetGameObject().Name(), stranger->ViewObjectName());
    EXPECT_EQ(hud->FindNamePlate(stranger.get()), cell);
    EXPECT_EQ(hud->FindNamePlate(acquaintance.get()), nullptr);
    EXPECT_EQ(cell->NamePlate()->FindChild("NameLabel")->GetComponent<engine::UILabel>()->Text(),
              stranger->PlateName().value_or(""));

    // The reference is taken before the actor goes, because a plain pointer to the plate's object
    // would dangle once that is destroyed, while this one turns false.
    engine::Ref<engine::GameObject> gone(&cell->GetGameObject());
    engine::DestroyImmediate(&stranger->ViewObject()->GetGameObject());
    Frames(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(hud->NamePlates(), std::vector<NamePlateCell*>{other});

    hud->SetNamePlatesActive(false);
    EXPECT_FALSE(other->GetGameObject().Parent()->ActiveSelf());
    hud->RemoveNamePlateCell(nullptr);
    hud->RemoveNamePlateCell(other);
    EXPECT_TRUE(hud->NamePlates().empty());
}

TEST_F(NamePlateCellTest, CategoriesHaveTextsAndOtherValuesNone)
{
    EXPECT_EQ(NamePlateCell::GetShowCategoryText(Category::All), SystemTextExt::GetText(SystemText::NamePlateCategoryAll));
    EXPECT_EQ(NamePlateCell::GetShowCategoryText(Category::HideAll),
              SystemTextExt::GetText(SystemText::NamePlateCategoryHideAll));
    // Values without a category give no text at all, which differs from an empty string.
    EXPECT_EQ(NamePlateCell::GetShowCategoryText(static_cast<Category>(7)), std::nullopt);
    EXPECT_EQ(NamePlateCell::GetShowCategoryText(static_cast<Category>(-1)), std::nullopt);
}

} // namespace
} // namespace kingdom::name_plate_cell_test
