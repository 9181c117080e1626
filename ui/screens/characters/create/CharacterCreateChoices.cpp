// CharacterCreatePanel: the choices (looks, face, glasses, personality), the random character and the previews that follow them.
#include "ui/screens/characters/create/CharacterCreatePanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "field/models/HumanModel.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/being/NameData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/models/WidgetViewport.h"

namespace kingdom {

namespace {

// The value goes to FormatText as a one-element list, so this helper suits texts with a single
// value. An absent value is handed on as it is, not replaced by a blank here.
std::string format(SystemText id, const std::optional<std::string>& value)
{
    return StringExt::FormatText(SystemTextExt::Text(id), {value});
}

// value + step wrapped into min..max.
int32_t wrap(int32_t value, int32_t step, int32_t min, int32_t max)
{
    // Both ends belong to the range, hence the + 1. max must not be min - 1, or the span is 0 and
    // the modulo below is undefined.
    const int32_t span = max - min + 1;
    // In C++ the remainder of a negative number is negative, so the span is added and the modulo
    // taken again. With min 0, max 4, value 0 and step -1, -1 % 5 is -1, plus 5 is 4, and the
    // result is 4. With value 4 and step 1, 5 % 5 is 0 and the result is 0.
    return min + (((value - min + step) % span) + span) % span;
}

} // namespace

using R = PersonalityData::Rank;
// The rows count upwards in binary with Low as 0, High as 1 and the first column as the highest
// bit: row 5 is 101, so High, Low, High. stepPersonality walks the rows in this order, and
// defaultRanksOffset holds the row in use.
const std::array<std::array<R, 3>, 8> CharacterCreatePanel::DefaultPersonalityRanks{{
    {R::Low, R::Low, R::Low},
    {R::Low, R::Low, R::High},
    {R::Low, R::High, R::Low},
    {R::Low, R::High, R::High},
    {R::High, R::Low, R::Low},
    {R::High, R::Low, R::High},
    {R::High, R::High, R::Low},
    {R::High, R::High, R::High},
}};

// These getters fall back to 0 while there is no appearance, so the label and preview methods can
// call them before a character has been drawn.
int32_t CharacterCreatePanel::currentHairStyle() const { return appearance ? appearance->HairStyle() : 0; }
int32_t CharacterCreatePanel::currentHairColor() const { return appearance ? appearance->OriginalHairColor() : 0; }
// Reads as 0 for a female whatever value the appearance holds, so labels and previews need no sex
// test of their own.
int32_t CharacterCreatePanel::currentBeard() const { return appearance && isMale() ? appearance->CurrentBeard() : 0; }
int32_t CharacterCreatePanel::currentSkinColor() const { return appearance ? appearance->SkinColor() : 0; }
int32_t CharacterCreatePanel::currentEyebrow() const { return appearance ? appearance->EyeBrow() : 0; }
int32_t CharacterCreatePanel::currentEyes() const { return appearance ? appearance->Eyes() : 0; }
int32_t CharacterCreatePanel::currentMouth() const { return appearance ? appearance->Mouth() : 0; }

void CharacterCreatePanel::SetInputSex(ProfileData::SexCode sex)
{
    curSex = sex;
    // Switching to female erases the stored beard. A male with beard 3 who is switched to female
    // and straight back therefore has beard 0.
    if (!isMale() && appearance) {
        appearance->SetCurrentBeard(0);
    }
}

// Replaces the choices and fills the name inputs, but leaves the 3D previews alone: the caller has
// to refresh them, as RandomChangeButtonClick does, or build them afterwards, as Initialize does.
// With initializeSex false the sex stays as chosen.
void CharacterCreatePanel::makeRandomCharacter(bool initializeSex)
{
    appearance = AppearanceData::CreateRandom();
    appearance->SetCurrentBeard(EngineUtility::RangeRandom(0, beards));
    // The sex is drawn after the beard so that a female result clears it, and before the names
    // because the given name depends on curSex.
    if (initializeSex) {
        SetInputSex(EngineUtility::Random() % 2 != 0 ? ProfileData::SexCode::Female : ProfileData::SexCode::Male);
    }
    // Glasses are put on when the remainder is 0, which is one of four possible remainders.
    isSetGlass = EngineUtility::Random() % 4 == 0;
    if (engine::UIInput* f = input(familyInputPath)) {
        // If no family name can be drawn the input is blanked, so the name of the previous
        // character does not stay behind.
        f->SetValue(NameData::Family().value_or(""));
    }
    if (engine::UIInput* f = input(nameInputPath)) {
        f->SetValue(NameData::Name(curSex).value_or(""));
    }
    setPersonality(EngineUtility::RangeRandom(0, static_cast<int32_t>(DefaultPersonalityRanks.size())));
}

void CharacterCreatePanel::setPersonality(int32_t row)
{
    // The clamp keeps the index inside the table whatever the caller passes: with 8 rows, 8
    // becomes 7 and -1 becomes 0.
    defaultRanksOffset = std::clamp(row, 0, static_cast<int32_t>(DefaultPersonalityRanks.size()) - 1);
    const auto& ranks = DefaultPersonalityRanks[static_cast<size_t>(defaultRanksOffset)];
    // A new object is made for each choice instead of changing the existing one, so a holder of
    // the earlier pointer keeps its ranks.
    personality = std::make_shared<PersonalityData>(ranks[0], ranks[1], ranks[2]);
    setPersonalityLabel();
}

// Needs the appearance from makeRandomCharacter, since it is dereferenced below without a test.
void CharacterCreatePanel::initializeModel()
{
    if (HumanModelDrawer* male = MaleViewportDrawer()) {
        male->Initialize(appearance.get(), maleCostumeID, nullptr, ProfileData::FaceBaseType::Normal, maleFacePartsType,
                         nullptr);
    }
    if (HumanModelDrawer* female = FemaleViewportDrawer()) {
        // The female preview is built from a copy with the beard set to 0, because clearing it on
        // the shared appearance would also take it from the male.
        AppearanceData copy(*appearance);
        copy.SetCurrentBeard(0);
        female->Initialize(&copy, femaleCostumeID, nullptr, ProfileData::FaceBaseType::Normal, femaleFacePartsType,
                           nullptr);
    }
    // The framing of the current drawer is recorded before updateViewport can overwrite it with
    // the Face values. updateViewport goes back to these defaults in the other modes.
    if (HumanModelDrawer* current = currentViewportDrawer()) {
        if (WidgetViewport* viewport = current->ModelViewport()) {
            defaultCameraDirection = viewport->CameraDirection;
            defaultCameraFieldOfView = viewport->CameraFieldOfView;
        }
        if (engine::GameObject* left = current->LeftRotationButton()) {
            defaultRotationButtonY = left->GetTransform().LocalPosition().y;
        }
    }
    // The previews are shown from Appearance through Confirm; outside that range changeMode keeps
    // them hidden.
    if (currentMode >= Modes::Appearance && currentMode <= Modes::Confirm) {
        updateViewport();
    }
}

// ---- Previews ----

std::optional<std::string> CharacterCreatePanel::glassModelName()
{
    // The record is fetched on first use and kept. A failed lookup leaves the field empty, so the
    // next call tries again.
    if (!masterAccessory) {
        masterAccessory = Master::GetAccessoryRecord(glassAccessoryID);
    }
    return masterAccessory ? masterAccessory->ModelName() : std::nullopt;
}

void CharacterCreatePanel::setGlassModel()
{
    // Both models are treated, so the one that is hidden already matches when the sex is switched.
    for (HumanModel* model : {maleModel(), femaleModel()}) {
        if (!model) {
            continue;
        }
        if (isSetGlass) {
            // updateViewport comes through here at every change between the preview modes, and
            // this test avoids loading glasses that are already on.
            if (!model->IsSetAccessory(AccessoryType::Glass)) {
                model->LoadAccessoryPrefab(glassModelName(), AccessoryType::Glass);
            }
        } else {
            model->RemoveAccessoryModel(AccessoryType::Glass);
        }
    }
}

// Redraws the face on both models, not just the visible one, because changeSex does not refresh
// the face itself. The one current expression is passed for all three expression arguments.
void CharacterCreatePanel::updateFaceParts()
{
    if (HumanModel* male = maleModel()) {
        male->SetFacePartsTexture(appearance.get(), maleFacePartsType, currentExpression, currentExpression,
                                  currentExpression);
    }
    if (HumanModel* female = femaleModel()) {
        female->SetFacePartsTexture(appearance.get(), femaleFacePartsType, currentExpression, currentExpression,
                                    currentExpression);
    }
}

void CharacterCreatePanel::updateSkinColor()
{
    // Each model is paired with its own costume record, as the body texture name is built from the
    // costume's texture name and the skin colour.
    const std::pair<HumanModel*, const MasterCostume*> previews[] = {{maleModel(), maleCostume},
                                                                     {femaleModel(), femaleCostume}};
    for (const auto& [model, costume] : previews) {
        if (model && costume) {
            model->LoadBodyTexture(HumanModel::GetBodyTextureName(costume->TextureName(), currentSkinColor()));
            // The face base is changed together with the body texture so that head and body show
            // the same skin colour.
            model->SetFaceBaseTexture(ProfileData::FaceBaseType::Normal, currentSkinColor());
        }
    }
}

// The colour is given again right after the style is loaded, so a caller that changes just the
// style need not call updateHairColor as well.
void CharacterCreatePanel::updateHairStyle()
{
    if (HumanModel* male = maleModel()) {
        male->LoadHairPrefab(maleCostumeID, currentHairStyle());
        male->SetHairColor(currentHairColor());
    }
    if (HumanModel* female = femaleModel()) {
        female->LoadHairPrefab(femaleCostumeID, currentHairStyle());
        female->SetHairColor(currentHairColor());
    }
}

void CharacterCreatePanel::updateHairColor()
{
    for (HumanModel* model : {maleModel(), femaleModel()}) {
        if (model) {
            model->SetHairColor(currentHairColor());
        }
    }
    // The beard is drawn in the hair colour, so a new hair colour has to reach it too.
    updateBeard();
}

// Beards exist on the male model alone. While the sex is female currentBeard gives 0, so the
// hidden male model is set to 0 as well.
void CharacterCreatePanel::updateBeard()
{
    if (HumanModel* male = maleModel()) {
        male->SetBeard(currentBeard(), currentHairColor());
    }
}

// ---- Choices ----

void CharacterCreatePanel::changeSex()
{
    // The sex has to change first: updateViewport picks the drawer by it, and the labels and the
    // beard read it.
    SetInputSex(isMale() ? ProfileData::SexCode::Female : ProfileData::SexCode::Male);
    if (currentMode >= Modes::Appearance && currentMode <= Modes::Confirm) {
        updateViewport();
    }
    updateBeard();
    setSexLabel();
    setBeardLabel();
    playSE("se_switch");
}

// Like the other step methods it needs an appearance to write to. It stores the wrapped value
// first, because the preview and the label read it back through the getter.
void CharacterCreatePanel::stepHairStyle(int32_t step)
{
    appearance->SetHairStyle(wrap(currentHairStyle(), step, 0, hairStyles - 1));
    updateHairStyle();
    setHairStyleLabel();
    playSE("se_switch");
}

void CharacterCreatePanel::stepHairColor(int32_t step)
{
    // Unlike the other looks, which start at 0, the hair colour wraps between its own two limits.
    appearance->SetOriginalHairColor(wrap(currentHairColor(), step, hairColorMin, hairColorMax));
    updateHairColor();
    setHairColorLabel();
    playSE("se_switch");
}

void CharacterCreatePanel::stepBeard(int32_t step)
{
    // For a female the stored beard is left untouched; the label is still written and the sound
    // still plays.
    if (isMale()) {
        appearance->SetCurrentBeard(wrap(appearance->CurrentBeard(), step, 0, beards - 1));
        updateBeard();
    }
    setBeardLabel();
    playSE("se_switch");
}

void CharacterCreatePanel::stepSkinColor(int32_t step)
{
    appearance->SetSkinColor(wrap(currentSkinColor(), step, 0, skinColors - 1));
    updateSkinColor();
    setSkinColorLabel();
    playSE("se_switch");
}

// The three face part steps change just the value and its label. The texture refresh and the sound
// come from stepFace, which wraps them.
void CharacterCreatePanel::stepEyebrow(int32_t step)
{
    appearance->SetEyeBrow(wrap(currentEyebrow(), step, 0, faceParts - 1));
    setEyebrowLabel();
}

void CharacterCreatePanel::stepEyes(int32_t step)
{
    appearance->SetEyes(wrap(currentEyes(), step, 0, faceParts - 1));
    setEyesLabel();
}

void CharacterCreatePanel::stepMouth(int32_t step)
{
    appearance->SetMouth(wrap(currentMouth(), step, 0, faceParts - 1));
    setMouthLabel();
}

// Runs the given step method through a member pointer and then redraws the face once, so the face
// parts share one refresh and one sound.
void CharacterCreatePanel::stepFace(void (CharacterCreatePanel::*step)(int32_t), int32_t delta)
{
    (this->*step)(delta);
    updateFaceParts();
    playSE("se_switch");
}

void CharacterCreatePanel::toggleGlass()
{
    isSetGlass = !isSetGlass;
    // Reads the flag flipped above, then loads or removes the glasses to match.
    setGlassModel();
    setGlassLabel();
    playSE("se_switch");
}

void CharacterCreatePanel::stepPersonality(int32_t step)
{
    // Stepping wraps at both ends: from row 7 a step of 1 leads to row 0, and from row 0 a step of
    // -1 leads to row 7.
    setPersonality(wrap(defaultRanksOffset, step, 0, static_cast<int32_t>(DefaultPersonalityRanks.size()) - 1));
    playSE("se_switch");
}

// The expression belongs to the preview, not to the appearance, so drawing a new random character
// keeps it.
void CharacterCreatePanel::changeExpression(HumanData::Expression expression)
{
    currentExpression = expression;
    updateFaceParts();
}

void CharacterCreatePanel::ExpressionChangeButtonClick()
{
    // Cycles through the enum values 0, 1 and 2: from 2, (2 + 1) % 3 is 0 again.
    changeExpression(static_cast<HumanData::Expression>((static_cast<int32_t>(currentExpression) + 1) % 3));
    playSE("se_switch");
}

void CharacterCreatePanel::RandomChangeButtonClick()
{
    // The sex is kept, so the sex label needs no refresh here; the personality label is written
    // inside this call.
    makeRandomCharacter(false);
    updateSkinColor();
    updateFaceParts();
    setEyebrowLabel();
    setEyesLabel();
    setMouthLabel();
    updateHairStyle();
    setHairStyleLabel();
    // updateHairStyle has already coloured the hair, but this call also carries the new beard and
    // its colour to the male model.
    updateHairColor();
    setHairColorLabel();
    setBeardLabel();
    setGlassModel();
    setGlassLabel();
    if (currentMode >= Modes::Appearance && currentMode <= Modes::Confirm) {
        updateViewport();
    }
    playSE("se_ok");
}

// ---- Labels ----

void CharacterCreatePanel::setSexLabel()
{
    if (engine::UILabel* l = label(sexLabelPath)) {
        l->SetText(format(SystemText::SexFormat, sexText()));
    }
}

void CharacterCreatePanel::setHairStyleLabel()
{
    if (engine::UILabel* l = label(hairStyleLabelPath)) {
        // Styles are stored from 0 and shown from 1, so style 0 reads as 1. Skin colour, eyebrows,
        // eyes and mouth follow the same rule.
        l->SetText(format(SystemText::HairStyleFormat, std::to_string(currentHairStyle() + 1)));
    }
}

void CharacterCreatePanel::setHairColorLabel()
{
    if (engine::UILabel* l = label(hairColorLabelPath)) {
        l->SetText(format(SystemText::HairColorFormat, AppearanceData::GetHairColorText(currentHairColor())));
    }
}

void CharacterCreatePanel::setBeardLabel()
{
    if (engine::UILabel* l = label(beardLabelPath)) {
        // The beard number is added to BeardNone to find the text: beard 0 gives BeardNone itself
        // and beard 2 the second entry after it. The beard texts must therefore stay consecutive
        // and in the order of the beard numbers.
        l->SetText(format(SystemText::BeardFormat,
                          SystemTextExt::Text(static_cast<SystemText>(static_cast<int32_t>(SystemText::BeardNone) + currentBeard()))));
    }
    // This method also shows or hides the beard control, which is why changeSex has to call it.
    if (engine::GameObject* selecter = part(beardSelecterPath)) {
        selecter->SetActive(isMale());
    }
}

void CharacterCreatePanel::setSkinColorLabel()
{
    if (engine::UILabel* l = label(skinColorLabelPath)) {
        l->SetText(format(SystemText::SkinColorFormat, std::to_string(currentSkinColor() + 1)));
    }
}

void CharacterCreatePanel::setEyebrowLabel()
{
    if (engine::UILabel* l = label(eyebrowLabelPath)) {
        l->SetText(format(SystemText::EyebrowFormat, std::to_string(currentEyebrow() + 1)));
    }
}

void CharacterCreatePanel::setEyesLabel()
{
    if (engine::UILabel* l = label(eyesLabelPath)) {
        l->SetText(format(SystemText::EyesFormat, std::to_string(currentEyes() + 1)));
    }
}

void CharacterCreatePanel::setMouthLabel()
{
    if (engine::UILabel* l = label(mouthLabelPath)) {
        l->SetText(format(SystemText::MouthFormat, std::to_string(currentMouth() + 1)));
    }
}

void CharacterCreatePanel::setGlassLabel()
{
    if (engine::UILabel* l = label(glassLabelPath)) {
        l->SetText(format(SystemText::GlassFormat, SystemTextExt::Text(isSetGlass ? SystemText::Exist : SystemText::None)));
    }
}

void CharacterCreatePanel::setPersonalityLabel()
{
    if (engine::UILabel* l = label(personalityLabelPath)) {
        l->SetText(format(SystemText::PersonalityFormat, personality ? personality->ToString() : std::string()));
    }
}

void CharacterCreatePanel::setConfirmLabels()
{
    if (engine::UILabel* l = label(confirmNamePath)) {
        l->SetText(format(SystemText::NameFormat, fullName()));
    }
    if (engine::UILabel* l = label(confirmSexPath)) {
        l->SetText(format(SystemText::SexFormat, sexText()));
    }
    if (engine::UILabel* l = label(confirmAgePath)) {
        // Formatted twice: the age number goes into AgeFormat, and that result goes into
        // AgePrefixFormat. The age is the fixed AgeAdult, not a choice of the user.
        l->SetText(format(SystemText::AgePrefixFormat, format(SystemText::AgeFormat, std::to_string(ProfileData::AgeAdult))));
    }
    if (engine::UILabel* l = label(confirmPersonalityPath)) {
        l->SetText(format(SystemText::PersonalityFormat, personality ? personality->ToString() : std::string()));
    }
}

void CharacterCreatePanel::updateAllLabel()
{
    setSexLabel();
    setHairStyleLabel();
    setHairColorLabel();
    setSkinColorLabel();
    setEyebrowLabel();
    setEyesLabel();
    setMouthLabel();
    setGlassLabel();
    setBeardLabel();
    setPersonalityLabel();
    // The confirm labels are filled on entering Confirm, when the inputs hold the names that
    // changeMode has just checked.
    if (currentMode == Modes::Confirm) {
        setConfirmLabels();
    }
}

} // namespace kingdom
