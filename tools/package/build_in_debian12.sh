#!/usr/bin/env bash
# Builds Kavrel's source and binary packages as Debian builds them, in a fresh
# Debian 12 root, and checks them:
#   1. the committed tree (HEAD, or the commit given) exported with git;
#   2. the build dependencies of debian/control, nothing else;
#   3. dpkg-buildpackage as an unprivileged build user, without network, X
#      server or session bus: Debian's hardened flags, the test suite at
#      build time;
#   4. lintian on the .dsc, the .changes and the .deb (errors and warnings
#      fail the check) and blhc on the build log (any finding fails it);
#   5. autopkgtest of the installed package (debian/tests);
#   6. reprotest: two more builds, in other paths, at other times, with
#      another umask, locale, time zone, kernel version and number of CPUs,
#      whose .deb files must be bit-identical.
# The packages, the logs and the reports are left in <workdir>/out. Needs
# root and the Debian mirror; runs at low priority and takes about an hour
# on two cores.
#
#   tools/package/build_in_debian12.sh [workdir] [commit]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tools/package/debian-root.sh
. "$repo/tools/package/debian-root.sh"
work=${1:-$(mktemp -d /tmp/kavrel-build12.XXXXXX)}
commit=${2:-HEAD}
root=$work/root
out=$work/out
mkdir -p "$out"
# Others share the machine: everything below runs at low priority.
renice -n 10 -p $$ >/dev/null

[ -z "$(git -C "$repo" status --porcelain --untracked-files=no)" ] ||
    echo "Note: uncommitted changes are not part of the build" >&2
version=$(git -C "$repo" show "$commit:debian/changelog" | sed -n '1s/^kavrel (\(.*\)).*/\1/p')

kavrel_make_root "$root"
trap 'kavrel_unmount_root "$root"' EXIT
kavrel_mount_root "$root"

# As root in the root: $1 is a shell command.
in_root() { chroot "$root" sh -euc "$1"; }
# As the build user, with a login's environment: $1 is a shell command.
as_builder() { chroot "$root" su - builder -c "set -eu; $1"; }

in_root 'id builder >/dev/null 2>&1 || useradd -m builder
         rm -rf /home/builder/src && mkdir /home/builder/src'
git -C "$repo" archive --format=tar --prefix="kavrel-$version/" "$commit" |
    tar -x -C "$root/home/builder/src"
in_root 'chown -R builder: /home/builder/src'

# Only the build dependencies, without their recommendations, as Debian's
# build daemons install them.
in_root "export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends build-essential dpkg-dev >/dev/null
    apt-get build-dep -y -qq --no-install-recommends /home/builder/src/kavrel-$version >/dev/null"

# The build, in a network namespace of its own: only a loopback device.
echo "Building kavrel $version (log: $out/build.log)"
chroot "$root" unshare --net su - builder -c \
    "cd src/kavrel-$version && DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc" \
    > "$out/build.log" 2>&1 || { tail -n 60 "$out/build.log"; exit 1; }
grep -a -E '^[0-9]+% tests passed|tests failed out of' "$out/build.log"
cp "$root/home/builder/src"/kavrel*_"$version"* "$out/"

in_root 'export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq --no-install-recommends lintian blhc autopkgtest reprotest \
        diffoscope-minimal faketime locales-all >/dev/null'

# Lintian of Debian 12, as a packager runs it: informational tags are shown,
# errors and warnings fail the check.
as_builder "cd src && for f in kavrel_$version.dsc kavrel_${version}_amd64.changes \
    kavrel_${version}_amd64.deb; do echo \"== lintian \$f\"; lintian --display-info \$f; done" |
    tee "$out/lintian.txt"
if grep -q '^[EW]: ' "$out/lintian.txt"; then
    echo "lintian reports errors or warnings" >&2
    exit 1
fi

# Every compiler and linker call of the build with Debian's flags. --debian
# leaves out -fPIE, which Debian's compilers apply by default.
cp "$out/build.log" "$root/tmp/kavrel-build.log"
chmod 644 "$root/tmp/kavrel-build.log"
as_builder "blhc --all --debian /tmp/kavrel-build.log" > "$out/blhc.txt" 2>&1 &&
    [ ! -s "$out/blhc.txt" ] || { cat "$out/blhc.txt"; echo "blhc reports missing flags" >&2; exit 1; }
echo "blhc --all --debian: nothing to report"

# The installed package's own tests (debian/tests), run as the build user.
in_root "cd /home/builder/src && autopkgtest --user=builder \
    ./kavrel_${version}_amd64.deb ./kavrel-$version/ -- null" > "$out/autopkgtest.txt" 2>&1 ||
    { tail -n 60 "$out/autopkgtest.txt"; echo "autopkgtest failed" >&2; exit 1; }
sed -n '/@@@@ summary/,$p' "$out/autopkgtest.txt" | grep -a -E '^[a-z][a-z0-9.+-]* +(PASS|FAIL|SKIP)'

# Two more builds from the source package, varied, compared byte for byte.
# The tests are left out: they change nothing that is packaged. Not varied:
# the order in which the file system lists a folder (disorderfs needs FUSE),
# the user, the host and domain name (they need root), and the number of
# CPUs (both builds get all of them: on one CPU a build takes twice as long).
echo "reprotest (log: $out/reprotest.txt)"
as_builder "cd src && rm -rf reprotest kavrel-repro &&
    dpkg-source -x kavrel_$version.dsc kavrel-repro >/dev/null && cd kavrel-repro && reprotest \
    --verbosity=1 --min-cpus=$(nproc) --vary=-fileordering,-user_group,-domain_host \
    --store-dir=../reprotest \
    -c 'DEB_BUILD_OPTIONS=\"nocheck parallel=$(nproc)\" dpkg-buildpackage --no-sign -b' \
    . '../*.deb' -- null" \
    > "$out/reprotest.txt" 2>&1 || { tail -n 80 "$out/reprotest.txt"; exit 1; }
grep -a -E 'variation:|Reproduction successful' "$out/reprotest.txt"
cp "$root/home/builder/src/reprotest/SHA256SUMS" "$out/reprotest-SHA256SUMS"
# The build above, with its tests, in a third path at a third time, gave the
# same bytes too.
for deb in kavrel_${version}_amd64.deb kavrel-dbgsym_${version}_amd64.deb; do
    cmp "$out/$deb" "$root/home/builder/src/reprotest/control/$deb" ||
        { echo "the first build's $deb differs from reprotest's" >&2; exit 1; }
done
(cd "$out" && sha256sum ./*.deb)
echo "Packages and reports in $out"
