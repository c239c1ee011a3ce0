# Where a teacher starts counting marks, heard with Orca: a gradebook of a
# sheet per class opened with Ctrl+O from the welcome window comes up in
# «Подсчёт оценок» with its classes and their counts; Tab to «Перенести в
# отчёт» and Space bring the classes onto the data-entry window, confirmed
# with their number and no pupil's name; the window's context menu by the
# Menu key has «Подсчитать оценки по списку учеников…», whose dialog is
# heard and left with Escape. Each expectation Orca's speech misses is a
# "!!" line in walk.log, and the walk then ends with status 1. See README.
here=$(dirname "$WALK")
. "$here/expect.sh"

# Where the open dialog starts: the home folder, as the program started
# before any documents folder was made.
cp "$here/../entries/fixtures/list-gradebook.xlsx" "$HOME/журнал.xlsx"
# The gradebook's pupils, none of whom may be heard outside the window.
names="Петров|Шубин|Цветков|Сидорова|Гусев"

ORCA_STEP_MAX=8 ORCA_STEP_QUIET=2 press "open" ctrl+o
expect "Открыть данные"
write "the file" "журнал.xlsx"
ORCA_STEP_MAX=10 ORCA_STEP_QUIET=2 press "open it" Return
wait_heard "Подсчёт оценок: найдено классов 3" 8
expect "Подсчёт оценок: найдено классов 3\. Замечаний: 1"
expect "5а класс, журнал\.xlsx, лист «5а»\. Количество человек в классе: 6"

press "Tab: its class" Tab
press "Tab: its column" Tab
press "Tab: the pupils" Tab
press "Tab: «Перенести в отчёт»" Tab
expect "Перенести в отчёт"
ORCA_STEP_MAX=10 ORCA_STEP_QUIET=2 press "the transfer" space
wait_heard "Оценки перенесены" 8
expect "Заполнение информации о классах"
expect "Оценки перенесены в отчёт, классов: 3"
unexpected "$names"

press "the window's menu" Menu
seek "Up to the count of marks" "Подсчитать оценки по списку учеников" 3 Up
ORCA_STEP_MAX=8 ORCA_STEP_QUIET=2 press "take it" Return
expect "Подсчитать оценки: выберите списки учеников"
press "Escape: nothing picked" Escape
unexpected "Подсчёт оценок"
unexpected "$names"

note "failures: $failures"
[ "$failures" -eq 0 ]
