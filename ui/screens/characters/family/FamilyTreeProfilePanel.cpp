// FamilyTreeProfilePanel: the member's labels and model, re-centring the tree and opening the full profile or the premium offer; the root's opener.
#include "ui/screens/characters/family/FamilyTreeProfilePanel.h"

#include "field/models/HumanModel.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "server/features/PremiumData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/family/FamilyTreePanel.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/profile/ProfileInfoDrawer.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"

namespace kingdom {

// Shows one member over the tree. Initialize fills the labels, starts loading the model behind a
// loading overlay and decides whether the profile button is offered. The tree button redraws the
// tree this panel came from, or opens a new one if there is none, and then closes the panel. The
// profile button puts the full profile or the premium offer on top and switches the model off
// meanwhile. The callbacks given to other objects hold a reference to this panel and test it
// first, because the panel may be gone when they run.
void FamilyTreeProfilePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ProfileButton", profileButtonPath);
}

bool FamilyTreeProfilePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<FamilyTreeProfilePanel> table{
        {"FamilyTreeButtonClick", [](FamilyTreeProfilePanel& p, const std::any&) { p.FamilyTreeButtonClick(); }},
        {"ProfileButtonClick", [](FamilyTreeProfilePanel& p, const std::any&) { p.ProfileButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* FamilyTreeProfilePanel::ProfileButton() const
{
    return profileButtonPath.empty() ? nullptr : GetGameObject().FindChild(profileButtonPath);
}

ProfileInfoDrawer* FamilyTreeProfilePanel::InfoDrawer() const { return GetGameObject().GetComponent<ProfileInfoDrawer>(); }

HumanModelDrawer* FamilyTreeProfilePanel::ModelDrawer()
{
    // The flag remembers that the search was made, not that it succeeded, so a panel without a
    // drawer is not searched again on each call.
    if (!modelDrawerLooked) {
        modelDrawerLooked = true;
        cacheModelDrawer = GetGameObject().GetComponent<HumanModelDrawer>();
    }
    return cacheModelDrawer.Get();
}

void FamilyTreeProfilePanel::setModelEnabled(bool enabled)
{
    if (HumanModelDrawer* drawer = ModelDrawer()) {
        drawer->SetEnabled(enabled);
    }
}

void FamilyTreeProfilePanel::Initialize(const std::shared_ptr<ProfileData>& person, FamilyTreePanel* tree)
{
    initialize();
    parentPanel = tree;
    profile = person;
    if (ProfileInfoDrawer* info = InfoDrawer()) {
        info->Initialize(profile);
    }
    const std::shared_ptr<HumanData> life = profile ? profile->LifeData() : nullptr;
    // A person without a live record gets no model and no overlay, and further down no profile
    // button either.
    if (HumanModelDrawer* drawer = life ? ModelDrawer() : nullptr) {
        // The overlay goes up before the loading starts, so the callback that takes it down finds
        // it there even if it runs at once.
        addNowLoadingPanel();
        const engine::Ref<FamilyTreeProfilePanel> self = this;
        drawer->Initialize(life.get(), [self](AnimalModelDrawer* loaded) {
            if (!self) {
                return;
            }
            loaded->SetCameraTarget(loaded->ModelFaceTarget());
            loaded->StopMotion();
            self->removeNowLoadingPanel();
        });
        // A model that cannot be made (a costume without its row) never reports ready; the
        // overlay would cover this panel's own buttons for good.
        if (const HumanModel* model = drawer->GetHumanModel(); !model || model->IsLoadedModel()) {
            // The callback may already have removed the overlay, hence the variant that checks
            // first.
            removeNowLoadingPanelIfShown();
        }
    }
    if (engine::GameObject* button = ProfileButton()) {
        // All three conditions are needed: a live record, not the player, and alive. A dead
        // grandfather or the player gets the panel without this button.
        button->SetActive(life && !life->IsPlayer() && life->IsLiving());
    }
}

void FamilyTreeProfilePanel::FamilyTreeButtonClick()
{
    playSE("se_ok");
    openFamilyTree();
    // Closes last, after the tree has taken over the person from this panel.
    Close();
}

void FamilyTreeProfilePanel::openFamilyTree()
{
    if (FamilyTreePanel* tree = parentPanel.Get()) {
        // Initialize replaces the tree's close delegate, so a copy is taken and handed back. With
        // null here, whoever opened the tree would no longer be told of its closing.
        AbstractPanel::CloseDelegate keep = tree->CloseDelegateRef();
        tree->Initialize(profile, std::move(keep));
    } else if (AbstractRoot* root = Root()) {
        root->AddFamilyTreePanel(profile, nullptr);
    }
}

void FamilyTreeProfilePanel::ProfileButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const engine::Ref<FamilyTreeProfilePanel> self = this;
    if (PremiumData::IsPremium()) {
        const std::shared_ptr<HumanData> life = profile ? profile->LifeData() : nullptr;
        // The first callback closes this panel; the second redraws the tree around the person and
        // leaves this panel open.
        root->AddProfilePanel(
            life.get(),
            [self] {
                if (self) {
                    self->profileClosed();
                }
            },
            [self] {
                if (self) {
                    self->openFamilyTree();
                }
            },
            static_cast<int32_t>(ProfilePanel::TabId::Base));
    } else {
        root->AddPremiumPanel(PremiumPanel::Mode::Induction, [self] {
            if (self) {
                self->premiumPanelClosed();
            }
        });
    }
    // Off while the other panel lies on top. After the premium offer premiumPanelClosed turns the
    // model on again; after the profile this panel closes instead.
    setModelEnabled(false);
}

void FamilyTreeProfilePanel::profileClosed() { Close(); }

void FamilyTreeProfilePanel::premiumPanelClosed() { setModelEnabled(true); }

void FamilyTreeProfilePanel::alertCloseButtonClick()
{
    AbstractPanel::alertCloseButtonClick();
    // The model may have been switched off by ProfileButtonClick, so it is turned on here as well.
    setModelEnabled(true);
}

void FamilyTreeProfilePanel::Close()
{
    // Close can be reached from the tree button and from profileClosed; a second call does
    // nothing.
    if (isClosed) {
        return;
    }
    // If the model is still loading, its callback may find this panel gone and return early, and
    // the overlay would stay on the screen.
    removeNowLoadingPanelIfShown();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddFamilyTreeProfilePanel(const std::shared_ptr<ProfileData>& profile,
                                                            FamilyTreePanel* parentPanel)
{
    return AddPlainPanel<FamilyTreeProfilePanel>("FamilyTreeProfilePanel", profile, parentPanel);
}

} // namespace kingdom
