#!/bin/sh
# The yardsticks bench_print measures the program against: libvips' command-line tools and
# ImageMagick. They are not part of the program and are not installed by scripts/setup.sh.
set -e
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get install -y --no-install-recommends libvips-tools imagemagick
