# fish completion for stbctl(1)

set -l commands make-db pack unpack show apply-order add-channels diff check import-transponders export-transponders ping download upload history stream disks ls df get put rm mv mkdir play

complete -c stbctl -f
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -s h -l help -d 'Print the usage'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version'

complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a make-db -d 'Write a sample database into a folder'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a pack -d 'Write a backup file of a database folder'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a unpack -d 'Write the files of a backup into a folder'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a show -d 'Print a database as text or CSV'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a apply-order -d 'Give a database the order of a reference'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a add-channels -d 'Add the channels another database has and this one lacks'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a diff -d 'Changes between two databases'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a check -d 'List the problems of a database'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a import-transponders -d 'Merge a satellites.xml into a database'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a export-transponders -d 'Write the transponders as satellites.xml'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a ping -d 'Check that the receiver answers'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a download -d 'Download the channel database into a backup'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a upload -d 'Send a backup file to the receiver'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a history -d 'List the saved states of the receivers'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a stream -d 'Stream a channel to the player'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a disks -d 'List the disks of the receiver'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a ls -d 'List a folder of the receiver disk'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a df -d 'Free bytes of a partition'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a get -d 'Copy from the receiver disk'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a put -d 'Copy to the receiver disk'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a rm -d 'Delete on the receiver disk'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a mv -d 'Rename on the receiver disk'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a mkdir -d 'Make a folder on the receiver disk'
complete -c stbctl -n "not __fish_seen_subcommand_from $commands" -a play -d 'Play a recording of the receiver disk'

# Backups (and folders, which may hold them or be a database) where a database is read or a
# backup written; satellites.xml files; folders where a folder is expected; any file for put.
function __stbctl_files -a suffix
    set -l token (commandline -ct)
    set -l found $token*/ $token*$suffix
    printf '%s\n' $found
end
complete -c stbctl -n "__fish_seen_subcommand_from show diff check apply-order add-channels unpack download upload import-transponders pack" -a '(__stbctl_files .ech)'
complete -c stbctl -n "__fish_seen_subcommand_from import-transponders export-transponders" -a '(__stbctl_files .xml)'
complete -c stbctl -n "__fish_seen_subcommand_from export-transponders" -a '(__stbctl_files .ech)'
complete -c stbctl -n "__fish_seen_subcommand_from make-db get" -a '(__fish_complete_directories)'
complete -c stbctl -n "__fish_seen_subcommand_from put" -F

set -l charsets ISO-8859-1 ISO-8859-2 ISO-8859-3 ISO-8859-4 ISO-8859-5 ISO-8859-6 ISO-8859-7 ISO-8859-8 ISO-8859-9 ISO-8859-10 ISO-8859-11 ISO-8859-13 ISO-8859-14 ISO-8859-15 ISO_6937 WINDOWS-1250 WINDOWS-1251 WINDOWS-1252 UTF-8
complete -c stbctl -n "__fish_seen_subcommand_from show diff check apply-order add-channels import-transponders export-transponders" -l charset -x -a "$charsets" -d 'Character set of names without a selector byte'
complete -c stbctl -n "__fish_seen_subcommand_from make-db" -l seed -x -d 'Seed of the sample database'
complete -c stbctl -n "__fish_seen_subcommand_from make-db" -l full -d 'A full sample database'
complete -c stbctl -n "__fish_seen_subcommand_from show" -l csv -d 'Channels as CSV'
complete -c stbctl -n "__fish_seen_subcommand_from apply-order" -l order-only -d 'Keep the user lists of the input'
complete -c stbctl -n "__fish_seen_subcommand_from import-transponders" -l changes-only -d 'Change transponders, add none'
complete -c stbctl -n "__fish_seen_subcommand_from add-channels" -l all -d 'Every missing channel'
complete -c stbctl -n "__fish_seen_subcommand_from add-channels" -l channel -x -d 'Missing channels by name'
complete -c stbctl -n "__fish_seen_subcommand_from add-channels" -l service -x -d 'Missing channels by SAT/FREQ/POL/SID'
complete -c stbctl -n "__fish_seen_subcommand_from add-channels" -l no-lists -d 'Leave the user lists as they are'
complete -c stbctl -n "__fish_seen_subcommand_from apply-order add-channels diff import-transponders" -l verbose -d 'One line per item'
complete -c stbctl -n "__fish_seen_subcommand_from check" -l fix -x -a '(__stbctl_files .ech)' -d 'Write the database repaired'
complete -c stbctl -n "__fish_seen_subcommand_from get put" -l overwrite -d 'Replace targets that exist'
complete -c stbctl -n "__fish_seen_subcommand_from get put" -l skip -d 'Leave targets that exist alone'
complete -c stbctl -n "__fish_seen_subcommand_from download upload" -l no-history -d 'Keep no history of it'
complete -c stbctl -n "__fish_seen_subcommand_from upload" -l verify -d 'Download again and compare with what was sent'
complete -c stbctl -n "__fish_seen_subcommand_from history" -l receiver -x -d 'Only this receiver'
