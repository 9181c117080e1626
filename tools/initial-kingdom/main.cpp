// initial-kingdom: writes the starting kingdoms of a new game (init7943/<language>/new1..new8) with the game's own creation and save code.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "economy/FarmData.h"
#include "people/citizen/HumanData.h"
#include "people/being/NameData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyTraveler.h"
#include "society/FriendInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace {

using namespace kingdom;
namespace fs = std::filesystem;
using Sex = ProfileData::SexCode;

// The kingdom that holds the family line and the engaged couple, and the bride's home.
constexpr int32_t familiesZone = 4;
constexpr AreaName engagedHome = AreaName::area_suburb1_4;
// The old couple's home, and the days the wife has left: she dies in the kingdom's first days.
constexpr AreaName oldCoupleHome = AreaName::area_suburb1_5;
constexpr int16_t oldWifeDays = 6;
// The kingdom whose knights' order and council sit from the start: a captain, who also chairs the
// council, and two knights, who judge the knights' selection.
constexpr int32_t councilZone = 6;
constexpr int32_t knightCount = 3;
// Settlers the sixth kingdom gains besides, so that its knights' selection fills its bracket.
constexpr int32_t entrantSettlers = 3;

struct Language {
    Languages language;
    const char* folder;
};

// The tavern's and the library's steward, each made once and standing at her workplace.
bool makeStewards()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    for (const AreaName workplace : {AreaName::area_tavern1, AreaName::area_library}) {
        std::shared_ptr<StewardData> steward =
            AnimalData::Create<StewardData>(info ? info->Today().get() : nullptr, workplace);
        if (!steward) {
            return false;
        }
        steward->SetNowArea(workplace);
        WorldData::AddAnimal(steward);
    }
    return true;
}

// A child of mama conceived, born and raised to the given age as the kingdom raises its children:
// a baby, a toddler from 1, a pupil from 3, an adult of the people from 6. None when the couple
// cannot have a child.
std::shared_ptr<HumanData> raiseChild(const std::shared_ptr<HumanData>& mama, Sex sex, int32_t years)
{
    const auto name = NameData::Name(sex);
    std::shared_ptr<HumanData> child = name ? WorldData::CreateBaby(mama, *name, sex, false) : nullptr;
    if (!child || !child->Profile()) {
        return nullptr;
    }
    // The birth lies a pregnancy ahead; the years move it into the past.
    child->Profile()->BackInitAge(years);
    child->DecLifeYear(years);
    child->ChangeToBaby();
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        companys->AddListHuman(child);
    }
    if (years >= ProfileData::AgeTodder) {
        child->ChangeToToddler();
    }
    if (years >= ProfileData::AgeStudent) {
        child->ChangeToStudent();
    }
    if (years >= ProfileData::AgeAdult) {
        child->ChangeToAdult();
    }
    return child;
}

// A settler of that sex, made older by the given years.
std::shared_ptr<HumanData> makeSettler(Sex sex, int32_t extraYears)
{
    const auto name = NameData::Name(sex);
    const auto family = NameData::Family();
    std::shared_ptr<HumanData> man = name && family ? WorldData::CreateAdult(*name, *family, sex) : nullptr;
    if (man && man->Profile()) {
        man->Profile()->BackInitAge(extraYears);
    }
    return man;
}

// Three generations of one household line: an old couple, their grown daughter married to a
// settler, and her small son.
bool makeFamilyLine()
{
    const std::shared_ptr<HumanData> grandfather = makeSettler(Sex::Male, 21);
    const std::shared_ptr<HumanData> grandmother = makeSettler(Sex::Female, 20);
    if (!grandfather || !grandmother || !WorldData::MarriageHumans(grandfather, grandmother, AreaName::unknown)) {
        return false;
    }
    const std::shared_ptr<HumanData> daughter = raiseChild(grandmother, Sex::Female, 8);
    const std::shared_ptr<HumanData> husband = makeSettler(Sex::Male, 3);
    return daughter && husband && WorldData::MarriageHumans(husband, daughter, AreaName::unknown) &&
           raiseChild(daughter, Sex::Male, 2);
}

// A couple engaged as the kingdom's couples come to be (lovers, then a step at a time to old
// lovers, then the booking of the first free wedding day and the engagement). The bride lives
// alone in the suburb house that has a scene, where a visitor finds her.
bool makeEngagedCouple()
{
    const std::shared_ptr<HumanData> bride = makeSettler(Sex::Female, 1);
    const std::shared_ptr<HumanData> groom = makeSettler(Sex::Male, 2);
    if (!bride || !groom || !WorldData::TestFreeHouse(engagedHome) ||
        !bride->ChangeNewHouseBySelectPanel(engagedHome, false, false) || !groom->MakeSilentCouple(bride.get())) {
        return false;
    }
    for (const FriendRank rank : {FriendRank::HandLover, FriendRank::KissLover, FriendRank::OldLover}) {
        if (!groom->StepupLove(bride.get(), rank) || !bride->StepupLove(groom.get(), rank)) {
            return false;
        }
    }
    if (!WorldData::WeddingSchedules()) {
        WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
    }
    return WorldData::WeddingSchedules()->SetWedding(groom.get(), bride.get()) && groom->SetFiance(bride.get());
}

// An old couple without children in the suburb house next to the bride's; the wife has only days
// left, so whoever lives her life meets its end soon, and her husband is the heir.
bool makeOldCouple()
{
    const std::shared_ptr<HumanData> husband = makeSettler(Sex::Male, 22);
    const std::shared_ptr<HumanData> wife = makeSettler(Sex::Female, 21);
    if (!husband || !wife || !WorldData::TestFreeHouse(oldCoupleHome) ||
        !husband->ChangeNewHouseBySelectPanel(oldCoupleHome, false, false) ||
        !WorldData::MarriageHumans(husband, wife, oldCoupleHome)) {
        return false;
    }
    wife->SetLife(oldWifeDays);
    return true;
}

// The knights' order and the council: three settlers join the order, its captain first, and the
// captain becomes chairperson, which seats the next knight as the knights' deputy; then more
// settlers, who may enter the knights' selection.
bool makeKnightsAndCouncil()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys || !companys->Knights || !companys->Leaders) {
        return false;
    }
    for (int32_t i = 0; i < knightCount; ++i) {
        const std::shared_ptr<HumanData> knight = makeSettler(i % 2 == 0 ? Sex::Male : Sex::Female, 3 + i);
        if (!knight || !companys->Knights->AddKnight(knight)) {
            return false;
        }
    }
    const std::shared_ptr<HumanData> captain = companys->Knights->Leader();
    companys->Leaders->SetLeader(captain);
    if (!captain || companys->Leaders->GetMember(CompanyLeaders::Groups::Knight) == nullptr) {
        return false;
    }
    // The chairperson begins the game at home, where a visitor finds him on the first morning.
    captain->SetNowArea(captain->HomeArea());
    for (int32_t i = 0; i < entrantSettlers; ++i) {
        if (!makeSettler(i % 2 == 0 ? Sex::Female : Sex::Male, i % 3)) {
            return false;
        }
    }
    return true;
}

// A kingdom without a player: households of adults in the free houses, a few travellers, leaving
// traveller homes free for the new player, and the two stewards; the fourth kingdom also holds a
// family line of three generations, an engaged couple and an old couple, the sixth a knights'
// order and a council.
bool makeKingdom(int32_t zone, int32_t seed)
{
    engine::Random::InitState(seed + zone);
    EngineUtility::SetEnableRandomAwake();
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    WorldData::SetFarmDatas(std::make_shared<FarmData>());
    WorldData::initWeathers();
    WorldData::SetIsMakingInitialData(true);
    const int32_t adults = 6 + zone;
    int32_t made = 0;
    for (int32_t i = 0; i < adults; ++i) {
        // The family line and the couple come after the first settler, who stands in for the
        // player while the kingdom is made (so their weddings and births are nobody's player
        // record), and before the others, while the bride's home is still free.
        if (i == 1 && zone == familiesZone && (!makeFamilyLine() || !makeEngagedCouple())) {
            return false;
        }
        const Sex sex = i % 2 == 0 ? Sex::Male : Sex::Female;
        const auto name = NameData::Name(sex);
        const auto family = NameData::Family();
        if (name && family && WorldData::CreateAdult(*name, *family, sex)) {
            ++made;
        }
    }
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys(); companys && companys->Traveler) {
        for (int32_t i = 0; i < 2 && companys->Traveler->CountFreeHome() > 2; ++i) {
            companys->Traveler->Welcome(Sex::Unknown);
        }
    }
    const bool staffed = makeStewards();
    // Made last, so the kingdom's other people are drawn as before.
    const bool old = zone != familiesZone || makeOldCouple();
    const bool council = zone != councilZone || makeKnightsAndCouncil();
    WorldData::SetIsMakingInitialData(false);
    return made > 0 && staffed && old && council;
}

// A starting kingdom holds no player: the settler who stood in for one while the kingdom was made
// becomes a plain citizen, with the starting money a new game gives every citizen but its player.
// The money is drawn last, so the kingdom's other people are as before, and it is in the files, so
// a new game's set-up draws for the others as before.
bool releaseStandIn()
{
    HumanData* standIn = WorldData::PlayerData();
    HumanData::SetPlayerId(0);
    if (standIn) {
        FileSystem::GiveStartingMoney(*standIn);
    }
    return HumanData::PlayerId() == 0;
}

// A kingdom written before, read back from the resource folder as a new game's set-up reads it. The
// progress record is also kept as the file holds it (the load's repairs draw new beings, whose ids
// it counts): that record as read is the one written again.
bool readKingdom(FileSystem& files, int32_t zone)
{
    ResourceLoad::SetIz(static_cast<ResourceLoad::initialZone>(zone - 1));
    const std::string info = WorldData::GetSaveFileName(WorldData::SaveFileName::Info);
    if (!files.CopyStartingKingdom() || !SaveManager::LoadOpen(info, true)) {
        return false;
    }
    std::shared_ptr<SaveInfo> record = SaveInfo::Load5792();
    SaveManager::Dispose();
    if (!record || !WorldData::Load(true)) {
        return false;
    }
    WorldData::SetSaveData(std::move(record));
    return true;
}

// Whether a file of a kingdom read back is written again from the game's save: the progress record
// and the citizens' creature files, which hold the player and the money; the others are kept as they
// were, so the load's repairs (which a new game's load makes again) stay out of them.
bool writtenAgain(const std::string& name)
{
    using File = WorldData::SaveFileName;
    for (const File file : {File::Info, File::Animals1, File::Animals2, File::Animals3, File::Animals4, File::Animals5}) {
        if (name == WorldData::GetSaveFileName(file)) {
            return true;
        }
    }
    return false;
}

bool readFile(const fs::path& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes the bytes whole; false, with the file named, when the write did not get through.
template <typename Bytes>
bool writeFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "initial-kingdom: " << path.string() << " could not be written\n";
        return false;
    }
    return true;
}

// The slot's record files compressed, the version text plain, as the file store copies them; with
// again, the files writtenAgain does not name are copied from the kingdom read back as they are.
bool writeSet(const fs::path& slot, const fs::path& dir, bool again)
{
    fs::create_directories(dir);
    for (const std::string& name : WorldData::GetSaveFileNames(false)) {
        if (again && !writtenAgain(name)) {
            const std::string file = name == "ws_version" ? name + "_org" : name;
            const auto kept = ResourceLoad::InitialData(file);
            if (!kept) {
                std::cerr << "initial-kingdom: the kingdom read back has no " << name << "\n";
                return false;
            }
            if (!writeFile(dir / ("sv1_" + file), *kept)) {
                return false;
            }
            continue;
        }
        std::vector<uint8_t> bytes;
        if (!readFile(slot / ("sv1_" + name + "_org"), bytes)) {
            std::cerr << "initial-kingdom: the save left no " << name << "\n";
            return false;
        }
        if (name == "ws_version") {
            if (!writeFile(dir / "sv1_ws_version_org", bytes)) {
                return false;
            }
            continue;
        }
        if (!FileSystem::CompressZip::Compress((dir / ("sv1_" + name)).string(), bytes)) {
            std::cerr << "initial-kingdom: " << name << " could not be written\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Writes OUT/init7943/<en|jp>/new1..new8: eight small kingdoms per language, made and saved\n"
                 "by the game itself, each without a player, with free traveller homes for the new player and\n"
                 "the tavern's and the library's steward."};
    std::string resources = engine::Resources::Root();
    std::string out;
    int32_t seed = 7943;
    std::vector<int32_t> zones{1, 2, 3, 4, 5, 6, 7, 8};
    app.add_option("out", out, "resource folder to write into (usually resources)")->required();
    app.add_option("--resources", resources, "resource folder the design data is read from");
    app.add_option("--seed", seed, "base of the random seeds (zone n uses seed + n)");
    bool again = false;
    app.add_flag("--again", again,
                 "read each kingdom back from the resource folder and write it again without its player, rather than make it anew");
    app.add_option("--zones", zones, "only these kingdoms (1 to 8), the others are left as they are")
        ->check(CLI::Range(1, 8));
    CLI11_PARSE(app, argc, argv);

    std::string pattern = (fs::temp_directory_path() / "initial-kingdom-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::cerr << "initial-kingdom: no temporary folder\n";
        return 1;
    }
    const fs::path temp = pattern;
    engine::Application::SetPersistentDataPath(temp.string());
    engine::Resources::SetRoot(resources);

    int rc = 0;
    for (const Language& lang : {Language{Languages::English, "en"}, Language{Languages::Japanese, "jp"}}) {
        for (const int32_t zone : zones) {
            if (rc != 0) {
                break;
            }
            engine::PlayerPrefs::Reset();
            SaveManager::Reset();
            WorldData::Reset();
            LanguageSettings::SetCurrentLanguage(lang.language);
            engine::Runtime runtime;
            engine::GameObject* holder = engine::GameObject::Create("GameSystem");
            FileSystem* files = holder->AddComponent<FileSystem>();
            holder->AddComponent<GameSystem>();
            holder->AddComponent<ResourceLoad>();
            const fs::path dir = fs::path(out) / "init7943" / lang.folder / ("new" + std::to_string(zone));
            if (!files || !(again ? readKingdom(*files, zone) : makeKingdom(zone, seed)) || !releaseStandIn()) {
                std::cerr << "initial-kingdom: kingdom new" << zone << " (" << lang.folder << ") could not be made\n";
                rc = 1;
                break;
            }
            if (!WorldData::Save()) {
                std::cerr << "initial-kingdom: kingdom new" << zone << " (" << lang.folder << ") could not be saved\n";
                rc = 1;
                break;
            }
            if (!writeSet(temp / "Contents", dir, again)) {
                rc = 1;
                break;
            }
            std::cout << dir.string() << ": " << WorldData::Companys()->dictHumansData.size() << " citizens\n";
            engine::DestroyImmediate(holder);
        }
    }
    WorldData::Reset();
    std::error_code ec;
    fs::remove_all(temp, ec);
    return rc;
}
