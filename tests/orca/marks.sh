# The window «Подсчёт оценок», heard with Orca (run by marks-window): the
# classes found said with their counts, a class and a column changed and the
# counts said, and only they (not the window again); the lists named with
# what they show; the pupils' table walked with each cell's row, name and
# column, no cell said while a class is chosen; a mark given by a digit and
# a pupil left out; the class stopped by a mark the program cannot count
# said with its row, «Перенести в отчёт» passed over until that row has a
# mark, then reached. Each expectation Orca's speech misses is a "!!" line
# in walk.log, and the walk then ends with status 1. See README.
here=$(dirname "$WALK")
. "$here/expect.sh"

wait_heard "Подсчёт оценок: найдено классов 4" 8
expect "Подсчёт оценок: найдено классов 4\."
expect "Найденные классы"
expect "7б класс, list-journal\.xlsx, лист «list-journal»\. Количество человек в классе: 8"

press "Down: the gradebook's first class" Down
expect "5а класс, list-gradebook\.xlsx, лист «5а»\. Количество человек в классе: 6, учащихся на 5: 2"
unexpected "Строка [0-9]+,"

press "Tab: its class" Tab
expect "Класс: 5а класс"
press "Down: another class" Down
expect "5б класс\. Количество человек в классе: 6"
unexpected "Подсчёт оценок диалог"
press "Up: back" Up
expect "5а класс"

press "Tab: its column" Tab
expect "Столбец оценок: 2 четверть"
press "Down: the first quarter" Down
expect "Столбец «1 четверть»\. Количество человек в классе: 7, учащихся на 5: 2, учащихся на 4: 2, учащихся на 3: 2, неуспевающих: 1"
press "Up: back to the second" Up
expect "Столбец «2 четверть»"

press "Tab: the pupils" Tab
expect "Ученики класса"
expect "Строка 2, Петров Павел, Считается: 5"
seek "Down to the pupil without a mark" "Строка 8, Цветков Цезарь" 8 Down
expect "без оценки"
press "a 4 given" 4
expect "Строка 8: поставлена 4\. Количество человек в классе: 7"
press "Right: left out or not" Right
expect "Строка 8, Цветков Цезарь, Не учитывать"
press "Space: left out" space
expect "Строка 8: не учитывается\. Количество человек в классе: 6"
press "Space: back in" space
expect "Строка 8: учитывается\. Количество человек в классе: 7"

press "Shift+Tab to the classes" shift+Tab shift+Tab shift+Tab
expect "Найденные классы|5а класс, list-gradebook"
press "Up: the journal's class" Up
expect "7б класс, list-journal\.xlsx"
unexpected "Строка [0-9]+,"
press "Tab: its class" Tab
press "Tab: its column" Tab
press "Down: the second quarter" Down
expect "Столбец «2 четверть»\. Количество человек в классе: 8"
expect "Класс не переносится в отчет: в столбце «2 четверть» не учтена строка 16"
press "Tab: the pupils" Tab
seek "Down to the row that stops it" "Строка 16, Кузнецова Кира" 12 Down
expect "не считается\. Лист «list-journal», строка 16, ячейка 4 \(«2 четверть»\): «4/5» — такую оценку программа не считает"

press "Tab: past the button the row stops" Tab
expect "Отмена"
press "Shift+Tab: back to the row" shift+Tab
expect "Строка 16, Кузнецова Кира"
press "a 5 given" 5
expect "Строка 16: поставлена 5\. Количество человек в классе: 9, учащихся на 5: 4"
unexpected "Класс не переносится"
press "Tab: the button" Tab
expect "Перенести в отчёт нажимаемая кнопка"
press "Shift+Tab twice: the column chosen" shift+Tab shift+Tab
expect "Столбец оценок: 2 четверть"

note "failures: $failures"
[ "$failures" -eq 0 ]
