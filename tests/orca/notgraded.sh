# Pupils not graded and exempt, heard with Orca: one class typed, then from
# its failing count's context menu (the Menu key) the dialog: its title and
# each field by its name, 2 and 1 typed, Enter; back on the field, the
# sign's words said after its name. Then Ctrl+Shift+N on the list opens it
# again, and Escape leaves the counts as they were. Each expectation that
# Orca's speech misses is a "!!" line in walk.log, and the walk then ends
# with status 1. See README.
here=$(dirname "$WALK")
. "$here/expect.sh"
. "$here/welcome.sh"

ONE_CLASS="25 5 10 6 4"
. "$here/oneclass.sh"

press "the field's menu" Menu
# The program's item stands last, after the field's own.
press "to the last item" Up
expect "Не аттестованы и освобождены"
press "the dialog" Return
expect "не аттестованы и освобождены"
expect "Не аттестовано"
write "not graded" "2"
press "to exempt" Tab
expect "Освобождено"
write "exempt" "1"
press "take" Return
expect "Класс 1: неуспевающих"
expect "из них не аттестовано: 2; освобождено: 1"

press "back to graded 3" shift+Tab
expect "из них не аттестовано: 2; освобождено: 1"

seek "back to list 1" "со списком" 8 shift+Tab
press "the dialog by its key" ctrl+shift+n
expect "не аттестованы и освобождены"
expect "Не аттестовано"
write "not graded" "7"
press "leave" Escape
expect "Класс 1"
unexpected "не аттестовано: 7"
# Past «Назад» and «Добавить» to the pupils.
press "on to pupils" Tab Tab Tab
expect "Класс 1: количество человек в классе"
expect "из них не аттестовано: 2; освобождено: 1"

note "$failures expectations missed"
[ "$failures" -eq 0 ]
