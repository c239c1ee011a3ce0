# The welcome window by keyboard: a subject and a name typed, then «Далее»;
# ends on the data-entry window. Sourced by a walk.

# Welcome window: the focus starts on «Далее».
press "to Выход" Tab
press "to subject" Tab
write "subject" "Algebra"
press "to teacher" Tab
write "teacher" "Ivanova A.A."
press "to Далее" Tab
press "Далее" space
wait_heard "Количество классов" 10
