#!/usr/bin/env bash
# The bash completion of mwvcalgen-cli: a table of command lines and what Tab
# offers for them, then every option and every value list of --help offered,
# and nothing else, so the script cannot drift from the options.
# Usage: completion_test.sh MWVCALGEN-CLI COMPLETION-SCRIPT
set -uo pipefail
cli=$1
script=$(realpath "$2")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/planner.txt" "$folder/plan b.mwv"
mkdir "$folder/plans"

# Prints what Tab offers for the words (the last one being completed), one a line.
offered() {
  (cd "$folder" && bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _mwvcalgen_cli
    printf "%s\n" "${COMPREPLY[@]}"' complete "$script" mwvcalgen-cli "$@" | sed '/^$/d' | sort)
}

expect() {
  local want=$1; shift
  local got
  got=$(offered "$@" | tr '\n' ' ')
  [ "$got" = "$want" ] || fail "mwvcalgen-cli $* <Tab>: offered '$got', wanted '$want'"
}

# wanted (sorted, each followed by a space) | the words
expect 'day dmy mdy ymd '             --layout ''
expect 'mdy '                         --layout = m
expect 'day dmy mdy ymd '             --layout =
expect '--layout '                    --lay
expect '1 10 11 '                     --heading 1
expect 'sat,sat sat,sun '             --highlight sat,s
expect 'mon,fri,wed mon,fri,weekend '  --highlight mon,fri,we
expect 'none '                        --highlight no
expect ''                             --year ''
expect ''                             --comma = ''
expect 'plan b.mwv planner.txt plans ' -o plan
expect 'planner.txt '                 --output = planner
# Holiday codes are the data's, offered alone and in a list.
expect 'DE-BY DE-BY-A DE-BY-EVANG DE-BY-KATH ' --holidays DE-BY
expect 'AT,DE-BY AT,DE-BY-A AT,DE-BY-EVANG AT,DE-BY-KATH ' --holidays AT,DE-BY
expect 'list '                        --holidays li

bash -n "$script" || fail "the script does not parse"
grep -q '^ *complete -F _mwvcalgen_cli mwvcalgen-cli$' "$script" || fail "the script registers no completion for mwvcalgen-cli"

# Every option of --help, and its values where its placeholder lists them.
help=$("$cli" --help) || fail "--help failed"
names=()
while read -r first second _; do
  IFS=, read -ra flags <<<"$first"
  names+=("${flags[@]}")
  if [[ $second == *'|'* ]]; then
    # Placeholders in capitals (FROM-TO) stand for values typed, not offered.
    want=$(tr '|' '\n' <<<"$second" | grep -vE '^[A-Z][A-Z0-9_-]*$' | sort | tr '\n' ' ')
    got=$(offered "${flags[0]}" '' | tr '\n' ' ')
    # --holidays offers the data's codes beside its own words.
    [ "${flags[0]}" = --holidays ] && got=$(offered "${flags[0]}" '' | grep -vE '^[A-Z]{2}(-[A-Z0-9]+)*$' | tr '\n' ' ')
    [ "$got" = "$want" ] || fail "${flags[0]} <Tab>: offered '$got', --help lists '$want'"
  fi
done < <(grep -E '^  +-' <<<"$help")
[ ${#names[@]} -gt 5 ] || fail "read only ${#names[@]} options from --help"
want=$(printf '%s\n' "${names[@]}" | sort | tr '\n' ' ')
got=$(offered '' | tr '\n' ' ')
[ "$got" = "$want" ] || fail "option names: offered '$got', --help has '$want'"

if [ $failures -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "completion offers what --help lists"
