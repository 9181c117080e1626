// The desktop stand-in of the advertising user-consent module: consent information, the consent form.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Callbacks run inside the call that causes them. Consent reads Unknown until an update succeeds,
// then the status the test chose (NotRequired unless told otherwise); a form is offered only when a
// test makes one available.
class AdConsent {
public:
    enum class Status { Unknown, Required, NotRequired, Obtained };

    class Form : public std::enable_shared_from_this<Form> {
    public:
        // Shows the form; onDismissed runs when the player closes it (an empty text when it went
        // well, else the error).
        void Show(std::function<void(const std::string& error)> onDismissed);

    private:
        friend class AdConsent;
        Form() = default;
        std::function<void(const std::string&)> onDismissed;
    };

    // Requests the consent information; onUpdated gets an empty text on success, else the error.
    static void Update(bool underAgeOfConsent, std::function<void(const std::string& error)> onUpdated);
    static bool IsFormAvailable();
    static Status ConsentStatus();
    static void LoadForm(std::function<void(std::shared_ptr<Form> form, const std::string& error)> onLoaded);

    // The test's hand on the module.
    static void SetStatus(Status status);
    static void SetFormAvailable(bool available);
    // While not empty, updates (or form loads) fail with the text.
    static void SetUpdateError(std::string error);
    static void SetLoadError(std::string error);
    // The under-age tag of the last update.
    static bool LastUnderAgeTag();
    static bool IsFormShowing();
    // The player closes the shown form, giving consent or not; false when no form shows.
    static bool DismissForm(bool consentGiven);

    static void Reset();
};

} // namespace engine
