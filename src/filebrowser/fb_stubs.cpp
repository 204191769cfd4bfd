/*
 * Gives each listed parser, path helper and receiver or PC operation a body that reads, sends and
 * removes nothing. Readers take no line, sizes and free space are zero, path builders give empty
 * text, and both safety checks refuse every name. The receiver queries give nullopt, and
 * deletePcRow gives nullopt as well. The operations run under a busy window still call
 * sink.requestClose(false) before returning a default report, so the waiting window is asked to
 * close as after a failed run.
 */
#include "filebrowser/copy_runs.h"
#include "filebrowser/df_parser.h"
#include "filebrowser/disk_exchanges.h"
#include "filebrowser/du_parser.h"
#include "filebrowser/file_deletes.h"
#include "filebrowser/file_walks.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/receiver_paths.h"

namespace tt {

std::int64_t DiskEntry::bytes() const
{
    return 0;
}
// Takes no line: false comes back for the first line as for any other.
bool DiskTableReader::addLine(std::string_view)
{
    return false;
}
void DiskTableReader::addWholeDisk() {}
std::optional<ListingLine> parseListingLine(std::string_view)
{
    return std::nullopt;
}
bool isSafeListedName(std::string_view)
{
    return false;
}
bool ListingReader::addLine(std::string_view)
{
    return false;
}
bool DfReader::addLine(std::string_view)
{
    return false;
}
std::int64_t DfReader::freeBytes() const
{
    return 0;
}
bool DuReader::addLine(std::string_view)
{
    return false;
}
std::string receiverFolderPath(std::string_view)
{
    return {};
}
std::string receiverChildPath(std::string_view, std::string_view)
{
    return {};
}
// Refusing every text means any caller that checks a path before building a shell command from it
// sends nothing.
bool isShellSafe(std::string_view)
{
    return false;
}
std::optional<std::vector<DiskEntry>> readDiskList(const std::string&, const std::string&,
                                                   Prompter&, Reachability&, const LinkOptions&)
{
    return std::nullopt;
}
MountResult mountDisk(const std::string&, const std::string&, const std::string&, Prompter&,
                      Reachability&, const LinkOptions&)
{
    return {};
}
void unmountDisk(const std::string&, Reachability&, const LinkOptions&) {}
std::optional<std::vector<PaneEntry>> listReceiverDirectory(const std::string&, const std::string&,
                                                            const std::string&, Prompter&,
                                                            Reachability&, const LinkOptions&)
{
    return std::nullopt;
}
std::optional<std::int64_t> readFreeSpace(const std::string&, const std::string&,
                                          const std::string&, Prompter&, Reachability&,
                                          const LinkOptions&)
{
    return std::nullopt;
}
WalkResult walkReceiverFolders(const ReceiverWalkRequest&, TransferSink& sink, Reachability&,
                               const LinkOptions&)
{
    // The window that waits on the sink is asked to close as failed; the default report carries no
    // counts and no list.
    sink.requestClose(false);
    return {};
}
WalkResult walkPcFolders(const PcWalkRequest&, TransferSink& sink)
{
    sink.requestClose(false);
    return {};
}
CopyReport copyToPc(const CopyRequest&, TransferSink& sink, Reachability&, Clock&,
                    const LinkOptions&)
{
    sink.requestClose(false);
    return {};
}
CopyReport copyToReceiver(const CopyRequest&, TransferSink& sink, Reachability&, Clock&,
                          const LinkOptions&)
{
    sink.requestClose(false);
    return {};
}
DeleteReport deleteOnReceiver(const ReceiverDeleteRequest&, TransferSink& sink, Reachability&,
                              const LinkOptions&)
{
    sink.requestClose(false);
    return {};
}
// Nothing is removed, yet nullopt is what deletePcRow gives on success.
std::optional<std::string> deletePcRow(const std::string&, const PaneEntry&)
{
    return std::nullopt;
}

} // namespace tt
