# Sourced by the package checks: a fresh Debian 12 root, and the kernel's
# file systems mounted into it, so that apt, man and X programs run inside
# it, and taken down again however the check ends.
# shellcheck shell=bash

# Makes a minimal Debian 12 root at $1 unless one is there, with the same
# Debian mirror as this machine's own apt (or KAVREL_DEBIAN_MIRROR), and
# gives it this machine's apt sources and name servers.
kavrel_make_root() {
    local host_sources mirror
    command -v debootstrap >/dev/null ||
        apt-get -o DPkg::Lock::Timeout=900 install -y -qq debootstrap
    host_sources=$(ls /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
    mirror=${KAVREL_DEBIAN_MIRROR:-$(awk '/^URIs:/ { print $2; exit }' "$host_sources")}
    [ -n "$mirror" ] || { echo "No Debian mirror found; set KAVREL_DEBIAN_MIRROR" >&2; return 1; }
    [ -x "$1/bin/sh" ] || debootstrap --variant=minbase bookworm "$1" "$mirror"
    cp /etc/resolv.conf "$1/etc/resolv.conf"
    rm -f "$1/etc/apt/sources.list"
    cp "$host_sources" "$1/etc/apt/sources.list.d/"
}

# Mounts proc, sys and dev into the root $1.
kavrel_mount_root() {
    mount -t proc proc "$1/proc"
    mount --rbind /sys "$1/sys" && mount --make-rslave "$1/sys"
    mount --rbind /dev "$1/dev" && mount --make-rslave "$1/dev"
}

# Takes down what kavrel_mount_root mounted in $1; what is not mounted is
# passed over.
kavrel_unmount_root() {
    local m
    for m in dev sys proc; do
        mountpoint -q "$1/$m" && umount -R "$1/$m" || true
    done
}
