// The consent module's state and its one shown form.
#include "platform/device/AdConsent.h"

namespace engine {

namespace {
// Plays the consent flow from one in-memory state shared by all the static methods. The setters
// prepare the answers, a successful Update makes the status and form availability visible,
// LoadForm hands out a form, Show keeps it in the state, and DismissForm takes it out again and
// runs its callback.
struct ConsentState {
    AdConsent::Status configured = AdConsent::Status::NotRequired;
    bool updated = false;
    bool formAvailable = false;
    bool lastUnderAge = false;
    std::string updateError;
    std::string loadError;
    std::shared_ptr<AdConsent::Form> showing;
};

ConsentState& consentState()
{
    static ConsentState state;
    return state;
}
} // namespace

// A second form is refused through its own callback at once, and the one already showing keeps its
// callback.
void AdConsent::Form::Show(std::function<void(const std::string&)> dismissed)
{
    ConsentState& s = consentState();
    if (s.showing) {
        if (dismissed) {
            dismissed("a consent form is already showing");
        }
        return;
    }
    onDismissed = std::move(dismissed);
    // The state now shares ownership, so the form lives on even when the caller drops its pointer.
    // shared_from_this needs a form already held by a shared_ptr, as LoadForm makes it.
    s.showing = shared_from_this();
}

void AdConsent::Update(bool underAgeOfConsent, std::function<void(const std::string&)> onUpdated)
{
    ConsentState& s = consentState();
    s.lastUnderAge = underAgeOfConsent;
    // Copied, so the callback gets this update's text even if it calls SetUpdateError or Reset.
    const std::string error = s.updateError;
    if (error.empty()) {
        s.updated = true;
    }
    if (onUpdated) {
        onUpdated(error);
    }
}

bool AdConsent::IsFormAvailable() { return consentState().updated && consentState().formAvailable; }

AdConsent::Status AdConsent::ConsentStatus() { return consentState().updated ? consentState().configured : Status::Unknown; }

void AdConsent::LoadForm(std::function<void(std::shared_ptr<Form>, const std::string&)> onLoaded)
{
    ConsentState& s = consentState();
    std::shared_ptr<Form> form;
    std::string error = s.loadError;
    // A set load error wins over the missing form. Before a successful update, IsFormAvailable is
    // false, so loading fails here too.
    if (error.empty() && !IsFormAvailable()) {
        error = "no consent form is available";
    }
    if (error.empty()) {
        // The constructor is private, which std::make_shared could not call.
        form = std::shared_ptr<Form>(new Form());
    }
    if (onLoaded) {
        onLoaded(form, error);
    }
}

void AdConsent::SetStatus(Status status) { consentState().configured = status; }
void AdConsent::SetFormAvailable(bool available) { consentState().formAvailable = available; }
void AdConsent::SetUpdateError(std::string error) { consentState().updateError = std::move(error); }
void AdConsent::SetLoadError(std::string error) { consentState().loadError = std::move(error); }
bool AdConsent::LastUnderAgeTag() { return consentState().lastUnderAge; }
bool AdConsent::IsFormShowing() { return consentState().showing != nullptr; }

bool AdConsent::DismissForm(bool consentGiven)
{
    ConsentState& s = consentState();
    // The slot is emptied and the status set before the callback runs, so the callback may load
    // and show the next form.
    auto form = std::move(s.showing);
    s.showing.reset();
    if (!form) {
        return false;
    }
    if (consentGiven) {
        s.configured = Status::Obtained;
    }
    if (form->onDismissed) {
        // Moved out first, so showing this same form again from the callback does not overwrite
        // the function being run.
        auto callback = std::move(form->onDismissed);
        callback({});
    }
    return true;
}

// A form still showing is dropped without its callback being run.
void AdConsent::Reset() { consentState() = ConsentState{}; }

} // namespace engine
