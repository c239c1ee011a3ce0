# The results window of a 3-class report, heard with Orca: the table on
# arrival, all of it read, the arrows, the scrolling keys, the export
# confirmations, the instruction and about windows, a second report. Each
# expectation that Orca's speech misses is a "!!" line in walk.log, and the
# walk then ends with status 1. See README.
here=$(dirname "$WALK")
. "$here/expect.sh"
alt_menu() {
    step_start "$1"
    xdotool keydown alt sleep 0.3 keyup alt
    settle "$STEP_FROM" 5 0.8
    step_end "$1 [Alt]"
}

. "$here/enter3.sh"
expect "^Отчет по предмету: Algebra\. Учитель: Ivanova A\.A\.$"
expect "^6а класс, Количество учащихся: 25\.$"

EXPECT="Общее, Качество" ORCA_STEP_MAX=150 ORCA_STEP_QUIET=8 press "read all" KP_Add
expect "^Отчет по предмету: Algebra\. \[say-all\]"
for figure in "Количество учащихся: 25" "Учащиеся на 4 и 5: 15" "Учащиеся на 3: 8" \
    "Неуспевающие: 2" "Успеваемость \(%\): 92" "Качество \(%\): 60"; do
    expect "^6а класс, $figure \[say-all\]"
done
for figure in "Количество учащихся: 83" "Учащиеся на 4 и 5: 48" "Учащиеся на 3: 29" \
    "Неуспевающие: 6" "Успеваемость \(%\): 93" "Качество \(%\): 58"; do
    expect "^Общее, $figure \[say-all\]"
done
press "Down: the next class" Down
expect "^7а класс, Количество учащихся: 28"
press "Down: the next class" Down
expect "^8а класс, Количество учащихся: 30"
press "Right: the next figure" Right
expect "Учащиеся на 4 и 5.*8а класс, Учащиеся на 4 и 5: 15"
press "Right: the next figure" Right
expect "8а класс, Учащиеся на 3: 12"
press "Down: the overall row" Down
expect "^Общее, Учащиеся на 3: 29"
press "Down: at the edge" Down
press "Up: back" Up
expect "8а класс, Учащиеся на 3: 12"
press "Up to the first class" Up Up
expect "6а класс, Учащиеся на 3: 8"
press "Shift+End: scrolled right" shift+End
expect "^(7а|8а) класс, Количество учащихся: (28|30)"
press "Shift+Home: scrolled back" shift+Home
press "where am I" KP_Enter

press "copy" ctrl+c
expect "^уведомление Отчет скопирован\.$"
press "save" ctrl+s
sleep 2
press "accept the proposed file" Return
expect "^уведомление PDF сохранен: Algebra .*\.pdf\.$"
sleep 2
press "print" ctrl+p
sleep 2
press "print to the proposed file" Return
expect "^уведомление Отчет отправлен на печать\.$"
sleep 2

alt_menu "menu bar"
press "Инструкция" Return
expect "^Инструкция по пользованию рамка\.$"
expect "^1\.Для начала работы"
ORCA_STEP_MAX=20 ORCA_STEP_QUIET=3 press "read the instruction" KP_Add
expect "3\.После этого перед вами появится окно с результатами вашей работы\."
press "close it" alt+F4
alt_menu "menu bar"
press "to О программе" Right
press "О программе" Return
expect "^Программа для создания отчета по успеваемости\. Автор: "
press "close it" alt+F4

# A second report: «В начало», «Далее», «Далее к отчету», all where the focus is.
alt_menu "menu bar"
press "to В начало" Right Right
press "В начало" Return
expect "^Далее нажимаемая кнопка"
press "Далее" space
expect "^Далее к отчету \(классов: 3\)"
press "Далее к отчету again" space
wait_heard "Количество учащихся" 10
expect "^6а класс, Количество учащихся: 25\.$"

note "$failures expectations missed"
[ "$failures" -eq 0 ]
