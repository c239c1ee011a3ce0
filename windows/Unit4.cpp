/*
 * Lays out a window of fixed text in its constructor, three wrapped steps one under another, and
 * keeps no pointer to them because nothing here changes them later.
 */
#include "Unit4.h"

#include "app/kit/controls.h"

using app::Label;

TForm4::TForm4(const app::Windows& windows)
    : FormBase({QStringLiteral("Form4"), QStringLiteral("Инструкция по пользовнию"),
                QRect(300, 259, 518, 259), app::Menu::None, app::OnClose::Hide},
               &windows)
{
    const QFont font = app::designFont(16, true);
    QWidget* area = client();

    // The last argument is the wrap width: from left 16 the widest step, 487, ends at 503, inside
    // the window's 518. The tops are fixed at 8, 88 and 184, so a longer text or larger font can
    // run into the step below.
    new Label(area, QStringLiteral("Label2"), {16, 8}, font,
              QStringLiteral("1.Для начала работы вам необходимо ввести свой предмет, фамилию и "
                             "инициалы в соответствующие поля и нажать кнопку далее."),
              448);
    new Label(area, QStringLiteral("Label3"), {16, 88}, font,
              QStringLiteral("2.После того как вы нажали далее, в появившемся окне вам нужно "
                             "выбрать сколько классов вы обучаите и нажать добавить. После этого "
                             "вам нужно заполнить все появившееся поля и нажать далее."),
              487);
    new Label(area, QStringLiteral("Label4"), {16, 184}, font,
              QStringLiteral("3.После этого перед вами появится окно с результатами вашей работы."),
              373);

    // The title as meant; the steps as they stand.
    setAccessibleName(QStringLiteral("Инструкция по пользованию"));
    readableByFocus(QStringLiteral("Инструкция"));
}
