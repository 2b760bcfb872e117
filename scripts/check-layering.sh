#!/usr/bin/env bash
# The layering of the source folders, checked over their #include lines: each folder
# includes only itself and the folders below it.
#   core <- xls reader <- tracefiles and platform <- tracefiles/ui <- shell <- editor, views <- graphs <- library/ui <- app
# The graphs and the library's windows build on the views' shared pieces (colour table,
# drawing kit, grid); the library's windows also use what the chart views share. The library's files and data (library/, outside library/ui/) are
# Qt-free: they build on the core and the trace files only; the trace editor's bullet-length
# estimator reads the library's names through them.
# The workbook reader (platform/xls/XlsRead*) is Qt-free and sits below the trace files, whose
# chronograph import reads workbooks; the rest of platform/ is Qt's.
# (tools/ generators use the Qt-free folders only: the core, the trace files and the library; tests/ and bench/ may use every folder.) Above the
# shell, a window knows the shell's host interfaces, never the main window itself:
# shell/MainForm.h is the shell's and app/'s alone.
# An include is looked up beside the including file first, then from the repository root.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders a file of the given layer may include.
allowed() {
    case "$1" in
    core) echo "core" ;;
    xlsreader) echo "core xlsreader" ;;
    tracefiles | platform) echo "core xlsreader $1" ;;
    tracefiles/ui) echo "core xlsreader tracefiles platform tracefiles/ui" ;;
    shell) echo "core xlsreader tracefiles platform tracefiles/ui shell" ;;
    editor) echo "core xlsreader tracefiles platform tracefiles/ui shell library editor" ;;
    views) echo "core xlsreader tracefiles platform tracefiles/ui shell views" ;;
    library) echo "core xlsreader tracefiles library" ;;
    graphs) echo "core xlsreader tracefiles platform tracefiles/ui shell views graphs" ;;
    library/ui) echo "core xlsreader tracefiles platform tracefiles/ui shell views graphs library library/ui" ;;
    app) echo "core xlsreader tracefiles platform tracefiles/ui shell editor views graphs library library/ui app" ;;
    tools) echo "core xlsreader tracefiles library tools" ;;
    esac
}

# The layer of a path inside the repository.
layer() {
    case "$1" in
    tracefiles/ui/*) echo "tracefiles/ui" ;;
    library/ui/*) echo "library/ui" ;;
    platform/xls/XlsRead*) echo "xlsreader" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
    esac
}

status=0
for folder in core tracefiles platform shell editor views graphs library app tools; do
    [ -d "$folder" ] || continue
    while IFS= read -r file; do
        from=$(layer "$file")
        ok=" $(allowed "$from") "
        while IFS=: read -r line include; do
            dir=$(dirname "$file")
            if [ -e "$dir/$include" ]; then
                target=$(realpath -m --relative-to=. "$dir/$include")
            else
                target="$include"
            fi
            to=$(layer "$target")
            [ -n "$to" ] || continue # a header of the build tree or a system header
            case "$ok" in
            *" $to "*)
                if [ "$target" = shell/MainForm.h ] && [ "$from" != shell ] && [ "$from" != app ]; then
                    echo "$file:$line: includes the main window's header; $from uses the host interfaces" >&2
                    status=1
                fi
                ;;
            *)
                echo "$file:$line: includes \"$include\" from $to, which $from may not use" >&2
                status=1
                ;;
            esac
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
            sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2/')
    done < <(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
done
[ "$status" -eq 0 ] && echo "layering: every include points down"
exit "$status"
