#!/usr/bin/env bash
# Checks a Kavrel .deb as Debian would and plays it as a new player would, in
# a fresh Debian 12 root: lintian (no error or warning allowed), install,
# `man kavrel` in English and in German, then the game from its desktop entry
# under Xvfb: first start (language dialog), a start with a language file
# (main window), and a start whose folder cannot be made (the launcher's
# message window). Screenshots, manual pages and logs are left in
# <workdir>/out. Needs root, debootstrap and the Debian mirror; takes a few
# minutes.
#
#   tools/package/try_deb_in_debian12.sh <kavrel_*.deb> [workdir]
set -euo pipefail
# shellcheck source=tools/package/debian-root.sh
. "$(dirname "$0")/debian-root.sh"
deb=$(readlink -f "$1")
work=${2:-$(mktemp -d /tmp/kavrel-deb12.XXXXXX)}
root=$work/root
out=$work/out
mkdir -p "$out"

kavrel_make_root "$root"
trap 'kavrel_unmount_root "$root"' EXIT
kavrel_mount_root "$root"

cp "$deb" "$root/tmp/kavrel.deb"
chroot "$root" sh -c '
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils x11-apps netpbm \
        lintian man-db locales >/dev/null
    sed -i "s/^# *\(de_DE.UTF-8\)/\1/" /etc/locale.gen && locale-gen >/dev/null
    apt-get install -y --reinstall --no-install-recommends /tmp/kavrel.deb
    id player >/dev/null 2>&1 || useradd -m player'

# Lintian of Debian 12 on the package, as a packager runs it: informational
# tags are shown, errors and warnings fail the check.
chroot "$root" su player -c 'lintian --display-info /tmp/kavrel.deb' | tee "$out/lintian.txt"
grep -q '^[EW]: ' "$out/lintian.txt" && { echo "lintian reports errors or warnings" >&2; exit 1; }

# The manual page as a player reads it, in English and under a German locale.
chroot "$root" su - player -c 'LANG=C.UTF-8 MANWIDTH=80 man kavrel' > "$out/man-en.txt"
chroot "$root" su - player -c 'LANG=de_DE.UTF-8 MANWIDTH=80 man kavrel' > "$out/man-de.txt"
grep -q '^NAME' "$out/man-en.txt" || { echo "man kavrel shows no English page" >&2; exit 1; }
grep -q '^BEZEICHNUNG' "$out/man-de.txt" || { echo "man kavrel shows no German page" >&2; exit 1; }
echo "man kavrel: English and German pages shown"

cat > "$root/tmp/start-kavrel.sh" <<'RUN'
#!/bin/sh
# As the player: the desktop entry's Exec line under Xvfb, then the windows.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/page.codeberg.kavrel.kavrel.desktop)
Xvfb :7 -screen 0 1024x768x24 >/dev/null 2>&1 &
xpid=$!
sleep 2
export DISPLAY=:7
$exec_line > "/tmp/kavrel-$1.log" 2>&1 &
kpid=$!
sleep 5
if kill -0 "$kpid" 2>/dev/null; then echo "$1: running"; else echo "$1: NOT running"; fi
xwininfo -root -tree | grep '"kavrel" "kavrel"\|"xmessage"'
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "/tmp/screen-$1.png"
kill "$kpid" 2>/dev/null; sleep 1; kill "$xpid" 2>/dev/null
RUN
chroot "$root" su - player -c 'sh /tmp/start-kavrel.sh first-start' | tee "$out/result.txt"
chroot "$root" su - player -c 'printf "deutsch\r\n" > ~/.local/share/kavrel/Kavrel.ini;
                                sh /tmp/start-kavrel.sh german; ls -l ~/.local/share/kavrel' \
    | tee -a "$out/result.txt"
# A folder that cannot be made: XDG_DATA_HOME names a file. The launcher
# stays up with its message window, in the locale's German, until the player
# closes it.
chroot "$root" su - player -c 'touch ~/not-a-folder; export LANG=de_DE.UTF-8;
                                XDG_DATA_HOME=$HOME/not-a-folder sh /tmp/start-kavrel.sh no-folder' \
    | tee -a "$out/result.txt"
cp "$root"/tmp/screen-*.png "$root"/tmp/kavrel-*.log "$out/"
grep -q 'NOT running' "$out/result.txt" && { echo "Kavrel did not stay up" >&2; exit 1; }
grep -q '"xmessage"' "$out/result.txt" || { echo "no message window for the folder" >&2; exit 1; }
echo "Screenshots and logs in $out"
