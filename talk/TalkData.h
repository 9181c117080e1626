// TalkData: the talk lines with their opener lists and face table, and the emotion icons shown on beings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "people/citizen/HumanData.h"

namespace kingdom {

class AnimalData;
class AppearanceData;
class HumanModel;

// A static class. The tables are read on first use and never change afterwards.
class TalkData {
public:
    TalkData() = delete;

    static constexpr int32_t limitFirstSelect = 6;
    static constexpr int32_t GoldArena = 120;
    static constexpr int32_t GoldTraining = 60;

    static constexpr int32_t FaceNotChange = 0;
    static constexpr int32_t FaceNormal = 1;
    static constexpr int32_t FaceSmile1 = 2;
    static constexpr int32_t FaceSad = 3;
    static constexpr int32_t FaceBitter = 4;
    static constexpr int32_t FaceSerious = 5;
    static constexpr int32_t FaceDisappointing = 6;
    static constexpr int32_t FaceRelax = 7;
    static constexpr int32_t FaceRejection = 8;
    static constexpr int32_t FaceDispleasure = 9;
    static constexpr int32_t FaceAgreement = 10;
    static constexpr int32_t FaceSmile2 = 11;
    static constexpr int32_t FaceSmile3 = 12;
    static constexpr int32_t FaceSleep = 13;
    static constexpr int32_t faceLimit = 14;

    static constexpr int32_t EmotionNone = 0;
    static constexpr int32_t Emotion1 = 1;
    static constexpr int32_t Emotion2 = 2;
    static constexpr int32_t Emotion3 = 3;
    static constexpr int32_t Emotion4 = 4;
    static constexpr int32_t Emotion5 = 5;
    static constexpr int32_t Emotion6 = 6;
    static constexpr int32_t Emotion7 = 7;
    static constexpr int32_t Emotion8 = 8;
    static constexpr int32_t Emotion9 = 9;
    static constexpr int32_t Emotion10 = 10;
    static constexpr int32_t Emotion11 = 11;
    static constexpr int32_t Emotion12 = 12;
    static constexpr int32_t Emotion13 = 13;

    static constexpr std::string_view fileTalkData = "TalkData";
    static constexpr std::string_view fileTalkNew = "TalkNew";
    static constexpr std::string_view fileTalkSpot = "TalkSpot";
    static constexpr std::string_view fileFaceData = "FaceData";

    // One talk line as read from the design data; a line that did not parse has id 0.
    class msgData {
    public:
        msgData() = default;
        // Reads one text line; a line that does not parse gives the unusable record.
        static msgData Parse(std::string_view line);

        int32_t MessageId() const { return msgId; }
        int32_t Priority() const { return priority; }
        // A priority line replaces every other candidate.
        bool IsPriority() const { return priority > 9999; }
        const std::vector<int32_t>& CheckId() const { return chkId; }
        const std::vector<int32_t>& AnswerId() const { return ansId; }
        int32_t Face() const { return face; }
        const std::string& MotionName() const { return motionName; }
        int32_t HeadIcon() const { return headIcon; }
        int32_t EffectId() const { return effectId; }
        int32_t OptionId() const { return optionId; }
        const std::string& MessageText() const { return msgText; }
        const std::string& TitleText() const { return msgTitle; }

    private:
        int32_t msgId = 0;
        int32_t priority = 0;
        std::vector<int32_t> chkId;
        std::vector<int32_t> ansId;
        int32_t face = FaceNormal;
        std::string motionName;
        int32_t headIcon = 0;
        int32_t effectId = 0;
        int32_t optionId = 0;
        std::string msgText;
        std::string msgTitle;
    };

    struct faceData {
        HumanData::Expression eyeBrow = HumanData::Expression::Normal;
        HumanData::Expression eye = HumanData::Expression::Normal;
        HumanData::Expression mouse = HumanData::Expression::Normal;
    };

    // Loads each of the three line tables still absent; one that cannot be read stays absent and
    // is tried again next call.
    static void Initialize();
    // The line whose id is index and stands at that position; null otherwise.
    static const msgData* getTalkData(int32_t index);
    // The line's text and title with their placeholders filled for the two; none without the line
    // or when a value they need is missing.
    static std::optional<std::string> MsgText(int32_t index, AnimalData* spk, AnimalData* lsn);
    static std::optional<std::string> TitleText(int32_t index, AnimalData* spk, AnimalData* lsn);
    // The line's emotion icon; 0 without the line.
    static int32_t HeadIconID(int32_t index);
    // The line's motion with its keywords chosen for the two, up to its first comma; none without
    // the line, the stored motion without speaker.
    static std::optional<std::string> MotionName(int32_t index, AnimalData* spk, AnimalData* lsn);
    // The face the motion's keyword gives the two when above 0, else the line's face; 0 without
    // the line.
    static int32_t Face(int32_t index, AnimalData* spk, AnimalData* lsn);
    // The ids of the lines that may open a talk, and of those between a date's leader and chaser,
    // in the order they are tried; empty while absent.
    static const std::vector<int32_t>& TalkNewDatas();
    static const std::vector<int32_t>& TalkSpotDatas();
    // The face's expressions, loading the face table when absent; null for faces outside 1..13 or
    // without data.
    static const faceData* getFaceData(int32_t face);
    // Shows the face on a shown being's talking face: a citizen or a steward on its human model,
    // an imu on its own model. False for a being not shown or of another kind.
    static bool ChangeFaceParts(AnimalData* ad, int32_t face);
    // The face's eyebrows, eyes and mouth on the model; false for face 0, no model or appearance,
    // or a face without data.
    static bool ChangeFaceParts(HumanModel* model, const AppearanceData* appearance, ProfileData::FacePartsType partsType,
                                int32_t face);

    // The table readers, on lines as the resource gives them.
    static std::vector<msgData> ReadTalkLines(const std::vector<std::string>& lines);
    static std::vector<int32_t> ReadIdLines(const std::vector<std::string>& lines);

    // Back to the start: every table absent.
    static void ResetClassState();
    // Installs tables directly (tests).
    static void SetTables(std::vector<msgData> lines, std::vector<int32_t> talkNew, std::vector<int32_t> talkSpot);

    // "talk_emotion_{n}" (the conversation screen) or "area_emotion_{n}" (the field); none for 0.
    static std::optional<std::string> GetEmotionName(int32_t emotion, bool isTalk);
    // Shows the emotion over the being's head in a conversation, else on top of it; nothing for
    // emotion 0 or no being. Only a being on screen shows anything.
    static void AddEmotionEffect(AnimalData* target, int32_t emotion, bool isTalk);

    // ---- A conversation ----

    static constexpr int32_t limitAnswers = 20;

    // The openers from may say to to, ending in the total of their priorities; none when the two
    // are in different areas.
    static std::optional<std::vector<int32_t>> CreateTalkStartList(AnimalData* from, AnimalData* to);
    // The lines with which listener may answer line talkId of speaker, ending in their total.
    static std::vector<int32_t> FindAnswerList(AnimalData* speaker, int32_t talkId, AnimalData* listener);
    // One line drawn by weight from a candidate list; 0 for an empty list.
    static int32_t Choice(const std::vector<int32_t>& msgs);
    // Speaks the line: bubble, motion and icon in view, both impressions, the line's effect; true
    // when the effect ends the conversation.
    static bool ExecuteEffect(int32_t talkId, AnimalData* speaker, AnimalData* listener);
    // A whole conversation of two beings without a screen: an opener and at most 20 answers. With
    // the player on either side only both impressions rise; otherwise the two shown sides stop and
    // face each other, and with no line to say a leader and its chaser end their date.
    static void SilentMode(AnimalData* from, AnimalData* to);
    // Draws and speaks a line of the list; its id.
    static int32_t silentSelectNPC(const std::vector<int32_t>& talks, AnimalData* from, AnimalData* to);
    // A parent about to feed its hungry baby holds a bottle of milk.
    static void resqueMilk(AnimalData* spk, AnimalData* lsn);
    // The looks each side notes of the other, and both gift lists cleared; either may be none.
    static void UpdateAppearanceTalkEnd(HumanData* spk, HumanData* lsn);
    // The end of a talk between two citizens: the hug of a baby, the introduction caches, the
    // player's friend guides and the pending talk event.
    static void FinishedTalk(HumanData* speaker, HumanData* listener);
    static void guideFriends();

    // Ends the date of two citizens: each ends its leader or chaser mark (keeping the other as its
    // after-date partner only with after), forgets today's date and its action. Nothing when
    // either is none.
    static void ExitDate(HumanData* hdSpk, HumanData* hdLsn, bool after);

private:
    static std::optional<std::vector<msgData>> msgDatas;
    static std::optional<std::vector<int32_t>> talkNewDatas;
    static std::optional<std::vector<int32_t>> talkSpotDatas;
    static std::optional<std::array<std::optional<faceData>, faceLimit>> faceDatas;
};

} // namespace kingdom
