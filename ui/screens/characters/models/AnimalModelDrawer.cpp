// AnimalModelDrawer: creating and parking the model, the ready handler, poses and the rotation buttons.
#include "ui/screens/characters/models/AnimalModelDrawer.h"

#include "core/util/EngineUtility.h"
#include "field/models/AnimalModel.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/controls/LongPressButton.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/characters/models/WidgetViewport.h"

namespace kingdom {

namespace {

// The Imu's normal face.
constexpr int32_t imuFacialNormal = 0;

} // namespace

void AnimalModelDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractModelDrawer::ReadFields(fields);
    engine::Fields::Read(fields, "LeftRotationButton", leftButtonPath);
    engine::Fields::Read(fields, "RightRotationButton", rightButtonPath);
}

// The table is one static shared by all drawers, so its handlers take the drawer as a parameter.
// Its four names must match the strings animalModelLoaded gives to the buttons, since a button
// reaches its handler by name alone. A name not found here goes on to engine::Component.
bool AnimalModelDrawer::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AnimalModelDrawer> table{
        {"leftRotationButtonPress", [](AnimalModelDrawer& d, const std::any&) { d.leftRotationButtonPress(); }},
        {"rightRotationButtonPress", [](AnimalModelDrawer& d, const std::any&) { d.rightRotationButtonPress(); }},
        {"leftRotationModel", [](AnimalModelDrawer& d, const std::any&) { d.leftRotationModel(); }},
        {"rightRotationModel", [](AnimalModelDrawer& d, const std::any&) { d.rightRotationModel(); }},
    };
    return table.Dispatch(*this, name, argument) || engine::Component::HandleMessage(name, argument);
}

// An empty path gives null without a search, so the callers test the result before using a button.
engine::GameObject* AnimalModelDrawer::button(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

void AnimalModelDrawer::beginLoad(LoadedDelegate callback)
{
    // A report still queued for an earlier request carries the old number and finds that it no
    // longer matches. Clearing the flag keeps IsLoadedModel from answering for that earlier
    // request.
    ++loadSerial;
    reportedNoModel = false;
    loadedDelegate = std::move(callback);
}

bool AnimalModelDrawer::prepare(LoadedDelegate callback)
{
    // This comes before the viewport test on purpose: when the test fails the caller runs
    // reportNoModel, which must carry the new serial and reach the new callback.
    beginLoad(std::move(callback));
    WidgetViewport* viewport = ModelViewport();
    if (!viewport) {
        return false;
    }
    // With no target yet the viewport's camera stays off and parked until animalModelLoaded hands
    // it a model.
    viewport->Initialize(nullptr, Layer);
    return true;
}

void AnimalModelDrawer::reportNoModel()
{
    const engine::Ref<AnimalModelDrawer> self = this;
    // The report runs later, so it holds a weak reference for a drawer destroyed meanwhile and the
    // serial for a newer request. A report queued at serial 1 does nothing if a second request has
    // raised loadSerial to 2.
    Invoke([self, serial = loadSerial] {
        if (AnimalModelDrawer* drawer = self.Get(); drawer && drawer->loadSerial == serial) {
            // Set before the handler runs, so that a callback asking IsLoadedModel already gets
            // true.
            drawer->reportedNoModel = true;
            drawer->animalModelLoaded(nullptr);
        }
    }, 0.0f);
}

void AnimalModelDrawer::createRefused()
{
    // A component that is not yet loaded still has a load whose end calls the handler. Reporting
    // as well would run the callback twice.
    if (!animalModel || animalModel->IsLoadedModel()) {
        reportNoModel();
    }
}

void AnimalModelDrawer::Initialize(AnimalData* ad, LoadedDelegate callback)
{
    // Nothing is touched without a creature: an earlier request keeps its callback and its report,
    // and the new callback is not called.
    if (!ad) {
        return;
    }
    if (!prepare(std::move(callback))) {
        reportNoModel();
        return;
    }
    // The component is made once and used again by later calls, including one of a derived kind
    // added by the Initialize template.
    if (!animalModel) {
        animalModel = GetGameObject().AddComponent<AnimalModel>();
    }
    createFor(*ad);
}

// Needs the model component to exist, which both callers see to. A view costume other than 0 wins
// over the model and texture names.
void AnimalModelDrawer::createFor(AnimalData& ad)
{
    if (ad.ViewCostumeId() != 0) {
        createFromCostume(ad.ViewCostumeId(), ad.Accessory(), static_cast<uint8_t>(ad.BodyColor()));
        return;
    }
    // Only an Imu built from its names gets a face option; the costume path passes an empty one.
    const std::any option = ad.IsImu() ? std::any(imuFacialNormal) : std::any();
    // The load can end after the drawer is destroyed, so the callback holds a weak reference
    // instead of this.
    const engine::Ref<AnimalModelDrawer> self = this;
    if (!animalModel->CreateModel(ad.ModelName(), ad.TextureName(),
                                  [self](engine::GameObject* model) {
                                      if (self) {
                                          self->animalModelLoaded(model);
                                      }
                                  },
                                  ad.Accessory(), static_cast<uint8_t>(ad.BodyColor()), option)) {
        createRefused();
    }
}

void AnimalModelDrawer::createFromCostume(uint32_t costumeId, std::shared_ptr<AccessoryData> accessoryData,
                                          uint8_t bodyColor)
{
    if (!animalModel) {
        reportNoModel();
        return;
    }
    const engine::Ref<AnimalModelDrawer> self = this;
    if (!animalModel->CreateModel(
            costumeId,
            [self](engine::GameObject* model) {
                if (self) {
                    self->animalModelLoaded(model);
                }
            },
            std::move(accessoryData), bodyColor, std::any())) {
        createRefused();
    }
}

// Works only after an Initialize has made the component; otherwise it returns without calling the
// callback. The viewport keeps the setup it got then.
void AnimalModelDrawer::ReloadModel(AnimalData* ad, LoadedDelegate callback)
{
    if (!animalModel || !ad) {
        return;
    }
    beginLoad(std::move(callback));
    animalModel->RemoveModel();
    createFor(*ad);
}

void AnimalModelDrawer::setModel(engine::GameObject* model)
{
    AbstractModelDrawer::setModel(model);
    // The base class parks the model, which works without a component too. When there is one it
    // must learn the root, because Model, SetAngle and turn reach the model through it.
    if (animalModel) {
        animalModel->SetRootModel(model);
    }
}

void AnimalModelDrawer::RemoveModel()
{
    // Only the component's model goes. The stored callback and the serial stay, so a report
    // already queued still comes.
    if (animalModel) {
        animalModel->RemoveModel();
    }
}

// Runs at the end of a load, with null when there is no model. The model is stored and framed and
// the buttons are set up before the callback, so the callback finds the drawer complete.
void AnimalModelDrawer::animalModelLoaded(engine::GameObject* model)
{
    setModel(model);
    if (WidgetViewport* viewport = ModelViewport()) {
        viewport->SetCurrentTarget(model ? &model->GetTransform() : nullptr);
    }
    const std::pair<engine::GameObject*, std::pair<const char*, const char*>> buttons[] = {
        {LeftRotationButton(), {"leftRotationButtonPress", "leftRotationModel"}},
        {RightRotationButton(), {"rightRotationButtonPress", "rightRotationModel"}}};
    for (const auto& [object, messages] : buttons) {
        if (LongPressButton* press = object ? object->GetComponent<LongPressButton>() : nullptr) {
            // The first message comes with the press, the second with each repeat while the button
            // is held. At 10 degrees every 0.02 seconds a full turn takes 36 repeats, about 0.72
            // seconds.
            press->Initialize(&GetGameObject(), messages.first, messages.second, RotationInterval);
        }
    }
    // The delegate is kept after the call, so each further run of this handler calls it again.
    if (loadedDelegate) {
        loadedDelegate(this);
    }
}

engine::GameObject* AnimalModelDrawer::Model() const { return animalModel ? animalModel->RootModel() : nullptr; }

engine::Transform* AnimalModelDrawer::ModelFaceTarget() const
{
    return animalModel ? animalModel->FaceTarget() : nullptr;
}

bool AnimalModelDrawer::IsLoadedModel() const
{
    // The flag is needed on its own: without a viewport the component may never have been made,
    // and only the report can then end the wait.
    return reportedNoModel || (animalModel && animalModel->IsLoadedModel());
}

void AnimalModelDrawer::PlayMotion(std::string_view animationName, int32_t layer)
{
    if (engine::Animator* animator = animalModel ? animalModel->Animator() : nullptr) {
        animator->Play(animationName, layer);
    }
}

void AnimalModelDrawer::StopMotion()
{
    if (engine::Animator* animator = animalModel ? animalModel->Animator() : nullptr) {
        // Speed 0 freezes the model in the pose it has reached; no other state is played.
        animator->SetSpeed(0.0f);
    }
}

std::string AnimalModelDrawer::GetRandomGachaPoseMotionName()
{
    // The upper bound is excluded, so n runs from 1 to 11. A 7 gives "GachaPose07" and an 11 gives
    // "GachaPose11".
    const int32_t n = EngineUtility::RangeRandom(1, 12);
    return std::string("GachaPose") + (n < 10 ? "0" : "") + std::to_string(n);
}

std::string AnimalModelDrawer::PlayGachaPoseMotion(const std::string& motionName)
{
    PlayMotion(motionName, -1);
    // Handing the name back lets a caller of the overload without arguments learn which pose was
    // drawn.
    return motionName;
}

std::string AnimalModelDrawer::PlayGachaPoseMotion() { return PlayGachaPoseMotion(GetRandomGachaPoseMotionName()); }

void AnimalModelDrawer::RotationButtonSetActive(bool isActive)
{
    for (engine::GameObject* b : {LeftRotationButton(), RightRotationButton()}) {
        if (b) {
            b->SetActive(isActive);
        }
    }
}

void AnimalModelDrawer::SetAngle(const engine::Vector3& angle)
{
    if (engine::GameObject* model = Model()) {
        // Replaces all three angles, whereas turn adds to the current ones.
        model->GetTransform().SetEulerAngles(angle);
    }
}

// The press only starts the sound; the turning comes from the separate repeat message.
void AnimalModelDrawer::leftRotationButtonPress() { AbstractWidget::playSE("se_loop"); }

void AnimalModelDrawer::rightRotationButtonPress() { AbstractWidget::playSE("se_loop"); }

void AnimalModelDrawer::turn(float degrees)
{
    if (engine::GameObject* model = Model()) {
        engine::Vector3 e = model->GetTransform().EulerAngles();
        // Only y changes, so a tilt given through SetAngle is kept. From y = 30 a left step gives
        // 40 and a right step gives 20.
        e.y += degrees;
        model->GetTransform().SetEulerAngles(e);
    }
}

} // namespace kingdom
