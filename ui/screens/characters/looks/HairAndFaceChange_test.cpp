// Tests of the hair and face page of the costume change: costs and indicators of the rows, the beard row by wearer, the cost confirmations one group after another, the page cameras and saved outfits taken as the choice.
#include "ui/screens/characters/looks/HairAndFaceChange.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CoordinateData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/CharacterCustomizeList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/costume/CostumeChangePanel.h"
#include "ui/screens/characters/looks/HairAndFaceChangeConfirm.h"
#include "ui/screens/characters/looks/HairAndFaceChangeItemCell.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "world/registry/WorldData.h"

namespace kingdom::hair_and_face_change_test {
namespace {

using Page = HairAndFaceChange::ChangePanelType;
using Group = HairAndFaceChangeConfirm::ChangeType;

// Drives the costume change screen through its real widgets and checks the hair and face page
// behind it. The fixture builds a small kingdom with its own item and costume rows, and Open
// creates the panel for a wearer and answers its model requests. Tests then step the lists, press
// the decision and confirmation buttons, and compare the pending looks, the citizen's stored looks
// and the player's item counts. Model loading is under the tests' control, so Load has to follow
// each action whose model the checks depend on.
constexpr uint32_t BarberKit = 2500;
constexpr uint32_t Makeup = 2501;
constexpr uint32_t Catalog = 2502;
constexpr uint32_t BlueDye = 2450;
constexpr uint32_t Cape = 6102; // costume rows 62 / 63

// A null entry becomes 0, so a missing item row shows up as a mismatch in the comparison instead
// of a crash.
std::vector<uint32_t> Ids(const std::vector<const MasterItem*>& items)
{
    std::vector<uint32_t> ids;
    for (const MasterItem* item : items) {
        ids.push_back(item ? item->Id() : 0);
    }
    return ids;
}

class HairAndFaceChangeTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15142);
        // The test's rows are added after this call. TearDown calls it again so that the next test
        // starts from freshly initialized tables.
        Master::Initialize();
        CostumeData::ResetResource();
        // Model requests gather in this vector until Load answers them, which lets a test decide
        // when a model arrives.
        AnimalModelTestAccess::Capture(requests);
        testing::AddBagItemRow(BarberKit, {{"name", "Barber Kit"}});
        testing::AddBagItemRow(Makeup, {{"name", "Magical Makeup"}});
        testing::AddBagItemRow(Catalog, {{"name", "Hair Catalogue"}});
        // The effect value 3 is the number the tests later expect as CustomHairColor once this dye
        // is chosen.
        testing::AddBagItemRow(BlueDye, {{"name", "Blue Hair Dye"}, {"type", "Dye"}, {"effect_value", "3"}});
        // One item stands for two costume rows, 62 for the adult man and 63 for the adult woman.
        testing::AddCostumeItemRow(Cape, 62, 63);
        testing::AddCostumeRow(62, "AdultMale");
        testing::AddCostumeRow(63, "AdultFemale");
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        man = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
        woman = testing::AddKingdomCitizen("Berta", 30, ProfileData::SexCode::Female);
        boy = testing::AddKingdomCitizen("Kurt", 4, ProfileData::SexCode::Male);
        // All three start with the same looks, so the tests can use fixed numbers: hair style 1,
        // eyes 12, eyebrow 3 and mouth 5.
        for (HumanData* h : {man.get(), woman.get(), boy.get()}) {
            // Hair colour 0 offers white first, then the dye.
            *h->Appearance() = AppearanceData(0, 1, 12, 3, 5, 1, 0, 0);
        }
        // The cape is in the bag from the start, while the items that pay for looks are added by
        // the tests that need them. This is why the first test reads a makeup count of 0.
        player->AddItem(Cape, 1);
    }
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        Master::Initialize();
        UiFixture::TearDown();
    }
    // The costume change for the target with its model loaded; its hair and face page.
    HairAndFaceChange* Open(AnimalData* target)
    {
        // The callback counts how often the screen reports its end, so a test can tell one close
        // from none or two.
        engine::GameObject* object = root->AddCostumeChangePanel(target, [this] { ++closed; });
        panel = object ? object->GetComponent<CostumeChangePanel>() : nullptr;
        if (!panel) {
            return nullptr;
        }
        Load();
        return panel->SubPanel();
    }
    void Load()
    {
        // Answers the requests collected so far, then runs three frames so that the screen can
        // take up the models before anything is checked.
        AnimalModelTestAccess::AnswerWithBody(requests);
        Frames(3);
    }
    static void Step(UI::CharacterCustomize::CustomizeListBase* list, int by)
    {
        // A fatal assertion leaves only the function it stands in. A missing list therefore fails
        // the test, but the caller goes on with its next line.
        ASSERT_NE(list, nullptr);
        list->Selected(by);
    }
    static bool Shown(const HairAndFaceChangeItemCell* cell)
    {
        // Reads the icon object's own active flag, the one that the cell's Set switches. A missing
        // cell or icon also counts as not shown.
        return cell && cell->ItemIcon() && cell->ItemIcon()->GetGameObject().ActiveSelf();
    }

    std::vector<AnimalModelTestAccess::Request> requests;
    HumanData* player = nullptr;
    // Shared ownership keeps the three citizens alive for the whole test, while the panels work
    // with the raw pointers passed to Open.
    std::shared_ptr<HumanData> man, woman, boy;
    CostumeChangePanel* panel = nullptr;
    int closed = 0;
};

// Follows the cost both ways: steps away from the stored looks add items, and steps back to them
// remove the items again. The cost thus depends on the difference from the start and not on the
// number of steps taken.
TEST_F(HairAndFaceChangeTest, EachGroupCostsItsItemsOnceAndMovingBackRemovesTheCost)
{
    HairAndFaceChange* page = Open(man.get());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(panel->CanButtonClick()) << "the model is in place";
    EXPECT_FALSE(page->IsChange());
    EXPECT_FALSE(Shown(page->MagicalMakeup()));

    // Eyebrows and mouth together: one makeup.
    Step(page->EyebrowList(), 1);
    // Eyebrow 3 + 1 gives 4 and mouth 5 + 2 gives 7. Both belong to the face group, so a single
    // makeup indicator covers them.
    Step(page->MouthList(), 2);
    EXPECT_TRUE(page->IsChange());
    EXPECT_TRUE(panel->isChanged()) << "pending looks count as a change of the screen";
    EXPECT_EQ(page->GetAppearanceData()->EyeBrow(), 4);
    EXPECT_EQ(page->GetAppearanceData()->Mouth(), 7);
    EXPECT_EQ(man->Appearance()->EyeBrow(), 3) << "nothing reaches the citizen before the decision";
    EXPECT_TRUE(Shown(page->MagicalMakeup()));
    ASSERT_NE(page->MagicalMakeup()->ItemCount(), nullptr);
    EXPECT_EQ(page->MagicalMakeup()->ItemCount()->Text(), "0");
    EXPECT_EQ(page->MagicalMakeup()->ItemCount()->Color().r, 1.0f) << "none held: red";

    // Only the beard: one barber kit; a hair style of 8 or more adds the catalogue.
    Step(page->BeardList(), 1);
    EXPECT_TRUE(Shown(page->BarberKit()));
    // The style is still 1 here, below the limit of 8, so the kit stands alone.
    EXPECT_FALSE(Shown(page->HairCatalog()));
    // The step is the distance from the current index to 8, so the list lands on 8 wherever it
    // stood before.
    Step(page->HairStyleList(), 8 - page->HairStyleList()->ChangeIndex());
    EXPECT_EQ(page->GetAppearanceData()->HairStyle(), 8);
    EXPECT_TRUE(Shown(page->HairCatalog()));

    // Everything moved back: no cost, no indicator.
    Step(page->EyebrowList(), -1);
    Step(page->MouthList(), -2);
    Step(page->BeardList(), -1);
    // BaseIndex is the place of the citizen's own style. The difference brings the list back there
    // in one step, however far it was moved.
    Step(page->HairStyleList(), page->HairStyleList()->BaseIndex() - page->HairStyleList()->ChangeIndex());
    EXPECT_FALSE(page->IsChange());
    EXPECT_FALSE(panel->isChanged());
    for (const HairAndFaceChangeItemCell* cell : {page->MagicalMakeup(), page->BarberKit(), page->HairCatalog()}) {
        EXPECT_FALSE(Shown(cell)) << static_cast<int>(cell->IconType());
    }
}

TEST_F(HairAndFaceChangeTest, OnlyAnAdultManHasTheBeardRow)
{
    struct Case {
        const char* who;
        HumanData* target;
        bool beard;
    };
    // The three cases differ in sex and age: both adults are 30 and the boy is 4, so he fails by
    // age and the woman by sex.
    for (const Case& c : {Case{"man", man.get(), true}, Case{"woman", woman.get(), false}, Case{"boy", boy.get(), false}}) {
        HairAndFaceChange* page = Open(c.target);
        ASSERT_NE(page, nullptr) << c.who;
        EXPECT_EQ(page->isEnableBeard(), c.beard) << c.who;
        EXPECT_EQ(page->BeardList()->GetGameObject().ActiveSelf(), c.beard) << c.who;
        // The list object exists even when its row is hidden, so stepping it is possible for
        // everyone and must simply have no effect on the woman and the boy.
        Step(page->BeardList(), 1);
        EXPECT_EQ(page->IsChange(), c.beard) << c.who << ": a hidden beard row changes nothing";
        // The hair colour still refreshes for everyone.
        Step(page->HairColorList(), 1);
        EXPECT_EQ(page->GetAppearanceData()->CustomHairColor(), 3) << c.who;
        // The hair colour cell has no fixed item in idArray, so the dye's id must have been passed
        // to it for the chosen colour.
        EXPECT_EQ(page->HairColorCell()->ShownId(), BlueDye) << c.who;
        // The panel is closed and two frames pass before the next wearer is opened, so the screens
        // do not overlap.
        panel->Close();
        Frames(2);
    }
}

// Combines a group that cannot be paid, a group that can, and a costume choice. The bag holds one
// barber kit and no makeup, so the face must be skipped and the hair style bought.
TEST_F(HairAndFaceChangeTest, AMissingItemOffersOnlyTheNgFooterAndClosingGoesOnToTheCostume)
{
    player->AddItem(BarberKit, 1);
    HairAndFaceChange* page = Open(man.get());
    ASSERT_NE(page, nullptr);
    panel->select(ItemData(Cape, 1));
    // The costume choice may ask for another model, which has to be answered before the looks are
    // stepped and the decision is pressed.
    Load();
    Step(page->EyebrowList(), 1);
    Step(page->HairStyleList(), 1);
    panel->DecisionButtonClick();
    // The same confirmation object serves every group, so this pointer stays in use after the
    // first group is closed.
    HairAndFaceChangeConfirm* confirm = page->ConfirmPanel();
    ASSERT_TRUE(page->IsConfirmPanel());
    EXPECT_FALSE(panel->CanButtonClick()) << "the confirmation blocks the screen";
    // The face is asked first, then the hair colour, then the hair style; unchanged groups are
    // left out.
    EXPECT_EQ(confirm->CurrentChangeType(), Group::Face);
    EXPECT_EQ(Ids(confirm->ItemIdList()), (std::vector<uint32_t>{Makeup}));
    EXPECT_TRUE(confirm->NgFooter()->ActiveSelf());
    EXPECT_FALSE(confirm->OkFooter()->ActiveSelf());
    EXPECT_EQ(confirm->Message()->Text(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::ErrorChangeAppearanceMessage),
                                    {SystemTextExt::Text(SystemText::ChangeFace)}));

    // Closing skips the face; the unchanged hair colour is not asked; the hair style is paid.
    confirm->CloseButtonClick();
    EXPECT_EQ(confirm->CurrentChangeType(), Group::HairStyle);
    // Style 1 + 1 gives 2, below 8, so the catalogue is not among the items.
    EXPECT_EQ(Ids(confirm->ItemIdList()), (std::vector<uint32_t>{BarberKit}));
    EXPECT_TRUE(confirm->OkFooter()->ActiveSelf());
    EXPECT_FALSE(confirm->NgFooter()->ActiveSelf());
    confirm->UseButtonClick();
    // The end of the screen is checked one frame after the last button.
    Frames(1);
    EXPECT_EQ(man->Appearance()->EyeBrow(), 3) << "the skipped face is not written";
    EXPECT_EQ(man->Appearance()->HairStyle(), 2);
    EXPECT_EQ(player->CountItem(BarberKit), 0);
    EXPECT_EQ(man->CurrentCostumeItemId(), Cape) << "the costume part is applied after the last group";
    EXPECT_EQ(closed, 1);
}

// The woman changes two face parts and the hair colour but not the style, so exactly two groups
// are asked. Makeup starts at 2, which separates spending one per group (1 left) from spending one
// per changed part (0 left).
TEST_F(HairAndFaceChangeTest, UsingWritesTheGroupAndSpendsOneOfEachItem)
{
    player->AddItem(Makeup, 2);
    player->AddItem(BlueDye, 1);
    HairAndFaceChange* page = Open(woman.get());
    ASSERT_NE(page, nullptr);
    Step(page->EyesList(), 1);
    Step(page->SkinColorList(), 1);
    Step(page->HairColorList(), 1);
    // The skin colour is read from the pending looks before the decision, because the number
    // reached by one list step is not fixed in this test.
    const int32_t skin = page->GetAppearanceData()->SkinColor();
    panel->DecisionButtonClick();
    HairAndFaceChangeConfirm* confirm = page->ConfirmPanel();
    ASSERT_EQ(confirm->CurrentChangeType(), Group::Face);
    EXPECT_EQ(Ids(confirm->ItemIdList()), (std::vector<uint32_t>{Makeup})) << "eyes and skin cost one makeup";
    confirm->UseButtonClick();
    ASSERT_EQ(confirm->CurrentChangeType(), Group::HairColor);
    EXPECT_EQ(Ids(confirm->ItemIdList()), (std::vector<uint32_t>{BlueDye}));
    confirm->UseButtonClick();
    Frames(1);
    // Eyes 12 + 1 gives 13, now read from the citizen and no longer from the page's pending copy.
    EXPECT_EQ(woman->Appearance()->Eyes(), 13);
    EXPECT_EQ(woman->Appearance()->SkinColor(), skin);
    EXPECT_EQ(woman->Appearance()->CustomHairColor(), 3);
    EXPECT_EQ(player->CountItem(Makeup), 1);
    EXPECT_EQ(player->CountItem(BlueDye), 0);
    EXPECT_EQ(closed, 1);
}

// ChangeButtonClick switches between the two pages, with a Load after each switch. The second half
// opens an imu, which has no human target and so no face page to switch to.
TEST_F(HairAndFaceChangeTest, TheFacePageFramesTheFaceAndAnImuHasOnlyTheCostumePage)
{
    HairAndFaceChange* page = Open(man.get());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsCostumePanel());
    panel->ChangeButtonClick();
    Load();
    EXPECT_EQ(panel->Page(), Page::Face);
    EXPECT_FALSE(page->IsCostumePanel());
    EXPECT_FALSE(page->CostumeObject()->ActiveSelf());
    EXPECT_TRUE(page->FaceObject()->ActiveSelf());
    const WidgetViewport* viewport = panel->GetGameObject().FindChild("HumanModel/ModelViewport")->GetComponent<WidgetViewport>();
    ASSERT_NE(viewport, nullptr);
    ASSERT_NE(viewport->CurrentCamera(), nullptr);
    EXPECT_EQ(viewport->CameraDirection.x, 0.0f);
    EXPECT_EQ(viewport->CameraDirection.y, 0.0f);
    // Exact comparison works because the camera values are set as constants and not calculated
    // step by step.
    EXPECT_EQ(viewport->CameraDirection.z, 7.3f);
    EXPECT_EQ(viewport->CameraAngle.x, 0.0f);
    EXPECT_EQ(viewport->CameraAngle.y, 180.0f);
    // Index 1 of PanelData is the entry for the face page, so the expected field of view comes
    // from the page's own data.
    EXPECT_EQ(viewport->CameraFieldOfView, page->PanelData()[1].Fov);
    panel->ChangeButtonClick();
    Load();
    EXPECT_TRUE(page->IsCostumePanel());
    panel->Close();
    Frames(2);

    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get(), AreaName::area_orchard);
    HairAndFaceChange* pet = Open(imu.get());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->target(), nullptr);
    // Without a human target there are no pending looks either, so code using the page must accept
    // null here.
    EXPECT_EQ(pet->GetAppearanceData(), nullptr);
    EXPECT_TRUE(pet->CostumeObject()->ActiveSelf());
    EXPECT_FALSE(pet->FaceObject()->ActiveSelf());
    bool ran = false;
    pet->Decision([&ran] { ran = true; });
    // The callback is checked with no frame in between: with nothing to confirm, Decision has to
    // call it before returning.
    EXPECT_TRUE(ran) << "nothing to confirm for an imu";
    EXPECT_FALSE(pet->IsConfirmPanel());
}

// setCoordinate reports by its result whether an outfit was taken. A null outfit and a wearer that
// is an imu are both refused, and a refusal leaves no chosen item.
TEST_F(HairAndFaceChangeTest, ASavedOutfitBecomesTheChoiceOfACitizenOnly)
{
    HairAndFaceChange* page = Open(man.get());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(panel->setCoordinate(nullptr));
    auto outfit = std::make_shared<CoordinateData>("Sunday");
    outfit->Set(CoordinateData::Type::Costume, Cape);
    ASSERT_TRUE(panel->setCoordinate(outfit));
    EXPECT_EQ(panel->TmpCostumeItemId(), Cape);
    // The costume row depends on the wearer, so the expected id is worked out from the man and the
    // cape instead of being written as a number.
    EXPECT_EQ(panel->TmpCostumeId(), CostumeChangePanel::getCostumeId(man.get(), Cape, Page::Costume));
    EXPECT_TRUE(panel->isChanged());
    panel->Close();
    Frames(2);

    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get(), AreaName::area_orchard);
    ASSERT_NE(Open(imu.get()), nullptr);
    // The same outfit that the man accepted is used, so the refusal can only come from the wearer.
    EXPECT_FALSE(panel->setCoordinate(outfit));
    // The panel was opened anew for the imu, so 0 shows that nothing of the refused outfit was
    // kept.
    EXPECT_EQ(panel->TmpCostumeItemId(), 0u);
}

} // namespace
} // namespace kingdom::hair_and_face_change_test
