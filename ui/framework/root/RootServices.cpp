// RootServices: finding the root or its stand-in, and the operations on an opened panel that the panel base answers.
#include "ui/framework/root/RootServices.h"

#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

RootServices* RootServices::Find()
{
    if (standIn) {
        return standIn;
    }
    return AbstractRoot::Find();
}

RootServices* RootServices::FindAreaRoot()
{
    RootServices* root = Find();
    return root && root->IsAreaRoot() ? root : nullptr;
}

void RootServices::SetStandIn(RootServices* root) { standIn = root; }

void RootServices::ClosePanel(engine::GameObject* panel)
{
    if (AbstractPanel* open = panel ? panel->GetComponent<AbstractPanel>() : nullptr) {
        open->Close();
    }
}

bool RootServices::IsPanelClosed(const engine::GameObject* panel)
{
    const AbstractPanel* open = panel ? panel->GetComponent<AbstractPanel>() : nullptr;
    return !open || open->IsClosed();
}

} // namespace kingdom
