# One class by keyboard on the data-entry window: the slider left at 1, the
# count «Добавить», 5а класс chosen in the list and added, then the five
# counts of $ONE_CLASS typed field by field; ends on the failing count.
# Sourced by a walk, after welcome.sh.
press "to Добавить классы" Tab
press "Добавить классы" space
seek "to list 1" "Класс 1" 3 Tab
press "list 1: 5а класс" Down
# «Назад» of one class comes between the list and its «Добавить».
seek "to Добавить класс 1" "Добавить класс 1" 3 Tab
press "Добавить класс 1" space
for value in $ONE_CLASS; do
    press "to next field" Tab
    write "field" "$value"
done
