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

# True when the shipped file named $1 belongs to the release rather than to
# the player: the change files of the vocabularies (the words each release
# added to and removed from the shipped ones), the help pages with their
# pictures and style sheet, and the sound. The vocabularies, which the player
# extends, the Top 10 and the language choice are the player's.
kavrel_release_file() {
    case $1 in
        *.changes | *.html | *.css | *.png | *.wav) return 0 ;;
        *) return 1 ;;
    esac
}

# True when the shipped file $1 is to be copied to $2 in the player's folder:
# where nothing stands, and for a file of the release where an older one
# differs. Anything else under the name stays as it is: a folder, a link
# (even one to an unmounted stick, that points nowhere now), a player's file.
kavrel_copy_needed() {
    [ ! -L "$2" ] || return 1
    [ -e "$2" ] || return 0
    [ -f "$2" ] && kavrel_release_file "${2##*/}" && ! cmp -s -- "$1" "$2"
}

# Copies $1 to $2 under a temporary name first: a copy cut short (disk full,
# killed) must never stand under the real name, where the next start would
# take a truncated vocabulary for the player's own. The rename replaces a
# file of the release whole; a player's file only takes a name that is still
# free.
kavrel_copy() (
    tmp=${2%/*}/.${2##*/}.$$
    if cp -- "$1" "$tmp"; then
        if kavrel_release_file "${2##*/}"; then
            mv -f -- "$tmp" "$2" && exit 0
        elif [ ! -e "$2" ] && [ ! -L "$2" ]; then
            mv -- "$tmp" "$2" && exit 0
        fi
    fi
    rm -f -- "$tmp"
    exit 1
)

# The newest release the change file $1 has a section of ("[1.1]", oldest
# first); nothing when it has none.
kavrel_newest_release() {
    [ -f "$1" ] || return 0
    tr -d '\r' < "$1" | sed -n 's/^ *\[ *\([0-9][0-9.]*\) *\] *$/\1/p' | tail -n 1
}

# The vocabulary $2 was just copied from the shipped $1: it holds the words
# of the shipped change file's newest release, and its marker says so, so
# that the game's first start takes nothing in. Best effort: without the
# marker the game tells the same from the list's words.
kavrel_mark_current() (
    release=$(kavrel_newest_release "${1%.ix}.changes")
    [ -n "$release" ] || exit 0
    marker=${2%.ix}.release
    tmp=${marker%/*}/.${marker##*/}.$$
    { printf '%s\r\n' "$release" > "$tmp" && mv -f -- "$tmp" "$marker"; } 2>/dev/null ||
        rm -f -- "$tmp"
)

# Says once, on stderr, that the files of the release named in $2 could not
# be copied into the folder $1: the game starts with the older ones there (it
# takes a release's words in once the change file is there), and the next
# start tries again.
kavrel_say_release_left() {
    case ${LC_ALL:-${LC_MESSAGES:-${LANG:-}}} in
        de*) printf 'Kavrel: Die Dateien dieser Version können nicht in den Ordner %s kopiert werden:%s. Das Spiel startet mit den vorhandenen.\n' "$1" "$2" ;;
        *) printf 'Kavrel: the files of this release cannot be copied into %s:%s. The game starts with the ones there.\n' "$1" "$2" ;;
    esac >&2
}

# Creates the folder $2 and copies in every plain file at the top of $1 that
# it lacks, and every file of the release that differs (kavrel_copy_needed).
# A vocabulary copied in is marked as the release's (kavrel_mark_current).
# Returns 1 when the folder cannot be made or a file of the player's cannot
# be copied in: without it the game cannot start. A file of the release that
# cannot be copied (a full or read-only folder) is only said on stderr.
kavrel_prepare_workdir() (
    shipped=$1
    workdir=$2
    mkdir -p -- "$workdir" || return 1
    left=
    for f in "$shipped"/*; do
        [ -f "$f" ] || continue
        name=${f##*/}
        target=$workdir/$name
        kavrel_copy_needed "$f" "$target" || continue
        if kavrel_copy "$f" "$target"; then
            case $name in *.ix) kavrel_mark_current "$f" "$target" ;; esac
        elif kavrel_release_file "$name"; then
            left="$left $name"
        else
            return 1
        fi
    done
    [ -z "$left" ] || kavrel_say_release_left "$workdir" "$left"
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
