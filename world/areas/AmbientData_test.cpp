// Tests of AmbientData: reading emitter lists by section and key, their loop flags, retrying a missing resource, and placing the emitters made from the template.
#include "world/areas/AmbientData.h"

#include <filesystem>
#include <fstream>
#include <cctype>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "field/FieldComponents.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace kingdom::ambient_data_test {
namespace {

namespace fs = std::filesystem;

// An emitter entry with every required key.
std::string emitter(const char* name, const char* x = "1", const char* extra = "")
{
    // The entry is assembled as raw JSON text without escaping, so the arguments must not contain
    // quotes or backslashes. The extra text lands right after "max" and therefore has to start
    // with a comma.
    return std::string(R"({"x": ")") + x + R"(", "y": "2", "z": "3", "name": ")" + name +
           R"(", "delay": "1.5", "min": "4", "max": "9")" + extra + "}";
}

// A temporary resource folder whose "AmbientData" the test writes.
class AmbientTable : public ::testing::Test {
protected:
    // The process id and the test name go into the folder name, so tests running in parallel do
    // not overwrite each other's table. AmbientData is reset because its table is static and may
    // still hold what an earlier test read.
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("ambient_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AmbientData::Reset();
    }
    void TearDown() override
    {
        AmbientData::Reset();
        engine::Resources::SetRoot("");
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed cleanup cannot fail the
        // test.
        fs::remove_all(root, ignored);
    }
    // The temporary stream closes at the end of its statement, so the text is in the file before
    // the resources are unloaded. AmbientData is deliberately not reset here: a table it has
    // already read stays in use after a second Write.
    void Write(const std::string& text)
    {
        std::ofstream(root / "Text" / "AmbientData.txt", std::ios::binary) << text;
        ResourceLoad::Unload();
    }
    // A missing list and an empty one both come out as no names, so tests that must tell them
    // apart check the optional itself.
    static std::vector<std::string> names(const std::optional<AmbientData::DataList>& list)
    {
        std::vector<std::string> out;
        for (const auto& data : list.value_or(AmbientData::DataList{})) {
            out.push_back(data.FileName);
        }
        return out;
    }
    engine::Runtime runtime;
    fs::path root;
};

TEST_F(AmbientTable, ListsEndAtTheFirstMissingOrNullNumberAndReadEveryField)
{
    // The first area has members 1, 2 and 4, and the second has null at 2 with a valid entry
    // behind it. The two lists cover both ways in which the walk ends.
    Write(R"({"area": {"area_port1": {"1": )" + emitter("wave", "12.5") + R"(, "2": )" +
          emitter("gull", "-8", R"(, "interval_min": "3", "interval_max": "7.5")") + R"(, "4": )" + emitter("late") +
          R"(}, "area_port2": {"1": )" + emitter("bell") + R"(, "2": null, "3": )" + emitter("after") + R"(}}})");

    const auto port1 = AmbientData::GetAreaData(AreaName::area_port1);
    ASSERT_TRUE(port1);
    // The size check is fatal because the lines below index the first two entries.
    ASSERT_EQ(port1->size(), 2u) << "members 1, 2 and 4: the walk stops at 3";
    const AmbientData::Data& wave = (*port1)[0];
    // Only x is given by the caller; 2 and 3 are the fixed y and z of the helper.
    EXPECT_EQ(wave.Position, engine::Vector3(12.5f, 2.0f, 3.0f));
    EXPECT_EQ(wave.FileName, "wave");
    EXPECT_FLOAT_EQ(wave.DelayVolumeTime, 1.5f);
    EXPECT_FLOAT_EQ(wave.HoseiMin, 4.0f);
    EXPECT_FLOAT_EQ(wave.HoseiMax, 9.0f);
    EXPECT_FLOAT_EQ(wave.IntervalMin, 0.0f) << "no interval: 0";
    EXPECT_FLOAT_EQ(wave.IntervalMax, 0.0f);
    EXPECT_FALSE(wave.NoneLoopFlag);
    EXPECT_FLOAT_EQ((*port1)[1].IntervalMin, 3.0f);
    EXPECT_FLOAT_EQ((*port1)[1].IntervalMax, 7.5f);

    EXPECT_EQ(names(AmbientData::GetAreaData(AreaName::area_port2)), std::vector<std::string>{"bell"})
        << "a null member ends the list";
}

TEST_F(AmbientTable, EachSectionHasItsKeysAndItsLoopFlag)
{
    // Each emitter is named after its section, so the loop below can compare the name with the
    // label of the case. "Bird2" is spelled with a capital on purpose.
    Write(R"({"area": {"area_port1": {"1": )" + emitter("area") + R"(}},
              "character": {"chr_horse": {"1": )" + emitter("character") + R"(}},
              "interior": {"6004": {"1": )" + emitter("interior") + R"(}},
              "zone": {"bird1": {"1": )" + emitter("zone") + R"(}, "Bird2": {"1": )" + emitter("upper") + R"(}}})");
    struct Case {
        const char* what;
        std::optional<AmbientData::DataList> list;
        bool noneLoop;
    };
    const Case cases[] = {
        {"area", AmbientData::GetAreaData(AreaName::area_port1), false},
        {"character", AmbientData::GetCharacterData("chr_horse"), false},
        {"interior", AmbientData::GetInteriorData(6004), true},
        {"zone", AmbientData::GetZoneData(WorldData::Tag::Bird1), true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.list) << c.what;
        ASSERT_EQ(c.list->size(), 1u) << c.what;
        EXPECT_EQ(c.list->front().FileName, c.what);
        EXPECT_EQ(c.list->front().NoneLoopFlag, c.noneLoop) << c.what;
    }
    // The query looks for "bird2", and the key lookup is case-sensitive, so the entry under
    // "Bird2" is not found.
    EXPECT_FALSE(AmbientData::GetZoneData(WorldData::Tag::Bird2)) << "zone keys are the tag names in lower case";
    // The name exists, but only in the area section.
    EXPECT_FALSE(AmbientData::GetCharacterData("area_port1")) << "each section has its own keys";
    EXPECT_FALSE(AmbientData::GetInteriorData(6005));
    EXPECT_FALSE(AmbientData::GetAreaData(AreaName::area_port2));
}

TEST_F(AmbientTable, AMissingResourceGivesNoneUntilItAppears)
{
    // The folder exists but holds no table yet, so the read fails and nothing is cached.
    EXPECT_FALSE(AmbientData::GetAreaData(AreaName::area_port1));
    Write(R"({"area": {"area_port1": {"1": )" + emitter("wave") + R"(}}})");
    EXPECT_EQ(names(AmbientData::GetAreaData(AreaName::area_port1)), std::vector<std::string>{"wave"})
        << "the next query reads the resource that appeared";
    EXPECT_FALSE(AmbientData::GetZoneData(WorldData::Tag::Bird1)) << "no zone section";

    // Once read, the table is kept.
    Write(R"({"area": {}})");
    // The file no longer has this area, so a list can only come from the table read before the
    // second Write.
    EXPECT_TRUE(AmbientData::GetAreaData(AreaName::area_port1));
}

TEST_F(AmbientTable, IncompleteEmittersAreLeftOutAndNonObjectsGiveNone)
{
    // Entry 1 lacks z, 3 has a JSON number for x, 4 has a number for an optional interval, and 5
    // is a plain text. Each of them is dropped for a different reason, which leaves 2 and 6.
    Write(R"({"area": {
                "area_port1": {
                    "1": {"x": "1", "y": "2", "name": "no z", "delay": "1", "min": "4", "max": "9"},
                    "2": )" + emitter("kept") + R"(,
                    "3": {"x": 1, "y": "2", "z": "3", "name": "number x", "delay": "1", "min": "4", "max": "9"},
                    "4": )" + emitter("bad interval", "1", R"(, "interval_max": 5)") + R"(,
                    "5": "not an object",
                    "6": )" + emitter("last") + R"(},
                "area_port2": "not an object",
                "area_port3": {"1": )" + emitter("x not a number", "east") + R"(}},
              "zone": ["not", "an", "object"]})");
    // Finding "last" shows that the walk goes on past dropped entries instead of stopping as it
    // does at a gap.
    EXPECT_EQ(names(AmbientData::GetAreaData(AreaName::area_port1)), (std::vector<std::string>{"kept", "last"}));
    // A key whose value is not an object gives no list at all, unlike an object whose entries are
    // all dropped.
    EXPECT_FALSE(AmbientData::GetAreaData(AreaName::area_port2));
    EXPECT_FALSE(AmbientData::GetZoneData(WorldData::Tag::Bird1));
    const auto port3 = AmbientData::GetAreaData(AreaName::area_port3);
    // The optional is tested before its size, so a missing list fails the assertion instead of
    // being dereferenced.
    ASSERT_TRUE(port3 && port3->size() == 1);
    EXPECT_FLOAT_EQ(port3->front().Position.x, 0.0f) << "a text that does not parse reads as 0";
}

// Emitters made from the shipped template.
class AmbientCreation : public ::testing::Test {
protected:
    // Component types are registered before a test asks for the template, because CreateAmbient
    // returns null when the made object has no Ambient. The parent stands away from the origin, so
    // a position taken from the parent differs from one left at zero.
    void SetUp() override
    {
        engine::Resources::SetRoot("");
        engine::RegisterEngineComponents();
        RegisterFieldComponents();
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        parent = engine::GameObject::Create("Horse");
        parent->GetTransform().SetPosition({5.0f, 1.0f, -2.0f});
    }
    // The five numbers all differ from one another and from the defaults of Data, and the flag is
    // not its default either. A value that is lost or swapped on its way to Initialize therefore
    // shows up in the checks.
    static AmbientData::Data data(const char* name, engine::Vector3 position)
    {
        AmbientData::Data d;
        d.Position = position;
        d.FileName = name;
        d.DelayVolumeTime = 2.0f;
        d.HoseiMin = 3.0f;
        d.HoseiMax = 8.0f;
        d.IntervalMin = 1.0f;
        d.IntervalMax = 4.0f;
        d.NoneLoopFlag = true;
        return d;
    }
    engine::Runtime runtime;
    engine::GameObject* parent = nullptr;
};

TEST_F(AmbientCreation, RelativeEmittersStandAtTheirParentAndCarryTheSoundsName)
{
    int asked = 0;
    // The position in the data lies far from the parent, so using it by mistake could not go
    // unnoticed. The callback captures the counter by reference and returns true from its first
    // call on.
    Ambient* made = AmbientData::CreateAmbient(3, data("amb_horse", {100.0f, 0.0f, 0.0f}), &parent->GetTransform(), true,
                                               [&](Ambient&) { return ++asked > 0; });
    ASSERT_NE(made, nullptr);
    engine::GameObject& object = made->GetGameObject();
    EXPECT_EQ(object.Parent(), parent);
    EXPECT_EQ(object.Name(), "amb_horse");
    EXPECT_EQ(object.GetTransform().Position(), parent->GetTransform().Position());
    // Standing exactly at the parent means a local offset of zero.
    EXPECT_EQ(object.GetTransform().LocalPosition(), engine::Vector3::Zero());
    EXPECT_NE(object.GetComponent<engine::AudioSource>(), nullptr);

    EXPECT_EQ(made->Id(), 3);
    EXPECT_EQ(made->AmbientName(), "amb_horse");
    EXPECT_FLOAT_EQ(made->DelayVolumeTime(), 2.0f);
    EXPECT_FLOAT_EQ(made->HoseiMin(), 3.0f);
    EXPECT_FLOAT_EQ(made->HoseiMax(), 8.0f);
    EXPECT_FLOAT_EQ(made->IntervalMin(), 1.0f);
    EXPECT_FLOAT_EQ(made->IntervalMax(), 4.0f);
    EXPECT_TRUE(made->NoneLoop());
    EXPECT_FALSE(made->Mute());
    ASSERT_TRUE(made->GetLoadedCallback());
    EXPECT_TRUE(made->GetLoadedCallback()(*made));
    // The single call is the one made by this test, so creating the emitter did not run the
    // callback.
    EXPECT_EQ(asked, 1);
}

TEST_F(AmbientCreation, AbsoluteEmittersKeepTheirPositionUnderAParent)
{
    const engine::Vector3 spot(12.0f, 0.0f, -30.0f);
    Ambient* loose = AmbientData::CreateAmbient(0, data("amb_wave", spot), nullptr, false, nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(loose->GetGameObject().GetTransform().Position(), spot);
    // A null callback is stored as an empty one, which tests as false.
    EXPECT_FALSE(loose->GetLoadedCallback());

    Ambient* held = AmbientData::CreateAmbient(0, data("amb_horse", spot), &parent->GetTransform(), false, nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetGameObject().Parent(), parent);
    // The parent is at (5, 1, -2), so a spot read as a local offset would end up at (17, 1, -32)
    // instead of (12, 0, -30).
    EXPECT_EQ(held->GetGameObject().GetTransform().Position(), spot);

    Ambient* noParent = AmbientData::CreateAmbient(0, data("amb_gull", spot), nullptr, true, nullptr);
    ASSERT_NE(noParent, nullptr);
    EXPECT_EQ(noParent->GetGameObject().GetTransform().Position(), spot) << "relative without a parent: absolute";
}

TEST_F(AmbientCreation, OneEmitterPerEntryNumberedFromZero)
{
    // The three entries differ only in name, so the pairs collected below show which index became
    // which id.
    AmbientData::CreateAmbients(AmbientData::DataList{data("a", {}), data("b", {}), data("c", {})}, &parent->GetTransform(),
                                true, nullptr);
    std::vector<std::pair<std::string, int32_t>> made;
    for (engine::GameObject* child : parent->Children()) {
        // Children without an Ambient are passed over, so only emitters are compared.
        if (Ambient* ambient = child->GetComponent<Ambient>()) {
            made.emplace_back(ambient->AmbientName(), ambient->Id());
        }
    }
    EXPECT_EQ(made, (std::vector<std::pair<std::string, int32_t>>{{"a", 0}, {"b", 1}, {"c", 2}}));

    AmbientData::CreateAmbients(std::nullopt, &parent->GetTransform(), true, nullptr);
    AmbientData::CreateAmbients(AmbientData::DataList{}, &parent->GetTransform(), true, nullptr);
    // The count is still the three from the first call: neither a missing list nor an empty one
    // adds a child.
    EXPECT_EQ(parent->Children().size(), 3u);
}

// The shipped table: every key names an area, a decimal interior id or a lower-case zone tag,
// and every emitter is complete.
TEST(ShippedAmbientData, EveryKeyIsKnownAndEveryEmitterComplete)
{
    engine::Runtime runtime;
    engine::Resources::SetRoot("");
    engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    // A table left by another test would otherwise be checked in place of the shipped one.
    AmbientData::Reset();
    // This copy serves only to list the sections and keys; the getters below read the table
    // through their own cache, so the two can be compared.
    const auto resource = ResourceLoad::Json("AmbientData");
    ASSERT_TRUE(resource) << "Text/AmbientData does not read";
    std::map<std::string, WorldData::Tag> zoneKeys;
    for (const EnumItem& item : EnumUtility::Items<WorldData::Tag>()) {
        std::string lower(item.name);
        for (char& c : lower) {
            // The cast to unsigned char is required because tolower is undefined for negative
            // values other than EOF.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        zoneKeys.emplace(lower, static_cast<WorldData::Tag>(item.value));
    }
    for (const auto& [section, lists] : resource->items()) {
        ASSERT_TRUE(lists.is_object()) << section;
        for (const auto& [key, list] : lists.items()) {
            std::optional<AmbientData::DataList> read;
            if (section == "area") {
                const AreaName area = EnumUtility::Parse<AreaName>(key);
                // The name must survive the trip to the enum and back, so a key that parses to
                // some other area or to a fallback is reported.
                ASSERT_EQ(EnumUtility::GetName(area), key) << "AmbientData: area." << key << " names no area";
                read = AmbientData::GetAreaData(area);
            } else if (section == "character") {
                read = AmbientData::GetCharacterData(key);
            } else if (section == "interior") {
                // GetInteriorData searches for the plain decimal form, so a key spelled otherwise
                // could never be found. "06004", for example, turns into "6004" and fails here; a
                // key that does not start with a number makes stoul throw, which fails the test
                // too.
                ASSERT_EQ(std::to_string(std::stoul(key)), key) << "AmbientData: interior." << key;
                read = AmbientData::GetInteriorData(static_cast<uint32_t>(std::stoul(key)));
            } else if (section == "zone") {
                // The check is fatal because at() on the next line throws for an unknown key.
                ASSERT_TRUE(zoneKeys.count(key)) << "AmbientData: zone." << key << " is no lower-case tag";
                read = AmbientData::GetZoneData(zoneKeys.at(key));
            } else {
                ADD_FAILURE() << "AmbientData: unknown section " << section;
                // No getter was called for an unknown section, so going on would only add a
                // misleading failure about a missing list.
                continue;
            }
            ASSERT_TRUE(read) << section << "." << key;
            // The raw size counts every member, so this catches gaps and nulls as well as dropped
            // entries: members 1, 2 and 4 would give 2 against 3.
            EXPECT_EQ(read->size(), list.size()) << "AmbientData: " << section << "." << key << " has incomplete emitters";
        }
    }
    EnumUtility::ResetErrorForTests();
    // The static table outlives this test, so it is dropped to keep the shipped data out of later
    // ones.
    AmbientData::Reset();
}

} // namespace
} // namespace kingdom::ambient_data_test
