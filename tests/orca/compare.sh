# The comparison with earlier periods, heard with Orca: a 3-class report made
# by keyboard, then «Сравнить с прошлыми периодами…» (Ctrl+Shift+C) with two
# quarters' files typed into the dialog; the comparison window's table walked
# with the arrows, each cell saying its class and column; a period whose
# report stops, heard as an alert; the copy and the PDF confirmed. Each
# expectation Orca's speech misses is a "!!" line in walk.log, and the walk
# then ends with status 1. See README.
here=$(dirname "$WALK")
. "$here/expect.sh"
. "$here/entries.sh"

# Two quarters the teacher kept, as the program saves them: 9а there then,
# gone now; 8а new now. 6а: 22/25 = 88 % success, 13/25 = 52 % quality in
# the first; 23/25 = 92, 16/25 = 64 in the second (now 92 and 60).
# 7а: 26/28 → 93, 16/28 → 57; then 27/28 → 96, 17/28 → 61 (now 96, 64).
# «Общее» of quality: (64 + 61 + 50) / 3 = 58,3 → 58, now (60 + 64 + 50) / 3 = 58.
entries "6а класс;25;4;9;9;3" "7а класс;28;5;11;10;2" "9а класс;20;2;8;6;4" \
    >"$HOME/Documents/1 четверть.csv"
entries "6а класс;25;6;10;7;2" "7а класс;28;6;11;10;1" "9а класс;20;2;8;6;4" \
    >"$HOME/Documents/2 четверть.csv"
entries "6а класс;25;6;10;7;2" "7а класс;28;6;abc;10;1" >"$HOME/Documents/сломан.csv"

. "$here/enter3.sh"

press "compare" ctrl+shift+c
expect "Сравнить с прошлыми периодами: выберите до четырех файлов данных"
write "two quarters" '"1 четверть.csv" "2 четверть.csv"'
ORCA_STEP_MAX=10 ORCA_STEP_QUIET=2 press "open them" Return
expect "Сравнение с прошлыми периодами"
expect "6а класс, Успеваемость \(%\), 1 четверть: 88"
wait_heard "Сравнение открыто" 5
expect "^уведомление Сравнение открыто, классов: 4, периодов: 3\.$"

press "Right: the second quarter" Right
expect "6а класс, Успеваемость \(%\), 2 четверть: 92"
press "Right: its change" Right
expect "6а класс, Успеваемость \(%\), изменение с «1 четверть» по «2 четверть»: плюс 4"
seek "Right to the quality's last change" "Качество \(%\), изменение с «2 четверть» по «Сейчас»" 8 Right
expect "6а класс, Качество \(%\), изменение с «2 четверть» по «Сейчас»: минус 4"
press "Down: the next class" Down
expect "7а класс, Качество \(%\), изменение с «2 четверть» по «Сейчас»: плюс 3"
press "Down: a class new this term" Down
expect "8а класс, Качество \(%\), изменение с «2 четверть» по «Сейчас»: класса нет в одном из периодов"
press "Left: its quality now" Left
expect "8а класс, Качество \(%\), Сейчас: 50"
press "Down: a class gone" Down
expect "9а класс, Качество \(%\), Сейчас: нет в периоде"
press "Down: the overall row" Down
expect "Общее, Качество \(%\), Сейчас: 58"
press "where am I" KP_Enter

press "copy" ctrl+c
expect "^уведомление Сравнение скопировано\.$"
press "save" ctrl+s
sleep 2
press "accept the proposed file" Return
expect "^уведомление PDF сохранен: Сравнение Algebra .*\.pdf\.$"
sleep 2

# Back on the results window, a quarter whose report stops.
press "close the comparison" alt+F4
press "compare again" ctrl+shift+c
write "a broken file" '"1 четверть.csv" "сломан.csv"'
ORCA_STEP_MAX=10 ORCA_STEP_QUIET=2 press "open them" Return
expect "сломан\.csv» не сравнивается\. Отчет остановлен ошибкой в классе 2 \(«7а класс»\), поле «учащихся на 4»: 'abc' is not a valid floating point value\."
press "close the message" Return
expect "6а класс, Успеваемость \(%\), 1 четверть: 88"

note "failures: $failures"
[ "$failures" -eq 0 ]
