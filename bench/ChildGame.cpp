// ChildGame: the child process that plays a road in the app and the pipe that carries its figures, its text and its hold back to the benchmark.
#include "bench/ChildGame.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "app/GameApp.h"
#include "bench/BenchRun.h"
#include "core/system/AppSettings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace kingdom::bench {
namespace {

// A pipe may take fewer bytes than offered, so the loop goes on from where the last write stopped.
// False can come after part of the data has gone out.
bool WriteAll(int fd, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The end of the pipe before size bytes have come counts as failure, which is how a child that
// dies mid-message shows. A size of 0 succeeds without reading, so empty figures or an empty text
// pass.
bool ReadAll(int fd, void* data, size_t size)
{
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = ::read(fd, bytes, size);
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

// The child's message: the count of figures, the figures, the text's length, the text, then (for a
// road that did not pass) the hold to the end.
void WriteMessage(int fd, const std::vector<double>& figures, const std::string& text, const std::string& hold)
{
    const uint64_t count = figures.size();
    const uint64_t length = text.size();
    (void)(WriteAll(fd, &count, sizeof count) && WriteAll(fd, figures.data(), figures.size() * sizeof(double)) &&
           WriteAll(fd, &length, sizeof length) && WriteAll(fd, text.data(), text.size()) &&
           WriteAll(fd, hold.data(), hold.size()));
}

// Reads in the order WriteMessage writes; the two must change together. The hold carries no length
// and runs to the end of the pipe, so this returns only once every write end is closed.
bool ReadMessage(int fd, ChildGame& game, std::string& hold)
{
    uint64_t count = 0;
    uint64_t length = 0;
    // A bound on what a broken child could claim.
    constexpr uint64_t limit = uint64_t{1} << 24;
    // The count is checked before the resize, so a garbled one cannot ask for a huge allocation.
    if (!ReadAll(fd, &count, sizeof count) || count > limit) {
        return false;
    }
    game.figures.resize(count);
    if (!ReadAll(fd, game.figures.data(), count * sizeof(double)) || !ReadAll(fd, &length, sizeof length) ||
        length > limit) {
        return false;
    }
    game.text.resize(length);
    if (!ReadAll(fd, game.text.data(), length)) {
        return false;
    }
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        hold.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

// Leaves through _exit, so neither the app's destructor nor the exit handlers and unflushed stdio
// buffers copied from the parent run in the child.
[[noreturn]] void RunChild(int fd, const std::filesystem::path& folder, const std::vector<std::string>& road,
                           float dayFrameSeconds, const LineWatcher& watch,
                           const std::function<bool(const std::vector<double>&)>& done)
{
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder / "data");
    const std::filesystem::path script = folder / "road.txt";
    {
        // The enclosing block closes the stream, so the whole road is in the file before the app
        // runs.
        std::ofstream out(script);
        for (const std::string& line : road) {
            out << line << '\n';
        }
    }
    GameAppOptions options;
    options.dataFolder = (folder / "data").string();
    options.seed = 7;
    options.seedGiven = true;
    options.embeddedServer = true;
    options.scriptFile = script.string();
    options.dayFrameSeconds = dayFrameSeconds;
    std::vector<double> figures;
    std::string text;
    // The script's failure (the step that gave up and what held it) or the game's error is the hold.
    std::string hold;
    GameApp app(options, [&](const std::string& line) {
        // A later failure line replaces an earlier one, so the last one told is kept.
        if ((line.rfind("script: ", 0) == 0 && line != "script: done") || line.rfind("error: ", 0) == 0) {
            hold = line;
        }
        watch(line, figures, text);
    });
    const int exitCode = app.Run();
    std::filesystem::remove_all(folder, ec);
    // The figures are judged only after exit code 0. If done wants two figures and one came, the
    // road fails even so, and the hold below names exit code 0.
    const bool passed = exitCode == 0 && done(figures);
    if (!passed && hold.empty()) {
        hold = "the game ended with exit code " + std::to_string(exitCode) + " before its road's work was done";
    }
    WriteMessage(fd, figures, text, passed ? std::string() : hold);
    ::close(fd);
    ::_exit(passed ? 0 : 1);
}

} // namespace

// Counts the calling thread alone, so both readings of a difference must come from the same
// thread.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The clock's starting point is arbitrary; only differences mean something. 2 s and 500,000,000 ns
// read as 2.5.
double WallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The parent closes its copy of the write end before reading, or the read would never see the end.
// It reads before it waits, since a child with a message larger than the pipe holds blocks until
// someone reads it.
ChildGame PlayRoadInChild(const std::filesystem::path& folder, const std::vector<std::string>& road,
                          float dayFrameSeconds, const LineWatcher& watch,
                          const std::function<bool(const std::vector<double>&)>& done)
{
    ChildGame game;
    int fds[2];
    if (::pipe(fds) != 0) {
        game.why = "no pipe to the game's process";
        return game;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        game.why = "the game's process did not start";
        return game;
    }
    if (child == 0) {
        ::close(fds[0]);
        RunChild(fds[1], folder, road, dayFrameSeconds, watch, done);
    }
    ::close(fds[1]);
    std::string hold;
    const bool read = ReadMessage(fds[0], game, hold);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child's own hold is the most telling reason and comes first; a signal, an exit code and
    // a cut-off message follow. Figures already read stay in game even when why is set.
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        game.why = !hold.empty()           ? hold
                   : WIFSIGNALED(status)   ? "the game's process died of signal " + std::to_string(WTERMSIG(status))
                   : read                  ? "the game's process ended with exit code " + std::to_string(WEXITSTATUS(status))
                                           : "the game's process ended without its figures";
    }
    return game;
}

std::string IncludeArrival()
{
    const std::filesystem::path path =
        std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "scripts" / "autoplay" / "arrival.txt";
    return "include " + path.string();
}

int RunAppBenchmarks(std::string_view program, int argc, char** argv)
{
    // Set before any game is forked, so each child inherits the level.
    engine::Debug::SetEchoLevel(engine::Debug::Level::Error);
    if (!AppSettings::Load(AppSettings::DefaultPath())) {
        std::fprintf(stderr, "%.*s: the development settings could not be read\n", static_cast<int>(program.size()),
                     program.data());
        return 1;
    }
    return RunBenchmarks(argc, argv);
}

} // namespace kingdom::bench
