// stackmoor-backend: the backend as a program of its own, for several players to share.
#include <CLI/CLI.hpp>

#include "backend/http_server.h"

// Turns the command line into options, then builds the server, prints its URL and serves until a
// signal ends Run. The defaults shown in the help are the values the options hold before parsing.
// A failure to start or run is printed and gives exit code 1.
int main(int argc, char** argv) {
    // Off by default in ServerOptions; here a committed write is to survive a power cut as well.
    Backend::ServerOptions options{.waitForDisk = true};
    Backend::HttpOptions http{.port = 8420};

    CLI::App arguments("Stackmoor's accounts, database, remote configuration and country lookup.");
    // Required, because an empty folder means a database in memory, which would be lost at exit
    // and not shared between the servers of the threads.
    arguments.add_option("--data", options.dataFolder, "The folder everything is kept in")->required();
    arguments.add_option("--port", http.port, "0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    arguments.add_option("--listen", http.address, "The address to listen on")->capture_default_str();
    // The range applies to what is typed. Left out, the value stays 0, which HttpServer takes as
    // one for each core.
    arguments
        .add_option("--threads", http.threads, "Threads that serve requests (default: one for each core)")
        ->check(CLI::Range(1, 256));
    arguments
        .add_option("--connections", http.connections,
                    "Connections at once (default: as many as the open file limit allows)")
        ->check(CLI::Range(1, 1'000'000));
    arguments
        .add_option("--timeout", http.timeoutSeconds,
                    "Seconds a connection may wait for a request, or leave its answers untaken")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    arguments.add_option("--rules", options.rules,
                         "A folder of access rules, <instance>.rules.json, in place of the built-in ones");
    arguments.add_option("--country", options.country, "The players' country code (default: the locale's)");
    arguments.add_option("--save-key", options.saveKey,
                         "The game's save.key setting, with which the country lookup deciphers a player's "
                         "token; without it, the lookup answers no one");
    arguments.add_option("--project", options.project, "The project that id tokens are issued for")
        ->capture_default_str();
    arguments.add_option("--issuer-keys", options.issuerKeys,
                         "The URL of another account service's published keys, whose id tokens the database "
                         "then takes in place of this backend's own");
    // Returns from main after a help request or a bad argument, before the data folder is touched.
    CLI11_PARSE(arguments, argc, argv);

    try {
        Backend::HttpServer server(options, http);
        // The sockets listen already, so whoever reads this line can connect at once. With port 0
        // it tells which port was picked, and endl flushes it to a waiting pipe.
        std::cout << server.Url() << std::endl;
        server.Run();
    } catch (const std::exception& error) {
        std::cerr << "stackmoor-backend: " << error.what() << '\n';
        return 1;
    }
}
