#!/usr/bin/env bash
# catalogues_match.sh SOURCE_DIR: fails when a catalogue lacks a word the
# sources have, holds one they no longer have (obsolete ones aside), or has a
# word untranslated or fuzzy. Run scripts/update-translations.sh, translate,
# and commit to mend it.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir"
xgettext --from-code=UTF-8 --language=C++ --keyword --keyword=MWV_WORD --keyword=MWV_WORD_IN:1c,2 \
  --keyword=MWV_WORDS:1,2 --omit-header -o "$work/fresh.pot" planner_words/planner_words.cpp
# One line per word: its context and text, as msgcat writes them unwrapped.
words() { msgattrib --no-obsolete --no-wrap --no-location "$1" | msgcat --no-wrap --sort-output - |
          grep -E '^(msgctxt|msgid|msgid_plural) ' |
          awk '$1 == "msgctxt" { context = $0 " "; next }
               $1 == "msgid" { if (word != "") print word; word = context $0; context = ""; next }
               { word = word " " $0 }
               END { if (word != "") print word }'; }
words "$work/fresh.pot" | grep -v '^msgid ""$' > "$work/expected"
status=0
count=0
for po in po/*.po; do
  count=$((count + 1))
  words "$po" | grep -v '^msgid ""$' > "$work/have" || true
  if ! diff -u "$work/expected" "$work/have" > "$work/diff"; then
    echo "$po does not hold exactly the words of the sources (- lacking, + stale):"
    cat "$work/diff"
    status=1
  fi
  if [ -n "$(msgattrib --untranslated --no-obsolete "$po")" ] || [ -n "$(msgattrib --only-fuzzy --no-obsolete "$po")" ]; then
    echo "$po has words untranslated or fuzzy"
    status=1
  fi
  msgfmt --check --output-file=/dev/null "$po" || status=1
done
if [ "$count" -eq 0 ]; then echo "no catalogues in po/"; exit 1; fi
exit $status
