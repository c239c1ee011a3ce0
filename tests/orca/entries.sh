# entries ROW...: an entries file as the program saves it, of the subject
# and teacher enter3.sh types, with one class a row ("6а класс;25;4;9;9;3":
# pupils, graded 5, 4, 3, failing). Sourced by a walk, which writes it where
# the teacher keeps such files: entries ROW... >"$HOME/Documents/NAME.csv".
entries() {
    printf '\xef\xbb\xbfПредмет;Algebra;;;;\r\nУчитель;Ivanova A.A.;;;;\r\n'
    printf 'Класс;Количество человек в классе;Учащихся на 5;Учащихся на 4;Учащихся на 3;'
    printf 'Неуспевающих\r\n'
    printf '%s\r\n' "$@"
}
mkdir -p "$HOME/Documents"
