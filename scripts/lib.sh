# Shared by the project's scripts; sourced, never run.

VENDAXO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VENDAXO_BUILD_ROOT=${VENDAXO_BUILD_DIR:-$VENDAXO_ROOT/build}
WINE64=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver64

vendaxo_log() { printf '==> %s\n' "$*" >&2; }

# Configures (idempotently) and builds one target tree: x86_64 or i686.
# Further arguments go to the build tool (for example --target vendaxo).
vendaxo_build() {
  local target=$1; shift
  local tree=$VENDAXO_BUILD_ROOT/$target
  cmake -S "$VENDAXO_ROOT" -B "$tree" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$VENDAXO_ROOT/cmake/toolchain-$target.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVENDAXO_SUBSYSTEMS="${VENDAXO_SUBSYSTEMS:-}" >/dev/null
  cmake --build "$tree" "$@"
}

# The build tree that holds a program: the nearest folder above it with a CMakeCache.txt.
vendaxo_tree_of() {
  local dir
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != / ]; do
    [ -f "$dir/CMakeCache.txt" ] && { printf '%s\n' "$dir"; return 0; }
    dir=$(dirname "$dir")
  done
  return 1
}

# The environment every Wine run of a build tree gets; its prefix lives in the tree.
vendaxo_wine_env() {
  export WINEPREFIX=$(cd "$1" && pwd)/wineprefix
  export WINEDEBUG=-all
  export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
  # No Mono or Gecko can be installed here; keep Wine from offering them.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES-mscoree,mshtml=}
  export WINEARCH=win64
}

# Creates the prefix of the current environment once, with the CJK font
# replacements, so GDI+ finds the fonts the program asks for by name.
vendaxo_ensure_prefix() {
  local ready=$WINEPREFIX/.vendaxo-ready
  [ -f "$ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$ready" ] && exit 0
    vendaxo_log "creating the Wine prefix $WINEPREFIX"
    "$WINE64" wineboot -i >/dev/null 2>&1
    local reg
    reg=$(mktemp --suffix=.reg)
    # regedit reads REGEDIT4 files in the ANSI code page, which is GBK here.
    iconv -f UTF-8 -t GBK "$VENDAXO_ROOT/scripts/fonts.reg" >"$reg"
    "$WINE64" regedit "$reg" >/dev/null 2>&1
    rm -f "$reg"
    # Let the server write the registry to disk before the prefix counts as ready.
    timeout 60 "$WINESERVER" -w || true
    touch "$ready"
  ) 9>"$WINEPREFIX.lock"
}

# Starts the prefix's background processes (services, desktop) unless they run
# already. Started from a program under test they would inherit its output and
# keep ctest waiting for a pipe that never closes.
vendaxo_start_wine_services() {
  "$WINE64" wineboot </dev/null >/dev/null 2>&1 || true
}

# Starts a private X server and exports DISPLAY; vendaxo_stop_xvfb ends it.
vendaxo_start_xvfb() {
  local numberFile
  numberFile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
  VENDAXO_XVFB_PID=$!
  local tries=0
  while [ ! -s "$numberFile" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$VENDAXO_XVFB_PID" 2>/dev/null; then
      echo "Xvfb did not start" >&2
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=:$(head -n1 "$numberFile")
  rm -f "$numberFile"
}

vendaxo_stop_xvfb() {
  if [ -n "${VENDAXO_XVFB_PID:-}" ]; then
    kill "$VENDAXO_XVFB_PID" 2>/dev/null || true
    wait "$VENDAXO_XVFB_PID" 2>/dev/null || true
    VENDAXO_XVFB_PID=
  fi
}
