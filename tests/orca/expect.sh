# What a walk expects Orca to have said; each miss is a "!!" line in walk.log
# and counts in $failures, with which the walk ends. Sourced by a walk.
failures=0
# expect REGEX: what the last step made Orca say matches.
expect() {
    printf '%s\n' "$HEARD" | grep -E -q -- "$1" && return 0
    note "!! expected /$1/"
    failures=$((failures + 1))
}
# unexpected REGEX: nothing the last step made Orca say matches.
unexpected() {
    printf '%s\n' "$HEARD" | grep -E -q -- "$1" || return 0
    note "!! did not expect /$1/"
    failures=$((failures + 1))
}
