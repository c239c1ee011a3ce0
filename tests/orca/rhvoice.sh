# speech module: rhvoice
# The comparison heard as a blind teacher in Russia hears it: Orca speaking
# through RHVoice, the free Russian voice, which says nothing for «—» and
# «−». A 3-class report made by keyboard is compared with two quarters: a
# change heard as «плюс 4» and «минус 4», a measure that could not be worked
# out (the second quarter's 6а has a pupil too many) heard with its reason,
# the change beside it and that of a class new this term heard as why there
# is none. Each step notes how long the voice spoke; each expectation Orca's
# speech misses is a "!!" line in walk.log, and the walk then ends with
# status 1. See README.
here=$(dirname "$WALK")
. "$here/expect.sh"
. "$here/entries.sh"

# speech-dispatcher started the module the first line asks for.
log=$XDG_RUNTIME_DIR/speech-dispatcher/log/speech-dispatcher.log
if grep -q "Module rhvoice started successfully" "$log" 2>/dev/null; then
    note "speech-dispatcher: module rhvoice started"
else
    note "!! speech-dispatcher did not start its rhvoice module (see $log)"
    failures=$((failures + 1))
fi

# The quarters as the program saves them. 6а: 22/25 = 88 % success then
# 23/25 = 92 (now 92); quality 13/25 = 52, then 16/25 = 64 (now 60); in the
# second 6 + 10 + 8 + 2 = 26 of 25 pupils, so no average grade and no СОУ.
# 8а is new this term.
entries "6а класс;25;4;9;9;3" "7а класс;28;5;11;10;2" >"$HOME/Documents/1 четверть.csv"
entries "6а класс;25;6;10;8;2" "7а класс;28;6;11;10;1" >"$HOME/Documents/2 четверть.csv"

. "$here/enter3.sh"

press "compare" ctrl+shift+c
write "two quarters" '"1 четверть.csv" "2 четверть.csv"'
ORCA_STEP_MAX=10 ORCA_STEP_QUIET=2 press "open them" Return
compared_from=$STEP_FROM
expect "6а класс, Успеваемость \(%\), 1 четверть: 88"
wait_heard "Сравнение открыто" 5

# Each cell heard alone, once the voice has said all before it: how long it
# spoke for it is noted beside what Orca said.
press "Right: the second quarter" Right
voice_quiet
press "Right: its change" Right
expect "6а класс, Успеваемость \(%\), изменение с «1 четверть» по «2 четверть»: плюс 4\.?$"
voiced
seek "Right to the quality's last change" "Качество \(%\), Сейчас" 8 Right
voice_quiet
press "Right: its change" Right
expect "6а класс, Качество \(%\), изменение с «2 четверть» по «Сейчас»: минус 4\.?$"
voiced
press "Right: the first quarter's average grade" Right
voice_quiet
press "Right: the second quarter's, not worked out" Right
expect "6а класс, Средний балл, 2 четверть: не рассчитано: Сумма оценок и неуспевающих \(26\) больше числа учащихся \(25\)\.?$"
voiced
voice_quiet
press "Right: its change" Right
expect "6а класс, Средний балл, изменение с «1 четверть» по «2 четверть»: не рассчитано: нет показателя в одном из периодов\.?$"
voiced
press "Right: the average now" Right
press "Right: its change" Right
press "Down: the next class" Down
# 7а: 106/28 = 3,79, now 107/28 = 3,82.
expect "7а класс, Средний балл, изменение с «2 четверть» по «Сейчас»: плюс 0,03([^0-9]|$)"
press "Down: a class new this term" Down
expect "8а класс, Средний балл, изменение с «2 четверть» по «Сейчас»: класса нет в одном из периодов"
press "Left: its average now" Left
voice_quiet
press "Right: its change, which has no earlier side" Right
expect "8а класс, Средний балл, изменение с «2 четверть» по «Сейчас»: класса нет в одном из периодов\.?$"
voiced

# Nothing Orca said of the comparison holds a sign without its word.
take "$compared_from"
unexpected "[—−]|(^|[^[:alnum:]])[-+][0-9]"

note "failures: $failures"
[ "$failures" -eq 0 ]
