// The consent module: unknown before an update, update and load errors, and a form that comes back
// until consent is given.
#include "platform/device/AdConsent.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::ad_consent_test {
namespace {

// Drives the consent module through its static calls, as a game would, and checks what the
// callbacks receive. The module's state outlives a single test, so it is reset both before and
// after each one. One test covers the update and load errors, the other the cycle of loading,
// showing and dismissing a form.
class AdConsentTest : public ::testing::Test {
protected:
    void SetUp() override { AdConsent::Reset(); }
    void TearDown() override { AdConsent::Reset(); }
};

TEST_F(AdConsentTest, StatusIsKnownOnlyAfterASuccessfulUpdate)
{
    EXPECT_EQ(AdConsent::ConsentStatus(), AdConsent::Status::Unknown);
    AdConsent::SetUpdateError("network error");
    // If the callback never ran, the check below would fail showing this text.
    std::string got = "unset";
    AdConsent::Update(false, [&](const std::string& e) { got = e; });
    EXPECT_EQ(got, "network error");
    EXPECT_EQ(AdConsent::ConsentStatus(), AdConsent::Status::Unknown);

    // An empty text ends the failure, and the next update succeeds.
    AdConsent::SetUpdateError("");
    AdConsent::Update(true, [&](const std::string& e) { got = e; });
    EXPECT_EQ(got, "");
    EXPECT_TRUE(AdConsent::LastUnderAgeTag());
    EXPECT_EQ(AdConsent::ConsentStatus(), AdConsent::Status::NotRequired);
    EXPECT_FALSE(AdConsent::IsFormAvailable());
    // Starts empty, so the check at the end also proves that the callback ran.
    std::string loadError;
    AdConsent::LoadForm([&](std::shared_ptr<AdConsent::Form> form, const std::string& e) {
        EXPECT_EQ(form, nullptr);
        loadError = e;
    });
    EXPECT_FALSE(loadError.empty());
}

// Traces the count: the first load shows form 1, dismissing it without consent shows form 2, and
// dismissing that with consent shows no more.
TEST_F(AdConsentTest, TheFormShowsUntilThePlayerConsents)
{
    AdConsent::SetStatus(AdConsent::Status::Required);
    AdConsent::SetFormAvailable(true);
    AdConsent::Update(false, {});
    ASSERT_TRUE(AdConsent::IsFormAvailable());

    int shows = 0;
    // Load, and show while consent is required; show again after each dismissal.
    std::function<void()> loadAndShow = [&] {
        AdConsent::LoadForm([&](std::shared_ptr<AdConsent::Form> form, const std::string& e) {
            // A failed ASSERT leaves only this lambda, not the test.
            ASSERT_TRUE(form) << e;
            if (AdConsent::ConsentStatus() == AdConsent::Status::Required) {
                ++shows;
                form->Show([&](const std::string& error) {
                    EXPECT_EQ(error, "");
                    // Runs inside DismissForm, which has already cleared the shown form; otherwise
                    // Show would refuse the new one.
                    loadAndShow();
                });
            }
        });
    };
    loadAndShow();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(AdConsent::IsFormShowing());
    EXPECT_TRUE(AdConsent::DismissForm(false));
    EXPECT_EQ(shows, 2) << "dismissed without consent: the form comes back";
    EXPECT_EQ(AdConsent::ConsentStatus(), AdConsent::Status::Required);
    // The status turns Obtained before the callback runs, so the form is loaded once more but not
    // shown.
    EXPECT_TRUE(AdConsent::DismissForm(true));
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(AdConsent::ConsentStatus(), AdConsent::Status::Obtained);
    EXPECT_FALSE(AdConsent::IsFormShowing());
    EXPECT_FALSE(AdConsent::DismissForm(true));
}

} // namespace
} // namespace engine::ad_consent_test
