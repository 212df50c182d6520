#!/usr/bin/env bash
# Installs the Debian 12 packages that building needs and, with "package",
# making the Debian package; with "test", testing, the package included; with
# "windows", the Windows cross build and Wine; with "desktops", GNOME Shell and
# KWin for tools/desktops/gnome-kde.sh; with "dictionary", regenerating
# assets/dictionary/dictionary.tsv (tools/dictionary/, which also needs npm).
# Several of these words may be given. Skips those already present. Runs
# apt-get as root, or through sudo.
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev qt6-base-dev qt6-base-dev-tools
                libxcb1-dev libxcb-xfixes0-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2
                libwayland-dev libwayland-bin)
package_packages=(dpkg-dev file)
test_packages=(xvfb xauth xclip xdotool x11-utils imagemagick trayer openbox python3-gi gir1.2-gtk-3.0
               sway xwayland foot xterm wl-clipboard grim x11-xserver-utils dbus-daemon dbus-bin
               "${package_packages[@]}" fakeroot lintian appstream desktop-file-utils)
desktop_packages=(gnome-shell gnome-shell-extension-appindicator kwin-wayland dbus wl-clipboard xwayland
                  python3-gi gir1.2-gtk-3.0 libwayland-dev libwayland-bin gcc)
windows_packages=(dpkg-dev xz-utils perl patch g++-mingw-w64-x86-64-posix googletest wine wine64 zip unzip nsis)
dictionary_packages=(apertium apertium-eng-spa apertium-lex-tools dict-freedict-eng-spa dict-freedict-spa-eng
                     lttoolbox lttoolbox-dev wordnet wordnet-base hunspell hunspell-es
                     wamerican-small wamerican wamerican-large wamerican-huge wbritish-small wbritish-large)

wanted=("${build_packages[@]}")
for extra in "$@"; do
  case "$extra" in
    package) wanted+=("${package_packages[@]}") ;;
    test) wanted+=("${test_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}") ;;
    desktops) wanted+=("${desktop_packages[@]}") ;;
    dictionary) wanted+=("${dictionary_packages[@]}") ;;
    *) echo "install-deps: unknown word '$extra' (package, test, windows, desktops, dictionary)" >&2; exit 2 ;;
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
"${as_root[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
