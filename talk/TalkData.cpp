// TalkData: the talk-line reader and tables, the face table, the emotion effects and the end of a date.
#include "talk/TalkData.h"

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/IntegerText.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "talk/ConvertMessage.h"
#include "talk/TalkMessage.h"

namespace kingdom {

// An empty optional means not loaded yet, which differs from a table that loaded with no rows.
// Initialize tests the optional, so only a missing table triggers a read.
std::optional<std::vector<TalkData::msgData>> TalkData::msgDatas;
std::optional<std::vector<int32_t>> TalkData::talkNewDatas;
std::optional<std::vector<int32_t>> TalkData::talkSpotDatas;
std::optional<std::array<std::optional<TalkData::faceData>, TalkData::faceLimit>> TalkData::faceDatas;

namespace {

// Folds every parse failure into nullopt and leaves the reaction to the caller: a number field
// falls back to 0, a list drops the item, an ID file stops there, and a face key is skipped.
std::optional<int32_t> tryInt(std::string_view text)
{
    int64_t value = 0;
    if (IntegerText::ParseSigned(text, 4, value) != IntegerText::Status::Ok) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// A cursor over one talk line; a failed step leaves ok false.
class LineReader {
public:
    explicit LineReader(std::string_view line) : text(line) {}

    // Steps only ever clear this flag, so one failure sticks. Parse can therefore keep calling
    // steps after an error and test the flag once at the end.
    bool ok = true;

    void skipBlanks()
    {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
            ++pos;
        }
    }

    void expect(char c)
    {
        skipBlanks();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
        } else {
            ok = false;
        }
    }

    // Up to the next comma, which is consumed; an empty field keeps its comma.
    int32_t integer()
    {
        // A field that is present but not a number reads as 0 without clearing ok, so a bad number
        // does not reject the line. Without a further comma, the field runs to the end of the
        // text.
        const size_t comma = text.find(',', pos);
        const size_t end = comma == std::string_view::npos ? text.size() : comma;
        if (end == pos) {
            return 0;
        }
        const std::string_view field = text.substr(pos, end - pos);
        pos = comma == std::string_view::npos ? text.size() : comma + 1;
        return tryInt(field).value_or(0);
    }

    // Reads a braced ID list and the comma after it, if there is one. From "{3,7},2" it returns 3
    // and 7 and leaves the cursor on the 2. Items that are not numbers are dropped.
    std::vector<int32_t> list()
    {
        std::vector<int32_t> ids;
        expect('{');
        if (!ok) {
            return ids;
        }
        const size_t close = text.find('}', pos);
        // An empty "{}" counts as a failure just like a missing brace, so a talk line needs
        // something between the braces of both its lists.
        if (close == std::string_view::npos || close == pos) {
            ok = false;
            return ids;
        }
        std::string_view inner = text.substr(pos, close - pos);
        while (true) {
            const size_t comma = inner.find(',');
            if (const auto id = tryInt(inner.substr(0, comma))) {
                ids.push_back(*id);
            }
            if (comma == std::string_view::npos) {
                break;
            }
            inner.remove_prefix(comma + 1);
        }
        pos = close + 1;
        skipBlanks();
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
        }
        return ids;
    }

    // The leading comma is optional because the step before may or may not have consumed it: a
    // filled number field takes its comma, while an empty one or another quoted string leaves it.
    // There is no escape handling, so the next quote mark always ends the value.
    std::string quoted()
    {
        skipBlanks();
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
        }
        expect('"');
        if (!ok) {
            return {};
        }
        const size_t close = text.find('"', pos);
        if (close == std::string_view::npos) {
            ok = false;
            pos = text.size();
            return {};
        }
        std::string value(text.substr(pos, close - pos));
        pos = close + 1;
        return value;
    }

private:
    // Only a view: the string passed to the constructor must outlive the reader.
    std::string_view text;
    size_t pos = 0;
};

std::optional<std::vector<std::string>> readLines(std::string_view name)
{
    return ResourceLoad::Textlines(LanguageSettings::GetResourceFileName({}, name, {}));
}

// Gives the ID getters something lasting to return by reference while their tables are not loaded.
const std::vector<int32_t> noIds;

} // namespace

// Reads the fields in their fixed order, for example {12,1,{3,4},{5},2,"walk",0,0,0,"Hi","Title"},
// where 12 is the message ID and 2 the face. The closing brace and the comma after it are both
// required, on the last line of a table too. A line that breaks this shape yields a default
// msgData, not a half-filled one.
TalkData::msgData TalkData::msgData::Parse(std::string_view line)
{
    LineReader in(line);
    msgData m;
    in.expect('{');
    m.msgId = in.integer();
    m.priority = in.integer();
    if (in.ok) {
        m.chkId = in.list();
    }
    if (in.ok) {
        m.ansId = in.list();
    }
    m.face = in.integer();
    if (in.ok) {
        m.motionName = in.quoted();
    }
    // quoted() stops right after the closing quote, so this comma must be taken here. Otherwise
    // integer() would see an empty field and return 0 without moving on.
    in.expect(',');
    m.headIcon = in.integer();
    m.effectId = in.integer();
    m.optionId = in.integer();
    if (in.ok) {
        m.msgText = EngineUtility::ReplaceLineCode(in.quoted()).value_or(std::string());
    }
    if (in.ok) {
        m.msgTitle = in.quoted();
    }
    in.expect('}');
    in.expect(',');
    if (!in.ok) {
        return msgData{};
    }
    // Raises zero and negative priorities to 1, so a parsed line never carries less than that.
    if (m.priority < 2) {
        m.priority = 1;
    }
    return m;
}

std::vector<TalkData::msgData> TalkData::ReadTalkLines(const std::vector<std::string>& lines)
{
    std::vector<msgData> table;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            // A line that fails to parse still takes a slot, because getTalkData uses the message
            // ID as the index and dropping a row would shift all later ones. Empty lines take no
            // slot.
            table.push_back(msgData::Parse(line));
        }
    }
    return table;
}

std::vector<int32_t> TalkData::ReadIdLines(const std::vector<std::string>& lines)
{
    std::vector<int32_t> ids;
    for (const std::string& line : lines) {
        if (line.empty()) {
            continue;
        }
        const std::optional<int32_t> id = tryInt(line);
        if (!id) {
            // The first non-empty line that is not a number ends the list, and the IDs before it
            // are kept: "12", "", "7", "x", "9" gives 12 and 7.
            break;
        }
        ids.push_back(*id);
    }
    return ids;
}

// Safe to repeat: a table that is already present, whether read or handed in through SetTables, is
// left alone, and one whose read failed is tried again on the next call.
void TalkData::Initialize()
{
    if (!msgDatas) {
        if (auto lines = readLines(fileTalkData)) {
            msgDatas = ReadTalkLines(*lines);
        }
    }
    if (!talkNewDatas) {
        if (auto lines = readLines(fileTalkNew)) {
            talkNewDatas = ReadIdLines(*lines);
        }
    }
    if (!talkSpotDatas) {
        if (auto lines = readLines(fileTalkSpot)) {
            talkSpotDatas = ReadIdLines(*lines);
        }
    }
}

// Index 0 and below never match. The pointer refers into the table, so it must not be kept across
// SetTables or ResetClassState.
const TalkData::msgData* TalkData::getTalkData(int32_t index)
{
    if (index <= 0 || !msgDatas || static_cast<size_t>(index) >= msgDatas->size()) {
        return nullptr;
    }
    const msgData& m = (*msgDatas)[static_cast<size_t>(index)];
    // The row must carry the ID it was looked up by; a misplaced or rejected row is then reported
    // as missing instead of showing another message.
    return m.MessageId() == index ? &m : nullptr;
}

std::optional<std::string> TalkData::MsgText(int32_t index, AnimalData* spk, AnimalData* lsn)
{
    const msgData* m = getTalkData(index);
    return m ? TalkMessage::Convert(m->MessageText(), spk, lsn) : std::nullopt;
}

std::optional<std::string> TalkData::TitleText(int32_t index, AnimalData* spk, AnimalData* lsn)
{
    const msgData* m = getTalkData(index);
    return m ? TalkMessage::Convert(m->TitleText(), spk, lsn) : std::nullopt;
}

int32_t TalkData::HeadIconID(int32_t index)
{
    const msgData* m = getTalkData(index);
    return m ? m->HeadIcon() : 0;
}

std::optional<std::string> TalkData::MotionName(int32_t index, AnimalData* spk, AnimalData* lsn)
{
    const msgData* m = getTalkData(index);
    if (m == nullptr) {
        return std::nullopt;
    }
    // With no speaker to convert for, the stored name is returned as written, including anything
    // after a comma.
    if (spk == nullptr || m->MotionName().empty()) {
        return m->MotionName();
    }
    const std::string motion = ConvertMessage::Convert(m->MotionName(), spk, lsn, true, false);
    // Keeps the part before the first comma; without a comma, find gives npos and substr returns
    // the whole string.
    return motion.substr(0, motion.find(','));
}

// For a human speaker, the motion field can override the face: it is converted with the two flags
// swapped compared with MotionName, and a result above 0 wins. Anything else falls back to the
// face number of the line.
int32_t TalkData::Face(int32_t index, AnimalData* spk, AnimalData* lsn)
{
    const msgData* m = getTalkData(index);
    if (m == nullptr) {
        return 0;
    }
    if (spk == nullptr || !spk->IsHuman() || m->MotionName().empty()) {
        return m->Face();
    }
    const std::optional<int64_t> face =
        IntegerText::Signed(ConvertMessage::Convert(m->MotionName(), spk, lsn, false, true), 4);
    return face && *face > 0 ? static_cast<int32_t>(*face) : m->Face();
}

const std::vector<int32_t>& TalkData::TalkNewDatas() { return talkNewDatas ? *talkNewDatas : noIds; }

const std::vector<int32_t>& TalkData::TalkSpotDatas() { return talkSpotDatas ? *talkSpotDatas : noIds; }

const TalkData::faceData* TalkData::getFaceData(int32_t face)
{
    // Faces load on first use, independent of Initialize. If the JSON cannot be read, the optional
    // stays empty and the next call tries again.
    if (!faceDatas) {
        if (const std::optional<nlohmann::ordered_json> json = ResourceLoad::Json(fileFaceData)) {
            auto& table = faceDatas.emplace();
            const auto expression = [](const nlohmann::ordered_json& entry, const char* key) {
                const auto it = entry.find(key);
                // A missing or non-string entry is passed to Parse as an empty name, so one bad
                // key does not drop the whole face.
                const std::string name = it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
                return EnumUtility::Parse<HumanData::Expression>(name);
            };
            for (const auto& [key, entry] : json->items()) {
                // Only the faces 1 to 13 have a place in the table.
                const std::optional<int32_t> number = tryInt(key);
                if (!number || *number < 1 || *number >= faceLimit || !entry.is_object()) {
                    continue;
                }
                table[static_cast<size_t>(*number)] =
                    faceData{expression(entry, "EyeBrow"), expression(entry, "Eye"), expression(entry, "Mouse")};
            }
        }
    }
    if (!faceDatas || face <= 0 || face >= faceLimit) {
        return nullptr;
    }
    const std::optional<faceData>& entry = (*faceDatas)[static_cast<size_t>(face)];
    return entry ? &*entry : nullptr;
}

// Forgets all four tables; Initialize and getFaceData read them again when next called. Pointers
// and references handed out earlier become invalid.
void TalkData::ResetClassState()
{
    msgDatas.reset();
    talkNewDatas.reset();
    talkSpotDatas.reset();
    faceDatas.reset();
}

// Replaces the three line tables, after which Initialize reads none of them. The face table is
// untouched.
void TalkData::SetTables(std::vector<msgData> lines, std::vector<int32_t> talkNew, std::vector<int32_t> talkSpot)
{
    msgDatas = std::move(lines);
    talkNewDatas = std::move(talkNew);
    talkSpotDatas = std::move(talkSpot);
}

// Emotion 0 means no effect and has no name. Emotion 3 gives "talk_emotion_3" in a talk and
// "area_emotion_3" otherwise.
std::optional<std::string> TalkData::GetEmotionName(int32_t emotion, bool isTalk)
{
    if (emotion == 0) {
        return std::nullopt;
    }
    return std::string(isTalk ? "talk_emotion_" : "area_emotion_") + std::to_string(emotion);
}

void TalkData::AddEmotionEffect(AnimalData* target, int32_t emotion, bool isTalk)
{
    const std::optional<std::string> name = GetEmotionName(emotion, isTalk);
    if (target == nullptr || !name) {
        return;
    }
    if (isTalk) {
        target->AddEffectToOverhead(*name);
    } else {
        target->AddEffectToTop(*name);
    }
}

// Ends the date for both sides or, if either is null, for neither.
void TalkData::ExitDate(HumanData* hdSpk, HumanData* hdLsn, bool after)
{
    if (hdSpk == nullptr || hdLsn == nullptr) {
        return;
    }
    const auto endMark = [after](HumanData& self, const HumanData& other) {
        // The other side's ID is passed on only when after is set; otherwise the mark ends with
        // partner 0.
        const uint32_t partner = after ? other.ManId() : 0;
        if (self.IsDateLeader()) {
            self.EndDateMarkLeader(partner);
        } else if (self.IsDateChaser()) {
            self.EndDateMarkChaser(partner);
        }
    };
    endMark(*hdSpk, *hdLsn);
    endMark(*hdLsn, *hdSpk);
    // Runs for both sides whatever their role, so one that is neither leader nor chaser also loses
    // its date for today and its current action.
    for (HumanData* side : {hdSpk, hdLsn}) {
        side->SetTodayDate(nullptr);
        side->ResetAction();
    }
    // A gentle side still on a date may talk with the other again today; both marks have ended
    // above, so this finds nobody.
    for (HumanData* side : {hdSpk, hdLsn}) {
        HumanData* other = side == hdSpk ? hdLsn : hdSpk;
        if (side->IsDate() && side->Personality() && side->Personality()->TestDateGentleTalkClear()) {
            side->ClearTodayTalkMark(other);
        }
    }
}

} // namespace kingdom
