# A 3-class report made by keyboard alone: the welcome window, then the
# data-entry window; ends on the results window. Sourced by a walk, which
# has sourced expect.sh (see results.sh).

. "$here/welcome.sh"

# Data-entry window: the slider has the focus.
press "slider 2" Right
press "slider 3" Right
press "to Добавить классы" Tab
press "Добавить классы" space
# The first list, still empty, is announced as such.
seek "to list 1" "Класс 1" 3 Tab
expect "^класс не выбран\.$"
fill_slot() {
    local slot=$1 downs=$2 i value
    shift 2
    for i in $(seq "$downs"); do press "list $slot down $i" Down; done
    press "to Добавить класс $slot" Tab
    press "Добавить класс $slot" space
    for value in "$@"; do
        press "to next field" Tab
        write "field" "$value"
    done
}
# 6а, 7а and 8а класс; pupils, graded 5, 4, 3, failing.
fill_slot 1 3 25 5 10 8 2
seek "to list 2" "Класс 2" 4 Tab
fill_slot 2 5 28 6 12 9 1
seek "to list 3" "Класс 3" 4 Tab
fill_slot 3 7 30 4 11 12 3
seek "to Далее к отчету" "Далее к отчету" 6 Tab
press "Далее к отчету" space
wait_heard "Количество учащихся" 10
