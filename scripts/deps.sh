# Sourced by ./run and ./test: installs what a fresh Debian 12 machine lacks.
# shellcheck shell=bash

KAVREL_PACKAGES=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    qt6-qpa-plugins fonts-liberation
    libgtest-dev libgmock-dev libbenchmark-dev
    xdg-utils
    # Build tools of the package: the manual page and the release notes.
    scdoc appstream
)

# What ./test needs beyond that: the format check and the clang build with
# its fuzzer runtime.
KAVREL_CHECK_PACKAGES=(clang clang-format libclang-rt-14-dev)

kavrel_missing_packages() {
    local missing=() p
    for p in "${KAVREL_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    echo "${missing[@]}"
}

kavrel_install_deps() {
    local missing
    missing=$(kavrel_missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Kavrel needs these Debian packages. Please run:" >&2
        echo "  sudo apt-get install -y $missing" >&2
        exit 1
    fi
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
}

# For building the libFuzzer harnesses (fuzz/run.sh): clang and its fuzzer
# runtime.
kavrel_install_fuzz_deps() {
    kavrel_install_deps clang libclang-rt-14-dev "$@"
}

kavrel_build() {
    local dir=$1; shift
    cmake -S "$KAVREL_ROOT" -B "$KAVREL_ROOT/$dir" -G Ninja "$@"
    cmake --build "$KAVREL_ROOT/$dir"
}

# The player's folder, prepared as the installed launcher prepares it.
# shellcheck source=packaging/workdir.sh
. "$KAVREL_ROOT/packaging/workdir.sh"
