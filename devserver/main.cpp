// kingdom-devserver: runs the development game server on a loopback port until interrupted.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "devserver/DevServer.h"

// Turns the command line into server options, starts the server and then sleeps until an interrupt
// or a termination request arrives. The main thread only waits for the signal and then stops the
// server itself, so the shutdown runs as ordinary code and not inside a signal handler.
int main(int argc, char** argv)
{
    CLI::App cli{"The development game server of the kingdom game (loopback only)"};
    kingdom::devserver::DevServerOptions options;
    options.port = 18080;
    cli.add_option("--port", options.port, "Port to listen on (0: any free port)")->check(CLI::Range(0, 65535));
    cli.add_option("--data", options.dataDir,
                   "Folder that keeps the accounts, their world copies and the master tables between runs (filled "
                   "with the shipped tables when it has none; default: memory only)");
    cli.add_option("--settings", options.settingsFile,
                   "Settings file with the cipher key and the guest password (default: the development settings)");
    cli.add_option("--host", options.host, "Address to listen on");
    cli.add_option("--refuse-saves", options.refusedSaves,
                   "A save outage: the first N world-save uploads (save2.php) answer HTTP 500 and store nothing")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--event-table", options.eventTable,
                   "Another event running: the sample event table NAME (data/master/events/NAME.json) is served as "
                   "the limited-event table");
    // The macro returns from main by itself on a bad option or a help request, so nothing below
    // runs then.
    CLI11_PARSE(cli, argc, argv);

    // Interrupts are taken by sigwait below, not by the server's threads.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before the server is made: new threads inherit the mask of the thread that creates
    // them, and sigwait needs the signals blocked.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    kingdom::devserver::DevServer server(options);
    if (!server.Start()) {
        std::fprintf(stderr, "error: %s\n", server.Error().c_str());
        return 1;
    }
    std::printf("kingdom-devserver: listening on %s (scripts under %sqpx04/)\n", server.BaseUrl().c_str(),
                server.BaseUrl().c_str());
    // Output to a pipe is buffered, so without the flush a program waiting for this line might not
    // see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    std::printf("kingdom-devserver: stopped\n");
    return 0;
}
