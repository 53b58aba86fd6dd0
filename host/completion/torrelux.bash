# bash completion for torrelux. The commands and each command's options are read from the
# program's own --help (which needs no module), the icon fonts and icon names from
# `torrelux icons`, so the completion says what the program takes.

# The words of `torrelux CMD --help` (or of `torrelux --help`) that are options.
_torrelux_options() {
    "$1" ${2:+"$2"} --help 2>/dev/null | grep -oE -- '(^|[][ |(])-(-[a-z][a-z-]*|[a-z])' | grep -oE -- '-.*' | sort -u
}

# Offers each line of standard input that starts with the current word, quoted for the shell
# (fed by redirection, not a pipe, so that COMPREPLY is this shell's).
_torrelux_lines() {
    local line
    while IFS= read -r line; do
        [[ $line == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
    done
}

# A word as the shell will pass it, for the usual quoting (no expansion is run).
_torrelux_unquote() {
    local word=$1
    case $word in
        \'*\') word=${word:1:${#word}-2} ;;
        \"*\") word=${word:1:${#word}-2} ;;
        *) word=${word//\\/} ;;
    esac
    printf '%s' "$word"
}

# The icon font of the command line (--icon-font), else of its project, else the default's.
_torrelux_icon_font() {
    local program=$1 i font="" project=""
    for ((i = 2; i < cword; i++)); do
        case ${words[i]} in
            --icon-font) font=$(_torrelux_unquote "${words[i + 1]}") ;;
            *.trlx) [[ -z $project ]] && project=$(_torrelux_unquote "${words[i]}") ;;
        esac
    done
    if [[ -z $font && -f $project ]]; then
        font=$("$program" show "$project" 2>/dev/null | sed -n 's/^  Icons: *\(.*\), offset .*/\1/p' | head -n 1)
    fi
    printf '%s\n' "${font:-Font Awesome}"
}

_torrelux() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} words=("${COMP_WORDS[@]}") cword=$COMP_CWORD
    fi
    local program=${words[0]} command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --module) ((i++)) ;;
            -*) ;;
            *) command=${words[i]}; break ;;
        esac
    done
    COMPREPLY=()

    case $prev in
        --module) COMPREPLY=($(compgen -f -X '!*.cvx64' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --out | --into | --font-library) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        -o) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --site) COMPREPLY=($(compgen -f -X '!*.xml' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --icon-font) _torrelux_lines < <("$program" icons 2>/dev/null | cut -f1); return ;;
        --icon) _torrelux_lines < <("$program" icons "$(_torrelux_icon_font "$program")" 2>/dev/null | cut -f1); return ;;
        --style) COMPREPLY=($(compgen -W 'normal italic bold bold-italic' -- "$cur")); return ;;
        --align) COMPREPLY=($(compgen -W 'left center right' -- "$cur")); return ;;
        --inline-svg | --submenus) [[ $command == edit ]] && { COMPREPLY=($(compgen -W 'on off' -- "$cur")); return; } ;;
        --easing) COMPREPLY=($(compgen -W 'linear ease ease-in ease-out ease-in-out' -- "$cur")); return ;;
    esac

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$(_torrelux_options "$program")" -- "$cur"))
        else
            local commands
            commands=$("$program" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z-]*\).*/\1/p')
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_torrelux_options "$program" "$command")" -- "$cur"))
    elif [[ $command == icons ]]; then
        _torrelux_lines < <("$program" icons 2>/dev/null | cut -f1)
    elif declare -F _filedir >/dev/null; then
        _filedir trlx
    else
        COMPREPLY=($(compgen -f -X '!*.trlx' -- "$cur") $(compgen -d -- "$cur"))
    fi
}
complete -F _torrelux torrelux
