#!/usr/bin/env bash
# Reads every DLL import of every .exe and .dll in a Windows program folder (objdump -p) and
# fails when an imported DLL is neither in the folder nor one that Windows itself has.
#   windows_imports.sh FOLDER            the check: one line per file, fails on a missing DLL
#   windows_imports.sh FOLDER --missing  only the names of the missing DLLs, one a line
set -euo pipefail
folder=$1
mode=${2-}
objdump=$(command -v x86_64-w64-mingw32-objdump || command -v objdump)

# DLLs of Windows 7 and later, in System32 of every install (API sets are the system's too).
system=" advapi32 authz bcrypt comctl32 comdlg32 crypt32 d3d9 d3d11 d3d12 dwmapi dwrite dxgi
 gdi32 gdiplus imm32 iphlpapi kernel32 mpr msimg32 msvcrt netapi32 ntdll ole32 oleacc oleaut32
 powrprof rpcrt4 secur32 setupapi shell32 shlwapi shcore ucrtbase user32 userenv uxtheme
 version winmm winspool.drv ws2_32 wtsapi32 "
system=" $(echo $system) "
is_system() {
    local name=${1,,}
    [[ $name == api-ms-win-* || $name == ext-ms-win-* ]] && return 0
    [[ $system == *" ${name%.dll} "* ]]
}

mapfile -t files < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
[ ${#files[@]} -gt 0 ] || { echo "windows_imports: no .exe or .dll in $folder" >&2; exit 1; }
# A DLL beside the programs is found by every file of the folder, plugins included.
present=" $(find "$folder" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]' | tr '\n' ' ') "

missing=()
for file in "${files[@]}"; do
    mapfile -t imports < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p' | sort -u)
    lacking=()
    for dll in "${imports[@]}"; do
        is_system "$dll" && continue
        [[ $present == *" ${dll,,} "* ]] && continue
        lacking+=("$dll")
    done
    missing+=("${lacking[@]}")
    if [ "$mode" != --missing ]; then
        echo "${file#"$folder"/}: ${#imports[@]} imports${lacking:+, missing ${lacking[*]}}"
    fi
done
if [ "$mode" = --missing ]; then
    [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}" | sort -u
    exit 0
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "windows_imports: missing from $folder: $(printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' ')"
    exit 1
fi
echo "windows_imports: every import of ${#files[@]} files is in the folder or Windows' own"
