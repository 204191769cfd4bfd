/*
 * Command-line entry point. It reads options left to right into SimOptions, starts the simulator,
 * blocks until a stop request arrives and then stops it. Bare flags set booleans. Every other
 * known option consumes the next argument. Fault options are parsed into Fault entries and
 * appended, so repeated faults accumulate, while repeated single-value options overwrite earlier
 * ones. --help, --version and --make-disk return at once, ignoring whatever follows them.
 */
#include "sample_disk.h"
#include "stb_sim.h"
#include "stop_request.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: stb-sim [--addr 127.0.0.1] [--db DIR] [--disk DIR] [--log FILE] [faults...]\n"
    "       stb-sim --make-disk DIR\n"
    "       stb-sim --help | --version\n"
    "\n"
    "  --addr ADDR          IPv4 address to listen on (port 7777)\n"
    "  --db DIR             chdata.dat, chidx.dat, menudata.dat (default: a sample database)\n"
    "  --sample-seed N      seed of the sample database\n"
    "  --full               a full sample database\n"
    "  --no-save            keep accepted uploads in memory only\n"
    "  --cas-first          send the conditional-access list before the satellites\n"
    "  --disk DIR           USB disk: one folder per partition (sda1, sda2, sdb)\n"
    "  --log FILE           every command received, one per line\n"
    "  --make-disk DIR      lay out a sample disk in DIR and exit\n"
    "\n"
    "faults (MATCH is the start of a command; MATCH@N only its N-th time;\n"
    "TEXT takes \\n \\r \\t \\\\ \\xHH):\n"
    "  --reply MATCH=TEXT   send TEXT instead of the reply\n"
    "  --reply2 MATCH=TEXT  send TEXT instead of the final acknowledgement of a set\n"
    "  --close-after MATCH  close the connection once the command was answered\n"
    "  --silent-after MATCH never answer again once the command was answered\n"
    "  --reset-after MATCH  abort the connection once the command was answered\n"
    "  --extra MATCH=TEXT   send TEXT right after the reply's data\n"
    "  --split MATCH[=POS]  send the reply in two parts (POS < 0 counts from the end)\n"
    "  --cut MATCH=BYTES    send only the first BYTES of the reply, then close\n"
    "  --stall MATCH=BYTES  send only the first BYTES of the reply, then nothing more,\n"
    "                       the connection kept open\n"
    "  --stall2 MATCH=BYTES the same for the final acknowledgement of a set\n"
    "  --slow MATCH=KBPS    send the reply and take the command's data at KBPS KiB/s\n"
    "  --flip MATCH[=POS]   store the file a set command sent with the byte at POS\n"
    "                       inverted (POS < 0 counts from the end; default the middle)\n"
    "  --gone-after MATCH   accept no connection again once the command was answered\n"
    "  --split-pause MS     pause between the two parts (default 50)\n";

// With no problem, the usage goes to stdout with exit status 0. Otherwise the message and the
// usage go to stderr with status 2.
int usage(const char* problem)
{
    if (problem)
        std::fprintf(stderr, "stb-sim: %s\n", problem);
    std::fputs(kUsage, problem ? stderr : stdout);
    return problem ? 2 : 0;
}

// Maps a fault flag to its kind and to which reply it targets: 1 is the normal reply, 2 the final
// acknowledgement of a set (--reply2, --stall2). reply is reset to 1 even when the flag is not a
// fault.
bool faultKind(std::string_view flag, tt::sim::FaultKind& kind, int& reply)
{
    using tt::sim::FaultKind;
    reply = 1;
    if (flag == "--reply")
        kind = FaultKind::Reply;
    else if (flag == "--reply2") {
        kind = FaultKind::Reply;
        reply = 2;
    } else if (flag == "--close-after")
        kind = FaultKind::Close;
    else if (flag == "--silent-after")
        kind = FaultKind::Silent;
    else if (flag == "--reset-after")
        kind = FaultKind::Reset;
    else if (flag == "--extra")
        kind = FaultKind::Extra;
    else if (flag == "--split")
        kind = FaultKind::Split;
    else if (flag == "--cut")
        kind = FaultKind::Cut;
    else if (flag == "--stall")
        kind = FaultKind::Stall;
    else if (flag == "--stall2") {
        kind = FaultKind::Stall;
        reply = 2;
    } else if (flag == "--slow")
        kind = FaultKind::Slow;
    else if (flag == "--flip")
        kind = FaultKind::Flip;
    else if (flag == "--gone-after")
        kind = FaultKind::Gone;
    else
        return false;
    return true;
}

// The options that take a value; the others are flags.
bool takesValue(std::string_view flag)
{
    // Scratch outputs for faultKind, read by nobody.
    tt::sim::FaultKind kind;
    int reply;
    return flag == "--addr" || flag == "--db" || flag == "--disk" || flag == "--log" ||
           flag == "--sample-seed" || flag == "--split-pause" || flag == "--make-disk" ||
           faultKind(flag, kind, reply);
}

// A decimal number of at most nine digits, nothing else.
bool parseCount(const std::string& text, long& value)
{
    // Nine digits keep the value below 10^9, which fits any long, so atol cannot overflow. Signs,
    // blanks and the empty string are rejected; "007" gives 7.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::atol(text.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    tt::sim::SimOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h")
            return usage(nullptr);
        if (flag == "--version") {
            std::printf("stb-sim %s\n", TT_VERSION);
            // The exit status reports whether flushing stdout succeeded, so writing to a closed
            // stdout yields 1.
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (flag == "--full") {
            options.sampleFull = true;
            continue;
        }
        if (flag == "--no-save") {
            options.saveToDb = false;
            continue;
        }
        if (flag == "--cas-first") {
            options.casListFirst = true;
            continue;
        }
        // Unknown options are rejected before any value is consumed, so an unknown option never
        // swallows the next argument.
        if (!takesValue(flag))
            return usage(("unknown option " + std::string(flag)).c_str());
        if (i + 1 >= argc)
            return usage(("missing value after " + std::string(flag)).c_str());
        // ++i consumes the value, so the loop skips it. A value is taken verbatim even if it
        // starts with "--".
        const std::string value = argv[++i];
        tt::sim::FaultKind kind;
        int reply;
        if (flag == "--addr") {
            options.address = value;
        } else if (flag == "--db") {
            options.dbDir = value;
        } else if (flag == "--disk") {
            options.diskDir = value;
        } else if (flag == "--log") {
            options.logFile = value;
        } else if (flag == "--sample-seed" || flag == "--split-pause") {
            // A negative pause would wait for ever; a seed that is no number would be 0.
            long number = 0;
            if (!parseCount(value, number))
                return usage(("not a number: " + std::string(flag) + " " + value).c_str());
            if (flag == "--sample-seed")
                options.sampleSeed = static_cast<unsigned>(number);
            else
                options.splitPause = std::chrono::milliseconds(number);
        } else if (flag == "--make-disk") {
            std::string error;
            // The disk is laid out and the program exits without starting the simulator, so
            // options given before this one have no effect.
            if (!tt::sim::makeSampleDisk(value, error)) {
                std::fprintf(stderr, "stb-sim: %s\n", error.c_str());
                return 1;
            }
            return 0;
        } else if (faultKind(flag, kind, reply)) {
            tt::sim::Fault fault;
            std::string error;
            if (!tt::sim::parseFault(kind, value, fault, error))
                return usage(error.c_str());
            // Set after parseFault, so the flag's reply choice always wins over whatever
            // parseFault left in fault.reply.
            fault.reply = reply;
            options.faults.push_back(std::move(fault));
        }
    }

    // Stop handling is installed before the simulator starts.
    tt::sim::catchStopRequests();
    tt::sim::StbSim sim(options);
    std::string error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "stb-sim: %s\n", error.c_str());
        return 1;
    }
    // No option here sets options.port, so this prints whatever port SimOptions starts with.
    std::fprintf(stderr, "stb-sim: listening on %s:%u\n", options.address.c_str(),
                 static_cast<unsigned>(options.port));
    tt::sim::waitForStopRequest();
    // Runs only after a stop request, so the simulator is stopped before main returns.
    sim.stop();
    return 0;
}
