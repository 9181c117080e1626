// CharacterCreatePanel: the new player's creation: random or hand-made looks, face, names and personality on two previews, then the start of the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Math.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class Transform;
class UIInput;
class UILabel;
} // namespace engine

namespace kingdom {

class AppearanceData;
class HumanModel;
class HumanModelDrawer;
class LoadUserData;
class MasterAccessory;
class MasterCostume;

// Walks a new player through the Modes screens and keeps the choices made on the way: curSex,
// appearance, personality with its row defaultRanksOffset, isSetGlass and currentExpression. The
// Up and Down click handlers are thin wrappers that pass +1 or -1 to a private step method, or
// call a toggle when there are only two states. Names have no field of their own here; they live
// in the two input widgets found by path. Nearly all widget paths are plain strings relative to
// the panel, so a renamed layout object breaks the lookup at run time, not the build.
class CharacterCreatePanel : public AbstractPanel {
public:
// The list expands once into the enum and is undefined right after it. ModeCount below is written
// by hand, so a mode added here needs that number raised too.
#define KINGDOM_CHARACTER_CREATE_MODES(X) \
    X(SelectMake, 0) X(Appearance, 1) X(Face, 2) X(Name, 3) X(Confirm, 4) X(StartGame, 5)
    KINGDOM_ENUM_IN_CLASS(Modes, int32_t, KINGDOM_CHARACTER_CREATE_MODES)
#undef KINGDOM_CHARACTER_CREATE_MODES
    static constexpr int32_t ModeCount = 6;

    // Both costume ids and the glasses id are keys of master rows; the tests add rows under these
    // three ids before they open the panel.
    static constexpr uint32_t maleCostumeID = 62;
    static constexpr uint32_t femaleCostumeID = 63;
    static constexpr uint32_t glassAccessoryID = 4;
    static constexpr int32_t hairStyles = 8;
    // Values run from 0 to 29 and wrap at both ends. Labels show the value plus one, so 29 reads
    // as 30.
    static constexpr int32_t faceParts = 30;
    static constexpr int32_t skinColors = 4;
    static constexpr int32_t beards = 4;
    // Hair colours offered: 1..8 (white, 0, is not).
    static constexpr int32_t hairColorMin = 1;
    // Inclusive, unlike the counts above: stepping up from 8 gives 1 and stepping down from 1
    // gives 8.
    static constexpr int32_t hairColorMax = 8;
    // Rows of positive, diligence and gentle.
    using Rank = PersonalityData::Rank;
    // One row per personality choice, picked by an offset of 0 to 7. The three columns must keep
    // the order positive, diligence, gentle. Only declared here, so the values need a definition
    // in a source file.
    static const std::array<std::array<Rank, 3>, 8> DefaultPersonalityRanks;

    CharacterCreatePanel();
    // Declared without a body because LoadUserData is only forward-declared here, and the
    // unique_ptr to it can be destroyed only where that type is complete.
    ~CharacterCreatePanel() override;
    std::string_view TypeName() const override { return "CharacterCreatePanel"; }
    // Fields: those of AbstractPanel and the paths of the parts below (relative to the panel).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();

    // ---- Flow ----
    // False when leaving the name screen is refused by a bad name.
    bool changeMode(Modes mode);
    Modes CurrentMode() const { return currentMode; }
    // Asks for the sex in an alert first. Tapping the adult woman there goes straight to the name
    // screen with a female character, skipping looks and face.
    void AutoButtonClick();
    void ManualButtonClick();
    // On the confirm screen this moves to StartGame and creates the one load; a further press
    // there changes neither the mode nor the load. On the name screen it advances only when both
    // names pass the check.
    void NextButtonClick();
    // Does nothing on the looks screen, so the select screen is not reached again. From the name
    // screen it leads to the face screen even when the automatic path had skipped it, and the name
    // check applies in this direction too.
    void PrevButtonClick();
    void AutoMaleButtonClick();
    void AutoFemaleButtonClick();
    void startAlertOKButtonClick();
    void errorAlertOKButtonClick();
    void errorAlertCloseButtonClick();
    // Builds the player and begins play. When a previous player's environment is kept, the
    // existing kingdom is used on, the old player leaves it and the new one takes over the money.
    void gameStart();

    // ---- Choices ----
    void SexUpButtonClick() { changeSex(); }
    // Up and Down make the same call, since the panel treats sex as having two values and a step
    // either way lands on the other.
    void SexDownButtonClick() { changeSex(); }
    void HairStyleUpButtonClick() { stepHairStyle(1); }
    void HairStyleDownButtonClick() { stepHairStyle(-1); }
    void HairColorUpButtonClick() { stepHairColor(1); }
    void HairColorDownButtonClick() { stepHairColor(-1); }
    // Has no effect on a woman: her beard stays 0.
    void BeardUpButtonClick() { stepBeard(1); }
    void BeardDownButtonClick() { stepBeard(-1); }
    void SkinColorUpButtonClick() { stepSkinColor(1); }
    void SkinColorDownButtonClick() { stepSkinColor(-1); }
    // The step is handed over as a member pointer, so eyebrows, eyes and mouth go through the
    // single method stepFace.
    void EyebrowUpButtonClick() { stepFace(&CharacterCreatePanel::stepEyebrow, 1); }
    void EyebrowDownButtonClick() { stepFace(&CharacterCreatePanel::stepEyebrow, -1); }
    void EyesUpButtonClick() { stepFace(&CharacterCreatePanel::stepEyes, 1); }
    void EyesDownButtonClick() { stepFace(&CharacterCreatePanel::stepEyes, -1); }
    void MouthUpButtonClick() { stepFace(&CharacterCreatePanel::stepMouth, 1); }
    void MouthDownButtonClick() { stepFace(&CharacterCreatePanel::stepMouth, -1); }
    void GlassUpButtonClick() { toggleGlass(); }
    void GlassDownButtonClick() { toggleGlass(); }
    void PersonalityUpButtonClick() { stepPersonality(1); }
    void PersonalityDownButtonClick() { stepPersonality(-1); }
    // Cycles Normal, Positive, Negative and back to Normal.
    void ExpressionChangeButtonClick();
    // Draws new looks but leaves the sex as the player chose it.
    void RandomChangeButtonClick();
    void changeExpression(HumanData::Expression expression);
    void makeRandomCharacter(bool initializeSex);
    void initializeModel();
    void updateAllLabel();

    // ---- Properties ----
    uint32_t currentCostumeId() const { return isMale() ? maleCostumeID : femaleCostumeID; }
    // Can be null, because both row pointers start out as nullptr.
    const MasterCostume* currentCostume() const { return isMale() ? maleCostume : femaleCostume; }
    HumanModelDrawer* currentViewportDrawer() const;
    HumanModelDrawer* MaleViewportDrawer() const;
    HumanModelDrawer* FemaleViewportDrawer() const;
    bool isMale() const { return curSex == ProfileData::SexCode::Male; }
    // Defined as the negation of isMale(), so any code other than Male is handled as female here
    // and in the costume choice.
    bool isFemale() const { return !isMale(); }
    ProfileData::SexCode inputSex() const { return curSex; }
    void SetInputSex(ProfileData::SexCode sex);
    std::string inputName() const;
    std::string inputFamily() const;
    std::string fullName() const;
    std::string sexText() const;
    // Backed by a count, so with two loads running it stays true until both have been counted off.
    bool isLoading() const { return loadingCount > 0; }
    int32_t LoadingCount() const { return loadingCount; }
    // True while there is no kingdom yet, false when the kingdom goes on after an ended player.
    // The opening caution is tied to a new game.
    bool isNewPlay() const;
    // The kingdom goes on with a new player: a previous player's environment is kept, and no
    // usable player remains.
    static bool testOldPlay();

    // Lent from the shared pointer the panel holds; keep it no longer than the panel keeps that
    // appearance.
    const AppearanceData* Appearance() const { return appearance.get(); }
    const std::shared_ptr<PersonalityData>& Personality() const { return personality; }
    int32_t DefaultRanksOffset() const { return defaultRanksOffset; }
    bool IsSetGlass() const { return isSetGlass; }
    HumanData::Expression CurrentExpression() const { return currentExpression; }
    // Tells that a load object exists, not that the load has finished or succeeded.
    bool IsStartLoading() const { return static_cast<bool>(loadUserData); }
    const LoadUserData* StartLoad() const { return loadUserData.get(); }
    int32_t currentHairStyle() const;
    int32_t currentHairColor() const;
    int32_t currentBeard() const;
    int32_t currentSkinColor() const;
    int32_t currentEyebrow() const;
    int32_t currentEyes() const;
    int32_t currentMouth() const;

protected:
    void Update() override;

private:
    engine::GameObject* part(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    engine::UIInput* input(const std::string& path) const;
    engine::Transform* marker(const std::string& path) const;
    HumanModel* maleModel() const;
    HumanModel* femaleModel() const;
    std::optional<std::string> glassModelName();

    void autoCharacter(ProfileData::SexCode sex);
    void startRequest();
    void beginNewGame();
    void showNameError(const std::string& message);
    void updateViewport();
    void setActiveModel(bool active);
    void setGlassModel();
    void updateFaceParts();
    void updateSkinColor();
    void updateHairStyle();
    void updateHairColor();
    void updateBeard();
    void setPersonality(int32_t row);
    void hairPreloaded();

    void changeSex();
    void stepHairStyle(int32_t step);
    void stepHairColor(int32_t step);
    void stepBeard(int32_t step);
    void stepSkinColor(int32_t step);
    void stepEyebrow(int32_t step);
    void stepEyes(int32_t step);
    void stepMouth(int32_t step);
    // Takes any member with the signature void(int32_t) plus the delta to pass on. The Eyes Down
    // button, for example, arrives as stepEyes with -1.
    void stepFace(void (CharacterCreatePanel::*step)(int32_t), int32_t delta);
    void toggleGlass();
    void stepPersonality(int32_t step);

    void setSexLabel();
    void setHairStyleLabel();
    void setHairColorLabel();
    void setBeardLabel();
    void setSkinColorLabel();
    void setEyebrowLabel();
    void setEyesLabel();
    void setMouthLabel();
    void setGlassLabel();
    void setPersonalityLabel();
    void setConfirmLabels();

    // Layout paths.
    std::string commonPartsPath;
    std::vector<std::string> modeObjectPaths;
    std::string prevButtonPath;
    std::string nextButtonPath;
    std::string viewportTopLeftPath;
    std::string viewportBottomRightPath;
    std::string faceViewportTopLeftPath;
    std::string faceViewportBottomRightPath;
    std::string nameViewportTopLeftPath;
    std::string nameViewportBottomRightPath;
    std::string maleDrawerPath;
    std::string femaleDrawerPath;
    std::string nameInputPath;
    std::string familyInputPath;
    std::string confirmNamePath;
    std::string confirmSexPath;
    std::string confirmAgePath;
    std::string confirmPersonalityPath;
    std::string startGameMessagePath;
    std::string sexLabelPath;
    std::string hairStyleLabelPath;
    std::string hairColorLabelPath;
    std::string beardLabelPath;
    std::string skinColorLabelPath;
    std::string eyebrowLabelPath;
    std::string eyesLabelPath;
    std::string mouthLabelPath;
    std::string glassLabelPath;
    std::string personalityLabelPath;
    std::string beardSelecterPath;
    float faceCameraDirectionMaleY = 1.5f;
    float faceCameraDirectionFemaleY = 1.45f;
    float faceCameraRotationButtonY = 0.0f;
    float faceCameraFieldOfView = 5.0f;

    Modes currentMode = Modes::SelectMake;
    engine::Vector3 defaultCameraDirection{0.0f, 1.3f, 7.6f};
    float defaultCameraFieldOfView = 15.5f;
    float defaultRotationButtonY = 0.0f;
    int32_t loadingCount = 0;
    // Plain pointers that own nothing. There is one for each sex, so changing sex only changes
    // which of them currentCostume() returns.
    const MasterCostume* maleCostume = nullptr;
    const MasterCostume* femaleCostume = nullptr;
    ProfileData::SexCode curSex = ProfileData::SexCode::Male;
    // Null until the start is requested; its presence is what IsStartLoading() reports.
    std::unique_ptr<LoadUserData> loadUserData;

    std::shared_ptr<AppearanceData> appearance;
    std::shared_ptr<PersonalityData> personality;
    // Index into DefaultPersonalityRanks. It wraps, so up from 7 gives 0 and down from 0 gives 7,
    // and it has to move together with the ranks in personality.
    int32_t defaultRanksOffset = 0;
    bool isSetGlass = false;
    const MasterAccessory* masterAccessory = nullptr;
    HumanData::Expression currentExpression = HumanData::Expression::Normal;
    ProfileData::FacePartsType maleFacePartsType = ProfileData::FacePartsType::AdultMale;
    ProfileData::FacePartsType femaleFacePartsType = ProfileData::FacePartsType::AdultFemale;
};

} // namespace kingdom
