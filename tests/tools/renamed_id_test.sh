#!/bin/sh
# Release 1.0 was known as page.codeberg.kavrel.Kavrel; 1.1 made the id
# lower-case. The installed metainfo must name the old id as one it replaces
# (software centres carry the old component over), and the desktop entry as
# the one it was renamed from (desktops find the game from launchers pinned
# under the old id).
# Usage: renamed_id_test.sh <installed metainfo> <desktop entry>
set -eu
old=page.codeberg.kavrel.Kavrel
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
sed -n '/<replaces>/,/<\/replaces>/p' "$1" | grep -q "^ *<id>$old</id> *$" ||
    fail "$1 does not replace $old"
grep -q "^X-Flatpak-RenamedFrom=\(.*;\)\{0,1\}$old\.desktop;" "$2" ||
    fail "$2 is not renamed from $old.desktop"
echo "renamed id: all checks passed"
