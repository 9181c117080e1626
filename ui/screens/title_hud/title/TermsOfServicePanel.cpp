// TermsOfServicePanel: the page links and the decision; the root's opener.
#include "ui/screens/title_hud/title/TermsOfServicePanel.h"

#include "core/system/GameSystem.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Turns the panel's button messages into web pages or the player's decision. A name found in the
// table runs its click method; other names go on to AbstractPanel. The decision is handed over
// through Initialize and stays in decisionDelegate until the decision button uses it up.
bool TermsOfServicePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<TermsOfServicePanel> table{
        {"LegalButtonClick", [](TermsOfServicePanel& p, const std::any&) { p.LegalButtonClick(); }},
        {"TermsOfServiceButtonClick", [](TermsOfServicePanel& p, const std::any&) { p.TermsOfServiceButtonClick(); }},
        {"DecisionButtonClick", [](TermsOfServicePanel& p, const std::any&) { p.DecisionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void TermsOfServicePanel::Initialize(DecisionDelegate decision)
{
    initialize();
    decisionDelegate = std::move(decision);
}

void TermsOfServicePanel::LegalButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        root->AddWebPanel(GameSystem::URLType::Regal, nullptr);
    }
}

void TermsOfServicePanel::TermsOfServiceButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        root->AddWebPanel(GameSystem::URLType::TermsOfService, nullptr);
    }
}

void TermsOfServicePanel::DecisionButtonClick()
{
    playSE("se_ok");
    // The member is emptied before the call, so a second press, even one made from inside the
    // decision, finds nothing to run. The explicit null is needed because a moved-from
    // std::function has no specified content.
    DecisionDelegate decision = std::move(decisionDelegate);
    decisionDelegate = nullptr;
    if (decision) {
        decision();
    }
    // The panel closes even when no decision was set.
    Close();
}

engine::GameObject* AbstractRoot::AddTermsOfServicePanel(std::function<void()> decisionDelegate)
{
    return AddPlainPanel<TermsOfServicePanel>("TermsOfServicePanel", std::move(decisionDelegate));
}

} // namespace kingdom
