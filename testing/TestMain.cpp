// The test programs' main: GoogleTest, with a line naming the test under way when the process dies in it.
#include <csignal>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define KINGDOM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define KINGDOM_ASAN 1
#endif
#endif

namespace {

// Kept in a fixed buffer: a dying process prints it without allocating.
char runningTest[1024];
volatile sig_atomic_t reported = 0;

void WriteText(const char* text) { (void)!::write(STDERR_FILENO, text, std::strlen(text)); }

void ReportRunning(const char* cause)
{
    if (reported || runningTest[0] == '\0') {
        return;
    }
    reported = 1;
    WriteText("\n[  CRASH   ] ");
    WriteText(runningTest);
    WriteText(" (");
    WriteText(cause);
    WriteText(")\n");
}

void OnFatalSignal(int signal)
{
    ReportRunning(signal == SIGABRT ? "aborted" : "fatal signal");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#ifdef KINGDOM_ASAN
void OnSanitizerDeath() { ReportRunning("sanitizer error"); }
#endif

class RunningTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override
    {
        std::snprintf(runningTest, sizeof runningTest, "%s.%s", info.test_suite_name(), info.name());
    }
    void OnTestEnd(const testing::TestInfo&) override { runningTest[0] = '\0'; }
};

} // namespace

// The undefined-behaviour checker has a runtime of its own that does not call the death callback: it
// aborts instead, which the signal handler reports.
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RunningTest);
    // The sanitizers handle the memory faults themselves and call back before they end the process;
    // an abort (a failed assertion, std::terminate) reaches the signal handler.
#ifdef KINGDOM_ASAN
    __sanitizer_set_death_callback(OnSanitizerDeath);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        std::signal(signal, OnFatalSignal);
    }
#endif
    std::signal(SIGABRT, OnFatalSignal);
    return RUN_ALL_TESTS();
}
