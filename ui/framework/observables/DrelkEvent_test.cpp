// Tests of the typed events: repeated registrations, disposal and use after it.
#include "ui/framework/observables/DrelkEvent.h"

#include <string>

#include <gtest/gtest.h>

namespace kingdom::drelk_event_test {
namespace {

TEST(DrelkEvent, RegistrationsUnregistrationAndDisposal)
{
    std::string log;
    Drelk::Event<int> e;
    e.Issue(1); // no listener: nothing
    Listener<int> l = [&](int v) { log += std::to_string(v); };
    e.AddListener(l);
    e.AddListener(l);
    e.Issue(2);
    e.ClearListener(l);
    e.Issue(3);
    e.ClearListener([](int) {}); // never registered: nothing changes
    e.Issue(4);
    e.Dispose();
    e.Issue(5);
    EXPECT_EQ(log, "2234");

    e.AddListener(l);
    e.Dispose(); // second disposal leaves the new listener
    e.Issue(6);
    EXPECT_EQ(log, "22346");
}

TEST(DrelkEvent, TwoArgumentsReachEveryListenerAlike)
{
    std::string log;
    Drelk::Event<int, std::string> e;
    e.AddListener([&](int n, const std::string& s) { log += s + std::to_string(n) + " "; });
    e.AddListener([&](int n, const std::string& s) { log += std::to_string(n) + s + " "; });
    e.Issue(1, "x");
    e.RemoveAllListener();
    e.Issue(2, "y");
    EXPECT_EQ(log, "x1 1x ");
}

} // namespace
} // namespace kingdom::drelk_event_test
