#!/usr/bin/env bash
# Shows the installed AppStream metainfo as GNOME Software shows it
# (gnome-software --show-metainfo), in English and in German, in the Debian 12
# root that try_deb_in_debian12.sh left in <workdir>. GNOME Software is
# installed there, not on this machine. The screenshots are taken from this
# checkout's docs/ instead of the web, which the root may not reach. Leaves
# gnome-software-{en,de}-{top,scrolled}.png in <workdir>/out. Needs root.
#
#   tools/package/show_in_gnome_software.sh <workdir>
set -euo pipefail
# shellcheck source=tools/package/debian-root.sh
. "$(dirname "$0")/debian-root.sh"
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(readlink -f "$1")
root=$work/root
out=$work/out
metainfo=usr/share/metainfo/page.codeberg.kavrel.kavrel.metainfo.xml
[ -f "$root/$metainfo" ] || { echo "No Kavrel installed in $root" >&2; exit 1; }

cleanup() {
    [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null && sleep 1 || true
    kavrel_unmount_root "$root"
}
trap cleanup EXIT
kavrel_mount_root "$root"
chroot "$root" sh -c '
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq --no-install-recommends gnome-software dbus dbus-user-session \
        at-spi2-core adwaita-icon-theme gtk-update-icon-cache xdotool >/dev/null
    gtk-update-icon-cache -q -f /usr/share/icons/hicolor'
# GNOME Software wants a system bus even for a local file.
# A bus of an earlier run that was killed leaves its pid file behind.
mkdir -p "$root/run/dbus"
rm -f "$root/run/dbus/pid"
bus_pid=$(chroot "$root" dbus-daemon --system --fork --print-pid)

cp "$repo"/docs/screenshot-*.png "$root/tmp/"
chmod 644 "$root"/tmp/screenshot-*.png
sed 's|https://[^<]*/docs/|file:///tmp/|' "$root/$metainfo" > "$root/tmp/preview.metainfo.xml"

cat > "$root/tmp/show-metainfo.sh" <<'RUN'
#!/bin/sh
# As the player, inside a session bus of its own: $1 the locale, $2 the
# name of the pictures. The bus ends with this script.
export DISPLAY=:9 GSK_RENDERER=cairo NO_AT_BRIDGE=1 LANG=$1
gnome-software --show-metainfo /tmp/preview.metainfo.xml > "/tmp/gnome-software-$2.log" 2>&1 &
gpid=$!
sleep 20
window=$(xdotool search --onlyvisible --class org.gnome.Software | head -n 1)
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 1400
sleep 4
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "/tmp/gnome-software-$2-top.png"
xdotool mousemove 640 900 click --repeat 12 5
sleep 3
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "/tmp/gnome-software-$2-scrolled.png"
kill "$gpid"
wait "$gpid" || true
RUN
cat > "$root/tmp/show-both.sh" <<'RUN'
#!/bin/sh
Xvfb :9 -screen 0 1280x1400x24 >/dev/null 2>&1 &
xpid=$!
sleep 2
dbus-run-session -- sh /tmp/show-metainfo.sh C.UTF-8 en
dbus-run-session -- sh /tmp/show-metainfo.sh de_DE.UTF-8 de
kill "$xpid"
wait "$xpid"
RUN
chroot "$root" su - player -c 'sh /tmp/show-both.sh'
cp "$root"/tmp/gnome-software-*.png "$out/"
echo "GNOME Software's pages in $out"
