#!/usr/bin/env bash
# Every file that the game reads, cut short or with a stretch of it scrambled: the game names the file, and neither
# crashes nor hangs.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The same bytes every time, so that a failure can be repeated.
LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 256; i++) printf "%c", int(rand() * 256) }' >"$work/noise"

damage() {
    local how=$1 file=$2 size
    size=$(stat -c %s "$file")
    case $how in
    cut) truncate -s $((size / 3)) "$file" ;;
    scramble) dd if="$work/noise" of="$file" bs=1 seek=$((size / 2)) conv=notrunc status=none ;;
    esac
}

# Runs the game on the assets in $work/assets, where NAME is damaged as HOW says, and notes what went wrong.
play() {
    local name=$1 how=$2 status problem=
    timeout 120 "$bin/quillmoor-drive" --assets "$work/assets" - <<<'frames 60' >/dev/null 2>"$work/err"
    status=$?
    if ((status >= 124)); then
        problem="crashed or hung (status $status)"
    elif grep -q 'Sanitizer\|runtime error' "$work/err"; then
        problem="tripped the sanitizer"
    # Sound frames carry no checksum, so scrambled sound may just play as noise.
    elif ! grep -qF "$name" "$work/err" && ! [[ $how == scramble && $name == *.mp3 ]]; then
        problem="was not named"
    fi
    if [[ -n $problem ]]; then
        echo "With $name damaged ($how), the game $problem. It said:" && cat "$work/err"
        failures=$((failures + 1))
    fi
}

for how in cut scramble; do
    for original in "$bin"/../assets/*.* "$bin"/../assets/levels/*; do
        name=$(basename "$original")
        rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
        damage "$how" "$work/assets/${original#"$bin/../assets/"}"
        play "$name" "$how"
    done
done

# A crafted GIF in place of a picture, of the kind that once made a reader free memory it never had.
rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
base64 -d >"$work/assets/Tips.png" <<<'R0lGODlhFAMBBABtNQAsDAAAABcA/x8ACK8XcvsolOKj9hp1mK+4bPQLBAEAAABs9AsEBAA7dfm4bPQLBAQAO68Xcvsol'\
'OKj9hp1+bhsAAEEBAA7HZivXhzNUq7UIh0EADty+yiU4qP2GnX5uGz0CwQEADuvF3L7KAsEBAA7rxd1+bhs9AsEBAAAAAAAAAAABiiU4qP2GnX5uCiU4qP2'\
'GnX5uGz0CwQEADsdmK8XcvsolOKj9hp1+bj0CwQEADuvF3Js9AsEBAA7'
play Tips.png "a crafted GIF"

exit $((failures > 0))
