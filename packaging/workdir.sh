# The player's folder: where it is, how it is filled, and what the player is
# told when that fails. Shared by ./run (through scripts/deps.sh) and the
# installed launcher, which carries a copy of this text (packaging/kavrel.in),
# so both start the game in the same folder, prepared the same way.
# POSIX sh; a function that needs variables of its own runs in a subshell.
# shellcheck shell=sh

# Prints the folder: kavrel under XDG_DATA_HOME when that is an absolute path
# (the XDG base directory rules ignore a relative or empty one), otherwise
# under ~/.local/share. Without HOME the home comes from the password
# database, as a login would set it.
kavrel_workdir() (
    data_home=${XDG_DATA_HOME:-}
    case $data_home in
        /*) ;;
        *)
            home=${HOME:-}
            [ -n "$home" ] || home=$(getent passwd "$(id -u)" | cut -d: -f6)
            [ -n "$home" ] || return 1
            data_home=$home/.local/share
            ;;
    esac
    printf '%s/kavrel\n' "$data_home"
)

# True when the player's folder needs no copy of the shipped change file $1
# at $2: it holds the same, or something other than a file stands there (a
# folder of the player's, say), which is left alone.
kavrel_change_file_current() {
    [ -e "$2" ] && { [ ! -f "$2" ] || cmp -s -- "$1" "$2"; }
}

# Renames the complete copy $1 to $2: over the old change file, or to a
# player's file only when no other start has put one there meanwhile.
kavrel_place_copy() {
    case $2 in
        *.changes) mv -f -- "$1" "$2" ;;
        *) [ -e "$2" ] || mv -- "$1" "$2" ;;
    esac
}

# Creates the folder $2 and copies in every plain file at the top of $1 that
# it lacks. Files already there are the player's (Top 10, language choice,
# extended vocabularies) and are never overwritten, but for the change files
# (*.changes): they hold the words each release added to and removed from
# the shipped vocabularies, which the game takes into the player's own at
# start-up, so they belong to the release and a differing one is replaced.
# Returns 1 on any failure.
kavrel_prepare_workdir() (
    shipped=$1
    workdir=$2
    mkdir -p -- "$workdir" || return 1
    for f in "$shipped"/*; do
        [ -f "$f" ] || continue
        name=${f##*/}
        target=$workdir/$name
        case $name in
            *.changes) kavrel_change_file_current "$f" "$target" && continue ;;
            *) [ -e "$target" ] && continue ;;
        esac
        # Copy under a temporary name first: a copy cut short (disk full,
        # killed) must never stand under the real name, where the next start
        # would take a truncated vocabulary for the player's own. The rename
        # that follows replaces a change file whole; any other file only
        # takes a name that is still free.
        tmp=$workdir/.$name.$$
        if ! cp -- "$f" "$tmp" || ! kavrel_place_copy "$tmp" "$target"; then
            rm -f -- "$tmp"
            return 1
        fi
        rm -f -- "$tmp"
    done
)

# Shows that the folder $1 could not be prepared: on stderr for a terminal,
# and in a window, since nobody sees stderr of a game started from the menu.
# The language follows the locale: the game's own choice lives in the folder
# that just failed.
kavrel_show_failure() (
    case ${LC_ALL:-${LC_MESSAGES:-${LANG:-}}} in
        de*)
            title="Kavrel: Fataler Fehler"
            text="Fataler Fehler !  Der Ordner für die Dateien des Spiels kann nicht vorbereitet werden:  "
            ;;
        *)
            title="Kavrel: Fatal Error"
            text="Fatal Error !  The folder for the game's files cannot be prepared:  "
            ;;
    esac
    text="$text
$1"
    printf '%s\n' "$text" >&2
    # The first message tool installed, native-looking ones first.
    for tool in zenity kdialog xmessage notify-send; do
        command -v "$tool" >/dev/null 2>&1 && break
        tool=
    done
    case $tool in
        zenity) zenity --error --no-markup --title="$title" --text="$text" ;;
        kdialog) kdialog --title "$title" --error "$text" ;;
        # Xaw draws UTF-8 text only with the locale's font sets.
        xmessage) xmessage -xrm '*international: true' -center -title "$title" \
            -buttons OK -default OK "$text" ;;
        notify-send) notify-send --urgency=critical --app-name=Kavrel "$title" "$text" ;;
    esac >/dev/null 2>&1 || true
)

# Prepares the folder from the shipped files in $1, makes it the current
# directory and leaves its name in KAVREL_WORKDIR. On failure tells the
# player and returns 1.
kavrel_enter_workdir() {
    KAVREL_WORKDIR=
    if KAVREL_WORKDIR=$(kavrel_workdir) &&
        kavrel_prepare_workdir "$1" "$KAVREL_WORKDIR" && cd "$KAVREL_WORKDIR"; then
        return 0
    fi
    # Without a home there is no folder to name but the usual one.
    # shellcheck disable=SC2088
    [ -n "$KAVREL_WORKDIR" ] || KAVREL_WORKDIR='~/.local/share/kavrel'
    kavrel_show_failure "$KAVREL_WORKDIR"
    return 1
}
