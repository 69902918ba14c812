// stackmoor-backend: the backend as a program of its own, for several players to share.
#include <CLI/CLI.hpp>

#include "backend/http_server.h"

int main(int argc, char** argv) {
    Backend::ServerOptions options{.waitForDisk = true};
    std::string address = "127.0.0.1";
    int port = 8420;

    CLI::App arguments("Stackmoor's accounts, database, remote configuration and country lookup.");
    arguments.add_option("--data", options.dataFolder, "The folder everything is kept in")->required();
    arguments.add_option("--port", port, "0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    arguments.add_option("--listen", address, "The address to listen on")->capture_default_str();
    arguments.add_option("--rules", options.rules,
                         "A folder of access rules, <instance>.rules.json, in place of the built-in ones");
    arguments.add_option("--country", options.country, "The players' country code (default: the locale's)");
    arguments.add_option("--project", options.project, "The project that id tokens are issued for")
        ->capture_default_str();
    arguments.add_option("--issuer-keys", options.issuerKeys,
                         "The URL of another account service's published keys, whose id tokens the database "
                         "then takes in place of this backend's own");
    CLI11_PARSE(arguments, argc, argv);

    try {
        Backend::Server server(options);
        Backend::HttpServer http(server, address, port);
        std::cout << http.Url() << std::endl;
        http.Run();
    } catch (const std::exception& error) {
        std::cerr << "stackmoor-backend: " << error.what() << '\n';
        return 1;
    }
}
