#!/usr/bin/env bash
# Installs every Debian 12 package the project builds, runs or tests with, when it is missing.
# Runs apt-get as root, through sudo otherwise.
set -euo pipefail

packages=(
    # toolchain
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libzbar-dev
    rapidjson-dev nlohmann-json3-dev xvfb xauth
    # window, images, text, audio
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
    fonts-noto-cjk fonts-droid-fallback
    # network, ciphers, compression, QR codes, packages
    libcurl4-openssl-dev libssl-dev libboost-dev zlib1g-dev libqrcodegencpp-dev libzip-dev
    # sound synthesis for the committed sound sources
    sox libsox-fmt-all
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    apt_get=(apt-get)
else
    apt_get=(sudo apt-get)
fi
"${apt_get[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
