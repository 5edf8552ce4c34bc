#!/usr/bin/env bash
# Writes small pictures of each kind that the image reader takes into FOLDER/png, FOLDER/gif and FOLDER/jpeg, one
# corpus for each format, as ImageMagick (and jpegtran and wrjpgcom, for what ImageMagick does not write) make them.
# FOLDER is corpus/image unless given: the image fuzzer's own, beside the script fuzzer's corpus/script.
set -euo pipefail
folder=${1:-corpus/image}
mkdir -p "$folder"/{png,gif,jpeg}
source="$folder/source.png"
convert -size 9x7 gradient:'#FF000080-#0000FF' -fill '#00FF00' -draw 'point 4,3' "$source"

# Each kind is written as NAME, with ImageMagick's options after it.
write() {
    local format=$1 name=$2
    shift 2
    convert "$source" "$@" "$folder/$format/$name.$format"
}
write png grey-1-bit -colorspace Gray -define png:color-type=0 -define png:bit-depth=1
write png grey-alpha-16-bit -colorspace Gray -define png:color-type=4 -define png:bit-depth=16
write png rgb -define png:color-type=2 -define png:bit-depth=8
write png rgba-16-bit -define png:color-type=6 -define png:bit-depth=16
write png palette-alpha -type PaletteAlpha
write png interlaced -interlace PNG

write gif opaque -alpha off
write gif interlaced -interlace GIF
write gif animated -set comment seed \( +clone -negate \) -set delay 10 -loop 0

write jpeg baseline -alpha off
write jpeg subsampled -alpha off -sampling-factor 2x2
write jpeg progressive -alpha off -interlace JPEG
write jpeg grey -alpha off -colorspace Gray
write jpeg cmyk -alpha off -colorspace CMYK
jpegtran -arithmetic -outfile "$folder/jpeg/arithmetic.jpeg" "$folder/jpeg/baseline.jpeg"
jpegtran -arithmetic -progressive -outfile "$folder/jpeg/arithmetic-progressive.jpeg" "$folder/jpeg/baseline.jpeg"

# Beside a picture's data: a picture of one colour in a few bytes of scans, padded with a comment to the size that its
# blocks would need; a GIF with a comment after its picture; and a progressive JPEG cut short, its end marker put back.
convert -size 512x512 xc:'#808080' -type TrueColor "$folder/jpeg/flat.jpeg"
jpegtran -arithmetic -progressive "$folder/jpeg/flat.jpeg" |
    wrjpgcom -comment "$(printf 'c%.0s' {1..1600})" >"$folder/jpeg/padded.jpeg"
rm "$folder/jpeg/flat.jpeg"
head -c -1 "$folder/gif/opaque.gif" >"$folder/gif/comment-after.gif"
printf '!\xFE\x04seed\x00;' >>"$folder/gif/comment-after.gif"
progressive="$folder/jpeg/arithmetic-progressive.jpeg"
mapfile -t scans < <(LC_ALL=C grep -obUaP '\xFF\xDA' "$progressive" | cut -d: -f1)
head -c $(((scans[-3] + scans[-2]) / 2)) "$progressive" >"$folder/jpeg/cut.jpeg"
printf '\xFF\xD9' >>"$folder/jpeg/cut.jpeg"

# The first scan of a grey picture of one colour, followed by another whole picture, and by another frame: only the
# scans of the first picture count towards its least size. The first scan's data ends at the next marker.
grey="$folder/jpeg/grey.jpeg"
convert -size 64x64 xc:'#808080' -colorspace Gray "$folder/jpeg/grey-huffman.jpeg"
jpegtran -arithmetic -progressive -outfile "$grey" "$folder/jpeg/grey-huffman.jpeg"
mapfile -t markers < <(LC_ALL=C grep -obUaP '\xFF[^\x00\xD0-\xD7]' "$grey" | cut -d: -f1)
scan=$(LC_ALL=C grep -obUaP '\xFF\xDA' "$grey" | head -n1 | cut -d: -f1)
for marker in "${markers[@]}"; do
    ((marker > scan)) && head -c "$marker" "$grey" >"$folder/jpeg/first-scan" && break
done
cat "$folder/jpeg/first-scan" "$folder/jpeg/baseline.jpeg" >"$folder/jpeg/two-pictures.jpeg"
tail -c +3 "$folder/jpeg/baseline.jpeg" | cat "$folder/jpeg/first-scan" - >"$folder/jpeg/two-frames.jpeg"
rm "$grey" "$folder/jpeg/grey-huffman.jpeg" "$folder/jpeg/first-scan"
rm "$source"
