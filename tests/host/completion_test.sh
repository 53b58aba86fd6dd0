#!/usr/bin/env bash
# completion_test.sh COMPLETION PROGRAM_DIR: the bash completion offers what the program takes.
set -uo pipefail
source "$1"
PATH=$(realpath "$2"):$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && touch menu.trlx notes.txt && mkdir site
failed=0

# complete WORDS... : the offers for the last word, one per line.
complete_words() {
    COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMPREPLY=()
    _torrelux
    printf '%s\n' "${COMPREPLY[@]}"
}
# expect OFFERS WORDS...: the offers for the last word, sorted and joined by spaces.
expect() {
    local want=$1 got
    shift
    got=$(complete_words "$@" | sort | tr '\n' ' ')
    if [[ "${got% }" != "$want" ]]; then
        echo "completion: '$*' offers '${got% }', not '$want'" >&2
        failed=1
    fi
}

expect "publish" torrelux pub
expect "set-link show site" torrelux s
expect "--version" torrelux --ver
expect "--out" torrelux publish --ou
expect "--style" torrelux edit menu.trlx --st
expect "bold bold-italic" torrelux edit menu.trlx --style b
expect "menu.trlx site" torrelux show ""
expect "site" torrelux publish --out ""
expect 'Glyphicons\ Halflings' torrelux icons Gly
expect 'Material\ Icons' torrelux edit menu.trlx --icon-font Mat
expect "home" torrelux edit menu.trlx --icon hom
expect 'alarm alarm\ add alarm\ off alarm\ on' torrelux edit menu.trlx --icon-font "'Material Icons'" --icon alarm
exit $failed
