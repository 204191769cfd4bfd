#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tt::test {

// A program running beside the test with its standard error in a file; terminated and
// reaped when the object goes.
class ChildProcess
{
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::string& stderrFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // Waits until the standard error file holds the text; false when the time ran out or
    // the program ended.
    bool waitForOutput(const std::string& text,
                       std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    std::intptr_t m_pid = -1; // the process handle on Windows
    std::string m_stderrFile;
};

struct ProgramRun
{
    int exitCode = -1; // -1 when it did not end by itself within the limit
    std::string out;
    std::string err;
};

// Runs a program to its end, at most `limit`, capturing standard output and error.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      std::chrono::milliseconds limit = std::chrono::seconds(60));

} // namespace tt::test
