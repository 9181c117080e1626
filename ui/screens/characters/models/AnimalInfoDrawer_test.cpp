// Tests of the character info labels and the marker icon: no creature, a steward, an owned and a stray Imu, a citizen, formats and markers.
#include "ui/screens/characters/models/AnimalInfoDrawer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/screens/characters/profile/CharacterMarkerIcon.h"

namespace kingdom::animal_info_drawer_test {
namespace {

// Fills a small layout from different creatures and reads the label texts back. SetUp builds the
// labels and the marker under one holder and binds them by child name; the drawer's other rows
// stay unbound, so each run also passes over missing labels. The tests then call Initialize with
// nothing, a steward, an Imu or the player and compare with the system texts.
class CharacterInfoTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15102);
        holder = engine::GameObject::Create("Info", &root->GetGameObject());
        for (const char* name : {"Name", "Job", "SexDetails", "Relation", "Agility", "Money"}) {
            engine::GameObject::Create(name, holder)->AddComponent<engine::UILabel>();
        }
        engine::GameObject* marker = engine::GameObject::Create("Marker", holder);
        marker->AddComponent<engine::UISprite>();
        icon = marker->AddComponent<CharacterMarkerIcon>();
        drawer = holder->AddComponent<AnimalInfoDrawer>();
        // SexFormat is not given, so its name stays empty and the value passes through as it is,
        // just as with the two formats given as empty strings.
        drawer->ReadFields(nlohmann::ordered_json{{"NameLabel", "Name"},
                            {"JobLabel", "Job"},
                            {"SexDetailsLabel", "SexDetails"},
                            {"RelationLabel", "Relation"},
                            {"AgilityLabel", "Agility"},
                            {"AgilityFormat", ""},
                            {"MoneyLabel", "Money"},
                            {"MoneyFormat", ""},
                            {"MarkerIcon", "Marker"}});
    }

    // Takes only names that SetUp created as labels, since neither the child nor its component is
    // checked for null.
    std::string Text(const char* path) const { return holder->FindChild(path)->GetComponent<engine::UILabel>()->Text(); }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

    engine::GameObject* holder = nullptr;
    AnimalInfoDrawer* drawer = nullptr;
    CharacterMarkerIcon* icon = nullptr;
};

TEST_F(CharacterInfoTest, NoCreatureEmptiesTheLabelsButTheJob)
{
    // Both labels get a text beforehand, so a row that is left alone can be told from one that is
    // emptied.
    holder->FindChild("Job")->GetComponent<engine::UILabel>()->SetText("Knight");
    holder->FindChild("Name")->GetComponent<engine::UILabel>()->SetText("Someone");
    drawer->Initialize(nullptr);
    EXPECT_EQ(Text("Job"), "Knight");
    EXPECT_EQ(Text("Name"), "");
    EXPECT_EQ(Text("Relation"), "");
    EXPECT_EQ(AnimalInfoDrawer::parseFormat(""), "{0}");
}

TEST_F(CharacterInfoTest, StewardsAndImusShowTheirOwnSexAndRelation)
{
    auto steward = AnimalData::Create<StewardData>(WorldData::SaveData()->Today().get(), AreaName::area_tavern1);
    drawer->Initialize(steward.get());
    EXPECT_NE(Text("SexDetails").find(System(SystemText::AdultFemale)), std::string::npos);
    EXPECT_EQ(Text("Relation"), System(SystemText::Acquaintance));

    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get());
    drawer->Initialize(imu.get());
    EXPECT_EQ(Text("Relation"), System(SystemText::Unknown)) << "a stray";
    imu->SetOwner(WorldData::FindHuman(HumanData::PlayerId()));
    // Setting the owner does not touch the label by itself; the drawer has to be initialized again
    // before Unknown turns into Pet.
    drawer->Initialize(imu.get());
    EXPECT_EQ(Text("Relation"), System(SystemText::Pet));
    // The money row is bound in this layout, so the empty text comes from the creature not being a
    // citizen.
    EXPECT_EQ(Text("Money"), "") << "citizens only";
}

TEST_F(CharacterInfoTest, ACitizenShowsItsNumbersInTheLayoutsFormats)
{
    const std::shared_ptr<HumanData> player = WorldData::FindHuman(HumanData::PlayerId());
    ASSERT_NE(player, nullptr);
    // Five digits are the point here: a smaller amount such as 999 would show no separator.
    player->SetMoney(12345);
    drawer->Initialize(player.get());
    EXPECT_EQ(Text("Agility"), std::to_string(player->AgilityNow())) << "an empty format is {0}";
    // The comma form is searched for within the text rather than compared whole, so a currency
    // text around it would not break the test.
    EXPECT_NE(Text("Money").find("12,345"), std::string::npos);
    EXPECT_EQ(drawer->Data(), player.get());
}

TEST_F(CharacterInfoTest, TheMarkerShowsOnlyWithAMarkerNumber)
{
    const std::shared_ptr<HumanData> player = WorldData::FindHuman(HumanData::PlayerId());
    drawer->Initialize(player.get());
    EXPECT_FALSE(icon->isIconEnable()) << "marker 0";
    EXPECT_FALSE(icon->Icon()->Enabled());
    player->SetMarker(3);
    // The icon picks up the new marker number within a frame, without another Initialize of the
    // drawer.
    Frames(1);
    EXPECT_EQ(icon->currentMarker(), "marker_3");
    EXPECT_TRUE(icon->Icon()->Enabled());
}

} // namespace
} // namespace kingdom::animal_info_drawer_test
