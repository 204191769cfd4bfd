/*
 * Runs the database sub-commands of stbctl and holds the table that names them. Each command
 * splits its arguments, most of them through parse() into Arguments, and rejects anything it does
 * not take with usageError(). It reads each input through readDatabase(), which takes a folder of
 * three image files or a backup file, hands the images to the channeldb routines and writes the
 * result as a backup file or a folder. Failures are reported through a TerminalPrompter or on
 * stderr; summaries go to stdout, and the flush of stdout decides the final status. Exit statuses
 * are 0 for done, 1 for failed and 2 for usage, except that diff and check return 1 for
 * differences or problems and 2 when a file cannot be read or written.
 */
#include "command.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "base/message_table.h"
#include "base/name_charset.h"
#include "base/text_search.h"
#include "channeldb/apply_order.h"
#include "channeldb/backup_file.h"
#include "channeldb/channel_addition.h"
#include "channeldb/channel_matcher.h"
#include "channeldb/database_check.h"
#include "channeldb/database_diff.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/satellites_xml.h"
#include "channeldb/transponder_import.h"
#include "channeldb/user_list.h"
#include "channeldb/value_codes.h"
#include "sample_db/sample_database.h"
#include "terminal_prompter.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace tt::stbctl {
namespace {

namespace fs = std::filesystem;

// These usage lines are printed by usageError() and listed in kCommands; upper-case words are
// positional arguments.
constexpr const char* kMakeDbUsage = "make-db DIR [--seed N] [--full]";
constexpr const char* kPackUsage = "pack DIR FILE.ech";
constexpr const char* kUnpackUsage = "unpack FILE.ech DIR";
constexpr const char* kShowUsage = "show FILE.ech|DIR [--csv] [--charset NAME]";
constexpr const char* kImportTranspondersUsage =
    "import-transponders IN SATELLITES.xml OUT.ech [--changes-only] [--verbose] [--charset NAME]";
constexpr const char* kExportTranspondersUsage = "export-transponders IN OUT.xml [--charset NAME]";
constexpr const char* kDiffUsage = "diff A B [--verbose] [--charset NAME]";
constexpr const char* kCheckUsage = "check IN [--fix OUT.ech] [--charset NAME]";
constexpr const char* kApplyOrderUsage =
    "apply-order REFERENCE IN OUT.ech [--order-only] [--verbose] [--charset NAME]";
constexpr const char* kAddChannelsUsage =
    "add-channels IN FROM OUT.ech [--all | --channel NAME... | --service SAT/FREQ/POL/SID...] "
    "[--no-lists] [--verbose] [--charset NAME]";

// The arguments split into positional ones and the flags/options given.
struct Arguments
{
    std::vector<std::string> positional;
    // Holds every other --word in the order given. seed, charset and fix keep the value after
    // their option, the last one when an option is repeated.
    std::vector<std::string> flags;
    std::optional<std::string> seed;
    std::optional<std::string> charset;
    std::optional<std::string> fix;
    // Cleared when --seed, --charset or --fix is the last argument and so has no value.
    bool valid = true;
};

// Example: {"DIR", "--seed", "7", "--full"} gives positional {"DIR"}, seed "7" and flags
// {"--full"}. The word after a value option is always taken as its value, even when it starts with
// "--".
Arguments parse(const std::vector<std::string>& args)
{
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed" || args[i] == "--charset" || args[i] == "--fix") {
            auto& value = args[i] == "--seed"      ? parsed.seed
                          : args[i] == "--charset" ? parsed.charset
                                                   : parsed.fix;
            if (i + 1 >= args.size())
                parsed.valid = false;
            else
                value = args[++i];
        } else if (args[i].starts_with("--")) {
            parsed.flags.push_back(args[i]);
        } else {
            parsed.positional.push_back(args[i]);
        }
    }
    return parsed;
}

std::array<std::pair<const char*, Image ChannelImages::*>, 3> imageFiles()
{
    // Pairs each file name with the ChannelImages member it fills, so readFolder and writeFolder
    // go over the same three files in the same order.
    return {{{kChdataFile, &ChannelImages::chdata},
             {kChidxFile, &ChannelImages::chidx},
             {kMenudataFile, &ChannelImages::menudata}}};
}

// Reads the three files of a folder as the main window reads them: zero-filled when short.
std::optional<ChannelImages> readFolder(const std::string& dir, Prompter& prompter)
{
    ChannelImages images;
    for (const auto& [name, member] : imageFiles()) {
        // The first file that cannot be read ends the read with FileReadError; the remaining files
        // are not tried.
        if (!readImage(pathText(localPath(dir) / name), images.*member)) {
            prompter.message(Msg::FileReadError);
            return std::nullopt;
        }
    }
    return images;
}

bool writeFolder(const std::string& dir, const ChannelImages& images, Prompter& prompter)
{
    std::error_code ec;
    // ec keeps a failure here from throwing; only a failed write below is reported.
    fs::create_directories(localPath(dir), ec);
    for (const auto& [name, member] : imageFiles()) {
        if (!writeImage(pathText(localPath(dir) / name), images.*member)) {
            prompter.message(Msg::FileWriteError);
            return false;
        }
    }
    return true;
}

// A database given as `show` takes it: a folder with the three files, else a backup file.
// Read failures are shown through the prompter.
std::optional<ChannelImages> readDatabase(const std::string& source, Prompter& prompter)
{
    std::error_code ec;
    // With ec, a path that does not exist or cannot be examined counts as no folder and goes on to
    // importBackup, which reports the failure.
    if (fs::is_directory(localPath(source), ec))
        return readFolder(source, prompter);
    auto imported = importBackup(source);
    if (!imported) {
        prompter.message(imported.failure());
        return std::nullopt;
    }
    return std::move(*imported);
}

// The set for names without a selector byte: --charset NAME, ISO-8859-1 by default;
// nullopt (after a line on stderr) for a set that is not known.
std::optional<NameCharset> chosenCharset(const Arguments& parsed)
{
    // Every caller turns nullopt into a usage error, so an unknown set ends with kUsageStatus.
    if (!parsed.charset)
        return NameCharset::Iso8859_1;
    const auto chosen = nameCharsetFromName(*parsed.charset);
    if (!chosen)
        std::fprintf(stderr, "stbctl: unknown character set \"%s\"\n", parsed.charset->c_str());
    return chosen;
}

// The text padded with blanks to `width` characters; UTF-8 sequences count as one.
std::string padded(std::string text, std::size_t width)
{
    std::size_t characters = 0;
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx). Example: "Ü1" is C3 9C
    // 31, which is two characters, so width 4 adds two blanks. Text already at or past the width
    // is returned unchanged, never cut.
    for (const unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    if (characters < width)
        text.append(width - characters, ' ');
    return text;
}

void printCsv(const ChannelImages& images, NameCharset charset)
{
    std::printf("position,satellite_id,transponder_id,channel_id,service_id,pmt_pid,video_pid,"
                "audio_pid,pcr_pid,cas_mask,service_type,lock,name\n");
    // One row per channel position p. The name is decoded in charset and passed through csvField
    // before printing.
    const auto channels = channelTable(images.chdata);
    for (int p = 0; p < channels.count(); ++p) {
        const auto ch = channels[p];
        std::printf("%d,%u,%u,%u,%u,%u,%u,%u,%u,%u,%u,%u,%s\n", p, ch.satelliteId(),
                    ch.transponderId(), ch.channelId(), ch.serviceId(), ch.pmtPid(), ch.videoPid(),
                    ch.audioPid(), ch.pcrPid(), ch.casMask(), ch.serviceType(), ch.lock(),
                    csvField(decodeName(ch.name(), charset)).c_str());
    }
}

std::string satelliteName(const Image& chdata, std::uint16_t id, NameCharset charset)
{
    // Finds the satellite by its id, not by its table position; "?" when no entry has that id.
    const auto sats = satelliteTable(chdata);
    for (int s = 0; s < sats.count(); ++s) {
        if (sats[s].id() == id)
            return decodeText(sats[s].name(), charset);
    }
    return "?";
}

void printPositions(const char* title, const std::vector<std::int32_t>& positions)
{
    // Example: title "TV" with positions {5, 9} prints "    TV (2): 5 9".
    std::printf("    %s (%zu):", title, positions.size());
    for (const auto p : positions)
        std::printf(" %d", p);
    std::printf("\n");
}

void printDatabase(const ChannelImages& images, NameCharset charset)
{
    const auto sats = satelliteTable(images.chdata);
    std::printf("Satellites: %d\n", sats.count());
    for (int s = 0; s < sats.count(); ++s) {
        const auto sat = sats[s];
        // kNoMotorPosition prints as "-"; any other value prints as its number.
        const std::string motor =
            sat.motorPosition() == kNoMotorPosition ? "-" : format("%d", sat.motorPosition());
        std::printf("  %3d  id %-5u %s %-11s LNB %-12s 22kHz %-4s DiSEqC %-8s 1.1 %-3s "
                    "power %-15s motor %s  transponders %d\n",
                    s, sat.id(), padded(decodeText(sat.name(), charset), 24).c_str(),
                    orbitalPositionText(sat.position()).c_str(),
                    lnbText(sat.lnbType(), sat.lof1(), sat.lof2()).c_str(),
                    toneText(sat.tone()).c_str(), diseqcText(sat.diseqc()).c_str(),
                    diseqc11Text(sat.diseqc11()).c_str(), lnbPowerText(sat.lnbPower()).c_str(),
                    motor.c_str(), sat.transponderCount());
    }

    const auto tps = transponderTable(images.chdata);
    std::printf("Transponders: %d\n", tps.count());
    for (int t = 0; t < tps.count(); ++t) {
        const auto tp = tps[t];
        std::printf("  %4d  id %-5u %s %-16s %-6s %-9s pilot %s\n", t, tp.id(),
                    padded(satelliteName(images.chdata, tp.satelliteId(), charset), 24).c_str(),
                    transponderRowText(tp).c_str(), deliverySystemText(tp.fec()).c_str(),
                    fecText(tp.fec()).c_str(), pilotText(tp.pilot()).c_str());
    }

    const auto channels = channelTable(images.chdata);
    std::printf("Channels: %d\n", channels.count());
    for (int p = 0; p < channels.count(); ++p) {
        const auto ch = channels[p];
        std::printf("  %4d  id %-5u %s sat %-5u tp %-5u sid %-5u pmt %-5u video %-5u audio "
                    "%-5u pcr %-5u %-5s cas 0x%x %s\n",
                    p, ch.channelId(), padded(decodeName(ch.name(), charset), 24).c_str(),
                    ch.satelliteId(), ch.transponderId(), ch.serviceId(), ch.pmtPid(),
                    ch.videoPid(), ch.audioPid(), ch.pcrPid(),
                    serviceTypeText(ch.serviceType()).c_str(), ch.casMask(),
                    lockText(ch.lock()).c_str());
    }

    std::printf("User lists:\n");
    // User lists are numbered from 1 to layout::kUserListCount. Each prints its label from
    // menudata and its TV and radio positions from chidx.
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        const auto list = userList(images.chidx, k);
        std::printf("  %d  %s\n", k,
                    decodeText(userListLabel(images.menudata, k), charset).c_str());
        printPositions("TV", list.tv().positions());
        printPositions("Radio", list.radio().positions());
    }
    std::printf("PIN: %s\n", receiverPin(images.menudata).c_str());
}

int makeDb(const std::vector<std::string>& args)
{
    const Arguments parsed = parse(args);
    bool full = false;
    // --full is the only flag; any other flag makes the whole line a usage error.
    for (const auto& flag : parsed.flags) {
        if (flag != "--full")
            return usageError(kMakeDbUsage);
        full = true;
    }
    std::uint32_t seed = 1;
    if (parsed.seed) {
        const auto& text = *parsed.seed;
        // The whole text must be an unsigned 32-bit number. "12x", "-1" and values past 4294967295
        // are usage errors.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
        if (ec != std::errc() || end != text.data() + text.size())
            return usageError(kMakeDbUsage);
    }
    // parse() accepts --charset and --fix for every command, so each command rejects the ones it
    // does not use.
    if (!parsed.valid || parsed.charset || parsed.fix || parsed.positional.size() != 1)
        return usageError(kMakeDbUsage);
    TerminalPrompter prompter;
    // Exit 1 when a file could not be written; writeFolder has already shown why.
    return writeFolder(parsed.positional[0], makeSampleDatabase(seed, full), prompter) ? 0 : 1;
}

int pack(const std::vector<std::string>& args)
{
    // pack and unpack take no options. Every argument counts as a path, so exactly two are needed.
    if (args.size() != 2)
        return usageError(kPackUsage);
    TerminalPrompter prompter;
    const auto images = readFolder(args[0], prompter);
    if (!images)
        return 1;
    // A value back from exportBackup is the failure to show; nothing is announced in that case.
    if (const auto failure = exportBackup(args[1], *images)) {
        prompter.message(*failure);
        return 1;
    }
    prompter.information(dataExportedText(args[1]));
    return 0;
}

int unpack(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return usageError(kUnpackUsage);
    TerminalPrompter prompter;
    // The backup is read in full before the folder is made, so a backup that cannot be read leaves
    // no folder behind.
    const auto images = importBackup(args[0]);
    if (!images) {
        prompter.message(images.failure());
        return 1;
    }
    return writeFolder(args[1], *images, prompter) ? 0 : 1;
}

int show(const std::vector<std::string>& args)
{
    const Arguments parsed = parse(args);
    bool csv = false;
    for (const auto& flag : parsed.flags) {
        if (flag != "--csv")
            return usageError(kShowUsage);
        csv = true;
    }
    if (!parsed.valid || parsed.seed || parsed.fix || parsed.positional.size() != 1)
        return usageError(kShowUsage);
    // Names without a selector byte are read in this set.
    const auto charset = chosenCharset(parsed);
    if (!charset)
        return usageError(kShowUsage);
    TerminalPrompter prompter;
    const auto images = readDatabase(parsed.positional[0], prompter);
    if (!images)
        return 1;
    if (csv)
        printCsv(*images, *charset);
    else
        printDatabase(*images, *charset);
    // A failed flush means the listing did not fully reach stdout, which makes the status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int applyOrderCommand(const std::vector<std::string>& args)
{
    const Arguments parsed = parse(args);
    // Reference unless --order-only is given; the choice goes to applyOrder unchanged.
    auto lists = UserListSource::Reference;
    bool verbose = false;
    for (const auto& flag : parsed.flags) {
        if (flag == "--order-only")
            lists = UserListSource::OrderOnly;
        else if (flag == "--verbose")
            verbose = true;
        else
            return usageError(kApplyOrderUsage);
    }
    if (!parsed.valid || parsed.seed || parsed.fix || parsed.positional.size() != 3)
        return usageError(kApplyOrderUsage);
    const auto charset = chosenCharset(parsed);
    if (!charset)
        return usageError(kApplyOrderUsage);

    TerminalPrompter prompter;
    const auto reference = readDatabase(parsed.positional[0], prompter);
    if (!reference)
        return 1;
    const auto in = readDatabase(parsed.positional[1], prompter);
    if (!in)
        return 1;
    // Both indexes decode names in the chosen set. matchChannels pairs their channels, and
    // applyOrder builds the new images from those pairs.
    const ChannelIndex referenceIndex(*reference, *charset);
    const ChannelIndex inIndex(*in, *charset);
    const auto result = applyOrder(*reference, *in, matchChannels(referenceIndex, inIndex), lists);
    // The counts are printed only after OUT.ech was written; a failed write prints none and exits
    // 1.
    if (const auto failure = exportBackup(parsed.positional[2], result.images)) {
        prompter.message(*failure);
        return 1;
    }

    std::printf("matched by service: %d\n", result.byService);
    std::printf("matched by name: %d\n", result.byName);
    std::printf("not in the reference: %zu\n", result.notInReference.size());
    std::printf("reference channels not found: %zu\n", result.notFound.size());
    if (verbose) {
        // "+" lines are IN channels that the reference lacks, placed through inIndex. "-" lines
        // are reference channels not found in IN, placed through referenceIndex.
        for (const int p : result.notInReference)
            std::printf("+ %s\n", channelPlaceText(inIndex, p).c_str());
        for (const int p : result.notFound)
            std::printf("- %s\n", channelPlaceText(referenceIndex, p).c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// What add-channels is asked to add.
struct ChannelChoice
{
    // Exactly one of --all, --channel or --service must be in use; addChannelsCommand counts them.
    bool all = false;
    std::vector<std::string> names;
    std::vector<std::string> services;
};

// A service as --service names it: "19.2E/11494/H/28106".
struct ServiceName
{
    std::string position; // as shortPositionText gives it
    int frequency = 0;
    bool horizontal = false;
    int serviceId = 0;

    // The frequency within kSameFrequencyMhz, as channels match.
    bool names(const MissingChannel& channel) const
    {
        // A channel with hasTransponder false never matches, whatever the other parts say.
        return channel.hasTransponder && shortPositionText(channel.orbitalPosition) == position &&
               std::abs(channel.frequency - frequency) <= kSameFrequencyMhz &&
               channel.horizontal == horizontal && channel.serviceId == serviceId;
    }
};

std::optional<ServiceName> parseService(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Splits at every slash: "19.2E/11494/H/28106" gives four parts, and a trailing slash adds an
    // empty fifth part, which is rejected below. When find returns npos, substr takes the rest of
    // the text.
    for (std::size_t slash = text.find('/');; slash = text.find('/', start)) {
        parts.push_back(text.substr(start, slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (parts.size() != 4)
        return std::nullopt;
    // The whole part must be digits with a value from 0 to 65535, so "+5", "12a" and "70000" fail.
    const auto number = [](const std::string& digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() || value < 0 ||
            value > 0xFFFF)
            return std::nullopt;
        return value;
    };
    ServiceName service;
    service.position = parts[0];
    std::string polarisation = parts[2];
    // Position and polarisation are upper-cased, so "19.2e/11494/h/28106" is accepted too.
    for (auto* part : {&service.position, &polarisation}) {
        for (char& c : *part)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const auto frequency = number(parts[1]);
    const auto serviceId = number(parts[3]);
    const std::string& p = service.position;
    // The position needs at least two characters, a leading digit and a final E or W. The rest of
    // it is compared only against shortPositionText when matching.
    if (!frequency || !serviceId || (polarisation != "H" && polarisation != "V") || p.size() < 2 ||
        (p.back() != 'E' && p.back() != 'W') ||
        !std::isdigit(static_cast<unsigned char>(p.front())))
        return std::nullopt;
    service.frequency = *frequency;
    service.serviceId = *serviceId;
    service.horizontal = polarisation == "H";
    return service;
}

int addChannelsCommand(const std::vector<std::string>& args)
{
    std::vector<std::string> positional;
    ChannelChoice choice;
    bool lists = true;
    bool verbose = false;
    std::optional<std::string> charsetName;
    // Values after --channel or --service belong to it up to the next option.
    std::vector<std::string>* values = nullptr;
    // Unlike parse(), this loop lets --channel and --service collect several values each.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--all") {
            choice.all = true;
            values = nullptr;
        } else if (arg == "--channel") {
            // Values collect until another option. In "IN FROM OUT --channel A B", A and B are
            // names. In "--channel A IN FROM OUT", IN, FROM and OUT are names too, which leaves no
            // positionals and gives a usage error.
            values = &choice.names;
        } else if (arg == "--service") {
            values = &choice.services;
        } else if (arg == "--no-lists") {
            lists = false;
            values = nullptr;
        } else if (arg == "--verbose") {
            verbose = true;
            values = nullptr;
        } else if (arg == "--charset") {
            if (i + 1 >= args.size())
                return usageError(kAddChannelsUsage);
            charsetName = args[++i];
            values = nullptr;
        } else if (arg.starts_with("--")) {
            // Any other --word, --seed and --fix included, is a usage error.
            return usageError(kAddChannelsUsage);
        } else if (values) {
            values->push_back(arg);
        } else {
            positional.push_back(arg);
        }
    }
    // A --channel or --service with no value after it adds nothing and is not counted. Example:
    // "--all --service X" counts as two ways and is a usage error.
    const int ways =
        (choice.all ? 1 : 0) + (choice.names.empty() ? 0 : 1) + (choice.services.empty() ? 0 : 1);
    if (positional.size() != 3 || ways != 1)
        return usageError(kAddChannelsUsage);
    // chosenCharset reads only charset, so a blank Arguments that carries the name lets it be
    // reused.
    Arguments forCharset;
    forCharset.charset = charsetName;
    const auto charset = chosenCharset(forCharset);
    if (!charset)
        return usageError(kAddChannelsUsage);

    TerminalPrompter prompter;
    const auto in = readDatabase(positional[0], prompter);
    if (!in)
        return kUsageStatus;
    const auto from = readDatabase(positional[1], prompter);
    if (!from)
        return kUsageStatus;

    // Every channel in FROM that IN lacks, as findMissingChannels decides it. chosen starts true
    // for all of them only with --all.
    const std::vector<MissingChannel> missing = findMissingChannels(*in, *from, *charset);
    std::vector<bool> chosen(missing.size(), choice.all);
    for (const auto& text : choice.services) {
        const auto service = parseService(text);
        if (!service) {
            std::fprintf(stderr, "stbctl: \"%s\" is not SAT/FREQ/POL/SID (19.2E/11494/H/28106)\n",
                         text.c_str());
            return usageError(kAddChannelsUsage);
        }
        // One --service can choose several missing channels. Finding none only gives a warning,
        // and the command goes on.
        bool found = false;
        for (std::size_t m = 0; m < missing.size(); ++m) {
            if (service->names(missing[m]))
                chosen[m] = found = true;
        }
        if (!found)
            std::fprintf(stderr, "stbctl: no missing channel at %s\n", text.c_str());
    }
    if (!choice.names.empty()) {
        const ChannelIndex fromIndex(from->chdata, *charset);
        // Names are compared folded and trimmed. A name that FROM does not hold at all stops the
        // command with status 2; a name that FROM holds but IN does not lack only gives a warning.
        std::set<std::string> inFrom;
        for (int p = 0; p < fromIndex.count(); ++p)
            inFrom.insert(fromIndex.foldedName(p));
        for (const auto& name : choice.names) {
            const std::string folded = foldCaseTrimmed(name);
            if (!inFrom.contains(folded)) {
                std::fprintf(stderr, "stbctl: %s holds no channel named \"%s\"\n",
                             positional[1].c_str(), name.c_str());
                return kUsageStatus;
            }
            bool found = false;
            for (std::size_t m = 0; m < missing.size(); ++m) {
                // Every missing channel with that folded name is chosen, so channels that share a
                // name are all added.
                if (foldCaseTrimmed(missing[m].name) == folded)
                    chosen[m] = found = true;
            }
            if (!found)
                std::fprintf(stderr, "stbctl: \"%s\" is not missing from %s\n", name.c_str(),
                             positional[0].c_str());
        }
    }
    std::vector<int> sources;
    for (std::size_t m = 0; m < missing.size(); ++m) {
        if (!chosen[m])
            continue;
        // A chosen channel whose block is not AddBlock::None is reported with its place and left
        // out; the others go on as source positions.
        if (missing[m].block != AddBlock::None)
            std::fprintf(stderr, "stbctl: not added: %s: %s\n", missing[m].placeText.c_str(),
                         addBlockText(missing[m].block));
        else
            sources.push_back(missing[m].source);
    }

    const ChannelAddition added = addChannels(*in, *from, sources, lists);
    // When the result does not fit, nothing is written. The limit message and the count of fitting
    // channels out of those asked are shown, and the status is 1.
    if (added.limit) {
        prompter.message(*added.limit);
        std::fprintf(stderr, "stbctl: %d of %d channels fit; nothing written\n", added.fitting,
                     added.asked);
        return 1;
    }
    if (const auto failure = exportBackup(positional[2], added.images)) {
        prompter.message(*failure);
        return kUsageStatus;
    }
    // The report is printed after the write, so it describes a file that exists.
    for (const auto& line : additionLines(added, *charset, verbose))
        std::printf("%s\n", line.c_str());
    std::printf("channels missing: %zu\n", missing.size());
    for (const auto& line : additionCountLines(added))
        std::printf("%s\n", line.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// "Astra 19.2E", the name of the satellite at a table position, decoded.
std::string satelliteNameAt(const Image& chdata, int position, NameCharset charset)
{
    // Looks the satellite up by table position, unlike satelliteName, which looks it up by id; "?"
    // for a position outside the table.
    const auto sats = satelliteTable(chdata);
    return sats.contains(position) ? decodeText(sats[position].name(), charset) : "?";
}

int importTranspondersCommand(const std::vector<std::string>& args)
{
    const Arguments parsed = parse(args);
    bool verbose = false;
    // Everything unless --changes-only is given.
    auto scope = ImportScope::Everything;
    for (const auto& flag : parsed.flags) {
        if (flag == "--verbose")
            verbose = true;
        else if (flag == "--changes-only")
            scope = ImportScope::ChangesOnly;
        else
            return usageError(kImportTranspondersUsage);
    }
    if (!parsed.valid || parsed.seed || parsed.fix || parsed.positional.size() != 3)
        return usageError(kImportTranspondersUsage);
    const auto charset = chosenCharset(parsed);
    if (!charset)
        return usageError(kImportTranspondersUsage);

    TerminalPrompter prompter;
    auto images = readDatabase(parsed.positional[0], prompter);
    if (!images)
        return 1;
    const auto file = readSatellitesXml(parsed.positional[1]);
    if (!file) {
        prompter.message(file.failure());
        return 1;
    }
    const auto merged = importTransponders(images->chdata, *file, std::nullopt, scope);
    // Lack of room stops the command only for a full import. With --changes-only, the merged table
    // is written anyway.
    if (merged.noRoom && scope == ImportScope::Everything) {
        prompter.message(*merged.noRoom);
        return 1;
    }
    images->chdata = merged.chdata;
    if (const auto failure = exportBackup(parsed.positional[2], *images)) {
        prompter.message(*failure);
        return 1;
    }

    std::printf("satellites matched: %d\n", merged.satellitesMatched);
    std::printf("satellites not in the database: %d\n", merged.satellitesNotInDatabase);
    std::printf("transponders added: %d\n", merged.added);
    std::printf("transponders changed: %d\n", merged.changed);
    std::printf("transponders unchanged: %d\n", merged.unchanged);
    std::printf("transponders not in the file: %d\n", merged.notInFile);
    std::printf("transponders skipped: %d\n", merged.skipped);
    if (verbose) {
        for (const TransponderUpdate& u : merged.updates) {
            const std::string satellite =
                satelliteNameAt(images->chdata, u.satellitePosition, *charset);
            // Added, Changed and Skipped entries print with "+", "~" and "!"; Unchanged entries
            // print nothing, even in verbose mode.
            switch (u.change) {
            case TransponderChange::Added:
                std::printf("+ %s: %s\n", satellite.c_str(),
                            transponderValuesText(u.after).c_str());
                break;
            case TransponderChange::Changed:
                std::printf("~ %s: %s -> %s\n", satellite.c_str(),
                            transponderValuesText(u.before).c_str(),
                            transponderValuesText(u.after).c_str());
                break;
            case TransponderChange::Skipped:
                std::printf("! %s: %s skipped: %s\n", satellite.c_str(), u.fileText.c_str(),
                            u.skipReason.text().c_str());
                break;
            case TransponderChange::Unchanged:
                break;
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int exportTranspondersCommand(const std::vector<std::string>& args)
{
    const Arguments parsed = parse(args);
    // export-transponders takes no flags; --charset is its only option.
    if (!parsed.valid || parsed.seed || parsed.fix || !parsed.flags.empty() ||
        parsed.positional.size() != 2)
        return usageError(kExportTranspondersUsage);
    const auto charset = chosenCharset(parsed);
    if (!charset)
        return usageError(kExportTranspondersUsage);
    TerminalPrompter prompter;
    const auto images = readDatabase(parsed.positional[0], prompter);
    if (!images)
        return 1;
    if (const auto failure = exportSatellitesXml(parsed.positional[1], images->chdata, *charset)) {
        prompter.message(*failure);
        return 1;
    }
    return 0;
}

// The exit status of diff and check when a file cannot be read or written, as diff(1) has.
constexpr int kTroubleStatus = 2;

int diffCommand(const std::vector<std::string>& args)
{
    const Arguments parsed = parse(args);
    bool verbose = false;
    for (const auto& flag : parsed.flags) {
        if (flag != "--verbose")
            return usageError(kDiffUsage);
        verbose = true;
    }
    if (!parsed.valid || parsed.seed || parsed.fix || parsed.positional.size() != 2)
        return usageError(kDiffUsage);
    const auto charset = chosenCharset(parsed);
    if (!charset)
        return usageError(kDiffUsage);
    TerminalPrompter prompter;
    const auto a = readDatabase(parsed.positional[0], prompter);
    if (!a)
        return kTroubleStatus;
    const auto b = readDatabase(parsed.positional[1], prompter);
    if (!b)
        return kTroubleStatus;
    // verbose is passed on to diffDatabases, and it also decides whether diff.lines is printed
    // below.
    const DatabaseDiff diff = diffDatabases(*a, *b, *charset, verbose);
    for (const auto& line : diffCountLines(diff))
        std::printf("%s\n", line.c_str());
    if (verbose) {
        for (const auto& line : diff.lines)
            std::printf("%s\n", line.c_str());
    }
    if (std::fflush(stdout) != 0)
        return kTroubleStatus;
    // The status is 0 for the same, 1 for different and 2 for trouble. Usage errors also give 2,
    // since kUsageStatus is 2.
    return diff.empty() ? 0 : 1;
}

int checkCommand(const std::vector<std::string>& args)
{
    const Arguments parsed = parse(args);
    // check is the only command here that takes --fix, and it takes no flags.
    if (!parsed.valid || parsed.seed || !parsed.flags.empty() || parsed.positional.size() != 1)
        return usageError(kCheckUsage);
    const auto charset = chosenCharset(parsed);
    if (!charset)
        return usageError(kCheckUsage);
    TerminalPrompter prompter;
    const auto images = readDatabase(parsed.positional[0], prompter);
    if (!images)
        return kTroubleStatus;
    const DatabaseProblems problems = checkDatabase(*images, *charset);
    if (parsed.fix) {
        // The fixed database is written before the report is printed. If that write fails, nothing
        // is printed and the status is 2.
        if (const auto failure = exportBackup(*parsed.fix, fixDatabase(*images, problems))) {
            prompter.message(*failure);
            return kTroubleStatus;
        }
    }
    for (const auto& line : problems.lines)
        std::printf("%s\n", line.c_str());
    std::printf("problems: %d\n", problems.count());
    if (std::fflush(stdout) != 0)
        return kTroubleStatus;
    // Problems found give status 1, even when --fix wrote a fixed copy.
    return problems.count() == 0 ? 0 : 1;
}

// The name, usage line and entry function of each database command. databaseCommands() hands out
// this array, which lasts for the whole program.
constexpr Command kCommands[] = {
    {"make-db", kMakeDbUsage, makeDb},
    {"pack", kPackUsage, pack},
    {"unpack", kUnpackUsage, unpack},
    {"show", kShowUsage, show},
    {"apply-order", kApplyOrderUsage, applyOrderCommand},
    {"add-channels", kAddChannelsUsage, addChannelsCommand},
    {"diff", kDiffUsage, diffCommand},
    {"check", kCheckUsage, checkCommand},
    {"import-transponders", kImportTranspondersUsage, importTranspondersCommand},
    {"export-transponders", kExportTranspondersUsage, exportTranspondersCommand},
};

} // namespace

std::span<const Command> databaseCommands()
{
    return kCommands;
}

} // namespace tt::stbctl
