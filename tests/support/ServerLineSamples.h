#pragma once

// Lines the servers print, each as the server prints it after its prefixes, with the
// well-known line it is (by name) and the port it names: one or more for every row of every
// server kind's table, and ordinary lines that must stay ordinary.
#include "ScriptTarget.h"

namespace serverlines {

// `text` and `row` point at string literals, so the table can be `constexpr`.
struct ServerLineSample
{
    ScriptTarget target;
    const char* text; // as the server prints it after its prefixes
    // An empty string marks a line that must not be taken for any known line.
    const char* row;  // the known line's name; empty: an ordinary line
    // The port is 0 where the line names no port, even for a port row such as the SA-MP line "the
    // port is in use".
    int port;
};

// These short names keep the table's rows on one line.
inline constexpr ScriptTarget kOmp = ScriptTarget::OpenMp;
inline constexpr ScriptTarget kSamp = ScriptTarget::Samp037;

// One sample lists a port and then says it lists nothing. It is ordinary, so a number in the text
// alone must not make a line known.
inline constexpr ServerLineSample kServerLineSamples[] = {
    {kOmp,
     "Error while parsing config file: [json.exception.parse_error.101] parse error at "
     "line 4, column 3",
     "omp-config-broken", 0},
    {kOmp, "Legacy Network started on port 7777", "omp-listening", 7777},
    {kOmp, "Legacy Network started on 127.0.0.1:7780.", "omp-listening", 7780},
    {kOmp, "Unable to start legacy network on port 7777. Port in use?", "omp-port-in-use", 7777},
    {kOmp, "Unable to start legacy network on 0.0.0.0:7781. Port in use?", "omp-port-in-use", 7781},
    {kOmp, "Could not find:", "omp-mode-missing", 0},
    {kOmp, "Function not registered: Streamer_GetItemStreamerID", "omp-native-missing", 0},
    {kOmp, "This file is an open.mp component. Please move it to components/ folder.",
     "omp-component-in-plugins", 0},
    {kOmp, "    it is a SA-MP plugin, put it in plugins/ folder", "omp-plugin-in-components", 0},
    {kOmp, "This file is not a SA-MP plugin.", "omp-not-a-plugin", 0},
    {kOmp, "Skipping legacy plugin 'crashdetect'; it is already loaded as a component",
     "omp-plugin-skipped", 0},
    {kOmp, "Couldn't announce legacy network to open.mp list.", "omp-announce-failed", 0},
    {kOmp, "Unable to find enough memory for your data.", "omp-out-of-memory", 0},
    {kOmp, "Your rcon password must be changed from the default password, please change it.",
     "omp-default-password", 0},
    {kOmp, "Loading plugin: streamer", "", 0},
    {kOmp, "Started server on port: 7777, with maxplayers: 50 lanmode is OFF.", "", 0},
    {kOmp, "I couldn't load any gamemode scripts. Please verify your server.cfg", "", 0},
    {kOmp, "Loaded 1 gamemode", "", 0},

    {kSamp, "I couldn't load any gamemode scripts. Please verify your server.cfg", "samp-no-mode",
     0},
    {kSamp, "Started server on port: 7777, with maxplayers: 50 lanmode is OFF.", "samp-listening",
     7777},
    {kSamp, "Started server on 0.0.0.0:7790, with maxplayers: 50", "samp-listening", 7790},
    {kSamp, "Failed to start server on port 7777", "samp-port-in-use", 7777},
    {kSamp, "Unable to bind to port 7778", "samp-port-in-use", 7778},
    {kSamp, "Couldn't bind port: 7779.", "samp-port-in-use", 7779},
    {kSamp, "Error: could not start the server, the port is in use", "samp-port-in-use", 0},
    {kSamp,
     "  Failed (plugins/streamer.so: cannot open shared object file: No such file or "
     "directory)",
     "samp-plugin-failed", 0},
    {kSamp, "Error: Your password must be changed from the default password, please change it.",
     "samp-default-password", 0},
    {kSamp, "  Loading plugin: streamer.so", "", 0},
    {kSamp, "Filterscript 'export.amx' loaded.", "", 0},
    {kSamp, "Number of vehicle models: 12", "", 0},
    {kSamp, "Legacy Network started on port 7777", "", 0},
    {kSamp, "Reporting the port for players failed: 7777? No, this line lists nothing", "", 0},
};

} // namespace serverlines
