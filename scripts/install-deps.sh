#!/usr/bin/env bash
# Installs the Debian packages that the named purposes need, when any is missing.
#   install-deps.sh game    to build, run, install and package the game (the README's steps)
#   install-deps.sh test    to build and run every test, benchmark and tool
set -euo pipefail

# CPack's Debian package needs dpkg-dev (dpkg-shlibdeps) and file.
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools fonts-dejavu-core fonts-liberation
          dpkg-dev file)
if [[ "${1:-game}" == test ]]; then
    packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-apps
               imagemagick stockfish pgn-extract clang-format clang libclang-rt-dev desktop-file-utils
               appstream lintian python3-pyatspi at-spi2-core dbus-x11)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# A fresh machine has no package lists yet; an old list may lack a package.
$sudo apt-get install -y -q "${missing[@]}" || {
    $sudo apt-get update -q
    $sudo apt-get install -y -q "${missing[@]}"
}
