// FileSystem: the server copy of the save files (one JSON text per file), the restore of a slot from it and the gifts handed out again after it.
#include <set>
#include <string>
#include <vector>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Json.h"
#include "platform/engine/Debug.h"
#include "world/save/SaveVersion.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Used when ten draws in a row give 0.
constexpr uint32_t fallbackServerChecker = 0x5EED1234;

// Matches the version name anywhere in the name, so a slot prefix or a suffix around it makes no
// difference.
bool isVersionFile(std::string_view name)
{
    return name.find(WorldData::GetSaveFileName(WorldData::SaveFileName::Version)) != std::string_view::npos;
}

// Reads the last four bytes as a little-endian number: 01 02 00 00 gives 0x0201, or 513. The
// caller must make sure there are at least four bytes, because size() - 4 wraps around on a
// shorter vector.
uint32_t readCheckValue(const std::vector<uint8_t>& bytes)
{
    const size_t at = bytes.size() - 4;
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would not
    // fit after the shift by 24.
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// One file of a checked restore answer.
struct RestoredFile {
    std::string name;
    std::vector<uint8_t> bytes; // the stored form (without the check value); the text of the version
    bool isVersion = false;
};

} // namespace

// Zero is kept out because StageWorldFromServer refuses a set whose check value is 0.
// ConvertServerData passes the value on for each file, so it must not change between the files of
// one set: a restore also refuses files whose values differ.
void FileSystem::CreateServerChecker()
{
    serverSaveChecker = 0;
    for (int i = 0; i < 10 && serverSaveChecker == 0; ++i) {
        serverSaveChecker = static_cast<uint32_t>(EngineUtility::Random());
    }
    if (serverSaveChecker == 0) {
        serverSaveChecker = fallbackServerChecker;
    }
}

// Returns a JSON object with one member, the file name, holding plain text for the version file
// and Base64 for the others. A missing or empty source gives nullopt, never an object with an
// empty value.
std::optional<std::string> FileSystem::ConvertServerData(std::string_view fileName)
{
    std::string value;
    if (isVersionFile(fileName)) {
        const std::optional<std::vector<uint8_t>> text =
            ReadFile(getSaveFolder() + std::string(fileName) + std::string(orgFileKey));
        if (!text || text->empty()) {
            return std::nullopt;
        }
        value.assign(text->begin(), text->end());
    } else {
        // A plain twin means a local save wrote the file last: the compressed form is made anew
        // from it, so the server never gets an older state of the file.
        const std::string plainName = getSaveFolder() + std::string(fileName) + std::string(orgFileKey);
        if (IsFileExists(plainName)) {
            const std::optional<std::vector<uint8_t>> plain = ReadFile(plainName);
            // An unreadable or empty plain file ends the conversion here instead of falling back
            // to the compressed form, which may be older.
            if (!plain || plain->empty() ||
                !CompressZip::Compress(FullPath(getSaveFolder() + std::string(fileName)), *plain)) {
                return std::nullopt;
            }
        }
        const std::vector<uint8_t> bytes = SaveManager::ReadSaveFile(fileName, serverSaveChecker);
        if (bytes.empty()) {
            return std::nullopt;
        }
        value = engine::Base64::Encode(bytes);
    }
    engine::JsonValue object = engine::JsonValue::object();
    object[std::string(fileName)] = value;
    return engine::Json::Dump(object);
}

// Staging comes first because it checks the whole answer: a refused answer returns before any
// local save data is deleted.
bool FileSystem::RecoverWorldFromServer(const nlohmann::ordered_json& answer)
{
    if (!StageWorldFromServer(answer)) {
        return false;
    }
    DeleteLocalSaveData();
    if (!FinalyzeSaveTemp(false)) {
        stagedGifts.reset();
        engine::Debug::LogError("restore refused: the commit failed");
        return false;
    }
    if (stagedGifts) {
        reloadGifts = std::move(stagedGifts);
        // Moving from an optional leaves it engaged with a moved-from value, so it takes the reset
        // to make it empty.
        stagedGifts.reset();
    }
    return true;
}

// Checks the whole answer in memory and writes only afterwards. The gifts stay in a local until
// the last file is written, so a false return leaves none staged.
bool FileSystem::StageWorldFromServer(const nlohmann::ordered_json& answer)
{
    stagedGifts.reset();
    if (!answer.is_object()) {
        return false;
    }
    const std::vector<std::string> expected = WorldData::GetSaveFileNames(true);
    const std::set<std::string> known(expected.begin(), expected.end());
    std::set<std::string> seen;
    std::vector<RestoredFile> files;
    std::optional<ReloadGifts> gifts;
    std::optional<uint32_t> checkValue;
    const auto refuse = [](std::string_view name, std::string_view why) {
        engine::Debug::LogError("restore refused at \"" + std::string(name) + "\": " + std::string(why));
        return false;
    };

    for (const auto& [name, value] : answer.items()) {
        if (name == "reload_gift") {
            if (!value.is_object()) {
                continue;
            }
            // Engaged even if no entry proves usable; the commit then replaces earlier pending
            // gifts with an empty list.
            gifts.emplace();
            for (const auto& [key, entry] : value.items()) {
                (void)key;
                const std::optional<std::string> id = entry.is_object() ? engine::Json::GetString(entry, "item_id") : std::nullopt;
                const std::optional<std::string> count =
                    entry.is_object() ? engine::Json::GetString(entry, "item_count") : std::nullopt;
                if (!id || !count) {
                    continue;
                }
                // Entries with the same id add up: counts of 3 and 2 give 5. Ids of 0 and totals
                // below 1 are dropped later, in AddReloadGift.
                const uint32_t itemId = EngineUtility::ParseUInt(*id);
                (*gifts)[itemId] += EngineUtility::ParseInt(*count);
            }
            continue;
        }
        // With position 0, rfind tests only the start of the name: "ws_info" goes on, "sys_config"
        // is passed over without refusing the answer.
        if (name.rfind("ws", 0) != 0) {
            continue;
        }
        if (WorldData::IsSkipSaveFile(name)) {
            continue;
        }
        // A name from the server is used as a file name only when it is one of the save files.
        if (!known.contains(name)) {
            return refuse(name, "no save file of this name");
        }
        if (!seen.insert(name).second) {
            return refuse(name, "sent twice");
        }
        if (!value.is_string()) {
            return refuse(name, "not a text");
        }
        const std::string& text = value.get_ref<const std::string&>();
        if (isVersionFile(name)) {
            if (!SaveVersion(text).IsCurrentVersion()) {
                return refuse(name, "unknown save version");
            }
            files.push_back({name, std::vector<uint8_t>(text.begin(), text.end()), true});
            continue;
        }
        std::optional<std::vector<uint8_t>> bytes = engine::Base64::Decode(text);
        // Four bytes of check value plus at least one of content; exactly four would leave an
        // empty file.
        if (!bytes || bytes->size() < 5) {
            return refuse(name, "not a stored file with its check value");
        }
        const uint32_t check = readCheckValue(*bytes);
        // The first stored file sets the value and must not carry 0; each later one must repeat
        // it. After 0x201, a file with 0x202 refuses the whole answer. The version text carries no
        // check value and takes no part.
        if (checkValue ? check != *checkValue : check == 0) {
            return refuse(name, "check value does not match");
        }
        checkValue = check;
        bytes->resize(bytes->size() - 4);
        files.push_back({name, std::move(*bytes), false});
    }
    // Comparing sizes is enough, since seen holds only known names, each once.
    if (seen.size() != known.size()) {
        return refuse("", "the answer lacks save files");
    }

    // Everything is consistent: write the set under temporary names; the slot is not touched.
    CreateSaveTemp();
    for (const RestoredFile& file : files) {
        const bool written = file.isVersion
                                 ? WriteVersionText(file.name, std::string(file.bytes.begin(), file.bytes.end()))
                                 : WriteFile(std::string(tmpSaveFolder) + file.name, file.bytes);
        // A partly written set must not stay behind, or a later commit could take it for a
        // complete one.
        if (!written) {
            AbandonSaveTemp();
            return refuse(file.name, "the temporary file could not be written");
        }
    }
    stagedGifts = std::move(gifts);
    return true;
}

// Commits what StageWorldFromServer left under temporary names. If the commit fails, the gifts
// stay staged until AbandonStagedWorld or the next staging clears them.
bool FileSystem::CommitStagedWorld()
{
    const std::vector<std::string> staged = ListFiles(std::string(tmpSaveFolder) + "ws*");
    // Checked before the deletions below, so a call with nothing staged leaves the slot alone.
    if (staged.empty()) {
        return false;
    }
    deleteWorldFilesBesides(staged);
    DeleteLocalSavePC();
    deleteMailbox();
    // With true the commit also removes the plain twins, which a load would otherwise prefer to
    // the restored compressed files.
    if (!FinalyzeSaveTemp(true)) {
        engine::Debug::LogError("file store: the staged server copy could not be committed");
        return false;
    }
    resetLocalSaveRecords();
    if (stagedGifts) {
        reloadGifts = std::move(stagedGifts);
        stagedGifts.reset();
    }
    return true;
}

// Drops files and gifts together, so that the gifts of one answer cannot be paired with the world
// of another.
void FileSystem::AbandonStagedWorld()
{
    AbandonSaveTemp();
    stagedGifts.reset();
}

// Call this once the restored world is loaded: without a living player the pending gifts are lost,
// not kept for a later call.
void FileSystem::AddReloadGift()
{
    if (!reloadGifts) {
        return;
    }
    // Taken first: the gifts are given once, and forgotten also when nobody can take them.
    const ReloadGifts gifts = std::move(*reloadGifts);
    reloadGifts.reset();
    HumanData* player = WorldData::PlayerData();
    if (player == nullptr || player->IsDeadViewPC() || !player->IsLiving()) {
        return;
    }
    for (const auto& [itemId, count] : gifts) {
        if (itemId == 0 || count < 1) {
            continue;
        }
        const MasterItem* item = Master::GetItemRecord(itemId);
        // Charged and ticket items come back with the account's own tables.
        if (item != nullptr &&
            (item->Category() == ArticleCategory::None || item->Category() == ArticleCategory::RightToUse)) {
            player->AddItem(itemId, count, false, false);
        }
    }
}

} // namespace kingdom
