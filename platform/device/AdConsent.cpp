// The consent module's state and its one shown form.
#include "platform/device/AdConsent.h"

namespace engine {

namespace {
struct ConsentState {
    AdConsent::Status configured = AdConsent::Status::NotRequired;
    bool updated = false;
    bool formAvailable = false;
    bool lastUnderAge = false;
    std::string updateError;
    std::string loadError;
    std::shared_ptr<AdConsent::Form> showing;
};

ConsentState& State()
{
    static ConsentState state;
    return state;
}
} // namespace

void AdConsent::Form::Show(std::function<void(const std::string&)> dismissed)
{
    ConsentState& s = State();
    if (s.showing) {
        if (dismissed) {
            dismissed("a consent form is already showing");
        }
        return;
    }
    onDismissed = std::move(dismissed);
    s.showing = shared_from_this();
}

void AdConsent::Update(bool underAgeOfConsent, std::function<void(const std::string&)> onUpdated)
{
    ConsentState& s = State();
    s.lastUnderAge = underAgeOfConsent;
    const std::string error = s.updateError;
    if (error.empty()) {
        s.updated = true;
    }
    if (onUpdated) {
        onUpdated(error);
    }
}

bool AdConsent::IsFormAvailable() { return State().updated && State().formAvailable; }

AdConsent::Status AdConsent::ConsentStatus() { return State().updated ? State().configured : Status::Unknown; }

void AdConsent::LoadForm(std::function<void(std::shared_ptr<Form>, const std::string&)> onLoaded)
{
    ConsentState& s = State();
    std::shared_ptr<Form> form;
    std::string error = s.loadError;
    if (error.empty() && !IsFormAvailable()) {
        error = "no consent form is available";
    }
    if (error.empty()) {
        form = std::shared_ptr<Form>(new Form());
    }
    if (onLoaded) {
        onLoaded(form, error);
    }
}

void AdConsent::SetStatus(Status status) { State().configured = status; }
void AdConsent::SetFormAvailable(bool available) { State().formAvailable = available; }
void AdConsent::SetUpdateError(std::string error) { State().updateError = std::move(error); }
void AdConsent::SetLoadError(std::string error) { State().loadError = std::move(error); }
bool AdConsent::LastUnderAgeTag() { return State().lastUnderAge; }
bool AdConsent::IsFormShowing() { return State().showing != nullptr; }

bool AdConsent::DismissForm(bool consentGiven)
{
    ConsentState& s = State();
    auto form = std::move(s.showing);
    s.showing.reset();
    if (!form) {
        return false;
    }
    if (consentGiven) {
        s.configured = Status::Obtained;
    }
    if (form->onDismissed) {
        auto callback = std::move(form->onDismissed);
        callback({});
    }
    return true;
}

void AdConsent::Reset() { State() = ConsentState{}; }

} // namespace engine
