// The device settings object: its serialized form and its file "sys_config".
#include "core/system/LocalSaveData.h"

#include "core/storage/FileSystem.h"

namespace kingdom {

namespace {
// Turns the settings object into a record of named members and back, and stores it as one
// enciphered file. ToSerial and FromSerial form a pair: the member names are the file format, so a
// name changed or added in one must be changed in the other. Reading is all or nothing, since one
// member that cannot be read rejects the whole object rather than leaving a default in its place.
template <class E>
int32_t EnumValue(E e)
{
    return static_cast<int32_t>(e);
}
} // namespace

engine::SerialValue LocalSaveData::ToSerial() const
{
    engine::SerialObject object;
    object.type = std::string(SerialTypeName);
    auto& m = object.members;
    m.insert_or_assign("tutorial", tutorial);
    m.insert_or_assign("bgmVolume", bgmVolume);
    m.insert_or_assign("seVolume", seVolume);
    m.insert_or_assign("saveFlag", saveFlag);
    m.insert_or_assign("warpFlag", warpFlag);
    // Enums are stored as their numbers, so renumbering an enumerator (High is 1) would change the
    // meaning of files already written.
    m.insert_or_assign("exploreAnimationMode", EnumValue(exploreAnimationMode));
    m.insert_or_assign("battleAnimationMode", EnumValue(battleAnimationMode));
    m.insert_or_assign("autoExploreVibration", EnumValue(autoExploreVibration));
    m.insert_or_assign("startDate", engine::SerialTraits<DateTime>::To(startDate));
    m.insert_or_assign("nameType", EnumValue(nameType));
    m.insert_or_assign("namePlateCategory", namePlateCategory);
    m.insert_or_assign("needCacheClear", needCacheClear);
    m.insert_or_assign("isVibration", isVibration);
    return engine::SerialValue(std::move(object));
}

std::optional<LocalSaveData> LocalSaveData::FromSerial(const engine::SerialValue& value)
{
    const auto* object = value.Get<std::shared_ptr<engine::SerialObject>>();
    // The order matters: the value may hold no object at all, or a null pointer, and both must be
    // ruled out before the type name is read.
    if (!object || !*object || (*object)->type != SerialTypeName) {
        return std::nullopt;
    }
    // The getters give no result to check one by one; info remembers a failure and is asked once,
    // after the last member.
    engine::SerialInfo info(**object);
    LocalSaveData data;
    data.tutorial = info.GetInt32("tutorial");
    data.bgmVolume = info.GetSingle("bgmVolume");
    data.seVolume = info.GetSingle("seVolume");
    data.saveFlag = info.GetBoolean("saveFlag");
    data.warpFlag = info.GetBoolean("warpFlag");
    data.exploreAnimationMode = static_cast<AnimationMode>(info.GetInt32("exploreAnimationMode"));
    data.battleAnimationMode = static_cast<AnimationMode>(info.GetInt32("battleAnimationMode"));
    data.autoExploreVibration = static_cast<AutoExploreVibrationMode>(info.GetInt32("autoExploreVibration"));
    if (auto date = engine::SerialTraits<DateTime>::From(info.GetValue("startDate"))) {
        data.startDate = *date;
    } else {
        // The date is converted outside info, so a bad date has to be reported by hand for the
        // check below to see it.
        info.Fail();
    }
    data.nameType = static_cast<NameType>(info.GetInt32("nameType"));
    data.namePlateCategory = info.GetInt32("namePlateCategory");
    data.needCacheClear = info.GetBoolean("needCacheClear");
    data.isVibration = info.GetBoolean("isVibration");
    if (info.Failed()) {
        return std::nullopt;
    }
    return data;
}

std::shared_ptr<LocalSaveData> LocalSaveData::ReadFile(FileSystem& files)
{
    auto data = files.ReadCryptoObj<LocalSaveData>(Filename, true);
    return data ? std::make_shared<LocalSaveData>(*data) : nullptr;
}

bool LocalSaveData::WriteFile(FileSystem& files, const LocalSaveData& data)
{
    return files.WriteCryptoObj(Filename, data);
}

} // namespace kingdom
