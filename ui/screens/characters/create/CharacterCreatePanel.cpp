// CharacterCreatePanel: the creation flow: modes and their buttons, the name check, the framing per mode, the hair preloads and the start of the game.
#include "ui/screens/characters/create/CharacterCreatePanel.h"

#include "core/media/AssetBundleManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "field/models/HumanModel.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "people/looks/AppearanceData.h"
#include "people/being/NameData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "server/account/LoadUserData.h"
#include "server/user/User.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "talk/TelopData.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/title_hud/title/NameInputPanel.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"
#include "world/registry/WorldInit.h"

namespace kingdom {

namespace {

// The delay between the finished load and the game start.
constexpr float gameStartDelay = 0.01f;

} // namespace

CharacterCreatePanel::CharacterCreatePanel() = default;
// Defined in this file, where LoadUserData.h is included, so the type is complete when
// loadUserData is destroyed.
CharacterCreatePanel::~CharacterCreatePanel() = default;

// Stores paths, not objects: part() looks them up below the panel's game object when they are
// needed. The key strings have to match the field data letter by letter, including the spelling of
// BeardSelecter.
void CharacterCreatePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    using engine::Fields;
    Fields::Read(fields, "CommonParts", commonPartsPath);
    // The order of this list matters, since changeMode uses the position of a path as the number
    // of its mode.
    Fields::Read(fields, "ModeObjects", modeObjectPaths);
    Fields::Read(fields, "PrevButton", prevButtonPath);
    Fields::Read(fields, "NextButton", nextButtonPath);
    Fields::Read(fields, "ViewportTopLeft", viewportTopLeftPath);
    Fields::Read(fields, "ViewportBottomRight", viewportBottomRightPath);
    Fields::Read(fields, "FaceViewportTopLeft", faceViewportTopLeftPath);
    Fields::Read(fields, "FaceViewportBottomRight", faceViewportBottomRightPath);
    Fields::Read(fields, "NameViewportTopLeft", nameViewportTopLeftPath);
    Fields::Read(fields, "NameViewportBottomRight", nameViewportBottomRightPath);
    // The four face camera values apply in Face mode. The values for the other modes are not read
    // here but taken from the viewport in initializeModel.
    Fields::Read(fields, "FaceCameraDirectionMaleY", faceCameraDirectionMaleY);
    Fields::Read(fields, "FaceCameraDirectionFemaleY", faceCameraDirectionFemaleY);
    Fields::Read(fields, "FaceCameraRotationButtonY", faceCameraRotationButtonY);
    Fields::Read(fields, "FaceCameraFieldOfView", faceCameraFieldOfView);
    Fields::Read(fields, "MaleViewportDrawer", maleDrawerPath);
    Fields::Read(fields, "FemaleViewportDrawer", femaleDrawerPath);
    Fields::Read(fields, "NameInputField", nameInputPath);
    Fields::Read(fields, "FamilyInputField", familyInputPath);
    Fields::Read(fields, "ConfirmNameLabel", confirmNamePath);
    Fields::Read(fields, "ConfirmSexLabel", confirmSexPath);
    Fields::Read(fields, "ConfirmAgeLabel", confirmAgePath);
    Fields::Read(fields, "ConfirmPersonalityLabel", confirmPersonalityPath);
    Fields::Read(fields, "StartGameMessageLabel", startGameMessagePath);
    Fields::Read(fields, "SexLabel", sexLabelPath);
    Fields::Read(fields, "HairStyleLabel", hairStyleLabelPath);
    Fields::Read(fields, "HairColorLabel", hairColorLabelPath);
    Fields::Read(fields, "BeardLabel", beardLabelPath);
    Fields::Read(fields, "SkinColorLabel", skinColorLabelPath);
    Fields::Read(fields, "EyebrowLabel", eyebrowLabelPath);
    Fields::Read(fields, "EyesLabel", eyesLabelPath);
    Fields::Read(fields, "MouthLabel", mouthLabelPath);
    Fields::Read(fields, "GlassLabel", glassLabelPath);
    Fields::Read(fields, "PersonalityLabel", personalityLabelPath);
    Fields::Read(fields, "BeardSelecter", beardSelecterPath);
}

bool CharacterCreatePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using P = CharacterCreatePanel;
    // The table is static and shared by all panels, so its handlers capture nothing and get the
    // panel as a parameter. The alerts and Invoke in this class refer to methods by these strings,
    // so a renamed entry must be renamed there too.
    static const engine::MessageTable<P> table{
        {"AutoButtonClick", [](P& p, const std::any&) { p.AutoButtonClick(); }},
        {"ManualButtonClick", [](P& p, const std::any&) { p.ManualButtonClick(); }},
        {"NextButtonClick", [](P& p, const std::any&) { p.NextButtonClick(); }},
        {"PrevButtonClick", [](P& p, const std::any&) { p.PrevButtonClick(); }},
        {"AutoMaleButtonClick", [](P& p, const std::any&) { p.AutoMaleButtonClick(); }},
        {"AutoFemaleButtonClick", [](P& p, const std::any&) { p.AutoFemaleButtonClick(); }},
        {"startAlertOKButtonClick", [](P& p, const std::any&) { p.startAlertOKButtonClick(); }},
        {"errorAlertOKButtonClick", [](P& p, const std::any&) { p.errorAlertOKButtonClick(); }},
        {"errorAlertCloseButtonClick", [](P& p, const std::any&) { p.errorAlertCloseButtonClick(); }},
        {"gameStart", [](P& p, const std::any&) { p.gameStart(); }},
        {"SexUpButtonClick", [](P& p, const std::any&) { p.SexUpButtonClick(); }},
        {"SexDownButtonClick", [](P& p, const std::any&) { p.SexDownButtonClick(); }},
        {"HairStyleUpButtonClick", [](P& p, const std::any&) { p.HairStyleUpButtonClick(); }},
        {"HairStyleDownButtonClick", [](P& p, const std::any&) { p.HairStyleDownButtonClick(); }},
        {"HairColorUpButtonClick", [](P& p, const std::any&) { p.HairColorUpButtonClick(); }},
        {"HairColorDownButtonClick", [](P& p, const std::any&) { p.HairColorDownButtonClick(); }},
        {"BeardUpButtonClick", [](P& p, const std::any&) { p.BeardUpButtonClick(); }},
        {"BeardDownButtonClick", [](P& p, const std::any&) { p.BeardDownButtonClick(); }},
        {"SkinColorUpButtonClick", [](P& p, const std::any&) { p.SkinColorUpButtonClick(); }},
        {"SkinColorDownButtonClick", [](P& p, const std::any&) { p.SkinColorDownButtonClick(); }},
        {"EyebrowUpButtonClick", [](P& p, const std::any&) { p.EyebrowUpButtonClick(); }},
        {"EyebrowDownButtonClick", [](P& p, const std::any&) { p.EyebrowDownButtonClick(); }},
        {"EyesUpButtonClick", [](P& p, const std::any&) { p.EyesUpButtonClick(); }},
        {"EyesDownButtonClick", [](P& p, const std::any&) { p.EyesDownButtonClick(); }},
        {"MouthUpButtonClick", [](P& p, const std::any&) { p.MouthUpButtonClick(); }},
        {"MouthDownButtonClick", [](P& p, const std::any&) { p.MouthDownButtonClick(); }},
        {"GlassUpButtonClick", [](P& p, const std::any&) { p.GlassUpButtonClick(); }},
        {"GlassDownButtonClick", [](P& p, const std::any&) { p.GlassDownButtonClick(); }},
        {"PersonalityUpButtonClick", [](P& p, const std::any&) { p.PersonalityUpButtonClick(); }},
        {"PersonalityDownButtonClick", [](P& p, const std::any&) { p.PersonalityDownButtonClick(); }},
        {"ExpressionChangeButtonClick", [](P& p, const std::any&) { p.ExpressionChangeButtonClick(); }},
        {"RandomChangeButtonClick", [](P& p, const std::any&) { p.RandomChangeButtonClick(); }},
    };
    // A name the table does not take is passed on to the base class.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// ---- Parts ----

engine::GameObject* CharacterCreatePanel::part(const std::string& path) const
{
    // An empty path means the part is not set and gives null without a search. Nothing is cached,
    // so each call searches again and the callers must test the result.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* CharacterCreatePanel::label(const std::string& path) const
{
    engine::GameObject* o = part(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIInput* CharacterCreatePanel::input(const std::string& path) const
{
    engine::GameObject* o = part(path);
    return o ? o->GetComponent<engine::UIInput>() : nullptr;
}

// Returns a pointer to the transform inside the found game object, which remains its owner, or
// null when the marker is missing.
engine::Transform* CharacterCreatePanel::marker(const std::string& path) const
{
    engine::GameObject* o = part(path);
    return o ? &o->GetTransform() : nullptr;
}

HumanModelDrawer* CharacterCreatePanel::MaleViewportDrawer() const
{
    engine::GameObject* o = part(maleDrawerPath);
    return o ? o->GetComponent<HumanModelDrawer>() : nullptr;
}

HumanModelDrawer* CharacterCreatePanel::FemaleViewportDrawer() const
{
    engine::GameObject* o = part(femaleDrawerPath);
    return o ? o->GetComponent<HumanModelDrawer>() : nullptr;
}

// Follows the chosen sex at the moment of the call, so a pointer obtained before SetInputSex may
// belong to the other preview.
HumanModelDrawer* CharacterCreatePanel::currentViewportDrawer() const
{
    return isMale() ? MaleViewportDrawer() : FemaleViewportDrawer();
}

// Null when the drawer is missing or has no model to give, which is why the update methods test it
// before use.
HumanModel* CharacterCreatePanel::maleModel() const
{
    HumanModelDrawer* d = MaleViewportDrawer();
    return d ? d->GetHumanModel() : nullptr;
}

HumanModel* CharacterCreatePanel::femaleModel() const
{
    HumanModelDrawer* d = FemaleViewportDrawer();
    return d ? d->GetHumanModel() : nullptr;
}

std::string CharacterCreatePanel::inputName() const
{
    engine::UIInput* f = input(nameInputPath);
    return f ? f->Value() : std::string();
}

std::string CharacterCreatePanel::inputFamily() const
{
    engine::UIInput* f = input(familyInputPath);
    return f ? f->Value() : std::string();
}

std::string CharacterCreatePanel::fullName() const
{
    // The given name is the first argument and the family name the second; the text resource
    // decides how they are arranged.
    return StringExt::FormatText(SystemTextExt::Text(SystemText::FullNameFormat), {inputName(), inputFamily()});
}

std::string CharacterCreatePanel::sexText() const
{
    return SystemTextExt::Text(isMale() ? SystemText::AdultMale : SystemText::AdultFemale);
}

// True when a stored old player environment exists, no player is enabled, and the old player can
// no longer go on. gameStart uses this to choose whether the world is built anew.
bool CharacterCreatePanel::testOldPlay()
{
    if (!WorldData::TestOldPlayerEnv() || HumanData::IsEnablePlayer()) {
        return false;
    }
    const HumanData* player = WorldData::PlayerData();
    // The null test comes first because the later conditions dereference the player. A missing
    // player counts as true, and so does a dead-end flag; a critical condition counts for a
    // traveler alone.
    return !player || player->IsDeadEndPcFlag() || (player->IsTraveler() && player->IsCriticalCondition());
}

bool CharacterCreatePanel::isNewPlay() const { return !testOldPlay(); }

// ---- Set-up ----

void CharacterCreatePanel::Initialize()
{
    initialize();
    maleCostume = Master::GetCostumeRecord(maleCostumeID);
    femaleCostume = Master::GetCostumeRecord(femaleCostumeID);
    // Without both costume records the set-up ends here: no character is drawn, no hair is
    // requested and no mode is entered.
    if (!maleCostume || !femaleCostume) {
        return;
    }
    // The character has to exist before the models are built, because initializeModel reads the
    // appearance.
    makeRandomCharacter(true);
    initializeModel();

    // Counts the hair requests still unanswered. It goes up by one for each request sent below and
    // down by one in hairPreloaded.
    loadingCount = 0;
    GameSystem* system = GameSystem::Instance();
    AssetBundleManager* bundles = system ? system->AssetBundleManager() : nullptr;
    // Hair model names depend on the costume as well as the style, so both costumes are preloaded
    // in every style. With 10 styles, for example, that would be up to 20 requests.
    for (const uint32_t costume : {maleCostumeID, femaleCostumeID}) {
        for (int32_t style = 0; style < hairStyles; ++style) {
            const std::optional<std::string> name =
                AppearanceData::GetHairModelName(costume, static_cast<AppearanceData::HairType>(style));
            // A request without a name never answers, so it is not waited for.
            if (!bundles || !name || name->empty()) {
                continue;
            }
            // Counted before the request is sent, so that an answer arriving during the call still
            // finds itself in the count.
            ++loadingCount;
            // The answer can arrive after this method has returned, so the callback keeps its own
            // reference to the panel and tests it before use.
            const engine::Ref<CharacterCreatePanel> self = this;
            bundles->LoadAssetBundle(*name, AssetBundleManager::FileType::HairPrefab,
                                     [self](const std::shared_ptr<engine::Object>&) {
                                         if (self) {
                                             self->hairPreloaded();
                                         }
                                     },
                                     this);
        }
    }
    changeMode(Modes::SelectMake);
    // The note of caution appears for a new play and is left out when testOldPlay finds an old
    // player who can no longer go on.
    if (isNewPlay()) {
        OpenStandardAlert(AbstractRoot::AlertType::Large, SystemTextExt::Text(SystemText::CharacterCreateNoteOfCaution), &GetGameObject(),
                          {{SystemText::OK, "startAlertOKButtonClick"}});
    }
    FileSystem::CleanSafeSave();
    GameSystem::ResetServerSaveCondition();
}

// Runs once per answered hair request. The last answer brings the count to 0 and takes away the
// loading panel that changeMode may have put up.
void CharacterCreatePanel::hairPreloaded()
{
    --loadingCount;
    if (loadingCount <= 0) {
        removeNowLoadingPanel();
    }
}

// ---- Modes ----

bool CharacterCreatePanel::changeMode(Modes mode)
{
    // Leaving Name requires both names to pass the check, whichever way the user goes, so the back
    // button is held to it too. Entering Name is not checked.
    if (currentMode == Modes::Name) {
        std::optional<std::string> err;
        if (engine::UIInput* f = input(nameInputPath)) {
            // The checker's text is written back to the input, so whatever it changed is what the
            // user sees and what fullName and beginNewGame read later.
            f->SetValue(NameInputPanel::CheckCharacterName(f->Value(), err));
        } else {
            // A missing input is checked as an absent value, so that the checker decides about
            // this case as well.
            NameInputPanel::CheckCharacterName(std::nullopt, err);
        }
        // The family name is checked after the given name has passed, so one error is shown at a
        // time.
        if (!err) {
            if (engine::UIInput* f = input(familyInputPath)) {
                f->SetValue(NameInputPanel::CheckCharacterName(f->Value(), err));
            } else {
                NameInputPanel::CheckCharacterName(std::nullopt, err);
            }
        }
        // Returning before currentMode is assigned keeps the panel in Name with its objects
        // unchanged.
        if (err) {
            showNameError(*err);
            return false;
        }
    }
    // Set before the calls below, because updateViewport and updateAllLabel choose what to do by
    // currentMode.
    currentMode = mode;
    // SelectMake shows no previews, so the user can stay there while the hair loads. The loading
    // panel goes up on moving to another mode before that is finished.
    if (mode != Modes::SelectMake && isLoading()) {
        addNowLoadingPanel();
    }
    // The object at position i belongs to the mode with value i: for mode 2 the third object is
    // switched on and the others off.
    for (size_t i = 0; i < modeObjectPaths.size(); ++i) {
        if (engine::GameObject* o = part(modeObjectPaths[i])) {
            o->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(mode));
        }
    }
    if (engine::GameObject* common = part(commonPartsPath)) {
        common->SetActive(mode != Modes::SelectMake && mode != Modes::StartGame);
    }
    if (engine::GameObject* prev = part(prevButtonPath)) {
        // Appearance is the first step of the manual path, so it has no back button.
        prev->SetActive(mode == Modes::Face || mode == Modes::Name || mode == Modes::Confirm);
        // The caption is expected on the first child. The count is tested first because front() on
        // an empty list is undefined.
        if (engine::UILabel* l = prev->ChildCount() > 0 ? prev->Children().front()->GetComponent<engine::UILabel>() : nullptr) {
            // In Confirm the two buttons answer a question, so they read No and Yes in place of
            // Back and GoNext.
            l->SetText(SystemTextExt::Text(mode == Modes::Confirm ? SystemText::No : SystemText::Back));
        }
    }
    if (engine::GameObject* next = part(nextButtonPath)) {
        if (engine::UILabel* l = next->ChildCount() > 0 ? next->Children().front()->GetComponent<engine::UILabel>() : nullptr) {
            l->SetText(SystemTextExt::Text(mode == Modes::Confirm ? SystemText::Yes : SystemText::GoNext));
        }
    }
    if (mode >= Modes::Appearance && mode <= Modes::Confirm) {
        updateViewport();
    } else {
        // Outside the preview modes both drawers are switched off, whichever sex is chosen.
        for (HumanModelDrawer* d : {MaleViewportDrawer(), FemaleViewportDrawer()}) {
            if (d) {
                d->GetGameObject().SetActive(false);
            }
        }
    }
    updateAllLabel();
    return true;
}

// The model is hidden while the alert is open; errorAlertOKButtonClick shows it again.
void CharacterCreatePanel::showNameError(const std::string& message)
{
    OpenStandardAlert(AbstractRoot::AlertType::Normal, message, &GetGameObject(), {{SystemText::OK, "errorAlertOKButtonClick"}});
    setActiveModel(false);
}

void CharacterCreatePanel::AutoButtonClick()
{
    // The choice comes back as a message, AutoMaleButtonClick or AutoFemaleButtonClick, and both
    // lead to autoCharacter.
    OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CharacterCreateSelectSex), &GetGameObject(),
                      {{SystemText::AdultMale, "AutoMaleButtonClick"}, {SystemText::AdultFemale, "AutoFemaleButtonClick"}});
    playSE("se_ok");
}

void CharacterCreatePanel::AutoMaleButtonClick() { autoCharacter(ProfileData::SexCode::Male); }

void CharacterCreatePanel::AutoFemaleButtonClick() { autoCharacter(ProfileData::SexCode::Female); }

// The random looks and personality of the set-up stay; names are drawn for the sex.
void CharacterCreatePanel::autoCharacter(ProfileData::SexCode sex)
{
    // The sex is set first because the given name below is drawn for curSex.
    SetInputSex(sex);
    if (engine::UIInput* f = input(nameInputPath)) {
        f->SetValue(NameData::Name(curSex).value_or(""));
    }
    if (engine::UIInput* f = input(familyInputPath)) {
        f->SetValue(NameData::Family().value_or(""));
    }
    // Jumps over Appearance and Face. The user can still reach them with the back button, provided
    // the names pass the check.
    changeMode(Modes::Name);
    playSE("se_ok");
}

void CharacterCreatePanel::ManualButtonClick()
{
    changeMode(Modes::Appearance);
    playSE("se_ok");
}

// Moves on by adding 1 to the mode value, so the order of the Modes enum is the order of the
// screens and StartGame must directly follow Confirm.
void CharacterCreatePanel::NextButtonClick()
{
    if (currentMode <= Modes::Confirm) {
        changeMode(static_cast<Modes>(static_cast<int32_t>(currentMode) + 1));
        // Tests the mode actually reached, not the one asked for, since changeMode can refuse. The
        // request starts on arriving in StartGame; a further press there fails the outer test and
        // just plays the sound.
        if (currentMode == Modes::StartGame) {
            startRequest();
        }
    }
    playSE("se_ok");
}

void CharacterCreatePanel::PrevButtonClick()
{
    // Appearance is the lowest mode to go back to, so this button does not lead to SelectMake.
    if (currentMode > Modes::Appearance) {
        changeMode(static_cast<Modes>(static_cast<int32_t>(currentMode) - 1));
    }
    playSE("se_ok");
}

void CharacterCreatePanel::startAlertOKButtonClick() { playSE("se_ok"); }

void CharacterCreatePanel::errorAlertOKButtonClick()
{
    playSE("se_ok");
    // Undoes the setActiveModel(false) of showNameError, so the user returns to the name inputs
    // with the preview visible.
    setActiveModel(true);
}

// Shared by the alert for a failed load and the one for a player that could not be made; both end
// at the title.
void CharacterCreatePanel::errorAlertCloseButtonClick()
{
    playSE("se_cancel");
    if (GameSystem* system = GameSystem::Instance()) {
        system->GoTitle();
    }
}

// ---- Framing ----

void CharacterCreatePanel::setActiveModel(bool active)
{
    HumanModelDrawer* male = MaleViewportDrawer();
    HumanModelDrawer* female = FemaleViewportDrawer();
    // Both drawers are required, even though one is shown at a time. If either is missing nothing
    // changes.
    if (!male || !female) {
        return;
    }
    // At most one preview is active: with active true and a male character the male is on and the
    // female off, and with active false both are off.
    male->GetGameObject().SetActive(active && isMale());
    female->GetGameObject().SetActive(active && !isMale());
    // Needs no null test, because both drawers were checked above and the current one is one of
    // them.
    currentViewportDrawer()->RotationButtonSetActive(active);
}

// Brings the preview in line with currentMode and the sex, so both must be set before the call. It
// also makes the model visible again and puts the glasses in their chosen state.
void CharacterCreatePanel::updateViewport()
{
    setActiveModel(true);
    setGlassModel();
    HumanModelDrawer* current = currentViewportDrawer();
    WidgetViewport* viewport = current ? current->ModelViewport() : nullptr;
    engine::Transform* topLeft = marker(viewportTopLeftPath);
    engine::Transform* bottomRight = marker(viewportBottomRightPath);
    if (viewport) {
        if (currentMode == Modes::Face) {
            // Face mode replaces just the y of the camera direction, with a separate value for
            // each sex, and keeps the recorded x and z.
            viewport->CameraDirection = {defaultCameraDirection.x,
                                         isMale() ? faceCameraDirectionMaleY : faceCameraDirectionFemaleY,
                                         defaultCameraDirection.z};
            viewport->CameraFieldOfView = faceCameraFieldOfView;
        } else {
            // The defaults are written back explicitly, otherwise the close framing of Face would
            // remain after leaving that mode.
            viewport->CameraDirection = defaultCameraDirection;
            viewport->CameraFieldOfView = defaultCameraFieldOfView;
        }
    }
    // Face and Name have their own corner markers. Appearance and Confirm keep the general ones
    // fetched above.
    if (currentMode == Modes::Face) {
        topLeft = marker(faceViewportTopLeftPath);
        bottomRight = marker(faceViewportBottomRightPath);
    } else if (currentMode == Modes::Name) {
        topLeft = marker(nameViewportTopLeftPath);
        bottomRight = marker(nameViewportBottomRightPath);
    }
    // The frame goes to both viewports, while the camera and the rotation button height are set
    // for the current one; changeSex calls this method again for the other.
    for (HumanModelDrawer* d : {MaleViewportDrawer(), FemaleViewportDrawer()}) {
        if (WidgetViewport* v = d ? d->ModelViewport() : nullptr) {
            v->InitializeViewport(topLeft, bottomRight);
        }
    }
    if (current) {
        const float y = currentMode == Modes::Face ? faceCameraRotationButtonY : defaultRotationButtonY;
        for (engine::GameObject* b : {current->LeftRotationButton(), current->RightRotationButton()}) {
            if (b) {
                // Only the height changes; x and z are read back so that the left and right
                // buttons stay on their own sides.
                engine::Vector3 p = b->GetTransform().LocalPosition();
                p.y = y;
                b->GetTransform().SetLocalPosition(p);
            }
        }
    }
    if (viewport) {
        // Comes last so that the update works with the direction, field of view and frame set
        // above.
        viewport->UpdateCamera();
    }
}

// ---- Start ----

void CharacterCreatePanel::startRequest()
{
    // A request already under way is kept, so a repeated call does not start a second one.
    if (loadUserData) {
        return;
    }
    if (engine::UILabel* l = label(startGameMessagePath)) {
        l->SetText(SystemTextExt::Text(SystemText::CommunicationWait));
    }
    // Creating the object is what starts the polling: Update asks it for its result for as long as
    // the pointer is set.
    loadUserData = std::make_unique<LoadUserData>();
}

void CharacterCreatePanel::Update()
{
    AbstractPanel::Update();
    if (loadUserData) {
        switch (loadUserData->TestLoading(false)) {
        case LoadUserData::Result::Finished:
            // Dropping the request ends the polling, so gameStart is scheduled once and not again
            // in the next update.
            loadUserData.reset();
            if (engine::UILabel* l = label(startGameMessagePath)) {
                l->SetText(SystemTextExt::Text(SystemText::CharacterCreateMakeWorld));
            }
            // gameStart is called later by name through the table in HandleMessage, not from
            // within this update, so the new message text is set before the world is built.
            Invoke("gameStart", gameStartDelay);
            break;
        case LoadUserData::Result::Error:
            // Dropped here as well, so the error alert opens once rather than at each update.
            loadUserData.reset();
            OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError), &GetGameObject(),
                              {{SystemText::Back, "errorAlertCloseButtonClick"}});
            break;
        default:
            break;
        }
    }
    GameSystem* system = GameSystem::Instance();
    // Tested on each update, apart from the load result, so the previews are switched off again
    // for as long as the failure is reported.
    if (system && system->IsHttpFailed() != GameSystem::HttpErrorCode::NoError) {
        for (HumanModelDrawer* d : {MaleViewportDrawer(), FemaleViewportDrawer()}) {
            if (d) {
                d->GetGameObject().SetActive(false);
            }
        }
    }
}

void CharacterCreatePanel::gameStart()
{
    // The check below reads the stored environment, so the present one is pushed first if none is
    // stored yet.
    if (!WorldData::TestOldPlayerEnv()) {
        WorldData::PushOldPlayerEnv();
    }
    if (testOldPlay() && testOldPlay()) {
        // On this path WorldInit is not run, so the new player joins the world that already
        // exists.
        beginNewGame();
        return;
    }
    // Otherwise the stored environment is dropped before the new world is set up, and the player
    // is made after that, because beginNewGame takes the companies from WorldData.
    WorldData::DropOldPlayerEnv();
    // The temporary is destroyed at the end of this statement, so whatever it sets up is in place
    // before beginNewGame runs.
    WorldInit{};
    beginNewGame();
}

void CharacterCreatePanel::beginNewGame()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    CompanyTraveler* travelers = companys ? companys->Traveler.get() : nullptr;
    // This is where the choices leave the panel: the names are read from the inputs at this
    // moment, and the appearance and personality objects built here are handed over with the sex
    // and the glasses.
    const std::shared_ptr<HumanData> player =
        travelers ? travelers->MakePlayer(inputName(), inputFamily(), curSex, appearance, personality, isSetGlass)
                  : nullptr;
    // Covers missing companies, missing travelers and a failed MakePlayer alike. Past this test
    // travelers cannot be null, since a player exists only if it was set.
    if (!player) {
        // Without a player the field cannot be entered: back to the title instead.
        OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError), &GetGameObject(),
                          {{SystemText::Back, "errorAlertCloseButtonClick"}});
        return;
    }
    travelers->CleanOldTravelPC();
    // The area is loaded after the player has been made, so a failure above returns before any
    // scene change.
    WorldData::LoadCurrentAreaScene(false);
    if (const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages()) {
        telop->EnableTelop();
    }
    WorldData::PopOldPlayerEnv();
    User::RollbackRepaymentItem();
}

} // namespace kingdom
