#!/usr/bin/env bash
# Usage: debian_package.sh BUILD_DIR
# Makes the Debian package with CPack and checks what it carries.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.txt" || {
  cat "$work/cpack.txt"
  exit 1
}
deb="$(ls "$work"/nokthar_*.deb)"
dpkg-deb --info "$deb" | tee "$work/info.txt"
dpkg-deb --contents "$deb" >"$work/contents.txt"
grep -q 'Depends:.*libsdl2' "$work/info.txt" || { echo "no library dependencies found"; exit 1; }
grep -q 'Depends:.*fonts-dejavu-core' "$work/info.txt"
for file in ./usr/bin/nokthar ./usr/share/nokthar/levels/mansion.level \
            ./usr/share/applications/org.nokthar.Nokthar.desktop \
            ./usr/share/man/man6/nokthar.6.gz ./usr/share/doc/nokthar/copyright; do
  grep -q " $file\$" "$work/contents.txt" || { echo "not in the package: $file"; exit 1; }
done
echo "package $(basename "$deb") built"
