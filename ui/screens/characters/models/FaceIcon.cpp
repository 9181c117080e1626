// FaceIcon: taking the request, posing and placing the copy, the capture of its face and the picture shown.
#include "ui/screens/characters/models/FaceIcon.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/util/EngineUtility.h"
#include "events/staging/EventActor.h"
#include "field/cameras/CaptureCamera.h"
#include "field/models/AnimalModel.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UITexture.h"

namespace kingdom {

namespace {

// The flags of motions that would move the copy out of its standing pose.
constexpr std::string_view allFlags[] = {"walking", "swimming", "dungeon_Walk"};
// standStill clears either this list or the next one, depending on IsBaby. A cast that is not
// human gets only the flags common to all.
constexpr std::string_view babyFlags[] = {"hug_baby"};
constexpr std::string_view citizenFlags[] = {"haveItem", "guard", "die", "battle", "running"};

// The copy stands still in its "stand" pose at once, whatever the original was doing.
void standStill(engine::Animator& animator, const engine::Animator* original, const AnimalData* cast)
{
    // The controller is given by code, so a copy of the tree does not carry it.
    if (!animator.GetRuntimeAnimatorController() && original && original->GetRuntimeAnimatorController()) {
        animator.SetRuntimeAnimatorController(original->GetRuntimeAnimatorController());
    }
    // The flags are cleared before "stand" is played, so that none of them can lead the animator
    // out of it again.
    for (std::string_view flag : allFlags) {
        animator.SetBool(flag, false);
    }
    if (const HumanData* man = cast ? cast->GetHuman() : nullptr) {
        if (man->IsBaby()) {
            for (std::string_view flag : babyFlags) {
                animator.SetBool(flag, false);
            }
        } else {
            for (std::string_view flag : citizenFlags) {
                animator.SetBool(flag, false);
            }
        }
    }
    animator.Play("stand");
    // Advancing by zero seconds applies the new state without letting time pass, so the copy
    // already has its pose when it is photographed.
    animator.Advance(0.0f);
}

} // namespace

void FaceIcon::ReadFields(const nlohmann::ordered_json& fields) { engine::Fields::Read(fields, "faceIcon", faceIconPath); }

void FaceIcon::Awake()
{
    // The widget may be absent; faceIcon then stays empty, and hide and delivered do nothing.
    engine::GameObject* holder = faceIconPath.empty() ? &GetGameObject() : GetGameObject().FindChild(faceIconPath);
    faceIcon = holder ? holder->GetComponent<engine::UITexture>() : nullptr;
}

void FaceIcon::Set(EventActor* value)
{
    // Only the latest waiting request is kept. If two more actors are asked for while one is being
    // prepared, the first of the two is never shown.
    orderActor = value;
    if (!value) {
        hide();
    }
}

void FaceIcon::hide()
{
    if (engine::UITexture* texture = faceIcon.Get()) {
        texture->SetEnabled(false);
    }
}

void FaceIcon::Update()
{
    // The order is taken only when no actor is in preparation. The reference also empties when a
    // prepared actor is destroyed, so the next order can still move up.
    if (!actor && orderActor) {
        actor = orderActor;
        orderActor.Reset();
    }
    EventActor* prepared = actor.Get();
    if (!prepared || prepared->IsLoadingModel()) {
        return;
    }
    const ::kingdom::AnimalModel* model = prepared->AnimalModel();
    if (engine::GameObject* root = model ? model->RootModel() : nullptr) {
        // This releases the actor, so each request is photographed once although Update runs every
        // frame.
        photograph(*prepared, *root);
    }
}

void FaceIcon::photograph(EventActor& prepared, engine::GameObject& model)
{
    // The work is done on a clone, so the actor's own model keeps its layer, place and motion.
    engine::GameObject* copy = engine::SceneLoader::Clone(model);
    if (!copy) {
        actor.Reset();
        hide();
        return;
    }
    if (CaptureCamera* running = captureCamera.Get()) {
        // The cancelled capture still ends through its own callback, which removes the copy
        // belonging to it.
        running->Cancel();
    }
    if (engine::Animator* animator = copy->GetComponent<engine::Animator>()) {
        standStill(*animator, model.GetComponent<engine::Animator>(), prepared.AnimalData());
    }
    // Released before the anchor is looked for, so a model without one is not cloned again on each
    // frame.
    actor.Reset();

    // The first copy stands at 50, the next at 100, and after 1950 the sum 2000 wraps to 0, which
    // gives 40 places.
    faceTmpOffset = std::fmod(faceTmpOffset + OffsetStep, OffsetRow);
    // Must come before the capture is created, which is given the copy's layer.
    EngineUtility::SetLayer(copy, "CaptureCamera");
    copy->GetTransform().SetPosition({0.0f, CopyHeight, faceTmpOffset});

    engine::GameObject* anchor = EngineUtility::FindChild(copy, "FaceTarget", false);
    if (!anchor) {
        // No capture will run, so nobody else would remove the copy.
        engine::Destroy(copy);
        hide();
        return;
    }
    const engine::Ref<FaceIcon> self(this);
    const engine::Ref<engine::GameObject> copyRef(copy);
    const uint32_t serial = ++captureSerial;
    CaptureCamera* made = CaptureCamera::Create(
        anchor, copy->Layer(), TextureSize,
        [self](std::shared_ptr<engine::Texture2D> picture) {
            if (FaceIcon* icon = self.Get()) {
                icon->delivered(std::move(picture));
            }
        },
        [self, copyRef, serial] {
            FaceIcon* icon = self.Get();
            // A cancelled capture can end after its successor has started. If capture 1 ends while
            // captureSerial is 2, the reference to the running camera must stay.
            if (icon && icon->captureSerial == serial) {
                icon->captureCamera.Reset();
            }
            // The copy is removed whether or not the icon still exists or the capture is the
            // current one.
            if (engine::GameObject* gone = copyRef.Get()) {
                engine::Destroy(gone);
            }
        });
    captureCamera = made;
}

void FaceIcon::delivered(std::shared_ptr<engine::Texture2D> picture)
{
    engine::UITexture* texture = faceIcon.Get();
    if (!texture) {
        return;
    }
    // The old face goes first, so a capture that brings no picture does not leave the previous
    // actor showing.
    texture->SetMainTexture(nullptr);
    if (!picture) {
        return;
    }
    picture->anisoLevel = 1;
    picture->filterMode = engine::FilterMode::Bilinear;
    texture->SetMainTexture(std::move(picture));
    captureCamera.Reset();
    texture->SetEnabled(true);
    constexpr float side = static_cast<float>(TextureSize);
    constexpr float border = static_cast<float>(Border);
    // Cuts 4 of 128 pixels off each side: the rectangle starts at 4 / 128 = 0.03125 and is 120 /
    // 128 = 0.9375 wide and high.
    texture->SetUvRect({border / side, border / side, (side - 2 * border) / side, (side - 2 * border) / side});
}

void FaceIcon::OnDestroy()
{
    // The capture lives on the copy and not on the icon, so it has to be cancelled here. Its end
    // callback then finds no icon but still destroys the copy.
    if (CaptureCamera* running = captureCamera.Get()) {
        running->Cancel();
    }
}

} // namespace kingdom
