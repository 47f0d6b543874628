#!/bin/sh
# Runs a program against a real Secret Service: a private session bus with a
# GNOME keyring unlocked in a throwaway home, both gone when the program ends.
set -eu

if ! command -v gnome-keyring-daemon >/dev/null || ! command -v dbus-run-session >/dev/null; then
  echo "run-in-keyring-session: gnome-keyring-daemon and dbus-run-session are needed (scripts/setup-deps)" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
mkdir -p "$scratch/home" "$scratch/run"
chmod 700 "$scratch/run"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" XDG_DATA_HOME="$scratch/home/.local/share" \
  XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache"
export VELMORA_KEYRING_HOME="$HOME"

set +e
dbus-run-session -- sh -c '
  # The password only unlocks this throwaway keyring.
  printf "%s" "throwaway" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  daemon=$!
  i=0
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; do
    i=$((i + 1))
    if [ "$i" -gt 100 ]; then echo "run-in-keyring-session: the keyring did not start" >&2; kill "$daemon"; exit 1; fi
    sleep 0.1
  done
  "$@"
  code=$?
  kill "$daemon" 2>/dev/null
  wait "$daemon" 2>/dev/null
  exit $code
' sh "$@"
code=$?
set -e
exit $code
