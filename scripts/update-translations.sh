#!/usr/bin/env bash
# Extracts the planner's words from the sources into po/mwvcalgen.pot and
# merges them into every language's po/<lang>.po: new words come in
# untranslated, words no longer used become obsolete (#~). Translate what
# msgmerge leaves empty or fuzzy, then commit. The build compiles each .po
# with msgfmt; the test po.catalogues_match_the_sources fails until every
# catalogue has every word and no stale one.
# Run from anywhere; needs gettext (xgettext, msgmerge).
set -euo pipefail
cd "$(dirname "$0")/.."

# The marks planner_words.cpp gives its words (see its table).
xgettext --from-code=UTF-8 --language=C++ --keyword --keyword=MWV_WORD --keyword=MWV_WORD_IN:1c,2 \
  --keyword=MWV_WORDS:1,2 --add-comments=TRANSLATORS: --package-name=mwvcalgen \
  --msgid-bugs-address=https://www.mindweave.example --sort-by-file \
  -o po/mwvcalgen.pot planner_words/planner_words.cpp

for po in po/*.po; do
  msgmerge --quiet --update --backup=none "$po" po/mwvcalgen.pot
done
echo "update-translations: $(ls po/*.po | wc -l) catalogues merged with po/mwvcalgen.pot"
