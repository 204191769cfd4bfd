/*
 * Writes a sample USB disk under root. Each listed file gets content derived from its path, except
 * sparse files, which are only extended to their size. Then come an empty folder, one ".size" text
 * file per partition holding its byte count, and a relative symbolic link inside sda1. The first
 * failure stops the work and fills error.
 */
#include "sample_disk.h"

#include "base/file_io.h"
#include "sim_disk_files.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace tt::sim {

namespace fs = std::filesystem;

namespace {

struct SampleFile
{
    const char* path;
    std::size_t size;
    bool sparse = false; // a hole of that size: a large recording that takes no room
};

// 300u << 20 is 300 MiB; it is the only sparse entry.
constexpr SampleFile kFiles[] = {
    {"sda1/Movies/My Movie.ts", 1048576 + 17},
    {"sda1/Movies/trailer.ts", 300000},
    {"sda1/Movies/Series/episode 01.ts", 204800},
    {"sda1/Movies/Series/episode 02.ts", 204801},
    {"sda1/Photos/beach.jpg", 2048},
    {"sda1/Photos/mountain.jpg", 5000},
    {"sda1/Music/Live/song.mp3", 123456},
    {"sda1/readme.txt", 120},
    {"sda1/empty.dat", 0},
    {"sda1/.hidden", 10},
    {"sda2/Recordings/rec_0001.ts", 2097152},
    {"sda2/Recordings/rec_0002.ts", 1500},
    {"sda2/Recordings/2026-01 January/News at ten.ts", 99999},
    {"sda2/Recordings/2026-01 January/Sports/Final match part 1.ts", 150001},
    {"sda2/Recordings/2026-01 January/Sports/Final match part 2.ts", 150002},
    {"sda2/Recordings/Long recording HD.ts", 300u << 20, true},
    {"sdb/backup/channels.ech", 4096},
    {"sdb/notes.txt", 1023},
};

// Partition capacities of 4, 12 and 2 GiB, which end up in the .size files.
constexpr struct
{
    const char* name;
    unsigned long long bytes;
} kSizes[] = {{"sda1", 4ull << 30}, {"sda2", 12ull << 30}, {"sdb", 2ull << 30}};

// Recognisable, position-dependent content so that a shifted or truncated copy shows.
std::string contentOf(const char* path, std::size_t size)
{
    std::string bytes(size, '\0');
    // The state is seeded from a hash of the path, so files of equal size differ. Each following
    // byte is bits 16 to 23 of one multiply-add step, so equal paths always give equal bytes.
    unsigned state = 2166136261u;
    for (const char* p = path; *p; ++p)
        state = (state ^ static_cast<unsigned char>(*p)) * 16777619u;
    for (std::size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(state >> 16);
    }
    return bytes;
}

} // namespace

bool makeSampleDisk(const std::string& root, std::string& error)
{
    std::error_code ec;
    const fs::path base = localPath(root);
    for (const auto& file : kFiles) {
        const auto path = base / file.path;
        // Its error lands in ec, which is checked below together with the stream state.
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // A sparse file is created empty by the stream and only extended to its size after close,
        // which leaves a hole.
        if (!file.sparse)
            out << contentOf(file.path, file.size);
        out.close();
        if (file.sparse)
            fs::resize_file(path, file.size, ec);
        if (!out || ec) {
            error = "cannot write " + pathText(path);
            return false;
        }
    }
    // Its error goes unchecked; a missing empty folder does not fail the call.
    fs::create_directories(base / "sda2" / "Empty folder", ec);
    for (const auto& size : kSizes) {
        std::ofstream out(base / (std::string(size.name) + ".size"), std::ios::trunc);
        out << size.bytes << '\n';
        if (!out) {
            error = "cannot write the sizes in " + root;
            return false;
        }
    }
    const auto link = base / "sda1" / "latest";
    // create_symlink fails when the path exists, so an old link is removed first. The target is
    // relative to sda1.
    fs::remove(link, ec);
    fs::create_symlink("Movies/My Movie.ts", link, ec);
    // A refused link is tolerated only where kLinksMayBeRefused allows it.
    if (ec && !kLinksMayBeRefused) {
        error = "cannot create a link in " + root + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace tt::sim
