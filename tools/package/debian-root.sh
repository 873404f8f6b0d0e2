# Sourced by the package checks: the kernel's file systems mounted into a
# Debian root, so that apt, man and X programs run inside it, and taken down
# again however the check ends.
# shellcheck shell=bash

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
