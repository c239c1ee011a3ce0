# The mark on counts that do not add up, heard with Orca: one class typed
# with a pupil too many, then one too few, then right; each time the focus
# comes back into a field of the class, Orca says the mark's words after the
# field's name, and nothing once the counts add up. Each expectation that
# Orca's speech misses is a "!!" line in walk.log, and the walk then ends with
# status 1. See README.
here=$(dirname "$WALK")
. "$here/expect.sh"
. "$here/welcome.sh"

# One class, a pupil too many.
ONE_CLASS="25 5 10 8 3"
. "$here/oneclass.sh"

press "back to graded 3" shift+Tab
expect "Класс 1: учащихся на 3"
expect "Сумма оценок и неуспевающих \(26\) больше числа учащихся \(25\)"
press "where am I" KP_Enter
expect "Сумма оценок и неуспевающих \(26\) больше числа учащихся \(25\)"

press "erase the 8" End BackSpace
write "graded 3" "6"
press "on to failing" Tab
expect "Класс 1: неуспевающих"
expect "Сумма оценок и неуспевающих \(24\) меньше числа учащихся \(25\)"

press "back to graded 3" shift+Tab
press "erase the 6" End BackSpace
write "graded 3" "7"
press "on to failing" Tab
expect "Класс 1: неуспевающих"
unexpected "Сумма оценок"

note "$failures expectations missed"
[ "$failures" -eq 0 ]
