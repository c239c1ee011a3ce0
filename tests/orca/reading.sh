# «Чтение таблицы» heard with Orca: a teacher's table with «Хорошисты» where
# the graded 4 should be, opened with Ctrl+O from the welcome window; the
# window comes up on what stops it; Shift+Tab to the table, each cell said
# with its row and column; Enter on column D goes to its list, heard with its
# choice; each Up says the new choice and what stops the table, until
# «Учащихся на 4», when nothing does; Enter opens the
# table, confirmed with its totals. Then a book whose totals have a slip of
# one: the cell that disagrees said with the classes' sum, «Открыть
# таблицу» refused, the focus on what stops it, which is said, Escape
# leaving the screen as it was. Each
# expectation Orca's speech misses is a "!!" line in walk.log, and the walk
# then ends with status 1. See README.
here=$(dirname "$WALK")
. "$here/expect.sh"

# Where the open dialog starts: the home folder, as the program started
# before any documents folder was made.
printf 'Предмет: Химия\r\nКласс;Всего;5;Хорошисты;3;2\r\n6а;25;4;9;9;3\r\n7а;28;5;11;10;2\r\nИтого;53;9;20;19;5\r\n' \
    >"$HOME/хорошисты.csv"
cp "$here/../entries/fixtures/book-merged-heading-slip.xlsx" "$HOME/итоги.xlsx"

ORCA_STEP_MAX=8 ORCA_STEP_QUIET=2 press "open" ctrl+o
expect "Открыть данные"
write "the file" "хорошисты.csv"
ORCA_STEP_MAX=10 ORCA_STEP_QUIET=2 press "open it" Return
expect "Чтение таблицы"
expect "Что мешает открыть таблицу"
expect "Нет столбца «Учащихся на 4»: выберите его в списке над столбцом"

press "the next stop" Down
expect "Столбец D «Хорошисты»: так называют и учащихся на 4, и учащихся на 4 и 5 вместе"

press "back to the table" shift+Tab
expect "Строка 1, предмет или учитель; столбец A «Класс», класс: Предмет: Химия"
press "Down: the heading" Down
expect "Строка 2, заголовок; столбец A «Класс», класс: Класс"
press "Down: a class" Down
expect "Строка 3, класс; столбец A «Класс», класс: 6а"
seek "Right to column D" "столбец D «Хорошисты»" 4 Right
expect "Строка 3, класс; столбец D «Хорошисты», не используется: 9"
press "Enter: its list" Return
expect "Столбец D «Хорошисты»: Не использовать"
press "Up: a choice" Up
expect "^уведомление Освобождено\. Мешает открыть: Нет столбца «Учащихся на 4»"
seek "Up to the graded 4" "^уведомление Учащихся на 4\\." 6 Up
expect "^уведомление Учащихся на 4\. Ничего не мешает открыть таблицу\.$"

ORCA_STEP_MAX=10 ORCA_STEP_QUIET=2 press "open the table" Return
wait_heard "Данные открыты" 8
expect "Данные открыты: хорошисты\.csv; строка 5 — итоги, они сходятся с классами"

# A book with a slip of one in its totals.
ORCA_STEP_MAX=8 ORCA_STEP_QUIET=2 press "open again" ctrl+o
write "the book" "итоги.xlsx"
ORCA_STEP_MAX=10 ORCA_STEP_QUIET=2 press "open it" Return
expect "Чтение таблицы"
expect "Строка 7: итоги «Итого» не сходятся с классами выше: количество человек в классе — 84, а у классов вместе 83"
press "to the table" shift+Tab
seek "Down to the totals" "Строка 7, итоги" 8 Down
seek "Right to the pupils" "столбец B" 3 Right
expect "Строка 7, итоги; столбец B «Учащихся в классе», количество человек в классе: 84, а у классов вместе 83"
press "to the stops" Tab
press "to «Открыть таблицу»" Tab
expect "Открыть таблицу"
press "press it" Return
expect "Что мешает открыть таблицу"
expect "Строка 7: итоги «Итого» не сходятся"
press "and again, on the list" Return
expect "^уведомление Открыть нельзя: Строка 7: итоги «Итого» не сходятся"
ORCA_STEP_MAX=8 ORCA_STEP_QUIET=2 press "cancel" Escape
expect "Заполнение информации о классах|6а класс"
unexpected "Данные открыты: итоги"

note "failures: $failures"
[ "$failures" -eq 0 ]
