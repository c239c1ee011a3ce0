/*
 * Fills a small window with three fixed labels on two rows, all made in the constructor and left
 * to their parent, the client area.
 */
#include "Unit5.h"

#include "app/kit/controls.h"

using app::Label;

TForm5::TForm5(const app::Windows& windows)
    : FormBase({QStringLiteral("Form5"), QStringLiteral("Информация об авторе"),
                QRect(340, 337, 457, 98), app::Menu::None, app::OnClose::Hide},
               &windows)
{
    QWidget* area = client();
    new Label(area, QStringLiteral("Label1"), {8, 8}, app::designFont(16, true),
              QStringLiteral("Программа для создания отчета по успеваемости."));
    // Shares the row at 40 with the next label, which starts at 224, so this text has 208 to fit
    // in.
    new Label(area, QStringLiteral("Label2"), {16, 40}, app::designFont(16, true),
              QStringLiteral("Автор: Uspevaemost."));
    new Label(area, QStringLiteral("Label3"), {224, 40}, app::designFont(16),
              QStringLiteral("uspevaemost@example.org"));
    readableByFocus(QStringLiteral("О программе"));
}
