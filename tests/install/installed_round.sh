#!/usr/bin/env bash
# Usage: installed_round.sh BUILD_DIR SOURCE_DIR
# Installs the build into a temporary prefix and plays one autoplay round with the installed
# program, from a fresh home, in a mount namespace where the source tree is an empty folder.
set -euo pipefail
build="$1"
source_tree="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/nokthar share/nokthar/levels/mansion.level share/nokthar/localization/en.csv \
            share/applications/org.nokthar.Nokthar.desktop \
            share/metainfo/org.nokthar.Nokthar.metainfo.xml \
            share/icons/hicolor/256x256/apps/nokthar.png share/doc/nokthar/copyright; do
  [[ -e "$prefix/$file" ]] || { echo "not installed: $file"; exit 1; }
done
grep -q '^StartupWMClass=nokthar$' "$prefix/share/applications/org.nokthar.Nokthar.desktop"

# The home of an earlier version: every file in the data folder.
old="$work/home/.local/share/nokthar"
mkdir -p "$old/saved_games" "$work/elsewhere"
echo '{"analyticsBatchSize": 7}' >"$old/settings.json"
echo 'the log of the last run' >"$old/nokthar.log"
echo '{}' >"$old/saved_games/slot.json"
# A clean environment, but a sanitizer build keeps its settings.
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [[ -n "${!name:-}" ]] && sanitizers+=("$name=${!name}")
done
# Relative XDG values are to be ignored: nothing may land under the current folder.
play=(env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 XDG_DATA_HOME=data
      XDG_STATE_HOME=./state "${sanitizers[@]}"
      "$prefix/bin/nokthar" --headless --autoplay --rounds 1 --seed 3)
cd "$work/elsewhere"
# Hide the source tree (and the build tree inside it) where the system allows it.
if unshare --mount --propagation private true 2>/dev/null; then
  echo "source tree hidden from the installed game"
  unshare --mount --propagation private \
    bash -c 'mount -t tmpfs none "$1" && shift && exec "$@"' _ "$source_tree" "${play[@]}" \
    >"$work/round.txt"
else
  echo "no mount namespace here: the source tree stays visible, the log must show the prefix"
  "${play[@]}" >"$work/round.txt"
fi
cat "$work/round.txt"
grep -qE '^round 1/1: ' "$work/round.txt" || { echo "no round was played"; exit 1; }

# The installed program took its content from the prefix and its folders from the fresh home.
log="$work/home/.local/state/nokthar/nokthar.log"
[[ -f "$log" ]] || { echo "no log in the XDG state folder"; exit 1; }
grep -q "content in $prefix/share/nokthar$" "$log" || { echo "content not from the prefix"; exit 1; }
home="$work/home"
[[ -f "$home/.local/share/nokthar/nokthar.db" ]] || { echo "no database in the data folder"; exit 1; }
[[ -f "$home/.cache/nokthar/remote_config.json" && -d "$home/.cache/nokthar/navmesh" ]] || { echo "no caches"; exit 1; }
# The old files moved, nothing lost.
grep -q analyticsBatchSize "$home/.config/nokthar/settings.json" || { echo "settings not moved"; exit 1; }
grep -q 'the log of the last run' "$home/.local/state/nokthar/nokthar.1.log" || { echo "old log lost"; exit 1; }
[[ -f "$old/saved_games/slot.json" && ! -e "$old/settings.json" ]] || { echo "data folder wrong"; exit 1; }
[[ -z "$(ls -A "$work/elsewhere")" ]] || { echo "files left in the current folder"; exit 1; }
echo "installed game played a round"
