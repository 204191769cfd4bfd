#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt::sim {

inline constexpr const char* kMountPoint = "/mnt/link_to_pc";
inline constexpr std::uint64_t kDefaultPartitionBytes = 8ull << 30;

// One partition folder of the disk folder: sda1 is partition 1 of /dev/sda, sdb a disk
// used whole. Its size comes from "<name>.size" beside the folder, else the default.
struct Partition
{
    std::string name;
    std::string disk;
    int number = 0; // 0: the disk is used whole
    std::filesystem::path folder;
    std::uint64_t bytes = kDefaultPartitionBytes;

    std::string device() const { return "/dev/" + name; }
};

// The USB disk of the simulated receiver: a folder holding one folder per partition.
// Receiver paths under /mnt/link_to_pc reach only the mounted partition's folder.
class SimDisk
{
public:
    explicit SimDisk(std::string root);

    bool present() const { return !m_root.empty(); }
    std::vector<Partition> partitions() const;

    // The partition table in fdisk's classic layout, in sectors of 512 bytes.
    std::string partitionTable() const;

    bool mount(const std::string& device);
    void unmount() { m_mounted.reset(); }
    std::string mountedDevice() const { return m_mounted ? m_mounted->device() : std::string(); }

    // ls -l of a directory (or of a single file); nothing when the path is unusable.
    std::optional<std::string> listing(std::string_view receiverPath) const;
    // Runs df, du, mkdir, rm -f or rm -rf; the output, or nothing when the command failed
    // or is not one of those.
    std::optional<std::string> run(std::string_view commandLine);
    // Size of a regular file, -1 when there is none.
    long long fileSize(std::string_view receiverPath) const;
    std::optional<std::filesystem::path> fileToRead(std::string_view receiverPath) const;
    // Where a file sent to receiverPath is written: its folder exists inside the partition
    // and the path is not a directory.
    std::optional<std::filesystem::path> fileToWrite(std::string_view receiverPath) const;

private:
    std::optional<std::filesystem::path> resolve(std::string_view receiverPath,
                                                 bool followLast) const;
    std::string df(const std::string& device) const;
    std::optional<std::string> du(std::string_view receiverPath) const;
    bool makeDirectory(std::string_view receiverPath) const;
    // Renames a file or folder inside the mounted partition; a file in the way is replaced.
    bool move(std::string_view from, std::string_view to) const;
    bool remove(std::string_view receiverPath, bool recursive) const;

    std::filesystem::path m_root;
    std::optional<Partition> m_mounted;
};

} // namespace tt::sim
