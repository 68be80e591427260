#!/usr/bin/env bash
# vcurve --format svg on hostile input: every run ends within two seconds,
# either with exit 1 and a message naming the cause, or with exit 0 and a
# document xmllint accepts. Texts the drawing writes (the file's name, the
# alignment's and profile's names, labels) come out well-formed, with what
# XML cannot hold written as the messages escape it.
set -u
vcurve=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/cli_checks.sh"
printf '0 100\n100 102 40\n200 101\n' >"$work/road.txt"

# Runs a drawing; sets rc, and err to its messages; the document in $work/out.svg.
draw() {
  timeout 2 "$vcurve" "$@" --format svg >"$work/out.svg" 2>"$work/err"; rc=$?
  err=$(cat "$work/err")
}
# A drawing made: exit 0, xmllint accepts it, and its title holds `want`
# (a glob) when one is given.
drawn() {  # description, title glob or "", arguments...
  local what=$1 want=$2; shift 2
  draw "$@"
  check "$what: exit" 0 "$rc"
  xmllint --noout "$work/out.svg" 2>"$work/xmllint"
  check "$what: xmllint accepts it" "0 " "$? $(head -c 300 "$work/xmllint")"
  if [ -n "$want" ]; then
    matches "$what: title" "*font-weight=\"bold\">$want</text>*" "$(cat "$work/out.svg")"
  fi
}

# Hostile file names: the name goes into the title escaped, never raw.
for name in $'\xff.txt' $'c\x01\x1b[2J\x7f.txt' $'t\tn\nr\r.txt' '<&>"'"'"'.txt' \
            $'\xef\xbf\xbe\xef\xbf\xbf.txt' $'\xed\xa0\x80.txt' "$(printf 'x%.0s' {1..250}).txt"; do
  cp "$work/road.txt" "$work/$name"
done
drawn "byte 0xFF in the file name" "Profile ($work/\\\\xff.txt)*" --profile "$work/"$'\xff.txt'
drawn "controls in the file name" "Profile ($work/c\\\\x01\\\\x1b\\[2J\\\\x7f.txt)*" --profile "$work/"$'c\x01\x1b[2J\x7f.txt'
drawn "tab and line breaks in the file name" "Profile ($work/t\\\\x09n\\\\x0ar\\\\x0d.txt)*" --profile "$work/"$'t\tn\nr\r.txt'
drawn "markup in the file name" "Profile ($work/&lt;&amp;&gt;&quot;'.txt)*" --profile "$work/"'<&>"'"'"'.txt'
drawn "U+FFFE and U+FFFF in the file name" "Profile ($work/\\\\xef\\\\xbf\\\\xbe\\\\xef\\\\xbf\\\\xbf.txt)*" \
  --profile "$work/"$'\xef\xbf\xbe\xef\xbf\xbf.txt'
drawn "a surrogate in the file name" "Profile ($work/\\\\xed\\\\xa0\\\\x80.txt)*" --profile "$work/"$'\xed\xa0\x80.txt'
drawn "a long file name" "Profile ($work/xxxxxxxxxx*xxxxxxxxxx.txt)*" --profile "$work/$(printf 'x%.0s' {1..250}).txt"
# A separator that is markup, or no character, in the grades' and the labels' figures.
drawn "an ampersand as separator" "" --profile "$work/road.txt" --separator '&'
matches "an ampersand as separator: grade" "*>+2&amp;000 %</text>*" "$(cat "$work/out.svg")"
drawn "a less-than sign as separator" "" --profile "$work/road.txt" --separator '<'
matches "a less-than sign as separator: label" "*>PVI 2  100&lt;000  102&lt;000</text>*" "$(cat "$work/out.svg")"
drawn "U+FFFE as separator" "" --profile "$work/road.txt" --separator $'\xef\xbf\xbe'
matches "U+FFFE as separator: label" "*>PVI 2  100\\\\xef\\\\xbf\\\\xbe000  102\\\\xef\\\\xbf\\\\xbe000</text>*" \
  "$(cat "$work/out.svg")"

# Names from a LandXML file, as its reader gives them (character references
# carry what a file's bytes could not): either refused by the reader with a
# message, or drawn well-formed with the name escaped. The marks that shape
# a right-to-left name (a zero-width non-joiner, an override) stay as written.
while IFS='|' read -r what name want; do
  printf '<LandXML><Alignments><Alignment name="%s"><Profile><ProfAlign name="P"><PVI>0 1</PVI><PVI>10 2</PVI></ProfAlign></Profile></Alignment></Alignments></LandXML>' \
    "$name" >"$work/names.xml"
  draw --profile "$work/names.xml"
  if [ "$rc" = 1 ]; then
    matches "$what: refused with a message" "vcurve: $work/names.xml: *" "$err"
  else
    drawn "$what" "Profile P of alignment $want (*" --profile "$work/names.xml"
  fi
done <<'CASES'
markup|&lt;&amp;&gt;&quot;&apos;|&lt;&amp;&gt;&quot;'
an escape character|A&#x1b;[2JB|A\\x1b[[]2JB
tab and line breaks|A&#x9;&#xA;&#xD;B|A\\x09\\x0a\\x0dB
a C1 control|A&#x85;B|A\\xc2\\x85B
U+FFFE and U+FFFF|A&#xFFFE;&#xFFFF;B|A\\xef\\xbf\\xbe\\xef\\xbf\\xbfB
an unpaired surrogate|A&#xD800;B|A\\xed\\xa0\\x80B
a right-to-left override|A&#x202E;B|A‮B
a zero-width non-joiner|م&#x200C;ی|م‌ی
CASES
# A raw byte 0xFF in a name (no character reference can carry it).
printf '<LandXML><Alignments><Alignment name="A\xffB"><Profile><ProfAlign name="P\x80"><PVI>0 1</PVI><PVI>10 2</PVI></ProfAlign></Profile></Alignment></Alignments></LandXML>' \
  >"$work/raw.xml"
draw --profile "$work/raw.xml"
if [ "$rc" = 1 ]; then
  matches "raw bytes in names: refused with a message" "vcurve: $work/raw.xml: *" "$err"
else
  drawn "raw bytes in names" "Profile P\\\\x80 of alignment A\\\\xffB (*" --profile "$work/raw.xml"
fi

finish "vcurve drawings"
