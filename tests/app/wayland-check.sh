#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Starts a headless Weston of its own and runs the check program given as the argument in it, on
# Qt's Wayland platform. Exits 77 (skipped) with the reason when Weston cannot start here.
set -euo pipefail
check=$1
if ! command -v weston >/dev/null; then
    echo "skipped: weston is not installed (Debian's weston package)"
    exit 77
fi
runtime=$(mktemp -d) # private, as Wayland wants its runtime folder
weston=""
stop_weston() {
    [ -z "$weston" ] || { kill "$weston" 2>/dev/null; wait "$weston"; } || true
    rm -rf "$runtime"
}
trap stop_weston EXIT
export XDG_RUNTIME_DIR=$runtime
socket=tavrio-check
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --log="$runtime/weston.log" >"$runtime/weston.out" 2>&1 &
weston=$!
# Its socket is there once it listens; it may also give up first.
for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] || ! kill -0 "$weston" 2>/dev/null && break
    sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
    echo "skipped: weston cannot start here; what it said:"
    cat "$runtime/weston.out" "$runtime/weston.log" 2>/dev/null || true
    exit 77
fi
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    XDG_CONFIG_HOME="$runtime/config" "$check"
