#!/bin/sh
# Tests the installed launcher on a fake install tree: it creates the
# player's folder, copies in only the shipped files that are missing there,
# and starts the game inside that folder with the arguments it was given.
# Usage: launcher_test.sh <configured launcher script>
set -eu
launcher=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$root/prefix
mkdir -p "$prefix/bin" "$prefix/lib/kavrel" "$prefix/share/kavrel/subdir"
cp "$launcher" "$prefix/bin/kavrel"
chmod +x "$prefix/bin/kavrel"
printf 'shipped top\r\n' > "$prefix/share/kavrel/Kavrel.top"
printf 'HAUS\r\n' > "$prefix/share/kavrel/Deutsch.ix"
printf 'RIFF' > "$prefix/share/kavrel/welldone.wav"
printf 'nested' > "$prefix/share/kavrel/subdir/ignored"
# The stand-in game reports where it runs and what it was given.
cat > "$prefix/lib/kavrel/kavrel" <<'GAME'
#!/bin/sh
pwd > "$KAVREL_TEST_REPORT"
echo "$@" >> "$KAVREL_TEST_REPORT"
GAME
chmod +x "$prefix/lib/kavrel/kavrel"
export KAVREL_TEST_REPORT=$root/report

# 1. First start: the folder is created and every shipped file copied in.
XDG_DATA_HOME=$root/xdg "$prefix/bin/kavrel" one two
work=$root/xdg/kavrel
[ "$(sed -n 1p "$root/report")" = "$work" ] || fail "game did not run in $work"
[ "$(sed -n 2p "$root/report")" = "one two" ] || fail "arguments not passed on"
for f in Kavrel.top Deutsch.ix welldone.wav; do
    cmp -s "$prefix/share/kavrel/$f" "$work/$f" || fail "$f not copied"
done
[ ! -e "$work/subdir" ] || fail "folders are not shipped files"
[ -z "$(ls -A "$work" | grep '^\.')" ] || fail "temporary copy left behind"

# 2. The player's own files survive; a deleted one comes back. Started
#    through a symbolic link, as from a bin folder on the PATH.
printf 'player top\r\n' > "$work/Kavrel.top"
printf 'HAUS\r\nMAUS\r\n' > "$work/Deutsch.ix"
rm "$work/welldone.wav"
ln -s "$prefix/bin/kavrel" "$root/kavrel-link"
XDG_DATA_HOME=$root/xdg "$root/kavrel-link"
[ "$(cat "$work/Kavrel.top")" = "$(printf 'player top\r')" ] || fail "Top 10 overwritten"
[ "$(cat "$work/Deutsch.ix")" = "$(printf 'HAUS\r\nMAUS\r')" ] || fail "vocabulary overwritten"
cmp -s "$prefix/share/kavrel/welldone.wav" "$work/welldone.wav" || fail "missing file not restored"

# 3. Without XDG_DATA_HOME the folder lies under ~/.local/share.
env -u XDG_DATA_HOME HOME=$root/home "$prefix/bin/kavrel"
[ "$(sed -n 1p "$root/report")" = "$root/home/.local/share/kavrel" ] || fail "default folder"

echo "launcher: all checks passed"
