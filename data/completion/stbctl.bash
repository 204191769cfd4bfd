# bash completion for stbctl(1)

_stbctl_commands="make-db pack unpack show apply-order add-channels diff check import-transponders
export-transponders ping download upload history stream disks ls df get put rm mv mkdir play"
_stbctl_charsets="ISO-8859-1 ISO-8859-2 ISO-8859-3 ISO-8859-4 ISO-8859-5 ISO-8859-6
ISO-8859-7 ISO-8859-8 ISO-8859-9 ISO-8859-10 ISO-8859-11 ISO-8859-13 ISO-8859-14
ISO-8859-15 ISO_6937 WINDOWS-1250 WINDOWS-1251 WINDOWS-1252 UTF-8"

# Adds the lines the command prints to COMPREPLY, whatever characters they hold.
_stbctl_add()
{
    mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <("$@")
}

# Adds the names for the word being completed: folders, and files matching the glob (every
# file for "*", none for "").
_stbctl_paths()
{
    local cur=$1 glob=$2
    compopt -o filenames 2>/dev/null
    if [[ $glob == "*" ]]; then
        _stbctl_add compgen -f -- "$cur"
        return
    fi
    _stbctl_add compgen -d -- "$cur"
    if [[ -n $glob ]]; then
        _stbctl_add compgen -f -X "!$glob" -- "$cur"
    fi
}

_stbctl()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        _stbctl_add compgen -W "$_stbctl_commands --help --version" -- "$cur"
        return
    fi
    local command=${COMP_WORDS[1]}

    case $prev in
    --charset)
        _stbctl_add compgen -W "$_stbctl_charsets" -- "$cur"
        return
        ;;
    --fix)
        _stbctl_paths "$cur" '*.ech'
        return
        ;;
    --seed | --receiver | --channel | --service)
        return
        ;;
    esac

    local options=""
    case $command in
    make-db) options="--seed --full" ;;
    show) options="--csv --charset" ;;
    apply-order) options="--order-only --verbose --charset" ;;
    add-channels) options="--all --channel --service --no-lists --verbose --charset" ;;
    import-transponders) options="--changes-only --verbose --charset" ;;
    diff) options="--verbose --charset" ;;
    export-transponders) options="--charset" ;;
    check) options="--fix --charset" ;;
    get | put) options="--overwrite --skip" ;;
    download) options="--no-history" ;;
    upload) options="--verify --no-history" ;;
    history) options="--receiver" ;;
    esac
    if [[ $cur == -* ]]; then
        _stbctl_add compgen -W "$options" -- "$cur"
        return
    fi

    # Which argument this is, not counting options and their values.
    local i argument=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --charset | --fix | --seed | --receiver) ((i++)) ;;
        -*) ;;
        *) ((argument++)) ;;
        esac
    done

    # What each argument is: a database (a backup or a folder), a backup, a folder, a
    # satellites.xml, any local file, or nothing to complete (addresses, receiver paths).
    local kinds
    case $command in
    make-db) kinds="dir" ;;
    pack) kinds="dir ech" ;;
    unpack) kinds="ech dir" ;;
    show | check) kinds="db" ;;
    diff) kinds="db db" ;;
    apply-order | add-channels) kinds="db db ech" ;;
    import-transponders) kinds="db xml ech" ;;
    export-transponders) kinds="db xml" ;;
    download | upload) kinds="- ech" ;;
    get) kinds="- - dir..." ;;
    put) kinds="- - file..." ;;
    *) kinds="" ;;
    esac
    local -a list
    read -ra list <<<"$kinds"
    local kind=${list[argument]-}
    # The last kind ending in "..." stands for every argument after it.
    if [[ -z $kind && ${#list[@]} -gt 0 && ${list[${#list[@]} - 1]} == *... ]]; then
        kind=${list[${#list[@]} - 1]}
    fi
    case ${kind%...} in
    db | ech) _stbctl_paths "$cur" '*.ech' ;;
    xml) _stbctl_paths "$cur" '*.xml' ;;
    dir) _stbctl_paths "$cur" '' ;;
    file) _stbctl_paths "$cur" '*' ;;
    esac
}

complete -F _stbctl stbctl
