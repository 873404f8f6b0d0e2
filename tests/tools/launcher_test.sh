#!/bin/sh
# Tests the installed launcher on a fake install tree: where it puts the
# player's folder, that it copies in only the shipped files missing there
# (and renews the files of the release: change files, help pages, pictures,
# sound), marks a vocabulary it copies in as the release's, starts the game
# inside that folder with its arguments, and that a folder it cannot prepare
# is shown to the player in a window.
# Usage: launcher_test.sh <configured launcher script>
set -eu
launcher=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$root/prefix
mkdir -p "$prefix/games" "$prefix/lib/games/kavrel" "$prefix/share/games/kavrel/subdir"
cp "$launcher" "$prefix/games/kavrel"
chmod +x "$prefix/games/kavrel"
shipped=$prefix/share/games/kavrel
printf 'shipped top\r\n' > "$shipped/Kavrel.top"
printf 'HAUS\r\n' > "$shipped/Deutsch.ix"
printf '# words\r\n[1.0]\r\n[1.1]\r\n+MAUS\r\n' > "$shipped/Deutsch.changes"
printf 'RIFF' > "$shipped/welldone.wav"
printf '<p>help 1.2</p>' > "$shipped/KavrelD.html"
printf 'p { }' > "$shipped/kavrel-help.css"
printf 'PNG 1.2' > "$shipped/kavrel-window-de.png"
printf 'nested' > "$shipped/subdir/ignored"
# The stand-in game reports where it runs and what it was given.
cat > "$prefix/lib/games/kavrel/kavrel" <<'GAME'
#!/bin/sh
pwd > "$KAVREL_TEST_REPORT"
echo "$@" >> "$KAVREL_TEST_REPORT"
GAME
chmod +x "$prefix/lib/games/kavrel/kavrel"
report=$root/report
export KAVREL_TEST_REPORT="$report"

# The launcher sees only these commands, so that message tools installed on
# this machine stay out of it, and a test can add stand-ins: the password
# database (whose home is $root/pwhome, or which does not know the user),
# message tools that record their calls, and a cp that fails.
tools=$root/tools
stubs=$root/stubs
mkdir -p "$tools" "$stubs"
for t in sh dirname basename readlink mkdir cp mv rm id cut getent cat cmp tr sed tail; do
    ln -s "$(command -v "$t")" "$tools/$t"
done
cat > "$stubs/getent" <<STUB
#!/bin/sh
echo "player:x:\$(id -u):\$(id -g)::$root/pwhome:/bin/sh"
STUB
for t in zenity kdialog xmessage notify-send; do
    printf '#!/bin/sh\n{ echo "%s"; printf "%%s|" "$@"; echo; } >> "%s/shown"\n' "$t" "$root" \
        > "$stubs/$t.tool"
done
printf '#!/bin/sh\nexit 1\n' > "$stubs/cp.failing"
printf '#!/bin/sh\nexit 2\n' > "$stubs/getent.nouser"
chmod +x "$stubs"/*

# Runs the launcher from $root/cwd with the stand-ins named in $1
# (comma-separated, e.g. "getent,zenity.tool"), without XDG_DATA_HOME, HOME
# or the locale variables but for the assignments that follow. Sets $status.
launch() {
    bin=$root/bin
    rm -rf "$bin" "$report" "$root/shown"
    mkdir -p "$bin" "$root/cwd"
    for s in $(echo "$1" | tr ',' ' '); do ln -s "$stubs/$s" "$bin/${s%.*}"; done
    shift
    status=0
    (cd "$root/cwd" && env -u XDG_DATA_HOME -u HOME -u LC_ALL -u LC_MESSAGES -u LANG \
        PATH="$bin:$tools" "$@" "$prefix/games/kavrel" one two) 2> "$root/stderr" || status=$?
}

# 1. Where the folder lies.
#    case | stand-ins | environment | folder
while IFS='|' read -r name stand_ins env folder; do
    # shellcheck disable=SC2086
    launch "$stand_ins" $env
    [ "$status" -eq 0 ] || fail "$name: exit status $status"
    [ "$(sed -n 1p "$report")" = "$folder" ] || fail "$name: game ran in $(sed -n 1p "$report")"
    [ "$(sed -n 2p "$report")" = "one two" ] || fail "$name: arguments not passed on"
done <<CASES
absolute XDG_DATA_HOME|getent|XDG_DATA_HOME=$root/xdg HOME=$root/home|$root/xdg/kavrel
no XDG_DATA_HOME|getent|HOME=$root/home|$root/home/.local/share/kavrel
empty XDG_DATA_HOME|getent|XDG_DATA_HOME= HOME=$root/home|$root/home/.local/share/kavrel
relative XDG_DATA_HOME|getent|XDG_DATA_HOME=xdg HOME=$root/home|$root/home/.local/share/kavrel
no HOME|getent||$root/pwhome/.local/share/kavrel
empty HOME|getent|HOME=|$root/pwhome/.local/share/kavrel
CASES
[ ! -e "$root/cwd/xdg" ] || fail "a relative XDG_DATA_HOME was used"

# 2. First start: every shipped file copied in, nothing else; the
#    vocabulary marked as the shipped change file's newest release, so the
#    game takes nothing in.
work=$root/xdg/kavrel
for f in Kavrel.top Deutsch.ix Deutsch.changes welldone.wav KavrelD.html kavrel-help.css \
    kavrel-window-de.png; do
    cmp -s "$shipped/$f" "$work/$f" || fail "$f not copied"
done
[ "$(cat "$work/Deutsch.release")" = "$(printf '1.1\r')" ] || fail "new vocabulary not marked"
[ ! -e "$work/subdir" ] || fail "folders are not shipped files"
[ -z "$(find "$work" -name '.*')" ] || fail "temporary copy left behind"

# 3. The player's own files survive; a deleted one comes back. Started
#    through a symbolic link, as from a bin folder on the PATH.
printf 'player top\r\n' > "$work/Kavrel.top"
printf 'HAUS\r\nMAUS\r\n' > "$work/Deutsch.ix"
rm "$work/welldone.wav"
ln -s "$prefix/games/kavrel" "$root/kavrel-link"
XDG_DATA_HOME=$work/.. "$root/kavrel-link"
[ "$(cat "$work/Kavrel.top")" = "$(printf 'player top\r')" ] || fail "Top 10 overwritten"
[ "$(cat "$work/Deutsch.ix")" = "$(printf 'HAUS\r\nMAUS\r')" ] || fail "vocabulary overwritten"
cmp -s "$shipped/welldone.wav" "$work/welldone.wav" || fail "missing file not restored"

# 4. A change file belongs to the release: one that differs from the shipped
#    one (the last release's, or changed by hand) is replaced, one that is
#    the same is not copied again (a copy would fail here), and anything
#    else under its name is the player's.
printf '[1.0]\r\n' > "$work/Deutsch.changes"
XDG_DATA_HOME=$work/.. "$root/kavrel-link"
cmp -s "$shipped/Deutsch.changes" "$work/Deutsch.changes" || fail "old change file kept"
[ "$(cat "$work/Deutsch.ix")" = "$(printf 'HAUS\r\nMAUS\r')" ] || fail "vocabulary overwritten"
[ -z "$(find "$work" -name '.*')" ] || fail "temporary copy of a change file left behind"
launch getent,cp.failing XDG_DATA_HOME="$work/.."
[ "$status" -eq 0 ] || fail "a current change file was copied again"
rm "$work/Deutsch.changes"
mkdir "$work/Deutsch.changes"
launch getent,cp.failing XDG_DATA_HOME="$work/.."
[ "$status" -eq 0 ] || fail "a folder in place of a change file: exit status $status"
[ -d "$work/Deutsch.changes" ] || fail "a folder in place of a change file was replaced"
rmdir "$work/Deutsch.changes"

# 4b. The help pages, their pictures and style sheet and the sound are the
#     release's too: older ones are renewed, the player's files and a
#     vocabulary the player has are not, and its marker stays.
printf '<p>help 1.0</p>' > "$work/KavrelD.html"
printf 'old' > "$work/kavrel-help.css"
printf 'PNG 1.0' > "$work/kavrel-window-de.png"
printf 'WAVE' > "$work/welldone.wav"
printf '1.0\r\n' > "$work/Deutsch.release"
XDG_DATA_HOME=$work/.. "$root/kavrel-link"
for f in KavrelD.html kavrel-help.css kavrel-window-de.png welldone.wav Deutsch.changes; do
    cmp -s "$shipped/$f" "$work/$f" || fail "$f of an older release kept"
done
[ "$(cat "$work/Kavrel.top")" = "$(printf 'player top\r')" ] || fail "Top 10 overwritten"
[ "$(cat "$work/Deutsch.ix")" = "$(printf 'HAUS\r\nMAUS\r')" ] || fail "vocabulary overwritten"
[ "$(cat "$work/Deutsch.release")" = "$(printf '1.0\r')" ] || fail "the player's marker changed"
[ -z "$(find "$work" -name '.*')" ] || fail "temporary copy of a release file left behind"

# 4c. A folder that cannot take the files of the release (full, read-only;
#     here every copy fails) still starts the game, and says so once.
printf '[1.0]\r\n' > "$work/Deutsch.changes"
printf '<p>help 1.0</p>' > "$work/KavrelD.html"
launch getent,cp.failing,zenity.tool XDG_DATA_HOME="$work/.."
[ "$status" -eq 0 ] || fail "release files not copied: exit status $status"
[ "$(sed -n 1p "$report")" = "$work" ] || fail "release files not copied: the game did not start"
[ "$(grep -c 'Deutsch.changes' "$root/stderr")" -eq 1 ] || fail "the change file left not said once"
grep -qF KavrelD.html "$root/stderr" || fail "the help page left not said"
[ ! -e "$root/shown" ] || fail "release files not copied: a window was shown"
[ "$(cat "$work/Deutsch.changes")" = "$(printf '[1.0]\r')" ] || fail "change file half replaced"

# 4d. A link in the player's folder is the player's, even one that points
#     nowhere now (a vocabulary on a stick that is not mounted): it stays.
rm "$work/Deutsch.ix"
ln -s "$root/stick/Deutsch.ix" "$work/Deutsch.ix"
XDG_DATA_HOME=$work/.. "$root/kavrel-link"
[ -L "$work/Deutsch.ix" ] || fail "a dangling link to the vocabulary was replaced"
[ "$(readlink "$work/Deutsch.ix")" = "$root/stick/Deutsch.ix" ] || fail "the link was changed"
rm "$work/Deutsch.ix"
printf 'HAUS\r\nMAUS\r\n' > "$work/Deutsch.ix"

# 5. A folder that cannot be prepared: the game does not start, the launcher
#    ends with 1, and the first message tool installed shows the failure in
#    the locale's language.
printf 'a file\n' > "$root/plainfile"
#    case | stand-ins | environment | tool shown | title | folder named
while IFS='|' read -r name stand_ins env tool title folder; do
    # shellcheck disable=SC2086
    launch "$stand_ins" $env
    [ "$status" -eq 1 ] || fail "$name: exit status $status"
    [ ! -e "$report" ] || fail "$name: the game was started"
    grep -qF "$folder" "$root/stderr" || fail "$name: $folder not named on stderr"
    if [ -z "$tool" ]; then
        [ ! -e "$root/shown" ] || fail "$name: a message tool ran"
        continue
    fi
    [ "$(sed -n 1p "$root/shown")" = "$tool" ] || fail "$name: shown by $(sed -n 1p "$root/shown")"
    grep -qF "$title" "$root/shown" || fail "$name: no title $title"
    grep -qF "$folder" "$root/shown" || fail "$name: $folder not named in the window"
done <<CASES
XDG_DATA_HOME is a file|getent,zenity.tool,kdialog.tool|XDG_DATA_HOME=$root/plainfile|zenity|Kavrel: Fatal Error|$root/plainfile/kavrel
German locale|getent,kdialog.tool,xmessage.tool|XDG_DATA_HOME=$root/plainfile LANG=de_DE.UTF-8|kdialog|Kavrel: Fataler Fehler|$root/plainfile/kavrel
LC_ALL over LANG|getent,xmessage.tool|XDG_DATA_HOME=$root/plainfile LANG=de_DE.UTF-8 LC_ALL=C|xmessage|Kavrel: Fatal Error|$root/plainfile/kavrel
only notifications|getent,notify-send.tool|XDG_DATA_HOME=$root/plainfile|notify-send|Kavrel: Fatal Error|$root/plainfile/kavrel
no message tool|getent|XDG_DATA_HOME=$root/plainfile|||$root/plainfile/kavrel
HOME is a file|getent,zenity.tool|HOME=$root/plainfile|zenity|Kavrel: Fatal Error|$root/plainfile/.local/share/kavrel
copy fails|getent,cp.failing,zenity.tool|XDG_DATA_HOME=$root/fresh|zenity|Kavrel: Fatal Error|$root/fresh/kavrel
no home at all|getent.nouser,zenity.tool||zenity|Kavrel: Fatal Error|~/.local/share/kavrel
CASES
[ -z "$(ls -A "$root/fresh/kavrel")" ] || fail "a copy cut short was left in the folder"

echo "launcher: all checks passed"
