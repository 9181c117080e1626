// Tests of the observable value, list and dictionary: one table of edge cases, each a small story with its call log.
#include "ui/framework/observables/ActionPropaty.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "ui/framework/observables/ActionDictionary.h"
#include "ui/framework/observables/ActionList.h"

namespace kingdom {
namespace {

// A subscriber with two operations, to tell listeners apart by operation.
struct Subscriber {
    // Borrowed from the case that makes the subscriber. It must be set before OnA or OnB runs,
    // since both write through it without a check.
    std::string* log = nullptr;
    void OnA(int v) { *log += "A" + std::to_string(v) + " "; }
    void OnB(int v) { *log += "B" + std::to_string(v) + " "; }
};

// An item record that is equal only when every field is.
struct Item {
    int id = 0;
    int count = 0;
    bool operator==(const Item&) const = default;
};

// One row of the table. run builds its own observable, plays the story and returns what the
// listeners wrote; the result must equal expected to the character, trailing spaces included. The
// name is printed when the two differ.
struct Case {
    const char* name;
    std::function<std::string()> run;
    const char* expected;
};

// The lambdas capture nothing from outside, so the rows don't influence each other and may be
// reordered. Where a row has a log, it is declared before the observable, so it outlives the
// listeners that hold a reference to it.
const Case cases[] = {
    {"equal write calls nobody; forced write calls each registration",
     [] {
         std::string log;
         ActionPropaty<int> p(3);
         // Made once and added twice: the copies share one identity, yet the set keeps both
         // registrations, so a notification calls it twice.
         Listener<int> l = [&](int v) { log += std::to_string(v) + " "; };
         p.Add(l, false);
         p.Add(l, false);
         p.SetValue(3);
         // Skips the comparison that stopped the write above, so both registrations log the
         // unchanged 3.
         p.FourceExec(3);
         return log;
     },
     "3 3 "},
    {"first callback calls the new listener alone with the current value",
     [] {
         std::string log;
         ActionPropaty<int> p(7);
         p.Add([&](int v) { log += "old" + std::to_string(v) + " "; }, false);
         // firstCallback is left at its default of true, so this listener gets 7 before it joins
         // the set; "old" is already registered but hears nothing, because no write takes place.
         p.Add([&](int v) { log += "new" + std::to_string(v) + " "; });
         p.Add([&](int v) { log += "quiet" + std::to_string(v) + " "; }, false);
         return log;
     },
     "new7 "},
    {"one Remove takes away one of two registrations",
     [] {
         std::string log;
         Subscriber s{&log};
         ActionPropaty<int> p;
         p.Add(Listener<int>::Bind(&s, &Subscriber::OnA), false);
         p.Add(Listener<int>::Bind(&s, &Subscriber::OnA), false);
         p.SetValue(1);
         // Bind builds a new handle here, but it equals the registered ones because object and
         // member function are the same. One of the two goes, so writing 1 logs twice and writing
         // 2 once.
         p.Remove(Listener<int>::Bind(&s, &Subscriber::OnA));
         p.SetValue(2);
         return log;
     },
     "A1 A1 A2 "},
    {"removing another operation of the same object leaves the listener",
     [] {
         std::string log;
         Subscriber s{&log};
         ActionPropaty<int> p;
         p.Add(Listener<int>::Bind(&s, &Subscriber::OnA), false);
         // The object matches but the member function differs, so no registration is equal and the
         // set stays as it was.
         p.Remove(Listener<int>::Bind(&s, &Subscriber::OnB));
         p.SetValue(5);
         return log;
     },
     "A5 "},
    {"float: NaN over NaN and -0 over 0 call nobody; a number over NaN does",
     [] {
         std::string log;
         const float nan = std::numeric_limits<float>::quiet_NaN();
         ActionPropaty<float> p(nan);
         p.Add([&](float v) { log += std::isnan(v) ? "nan " : std::to_string(static_cast<int>(v)) + " "; }, false);
         // A plain == would call NaN different from NaN and notify here; the floating-point rule
         // in ActionPropatyTraits treats the two as equal.
         p.SetValue(nan);
         p.SetValue(0.0f);
         // 0 and -0 compare equal, so the write returns early and the stored value remains the 0
         // written before.
         p.SetValue(-0.0f);
         p.SetValue(nan);
         return log;
     },
     "0 nan "},
    {"nested write runs to its end; the outer call goes on with the outer value",
     [] {
         std::string log;
         ActionPropaty<int> p;
         p.Add([&](int v) { log += "a" + std::to_string(v) + " "; }, false);
         p.Add(
             [&](int v) {
                 log += "b" + std::to_string(v) + " ";
                 if (v == 1) {
                     // This write stores 2 and calls a, b and c with 2 before it returns. The test
                     // for 1 ends the recursion, since the nested call of b gets 2. The outer
                     // notification then still has c to call, with its own 1.
                     p.SetValue(2);
                 }
             },
             false);
         // Logs the argument and the stored value side by side: "c1/2" shows that the outer call
         // hands on the 1 it began with although the property already holds 2.
         p.Add([&](int v) { log += "c" + std::to_string(v) + "/" + std::to_string(p.Value()) + " "; }, false);
         p.SetValue(1);
         return log;
     },
     "a1 b1 a2 b2 c2/2 c1/2 "},
    {"a write during the first callback notifies those registered, not the new one",
     [] {
         std::string log;
         ActionPropaty<int> p;
         p.Add([&](int v) { log += "old" + std::to_string(v) + " "; }, false);
         p.Add([&](int v) {
             log += "new" + std::to_string(v) + " ";
             if (v == 0) {
                 // Runs inside Add, before the new listener is put into the set, so the 9 reaches
                 // "old" alone. Were registration to come first, "new9" would be logged as well.
                 p.SetValue(9);
             }
         });
         return log;
     },
     "new0 old9 "},
    {"a listener added during a notification is first called by the next one",
     [] {
         std::string log;
         ActionPropaty<int> p;
         Listener<int> late = [&](int v) { log += "late" + std::to_string(v) + " "; };
         p.Add([&](int v) {
                   log += "x" + std::to_string(v) + " ";
                   // Adding replaces the listener vector, while the running notification walks the
                   // one it took at its start; that is why "late" misses the value 1.
                   p.Add(late, false);
               },
               false);
         p.SetValue(1);
         // Clears x together with the "late" it added. Otherwise the write of 2 would call x too
         // and the log would hold more than one new entry.
         p.RemoveAll();
         p.Add(late, false);
         p.SetValue(2);
         return log;
     },
     "x1 late2 "},
    {"after DirectValue a write of that value calls nobody",
     [] {
         std::string log;
         ActionPropaty<std::string> p;
         p.Add([&](const std::string& v) { log += v + " "; }, false);
         // Changes the stored value silently. The next write is compared with this "x", not with
         // the initial empty string, and so it is no change.
         p.SetDirectValue("x");
         p.SetValue("x");
         p.SetValue("y");
         return log;
     },
     "y "},
    {"list: a present item is not added twice; an absent one is not removed",
     [] {
         std::string log;
         ActionList<Item> list;
         list.EntryAddEvent([&](const Item& i) { log += "+" + std::to_string(i.id) + " "; });
         list.EntryRemoveEvent([&](const Item& i) { log += "-" + std::to_string(i.id) + " "; });
         list.Add({1, 1});
         list.Add({1, 1});
         // Differs from the first item in count alone. The log shows just the id, which is why an
         // accepted second item appears as another "+1".
         list.Add({1, 2}); // another count: another item
         list.Remove({5, 1});
         return log;
     },
     "+1 +1 "},
    {"list: RemoveAll calls in order while the item and those after it are still in",
     [] {
         std::string log;
         ActionList<Item> list;
         list.Add({1, 0});
         list.Add({2, 0});
         list.Add({3, 0});
         list.EntryRemoveEvent([&](const Item& i) {
             log += std::to_string(i.id) + ":";
             // Writes one digit for each id from 1 to 3, 1 if the list still holds it. "2:011"
             // means that item 1 has left while item 2, whose removal is being announced, is still
             // in.
             for (int id = 1; id <= 3; ++id) {
                 log += list.Contains({id, 0}) ? "1" : "0";
             }
             log += " ";
         });
         list.RemoveAll();
         return log;
     },
     "1:111 2:011 3:001 "},
    {"list: after DestroyAllEvent nobody is called",
     [] {
         std::string log;
         ActionList<Item> list;
         list.EntryAddEvent([&](const Item&) { log += "add "; });
         list.EntryRemoveEvent([&](const Item&) { log += "remove "; });
         list.DestroyAllEvent();
         list.Add({1, 0});
         list.Remove({1, 0});
         return log;
     },
     ""},
    {"dictionary: absent key writes nothing; same value calls nobody; new value calls once",
     [] {
         std::string log;
         ActionDictionary<std::string, int> d;
         d.SubscribeReplace([&](const std::string& k, int v) { log += k + "=" + std::to_string(v) + " "; });
         d.SetItem("a", 1);
         d.Add("a", 1);
         // The entry already holds 1, so this stays silent; the write of 2 after it gives the
         // single "a=2".
         d.SetItem("a", 1);
         d.SetItem("a", 2);
         log += d.ContainsKey("b") ? "b " : "";
         return log;
     },
     "a=2 "},
    {"dictionary: Add of a present key keeps the old value and calls nobody",
     [] {
         std::string log;
         ActionDictionary<std::string, int> d;
         d.Add("a", 1);
         // Subscribed after the first Add so that the log can show nothing but a reaction to the
         // second one. The expected "1" is the stored value read back at the end, not a listener's
         // entry.
         d.SubscribeAdd([&](const std::string& k, int v) { log += k + std::to_string(v) + " "; });
         d.Add("a", 5);
         log += std::to_string(d.Item("a"));
         return log;
     },
     "1"},
    {"dictionary: the remove listener runs after the entry left, with its value",
     [] {
         std::string log;
         ActionDictionary<std::string, int> d;
         d.Add("a", 1);
         d.Add("b", 2);
         d.SubscribeRemove([&](const std::string& k, int v) {
             // Asks the dictionary from within the callback: "out" shows that the key has gone
             // although its old value is still passed along. This is the reverse of the list,
             // where the item is still present during its callback.
             log += k + std::to_string(v) + (d.ContainsKey(k) ? "in " : "out ");
         });
         d.RemoveAll();
         return log;
     },
     "a1out b2out "},
    {"dictionary: changing the copies of Keys and Values leaves it unchanged; order of addition",
     [] {
         ActionDictionary<std::string, int> d;
         d.Add("z", 1);
         d.Add("a", 2);
         auto keys = d.Keys();
         keys.push_back("q");
         auto values = d.Values();
         // Changes the local vector; the dictionary's first value must still read 1 below.
         values[0] = 9;
         // Gives "z", "a", the first value 1 and the count 2. Sorted keys would give "az" instead,
         // so the result pins the order of addition.
         return d.Keys()[0] + d.Keys()[1] + std::to_string(d.Values()[0]) + std::to_string(d.Count());
     },
     "za12"},
    {"dictionary: after DisposeAll nobody is called",
     [] {
         std::string log;
         ActionDictionary<std::string, int> d;
         d.SubscribeAdd([&](const std::string&, int) { log += "add "; });
         d.SubscribeRemove([&](const std::string&, int) { log += "remove "; });
         d.DisposeAll();
         d.Add("a", 1);
         d.Remove("a");
         return log;
     },
     ""},
};

TEST(ObservableEdgeCases, EachCaseCallsWhatItShould)
{
    // A mismatch is recorded without ending the loop, so one run reports each failing row by its
    // name.
    for (const Case& c : cases) {
        EXPECT_EQ(c.run(), c.expected) << c.name;
    }
}

} // namespace
} // namespace kingdom
