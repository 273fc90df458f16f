// Stands in for a game server in the tests. What it does is told by words, taken from its
// arguments or, when it has none (as a server is started), from the file fake-server.txt in
// the folder it runs in:
//   say TEXT       prints TEXT as a line (the rest of the line, or of the argument)
//   stamped TEXT   prints TEXT after an open.mp time stamp: "[2026-12-17T23:40:00+0000] TEXT"
//   say-hex HEX    prints the bytes HEX spells as a line ("CFF0E8E2E5F2": "Привет" in
//                  windows-1251), as a script's print() gives them
//   flood N        prints N lines "flood line <i>" as fast as it can
//   log FILE       writes what it says into FILE instead of printing it
//   run            keeps running until it is ended, echoing each line its standard input
//                  gives as "got: <line>" (an ASCII line sent as UTF-16 reads as itself)
//   obey-exit      with run: ends when its standard input gives the line "exit"
//   ignore-term    does not end when asked to (only a kill ends it)
//   exit N         ends with status N (the default: 0)
// It always begins with the line "fake server started in <folder>".
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string fromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::vector<std::string> wordsFromFile()
{
    std::vector<std::string> words;
    std::ifstream file("fake-server.txt");
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto blank = line.find(' ');
        words.push_back(line.substr(0, blank));
        if (blank != std::string::npos)
            words.push_back(line.substr(blank + 1));
    }
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty())
        words = wordsFromFile();

    // The log is chosen before anything is said, so that a server with a log prints nothing.
    std::ofstream log;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == "log")
            log.open(words[i + 1], std::ios::app);
    }
    auto say = [&log](const std::string& text) {
        if (log.is_open())
            log << text << '\n' << std::flush;
        else
            std::cout << text << '\n' << std::flush;
    };
    say("fake server started in " + std::filesystem::current_path().string());

    bool run = false;
    bool obeyExit = false;
    int status = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const std::string next = i + 1 < words.size() ? words[i + 1] : std::string();
        if (word == "say") {
            say(next);
            ++i;
        } else if (word == "stamped") {
            say("[2026-12-17T23:40:00+0000] " + next);
            ++i;
        } else if (word == "say-hex") {
            say(fromHex(next));
            ++i;
        } else if (word == "flood") {
            // One write per many lines, as a server printing in a loop does.
            const int count = std::atoi(next.c_str());
            std::string lines;
            for (int n = 1; n <= count; ++n)
                lines += "flood line " + std::to_string(n) + '\n';
            std::cout << lines << std::flush;
            ++i;
        } else if (word == "log") {
            ++i;
        } else if (word == "run") {
            run = true;
        } else if (word == "obey-exit") {
            obeyExit = true;
        } else if (word == "ignore-term") {
            std::signal(SIGTERM, SIG_IGN);
        } else if (word == "exit") {
            status = std::atoi(next.c_str());
            ++i;
        }
    }
    if (!run)
        return status;
    std::string line;
    while (std::getline(std::cin, line)) {
        // open.mp on Windows reads its console as UTF-16: an ASCII command loses its NULs.
        std::erase(line, '\0');
        std::erase(line, '\r');
        say("got: " + line);
        if (obeyExit && line == "exit")
            return status;
    }
    // Nobody types any more: it runs on until it is ended.
    while (true)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
