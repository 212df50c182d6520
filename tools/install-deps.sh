#!/usr/bin/env bash
# Installs the Debian 12 packages that building needs and, with "package",
# making the Debian package; with "test", testing, the package included; with
# "windows", the Windows cross build and Wine. Several of these words may be
# given. Skips those already present. Runs apt-get as root, or through sudo.
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev qt6-base-dev qt6-base-dev-tools
                libxcb1-dev libxcb-xfixes0-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2)
package_packages=(dpkg-dev file)
test_packages=(xvfb xauth xclip xdotool x11-utils imagemagick trayer openbox
               "${package_packages[@]}" fakeroot lintian appstream desktop-file-utils)
windows_packages=(dpkg-dev xz-utils perl patch g++-mingw-w64-x86-64-posix googletest wine wine64 zip unzip nsis)

wanted=("${build_packages[@]}")
for extra in "$@"; do
  case "$extra" in
    package) wanted+=("${package_packages[@]}") ;;
    test) wanted+=("${test_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}") ;;
    *) echo "install-deps: unknown word '$extra' (package, test, windows)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
