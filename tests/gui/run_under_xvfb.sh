#!/usr/bin/env bash
# run_under_xvfb.sh [--accessibility] [--dpi N] [--scale S] PROGRAM [ARGS...]
# Runs a GUI test program on its own virtual X server (1600x1200, 24 bits), with GDK on X11 so
# that XTest input reaches it, text scaled for a screen of N pixels per inch (default 96) and,
# with --scale, every logical pixel drawn as S x S screen pixels (GDK_SCALE, as on a HiDPI
# screen). TORRELUX_GUI_VARIANT names the run in screenshot names: "96dpi", "96dpi_scale2".
# With --accessibility the program runs in its own D-Bus session with the AT-SPI bus started,
# and GTK's accessibility bridge on; otherwise the bridge is off.
# The server picks a free display number itself (-displayfd), so tests started side by side never
# share one; a server that does not start is tried again, a test that ran is not.
set -uo pipefail

accessibility=0
dpi=96
scale=1
while [ $# -gt 0 ]; do
  case "$1" in
    --accessibility) accessibility=1; shift ;;
    --dpi) dpi="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--accessibility] [--dpi N] [--scale S] PROGRAM [ARGS...]" >&2; exit 2; }

export GDK_BACKEND=x11
export GDK_DPI_SCALE
GDK_DPI_SCALE="$(awk -v dpi="$dpi" 'BEGIN { print dpi / 96 }')"
export TORRELUX_GUI_DPI="$dpi"
export TORRELUX_GUI_VARIANT="${dpi}dpi"
if [ "$scale" != 1 ]; then
  export GDK_SCALE="$scale"
  TORRELUX_GUI_VARIANT+="_scale$scale"
fi
if [ "$accessibility" = 1 ]; then export NO_AT_BRIDGE=0; else export NO_AT_BRIDGE=1; fi

inner=()
if [ "$accessibility" = 1 ]; then
  inner=(dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & exec "$@"' bash)
fi

server=""
display_file="$(mktemp)"
stop_server() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi
  server=""
}
trap 'stop_server; rm -f "$display_file"' EXIT
trap 'exit 143' TERM INT

for attempt in 1 2 3 4 5; do
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  server=$!
  # The server writes its display number once it takes connections.
  for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  display="$(tr -d '[:space:]' <"$display_file")"
  if [ -n "$display" ]; then
    DISPLAY=":$display" XAUTHORITY=/dev/null "${inner[@]}" "$@"
    exit $?
  fi
  stop_server
  echo "run_under_xvfb: the X server did not start (attempt $attempt)" >&2
  sleep "$attempt"
done
exit 1
