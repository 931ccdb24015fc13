# bash completion for brevinctl: commands, options, and the setting names that
# `brevinctl --help` lists, so that completion follows the program.
_brevinctl_settings() {
    brevinctl --help 2>/dev/null |
        sed -n '/^Settings/,/^$/{/^  [a-z]/{s/^  \([^ ]*\).*/\1/;p}}'
}

_brevinctl() {
    local cur prev command i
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
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--json --dry-run --yes --seconds --help --version' -- "$cur"))
        return
    fi
    case $command in
        '')
            COMPREPLY=($(compgen -W 'info show get set export import diff reset rate help' -- "$cur"))
            ;;
        get)
            COMPREPLY=($(compgen -W "$(_brevinctl_settings)" -- "$cur"))
            ;;
        set)
            compopt -o nospace 2>/dev/null
            COMPREPLY=($(compgen -S = -W "$(_brevinctl_settings)" -- "$cur"))
            ;;
        export | import | diff)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            ;;
    esac
}
complete -F _brevinctl brevinctl
