#!/usr/bin/env bash
# The layering check on small trees: each case is one file and whether the check must fail.
set -uo pipefail
check=$1
status=0

run_case() {
  local expect=$1 path=$2 content=$3
  local tree
  tree=$(mktemp -d)
  mkdir -p "$tree/src" "$tree/tools" "$tree/$(dirname "$path")"
  printf '%b' "$content" >"$tree/$path"
  "$check" "$tree" >/dev/null 2>&1
  local got=$?
  if { [ "$expect" = pass ] && [ $got -ne 0 ]; } || { [ "$expect" = fail ] && [ $got -eq 0 ]; }; then
    echo "FAILED: expected $expect for $path: $content"
    status=1
  fi
  rm -rf "$tree"
}

run_case pass src/link/a.cpp '#include "base/conversions.h"\n#include "link/b.h"\n#include <vector>\n'
run_case pass src/app/a.cpp '#include "app/b.h"\n#include "channeldb/c.h"\n'
run_case pass src/grid/a.cpp '#include "base/x.h"\n#include <QWidget>\n'
run_case pass src/editors/ui/a.cpp '#include "editors/ui/w.h"\n#include "grid/g.h"\n#include <QtWidgets/QDialog>\n'
run_case pass src/widgets/a.cpp '#include "base/x.h"\n#include "widgets/b.h"\n#include <QDialog>\n'
run_case pass src/app/ui/a.cpp '#include "widgets/ui_language.h"\n#include "grid/grid_ctrl.h"\n'
run_case pass src/app/ui/a.cpp '#include "editors/ui/e.h"\n#include "filebrowser/ui/f.h"\n'
run_case pass src/main.cpp '#include "app/ui/main_window.h"\n#include <QApplication>\n'
run_case pass tools/t/a.cpp '#include "app/ui/x.h"\n'
run_case fail src/channeldb/a.h '#include "app/conversions.h"\n'
run_case fail src/base/a.cpp '#include "platform/tcp_socket.h"\n'
run_case fail src/link/a.cpp '  #  include "filebrowser/walk.h"\n'
run_case fail src/app/a.cpp '#include "grid/grid_ctrl.h"\n'
run_case fail src/grid/a.cpp '#include "app/ui/main_window.h"\n'
run_case fail src/widgets/a.cpp '#include "grid/grid_ctrl.h"\n'
run_case fail src/grid/a.cpp '#include "widgets/find_field.h"\n'
run_case fail src/filebrowser/a.cpp '#include "widgets/busy_cursor.h"\n'
run_case fail src/app/a.cpp '#include <QString>\n'
run_case fail src/platform/a.cpp '#include <QtCore/qglobal.h>\n'
run_case fail tools/t/a.cpp '#include <QCoreApplication>\n'
run_case fail src/newfolder/a.cpp 'int x;\n'
run_case fail src/editors/a.cpp '#include "app/az_order.h"\n'
run_case fail src/app/a.cpp '#include "filebrowser/walk.h"\n'
run_case fail src/filebrowser/ui/a.cpp '#include "app/ui/busy_cursor.h"\n'
run_case fail src/editors/ui/a.cpp '#include "filebrowser/ui/x.h"\n'
run_case fail src/app/a.cpp '#include "support/fake.h"\n'
exit $status
