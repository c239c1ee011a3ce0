# A report made, then made again with a count that is no number, heard with
# Orca: the error box, then the results window, whose table says in its name
# that the report stopped and why. See README.
here=$(dirname "$WALK")
. "$here/expect.sh"
. "$here/enter3.sh"
expect "^6а класс, Количество учащихся: 25\.$"

# Back to the data-entry window: «В начало», then the welcome window's «Далее».
step_start "menu bar"
xdotool keydown alt sleep 0.3 keyup alt
settle "$STEP_FROM" 5 0.8
step_end "menu bar [Alt]"
press "to В начало" Right Right
press "В начало" Return
press "Далее" space
seek "to the second class's pupils" "Класс 2: количество человек в классе" 40 Tab
press "select its text" ctrl+a
write "not a number" "abc"
seek "to Далее к отчету" "Далее к отчету" 40 Tab
press "Далее к отчету" space
wait_heard "is not a valid floating point value" 10
expect "'abc' is not a valid floating point value"
press "close the error box" Return
expect "Отчет остановлен ошибкой в классе 2 \(«7а класс»\), поле «количество человек в классе»: 'abc' is not a valid floating point value"
