#!/usr/bin/env bash
# Installs what building, running and testing Tamble needs on Debian 12.
# Only missing packages are installed; apt-get runs through sudo when we are not root.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config libgl-dev
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
    # the face finder: dlib's frontal face detector, its model compiled in
    libdlib-dev
    # photos: HEIC and AVIF (libheif with its HEVC and AV1 decoders), colour profiles
    # (Little CMS), CMYK JPEG read as inks (libjpeg), PNG colour profiles (zlib)
    libheif-dev liblcms2-dev libjpeg62-turbo-dev zlib1g-dev libdeflate-dev
    # the print system's client library: the state of a job after it was handed over
    libcups2-dev
    # run
    libarchive-tools fonts-dejavu-core
    # the toolkit's own translations of its file, print, colour and message dialogs
    qt6-translations-l10n
    # scripts of the interface languages beyond DejaVu's Latin, Cyrillic, Arabic and Hebrew:
    # Chinese, Japanese and Korean in one 1.5 MB font, Devanagari in a 76 kB one
    fonts-wqy-microhei fonts-lohit-deva
    # desktop integration: file type, desktop entry, default handler
    shared-mime-info desktop-file-utils xdg-utils file libfile-mimeinfo-perl
    # test
    xvfb xauth poppler-utils
    # test photos made by the tools that make them (heif-enc, ImageMagick, cwebp, exiftool),
    # real colour profiles (colord's RGB ones, Ghostscript's CMYK one) and Little CMS's own
    # converters (tificc, jpgicc) for the colour reference
    libheif-examples imagemagick webp libimage-exiftool-perl colord-data libgs-common
    liblcms2-utils
    # checks of the AppStream description and the manual page
    appstream man-db
    # photos with faces for the face tests: the sample pictures these two packages install
    python3-skimage opencv-doc
    # printing: a real spooler and a print queue that writes PDF files
    cups cups-client printer-driver-cups-pdf
    # an IPP Everywhere printer that the print tests start with the papers they choose
    cups-ipp-utils
    # metadata fuzzing
    clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Wait for another package run (an unattended upgrade, a second checkout's set-up)
# instead of failing on its lock.
lock=(-o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${lock[@]}" update -q
"${sudo_cmd[@]}" apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
