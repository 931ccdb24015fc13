# bash completion for brevinctl: commands, each command's options, the
# setting names and, after NAME=, the values that `brevinctl --help` lists, so
# that completion follows the program.
_brevinctl_settings() {
    brevinctl --help 2>/dev/null |
        sed -n '/^Settings/,/^$/{/^  [a-z]/{s/^  \([^ ]*\).*/\1/;p}}'
}

_brevinctl_commands() {
    brevinctl --help 2>/dev/null |
        sed -n '/^Commands:/,/^$/{/^  [a-z]/{s/^  \([^ ]*\).*/\1/;p}}'
}

# The values of setting $1: its list in --help ("on, off", "1000, 2000"), the
# buttons' actions, or nothing for a range.
_brevinctl_values() {
    local allowed
    allowed=$(brevinctl --help 2>/dev/null |
        sed -n "/^Settings/,/^\$/{s/^  $1  *\(.*\)/\1/p}")
    case $allowed in
        'an action (below)')
            brevinctl --help 2>/dev/null |
                sed -n '/^Actions of the buttons/,/^  key:/{/^  [a-z]/{s/[,;]/ /g;p}}' |
                tr ' ' '\n' | sed '/^$/d;/^key:/d;/^fixed-cpi/d'
            ;;
        *,*) allowed=${allowed%%(*}; printf '%s\n' ${allowed//,/ } ;;
    esac
}

# The options of command $1, from its own help.
_brevinctl_options() {
    brevinctl help "$1" 2>/dev/null |
        sed -n '/^Options:/,/^$/{s/^ *\(-[a-z], \)\{0,1\}\(--[a-z-]*\).*/\2/p}'
}

_brevinctl() {
    local cur prev command i name value prefix
    COMPREPLY=()
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    command=
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            -*) ;;
            *) command=${COMP_WORDS[i]}; break ;;
        esac
    done
    # NAME=VALUE: bash splits the word at "=" (COMP_WORDBREAKS), so the value
    # is a word of its own, or "=" while it is empty; without that split the
    # word holds all of it, and the reply does too.
    name=
    if [[ $command == set ]]; then
        if [[ $cur == = ]]; then
            name=$prev value= prefix=
        elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
            name=${COMP_WORDS[COMP_CWORD-2]} value=$cur prefix=
        elif [[ $cur == *=* ]]; then
            name=${cur%%=*} value=${cur#*=} prefix=$name=
        fi
    fi
    if [[ -n $name ]]; then
        mapfile -t COMPREPLY < <(compgen -P "$prefix" -W "$(_brevinctl_values "$name")" -- "$value")
        return
    fi
    if [[ $cur == -* && -n $command ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_brevinctl_options "$command")" -- "$cur")
        return
    fi
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--help --version' -- "$cur")
        return
    fi
    case $command in
        '')
            mapfile -t COMPREPLY < <(compgen -W "$(_brevinctl_commands)" -- "$cur")
            ;;
        help)
            mapfile -t COMPREPLY < <(compgen -W "$(_brevinctl_commands)" -- "$cur")
            ;;
        get)
            mapfile -t COMPREPLY < <(compgen -W "$(_brevinctl_settings)" -- "$cur")
            ;;
        set)
            compopt -o nospace 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -S = -W "$(_brevinctl_settings)" -- "$cur")
            ;;
        export | import | diff)
            # One reply per line: a file name with spaces stays one word.
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            ;;
    esac
}
complete -F _brevinctl brevinctl
