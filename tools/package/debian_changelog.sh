#!/bin/sh
# debian/changelog is NEWS written as a Debian changelog, by the same
# conversion the build uses for the installed changelog
# (cmake/scripts/DebianChangelog.cmake). It is kept in the source tree, since
# dpkg-source and dpkg-buildpackage read it before anything is built.
#
#   tools/package/debian_changelog.sh          writes it from NEWS
#   tools/package/debian_changelog.sh --check  fails when it is not NEWS's
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
maintainer=$(sed -n 's/^Maintainer: //p' "$root/debian/control")
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
cmake -DNEWS="$root/NEWS" -DOUTPUT="$tmp" -DPACKAGE=kavrel -DMAINTAINER="$maintainer" \
    -P "$root/cmake/scripts/DebianChangelog.cmake"
case ${1:-} in
    --check)
        if ! cmp -s "$tmp" "$root/debian/changelog"; then
            diff -u "$root/debian/changelog" "$tmp" || true
            echo "debian/changelog is not NEWS: run tools/package/debian_changelog.sh" >&2
            exit 1
        fi
        ;;
    *) cp "$tmp" "$root/debian/changelog" ;;
esac
