#!/usr/bin/env bash
# Installs the Debian packages the tool and its tests need (run as root).
set -euo pipefail
packages=(
  cmake ninja-build make g++ pkg-config  # make: the plain `cmake -B build` generator
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libhidapi-dev libudev-dev libfontconfig-dev
  umockdev libumockdev-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick xdotool fonts-dejavu-core x11-utils  # x11-utils: xdpyinfo, xprop
  locales  # a comma-decimal locale for the tests
  dpkg-dev file appstream desktop-file-utils  # the .deb and its checks
  help2man  # the man page of brevinctl, from its --help
  clang-14 libclang-rt-14-dev  # the fuzz targets (libFuzzer)
  libxkbcommon-dev libxkbcommon-x11-dev libwayland-dev xkb-data  # keyboard layouts, key names
  weston qt6-wayland x11-xkb-utils  # key capture under Wayland: compositor, Qt plugin, setxkbmap
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A locale that writes decimals with a comma: the tests check that the tool's
# texts keep their point under it.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi
